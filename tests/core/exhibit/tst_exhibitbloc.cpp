// The exhibit editor's state holder over a real project folder: list and page states, languages,
// the module events with their order arithmetic, and saves that merge exhibit and module values.

#include "core/exhibit/exhibitbloc.h"
#include "core/exhibit/modulesorder.h"
#include "suiteregistry.h"

#include "blocrun.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

using velko::test::fileContent;
using velko::test::putFile;
using velko::test::settle;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_exhibitbloc {

using Kind = AdditionalModuleKind;

// Makes an immutable shared module of one kind with the given form values; tests use it for the
// module lists in save events.
PartialModulePtr module(Kind kind, const FormFields &values = {})
{
    return std::make_shared<const ConstructorPartialAdditionalModuleModel>(kind, values);
}

// Lists module kinds in the stored order of modules(), not in the display order of modulesOrder().
QList<Kind> kinds(const QList<PartialModulePtr> &modules)
{
    QList<Kind> result;
    for (const PartialModulePtr &m : modules)
        result << m->kind();
    return result;
}

// One run of the exhibit editor over a project folder (or none).
struct Run : velko::test::BlocRun<ExhibitBloc>
{
    // Each Run builds an ExhibitBloc over the exhibit store and settings of the given folders,
    // then sends InitExhibitsList. Every test therefore starts at the exhibit list.
    Run(const QString &dataDir, std::optional<QString> projectFolder)
        : BlocRun(dataDir, projectFolder,
            [](ProjectStores &stores, ConstructorSettingsRepository &settings) {
                // The bloc is built from the run's stores and settings, so a change of project
                // folder in those settings is what ProjectFolderChanged reacts to.
                return std::make_unique<ExhibitBloc>(stores.exhibits(), settings);
            })
    {
        send(InitExhibitsList{});
    }

    // The tests check these pointers for null to tell whether the bloc is showing the page or the
    // list.
    const ExhibitPageState *page() const { return stateAs<ExhibitPageState>(); }
    const ExhibitsListState *list() const { return stateAs<ExhibitsListState>(); }
    const ConstructorPartialExhibitModel &exhibit() const
    {
        // Dereferences page() without a check, so it is only used while an exhibit page is open.
        return page()->constructorPartialExhibitModel;
    }
    QList<ConstructorPartialExhibitModel> stored(const QString &folder)
    {
        // Reads the exhibits file of the given project folder back as models, to check what a save
        // wrote.
        return storedList<ConstructorPartialExhibitModel>(folder, u"exhibits.json"_s);
    }
};

class TestExhibitBloc : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so every test gets empty data and project folders and no
    // file leaks between tests.
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_project->isValid());
    }

    // The order holds module indices. oldIndex is a position in it, and newIndex is a drop
    // position counted before removal. The rows fit removing the entry and inserting it at
    // newIndex, or one less when newIndex lies past oldIndex. For example, {0, 1, 2} with 0 moved
    // to 2 becomes {1, 2} and then {1, 0, 2}. Dropping at the entry's own place or just below it
    // changes nothing.
    void moveModule_data()
    {
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("oldIndex");
        QTest::addColumn<int>("newIndex");
        QTest::addColumn<QList<int>>("result");
        QTest::newRow("last to the top") << QList<int>{0, 1, 2} << 2 << 0 << QList<int>{2, 0, 1};
        QTest::newRow("first below the end")
            << QList<int>{0, 1, 2} << 0 << 3 << QList<int>{1, 2, 0};
        QTest::newRow("first below the second")
            << QList<int>{0, 1, 2} << 0 << 2 << QList<int>{1, 0, 2};
        QTest::newRow("dropped where it was")
            << QList<int>{4, 1, 2} << 1 << 1 << QList<int>{4, 1, 2};
        QTest::newRow("dropped just below itself")
            << QList<int>{4, 1, 2} << 1 << 2 << QList<int>{4, 1, 2};
        QTest::newRow("middle up") << QList<int>{0, 2, 3} << 1 << 0 << QList<int>{2, 0, 3};
        // Positions outside the list, including negative ones, leave the order as it was.
        QTest::newRow("old beyond the list") << QList<int>{0, 1} << 2 << 0 << QList<int>{0, 1};
        QTest::newRow("new beyond the list") << QList<int>{0, 1} << 0 << 3 << QList<int>{0, 1};
        QTest::newRow("negative") << QList<int>{0, 1} << -1 << 0 << QList<int>{0, 1};
    }

    void moveModule()
    {
        QFETCH(QList<int>, order);
        QFETCH(int, oldIndex);
        QFETCH(int, newIndex);
        QFETCH(QList<int>, result);
        QCOMPARE(velko::moveModule(order, oldIndex, newIndex), result);
    }

    void newExhibitShowsNoLanguageUntilOneIsAdded()
    {
        Run run(m_data->path(), folder());
        run.send(NewExhibitRequested{});
        QVERIFY(run.page());
        // A new exhibit has no languages, so no language is selected; it takes position 0 in the
        // empty list.
        QCOMPARE(run.page()->selectedLanguage, std::nullopt);
        QCOMPARE(run.page()->position, 0);
        QCOMPARE(run.exhibit(), ConstructorPartialExhibitModel());
        run.send(LanguageLocalizationAdded{u"lv"_s});
        run.send(LanguageLocalizationAdded{u"en"_s});
        // Adding "lv" a second time is ignored. The first language added stays selected.
        run.send(LanguageLocalizationAdded{u"lv"_s});
        QCOMPARE(run.page()->selectedLanguage, std::optional(u"lv"_s));
        QCOMPARE(run.exhibit().localizations(), (QStringList{u"lv"_s, u"en"_s}));
        run.send(ChangeLocalizationRequested{u"en"_s});
        // A language the exhibit does not have cannot be selected, so "en" stays.
        run.send(ChangeLocalizationRequested{u"ru"_s});
        QCOMPARE(run.page()->selectedLanguage, std::optional(u"en"_s));
        run.send(LanguageLocalizationRemoved{u"en"_s});
        // Removing the selected language falls back to the one that remains; removing the last one
        // leaves no selection.
        QCOMPARE(run.page()->selectedLanguage, std::optional(u"lv"_s));
        run.send(LanguageLocalizationRemoved{u"lv"_s});
        QCOMPARE(run.page()->selectedLanguage, std::nullopt);
        QVERIFY(run.exhibit().localizations().isEmpty());
    }

    void addingAndReordering()
    {
        Run run(m_data->path(), folder());
        run.send(NewExhibitRequested{});
        run.send(AdditionOfAdditionalModuleRequested{Kind::photo});
        run.send(AdditionOfAdditionalModuleRequested{Kind::paragraph});
        run.send(AdditionOfAdditionalModuleRequested{Kind::quiz});
        // Each added module gets the next index at the end of the order and starts with no values.
        QCOMPARE(run.exhibit().modulesOrder(), (QList<int>{0, 1, 2}));
        QCOMPARE(kinds(run.exhibit().modules()),
            (QList<Kind>{Kind::photo, Kind::paragraph, Kind::quiz}));
        QVERIFY(run.exhibit().modules().first()->formFields().isEmpty());
        // The quiz dragged to the top.
        run.send(ReorderAdditionalModuleRequested{2, 0});
        QCOMPARE(run.exhibit().modulesOrder(), (QList<int>{2, 0, 1}));
        // Back, then the photo dragged below the last one.
        run.send(ReorderAdditionalModuleRequested{0, 3});
        QCOMPARE(run.exhibit().modulesOrder(), (QList<int>{0, 1, 2}));
        run.send(ReorderAdditionalModuleRequested{0, 3});
        QCOMPARE(run.exhibit().modulesOrder(), (QList<int>{1, 2, 0}));
        // Module changes stay in the page until a save.
        QVERIFY(run.bloc->workingList().first().modules().isEmpty());
    }

    void deletingLeavesTheModuleInPlace()
    {
        Run run(m_data->path(), folder());
        run.send(NewExhibitRequested{});
        for (Kind kind : {Kind::photo, Kind::paragraph, Kind::quiz})
            run.send(AdditionOfAdditionalModuleRequested{kind});
        const PartialModulePtr paragraph = run.exhibit().modules().at(1);
        // Deleting position 1 removes index 1 from the order only; the paragraph stays in
        // modules().
        run.send(DeleteAdditionalModuleRequested{1});
        QCOMPARE(run.exhibit().modulesOrder(), (QList<int>{0, 2}));
        // The new module gets index 3, after every module including the deleted one, so indices
        // are never reused.
        run.send(AdditionOfAdditionalModuleRequested{Kind::fact});
        QCOMPARE(run.exhibit().modules().size(), 4);
        QCOMPARE(run.exhibit().modules().at(1), paragraph);
        QCOMPARE(run.exhibit().modulesOrder(), (QList<int>{0, 2, 3}));
        // The state count is taken here so that the next two deletions, at a position past the
        // three-entry order and at -1, can be shown to emit nothing.
        const int emitted = int(run.spy->count());
        run.send(DeleteAdditionalModuleRequested{3});
        run.send(DeleteAdditionalModuleRequested{-1});
        QCOMPARE(run.spy->count(), emitted);

        // Saved, the deleted module stays in the file with its values.
        QList<PartialModulePtr> current = run.exhibit().modules();
        // The save's module list covers every module, the deleted one included, by its place in
        // modules(); its values are stored even though it is not in the order.
        current[1] = module(Kind::paragraph, {{u"ParagrapText en"_s, u"Kept"_s}});
        run.send(SaveExhibitRequested{{}, current});
        const ConstructorPartialExhibitModel stored = run.stored(folder()).first();
        QCOMPARE(kinds(stored.modules()),
            (QList<Kind>{Kind::photo, Kind::paragraph, Kind::quiz, Kind::fact}));
        QCOMPARE(stored.modulesOrder(), (QList<int>{0, 2, 3}));
        QCOMPARE(
            stored.modules().at(1)->formFields().value(u"ParagrapText en"_s), FormValue(u"Kept"_s));
    }

    // Saves add the received values to what the exhibit and each module hold; the fact type
    // a form hands over by name comes back as the type after the project is reopened.
    void savesMergeExhibitAndModuleValues()
    {
        {
            Run run(m_data->path(), folder());
            run.send(NewExhibitRequested{});
            run.send(LanguageLocalizationAdded{u"en"_s});
            run.send(LanguageLocalizationAdded{u"lv"_s});
            run.send(AdditionOfAdditionalModuleRequested{Kind::fact});
            run.send(AdditionOfAdditionalModuleRequested{Kind::quiz});
            // The first value of a save event is the exhibit's values, the second the values for
            // each module in modules() order.
            run.send(SaveExhibitRequested{
                {{u"ExhibitAlias"_s, u"Clock"_s}, {u"ExhibitTitle en"_s, u"Clock"_s}},
                {module(Kind::fact,
                     {{u"InterestingFactType"_s, u"loupe"_s},
                         {u"InterestingFactText en"_s, u"Old"_s}}),
                    module(Kind::quiz, {{u"QuizCorrectAnswer en"_s, 1}})}});
            // This second save replaces the English title and adds Latvian values. The alias and
            // the values from the first save stay.
            run.send(SaveExhibitRequested{
                {{u"ExhibitTitle lv"_s, u"Pulkstenis"_s}, {u"ExhibitTitle en"_s, u"Old clock"_s}},
                {module(Kind::fact, {{u"InterestingFactText lv"_s, u"Vecs"_s}}),
                    module(Kind::quiz, {{u"QuizQuestion en"_s, u"Q?"_s}})}});
            const FormFields exhibitValues = {{u"ExhibitAlias"_s, u"Clock"_s},
                {u"ExhibitTitle en"_s, u"Old clock"_s}, {u"ExhibitTitle lv"_s, u"Pulkstenis"_s}};
            QCOMPARE(run.exhibit().formFields(), exhibitValues);
            // After a save the page's exhibit and the working list's entry are equal.
            QCOMPARE(run.bloc->workingList().first(), run.exhibit());
        }
        // The inner scope has ended the first run before this new one reads the same folders.
        Run reopened(m_data->path(), folder());
        QVERIFY(reopened.list());
        QCOMPARE(reopened.list()->exhibits.size(), 1);
        reopened.send(OpenExhibitRequested{0});
        // On opening, the first stored language is selected.
        QCOMPARE(reopened.page()->selectedLanguage, std::optional(u"en"_s));
        const QList<PartialModulePtr> modules = reopened.exhibit().modules();
        const FormFields fact = {{u"InterestingFactType"_s, InterestingFactType::loupe},
            {u"InterestingFactText en"_s, u"Old"_s}, {u"InterestingFactText lv"_s, u"Vecs"_s}};
        QCOMPARE(modules.at(0)->formFields(), fact);
        // The type handed over as the text "loupe" is now a fact-type value, not a string.
        QVERIFY(modules.at(0)->formFields().value(u"InterestingFactType"_s).isFactType());
        const FormFields quiz = {{u"QuizCorrectAnswer en"_s, 1}, {u"QuizQuestion en"_s, u"Q?"_s}};
        QCOMPARE(modules.at(1)->formFields(), quiz);
        QCOMPARE(reopened.exhibit().localizations(), (QStringList{u"en"_s, u"lv"_s}));
    }

    // Unsaved module changes are dropped when the author goes back to the list.
    void leavingDropsWhatWasNotSaved()
    {
        Run run(m_data->path(), folder());
        run.send(NewExhibitRequested{});
        run.send(LanguageLocalizationAdded{u"en"_s});
        // Only this save reaches the working list; the photo module and the "ru" language added
        // next are page changes.
        run.send(SaveExhibitRequested{{{u"ExhibitAlias"_s, u"A"_s}}, {}});
        run.send(AdditionOfAdditionalModuleRequested{Kind::photo});
        run.send(LanguageLocalizationAdded{u"ru"_s});
        run.send(GoToExhibitListRequested{});
        QVERIFY(run.list());
        run.send(OpenExhibitRequested{0});
        QVERIFY(run.exhibit().modules().isEmpty());
        // After going back to the list and reopening, only the saved language and values remain.
        QCOMPARE(run.exhibit().localizations(), QStringList{u"en"_s});
        QCOMPARE(run.exhibit().formFields(), (FormFields{{u"ExhibitAlias"_s, u"A"_s}}));
    }

    // A new exhibit reaches the file only with the next save, behind the others.
    void newExhibitsTakeTheNextPositions()
    {
        // One exhibit is already on disk, so a new one takes position 1.
        putFile(exhibitsFile(),
            ConstructorPartialExhibitModel::listToJson(
                {ConstructorPartialExhibitModel({u"en"_s}, {}, {}, {})}));
        Run run(m_data->path(), folder());
        QCOMPARE(run.list()->exhibits.size(), 1);
        run.send(NewExhibitRequested{});
        QCOMPARE(run.page()->position, 1);
        run.send(GoToExhibitListRequested{});
        // After going back, the list shows two entries, the unsaved new exhibit included, so the
        // next new exhibit takes position 2.
        QCOMPARE(run.list()->exhibits.size(), 2);
        run.send(NewExhibitRequested{});
        QCOMPARE(run.page()->position, 2);
        run.send(SaveExhibitRequested{{{u"ExhibitAlias"_s, u"Third"_s}}, {}});
        const auto stored = run.stored(folder());
        QCOMPARE(stored.size(), 3);
        QCOMPARE(stored.at(2).getName(), std::optional(u"Third"_s));
        // Saving the third exhibit writes the untouched second one as an empty model.
        QCOMPARE(stored.at(1), ConstructorPartialExhibitModel());
    }

    void eventsOutOfPlaceAreIgnored()
    {
        putFile(exhibitsFile(),
            ConstructorPartialExhibitModel::listToJson(
                {ConstructorPartialExhibitModel({u"lv"_s, u"en"_s}, {}, {}, {})}));
        Run run(m_data->path(), folder());
        const int emitted = int(run.spy->count());
        // Opening positions 1 and -1 on a one-entry list is refused, and so are page events sent
        // while the list is showing. None of them changes the state.
        for (const ExhibitEvent &event :
            QList<ExhibitEvent>{OpenExhibitRequested{1}, OpenExhibitRequested{-1},
                AdditionOfAdditionalModuleRequested{Kind::quiz}, LanguageLocalizationAdded{u"ru"_s},
                SaveExhibitRequested{{{u"ExhibitAlias"_s, u"x"_s}}, {}}})
            run.send(event);
        QCOMPARE(run.spy->count(), emitted);
        run.send(OpenExhibitRequested{0});
        // Opening selects the first stored language, "lv".
        QCOMPARE(run.page()->selectedLanguage, std::optional(u"lv"_s));
        run.send(NewExhibitRequested{});
        run.send(OpenExhibitRequested{0});
        // The open event sent while a page is showing is ignored, so only the new-exhibit page
        // adds a state. While that page is open, the working list still holds one entry.
        QCOMPARE(run.spy->count(), emitted + 1);
        QCOMPARE(run.bloc->workingList().size(), 1);
        // Pending writes are awaited before reading the file, so the absence of "x" shows that the
        // refused save wrote nothing.
        run.stores.writer().waitForPendingWrites();
        QVERIFY(!fileContent(exhibitsFile()).contains("\"x\""));
    }

    // The page rebuilds its forms only for a new revision; module and language changes mark
    // the exhibit unsaved until it is saved.
    void revisionsAndUnsavedStructure()
    {
        Run run(m_data->path(), folder());
        run.send(NewExhibitRequested{});
        const int created = run.page()->formRevision;
        QVERIFY(!run.page()->hasUnsavedStructure());
        run.send(LanguageLocalizationAdded{u"en"_s});
        QVERIFY(run.page()->hasUnsavedStructure());
        // Saving with an empty module list is enough to clear the unsaved mark after a language
        // change.
        run.send(SaveExhibitRequested{{}, {}});
        QVERIFY(!run.page()->hasUnsavedStructure());
        run.send(AdditionOfAdditionalModuleRequested{Kind::photo});
        run.send(AdditionOfAdditionalModuleRequested{Kind::quiz});
        QVERIFY(run.page()->hasUnsavedStructure());
        run.send(SaveExhibitRequested{{}, run.exhibit().modules()});
        QVERIFY(!run.page()->hasUnsavedStructure());
        run.send(ReorderAdditionalModuleRequested{1, 0});
        QVERIFY(run.page()->hasUnsavedStructure());
        // Moving the photo back restores the saved order {0, 1}, and the unsaved mark clears. The
        // mark follows a comparison with the saved structure, not a flag set by each change.
        run.send(ReorderAdditionalModuleRequested{0, 2});
        QVERIFY(!run.page()->hasUnsavedStructure());
        // None of these changes or saves gave the page a new form revision; only reopening the
        // exhibit does.
        QCOMPARE(run.page()->formRevision, created);
        run.send(GoToExhibitListRequested{});
        run.send(OpenExhibitRequested{0});
        QVERIFY(run.page()->formRevision != created);
        QVERIFY(!run.page()->hasUnsavedStructure());
    }

    // Another project folder: nothing of the old project stays, the new one is loaded.
    void projectFolderSwitch()
    {
        putFile(exhibitsFile(),
            ConstructorPartialExhibitModel::listToJson(
                {ConstructorPartialExhibitModel({u"en"_s}, {}, {}, {})}));
        QTemporaryDir other;
        Run run(m_data->path(), folder());
        run.send(OpenExhibitRequested{0});
        run.send(AdditionOfAdditionalModuleRequested{Kind::fact});
        // The settings point to a new folder before the event, so the bloc reloads from the empty
        // folder.
        run.settings.setAssetDirectory(other.path());
        run.send(ProjectFolderChanged{});
        QVERIFY(run.list());
        QVERIFY(run.list()->exhibits.isEmpty());
        QVERIFY(run.bloc->workingList().isEmpty());
        run.send(NewExhibitRequested{});
        run.send(SaveExhibitRequested{{{u"ExhibitAlias"_s, u"New"_s}}, {}});
        QCOMPARE(run.stored(other.path()).size(), 1);
        // The unsaved fact module of the old project never reached its file.
        QCOMPARE(run.stored(folder()).first().modules().size(), 0);
    }

    // A hand-edited order is cleaned when read: entries outside the modules and repeats go, the
    // rest keep their order; deleting acts on the place shown and the file waits for a save.
    void storedOrderIsCleanedWhenRead_data()
    {
        // The order is written as raw JSON text into a file that has three modules, so the indices
        // valid after cleaning are 0, 1 and 2.
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<QList<int>>("read");
        QTest::addColumn<QList<int>>("afterDeletingTheFirst");
        QTest::newRow("as it stands") << "[2, 0, 1]"_ba << QList<int>{2, 0, 1} << QList<int>{0, 1};
        QTest::newRow("beyond the modules")
            << "[2, 3, 0, 7]"_ba << QList<int>{2, 0} << QList<int>{0};
        QTest::newRow("negative") << "[-1, 1, 0]"_ba << QList<int>{1, 0} << QList<int>{0};
        // Only the first occurrence of a repeated index is kept. [1, 1, 2, 1, 0] reads as {1, 2,
        // 0}, and deleting the first shown entry leaves {2, 0}.
        QTest::newRow("repeated") << "[1, 1, 2, 1, 0]"_ba << QList<int>{1, 2, 0}
                                  << QList<int>{2, 0};
        QTest::newRow("all out") << "[5, -3]"_ba << QList<int>{} << QList<int>{};
    }

    void storedOrderIsCleanedWhenRead()
    {
        QFETCH(QByteArray, order);
        QFETCH(QList<int>, read);
        QFETCH(QList<int>, afterDeletingTheFirst);
        const QByteArray file = R"([{"localizations": ["en"], "formFields": {}, "modules": [)"
                                R"({"kind": "photo", "formFields": {}},)"
                                R"({"kind": "paragraph", "formFields": {}},)"
                                R"({"kind": "quiz", "formFields": {}}],)"
                                R"( "modulesOrder": )"_ba
            + order + "}]";
        putFile(exhibitsFile(), file);
        Run run(m_data->path(), folder());
        QCOMPARE(run.bloc->workingList().first().modulesOrder(), read);
        // Only the modules named in the cleaned order count as live.
        QCOMPARE(run.bloc->workingList().first().liveModules().size(), read.size());
        run.send(OpenExhibitRequested{0});
        QCOMPARE(run.exhibit().modulesOrder(), read);
        run.send(DeleteAdditionalModuleRequested{0});
        QCOMPARE(run.exhibit().modulesOrder(), afterDeletingTheFirst);
        run.stores.writer().waitForPendingWrites();
        // The file is byte for byte as written, because neither the cleaning nor the deletion was
        // saved.
        QCOMPARE(fileContent(exhibitsFile()), file);
    }

    void unreadableFileIsReportedAndKeptUntilSaved()
    {
        // An entry with localizations but no other fields cannot be read; the list shows no
        // exhibits and an error naming the file.
        putFile(exhibitsFile(), "[{\"localizations\": []}]");
        Run run(m_data->path(), folder());
        QVERIFY(run.list());
        QVERIFY(run.list()->exhibits.isEmpty());
        QVERIFY(run.list()->loadError.has_value());
        QVERIFY(run.list()->loadError->contains(u"exhibits.json"_s));
        run.send(NewExhibitRequested{});
        run.send(SaveExhibitRequested{{{u"ExhibitAlias"_s, u"New"_s}}, {}});
        run.send(GoToExhibitListRequested{});
        // A save replaces the unreadable file, so back on the list the error is gone and the file
        // holds only the new exhibit.
        QCOMPARE(run.list()->loadError, std::nullopt);
        QCOMPARE(run.stored(folder()).size(), 1);
    }

    void withoutProjectFolderSavingChangesOnlyTheWorkingList()
    {
        // No project folder: the bloc works on its working list alone.
        Run run(m_data->path(), std::nullopt);
        run.send(NewExhibitRequested{});
        run.send(SaveExhibitRequested{{{u"ExhibitAlias"_s, u"A"_s}}, {}});
        QCOMPARE(run.bloc->workingList().first().getName(), std::optional(u"A"_s));
        run.stores.writer().waitForPendingWrites();
        // After pending writes are awaited, the project folder still has no exhibits file.
        QVERIFY(!QFile::exists(exhibitsFile()));
    }

private:
    QString folder() const { return m_project->path(); }
    // The exhibits file lives in the texts subfolder of the project folder.
    QString exhibitsFile() const { return m_project->path() + u"/texts/exhibits.json"_s; }

    // Held by pointer so that init can replace both folders with new empty ones before every test.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_project;
};

VELKO_TEST_GUILESS_MAIN(TestExhibitBloc)

} // namespace tst_exhibitbloc
} // namespace
#include "tst_exhibitbloc.moc"
