// The excursion editor's state holder over a real project folder: the list and page states, its
// language rules, step handling before and after a save, and the exhibits and routes its steps
// are chosen from, read again from disk on request.

#include "core/excursion/excursionbloc.h"
#include "suiteregistry.h"

#include "blocrun.h"
#include "testsupport.h"

#include <QFile>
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
namespace tst_excursionbloc {

using Steps = QList<ConstructorPartialExcursionStep>;
using Events = QList<ExcursionEvent>;

// A step naming the exhibit at this index in the exhibits list.
ConstructorPartialExcursionStep exhibit(int index)
{
    return {ExcursionStepKind::exhibit, index};
}

ConstructorPartialExcursionStep route(int index)
{
    return {ExcursionStepKind::route, index};
}

// An English-only exhibit whose only field is its alias. stepSourcesAreReadAgainOnRequest reads
// the alias back through getName.
ConstructorPartialExhibitModel exhibitNamed(const QString &alias)
{
    return ConstructorPartialExhibitModel({u"en"_s}, {{u"ExhibitAlias"_s, alias}}, {}, {});
}

ConstructorPartialRouteModel routeNamed(const QString &alias)
{
    return ConstructorPartialRouteModel({u"en"_s}, {{u"RouteAlias"_s, alias}});
}

// One run of the excursion editor over a project folder (or none).
struct Run : velko::test::BlocRun<ExcursionBloc>
{
    // BlocRun gets a factory that builds the bloc from the project's excursion, exhibit and route
    // stores and the settings. With no project folder, no project is set.
    Run(const QString &dataDir, std::optional<QString> projectFolder)
        : BlocRun(dataDir, projectFolder,
            [](ProjectStores &stores, ConstructorSettingsRepository &settings) {
                return std::make_unique<ExcursionBloc>(
                    stores.excursions(), stores.exhibits(), stores.routes(), settings);
            })
    { }

    // Null while the other state shows. pageSteps dereferences page(), so it may only be called on
    // a page.
    const ExcursionPageState *page() const { return stateAs<ExcursionPageState>(); }
    const ExcursionListState *list() const { return stateAs<ExcursionListState>(); }
    Steps pageSteps() const { return page()->constructorPartialExcursionModel.excursionSteps(); }
    // The excursions as the file holds them after every write has finished.
    QList<ConstructorPartialExcursionModel> stored(const QString &folder)
    {
        return storedList<ConstructorPartialExcursionModel>(folder, u"excursion.json"_s);
    }
};

class TestExcursionBloc : public QObject
{
    Q_OBJECT

private slots:
    // Fresh settings and project folders before each test, so files written by one test never
    // reach another.
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_project->isValid());
    }

    void loadsTheStoredListAndOpensWithTheFirstLanguage()
    {
        // Excursion 0 lists Latvian first; excursion 1 has no languages at all.
        const QList<ConstructorPartialExcursionModel> stored
            = {ConstructorPartialExcursionModel(0, {u"lv"_s, u"en"_s},
                   {{u"ExcursionAlias"_s, u"Morning"_s}}, {exhibit(1), route(0)}),
                ConstructorPartialExcursionModel(1, {}, {}, {})};
        // Written before the run starts, so InitExcursionList reads it.
        putFile(excursionsFile(), ConstructorPartialExcursionModel::listToJson(stored));
        Run run(m_data->path(), folder());
        run.send(InitExcursionList{});
        QVERIFY(run.list());
        QCOMPARE(run.list()->excursions, stored);
        QCOMPARE(run.list()->loadError, std::nullopt);

        run.send(OpenExcursionRequested{0});
        QVERIFY(run.page());
        QCOMPARE(run.page()->position, 0);
        // An opened excursion selects the first of its own languages.
        QCOMPARE(run.page()->selectedLanguage, u"lv"_s);
        QCOMPARE(run.page()->constructorPartialExcursionModel, stored.first());
        // A stored excursion without languages still opens on English.
        run.send(GoToExcursionListRequested{});
        run.send(OpenExcursionRequested{1});
        QCOMPARE(run.page()->selectedLanguage, u"en"_s);
    }

    void newExcursionKeepsEnglish()
    {
        // One stored excursion with ID 0, so a new one takes position 1 and ID 1.
        putFile(excursionsFile(),
            ConstructorPartialExcursionModel::listToJson(
                {ConstructorPartialExcursionModel(0, {u"en"_s}, {}, {})}));
        Run run(m_data->path(), folder());
        run.send(InitExcursionList{});
        run.send(NewExcursionRequested{});
        QVERIFY(run.page());
        QCOMPARE(run.page()->position, 1);
        QCOMPARE(run.page()->selectedLanguage, u"en"_s);
        QCOMPARE(run.page()->constructorPartialExcursionModel,
            ConstructorPartialExcursionModel(1, {u"en"_s}, {}, {}));

        // English cannot be removed, just as a base language cannot in the language rules.
        run.send(LanguageLocalizationRemoved{u"en"_s});
        QCOMPARE(
            run.page()->constructorPartialExcursionModel.localizations(), QStringList{u"en"_s});
        run.send(LanguageLocalizationAdded{u"lv"_s});
        // A second addition of the same language leaves it listed once.
        run.send(LanguageLocalizationAdded{u"lv"_s});
        QCOMPARE(run.page()->selectedLanguage, u"en"_s);
        QCOMPARE(run.page()->constructorPartialExcursionModel.localizations(),
            (QStringList{u"en"_s, u"lv"_s}));
        run.send(ChangeLocalizationRequested{u"lv"_s});
        QCOMPARE(run.page()->selectedLanguage, u"lv"_s);
        // Selecting a language the excursion does not have keeps the current selection.
        run.send(ChangeLocalizationRequested{u"ru"_s});
        QCOMPARE(run.page()->selectedLanguage, u"lv"_s);
        // Removing the selected language goes back to English; an absent one changes nothing.
        run.send(LanguageLocalizationRemoved{u"ru"_s});
        QCOMPARE(run.page()->selectedLanguage, u"lv"_s);
        run.send(LanguageLocalizationRemoved{u"lv"_s});
        QCOMPARE(run.page()->selectedLanguage, u"en"_s);
        QCOMPARE(
            run.page()->constructorPartialExcursionModel.localizations(), QStringList{u"en"_s});

        // Not written until an excursion is saved; then with the next ID.
        run.send(GoToExcursionListRequested{});
        // The unsaved new excursion already counts in the working list.
        QCOMPARE(run.list()->excursions.size(), 2);
        run.send(NewExcursionRequested{});
        QCOMPARE(run.page()->position, 2);
        // Saving the third writes the whole working list, including the second, which was never
        // saved on its own.
        run.send(SaveExcursionRequested{{{u"ExcursionAlias"_s, u"Third"_s}}});
        const auto stored = run.stored(folder());
        QCOMPARE(stored.size(), 3);
        QCOMPARE(stored.at(1), ConstructorPartialExcursionModel(1, {u"en"_s}, {}, {}));
        QCOMPARE(stored.at(2).excursionID(), 2);
    }

    void savesMergeTheirValues()
    {
        Run run(m_data->path(), folder());
        run.send(InitExcursionList{});
        run.send(NewExcursionRequested{});
        run.send(LanguageLocalizationAdded{u"ru"_s});
        // The second save changes the duration, keeps the alias it does not mention, and adds the
        // Russian name. Russian, added before the first save, is stored with it.
        run.send(SaveExcursionRequested{
            {{u"ExcursionAlias"_s, u"Tour"_s}, {u"ExcursionDuration"_s, u"45"_s}}});
        run.send(SaveExcursionRequested{
            {{u"ExcursionDuration"_s, u"60"_s}, {u"ExcursionName ru"_s, u"Тур"_s}}});
        const ConstructorPartialExcursionModel expected(0, {u"en"_s, u"ru"_s},
            {{u"ExcursionAlias"_s, u"Tour"_s}, {u"ExcursionDuration"_s, u"60"_s},
                {u"ExcursionName ru"_s, u"Тур"_s}},
            {});
        // Page, working list and file agree after the saves.
        QCOMPARE(run.page()->constructorPartialExcursionModel, expected);
        QCOMPARE(run.bloc->workingList(), QList<ConstructorPartialExcursionModel>{expected});
        QCOMPARE(run.stored(folder()), QList<ConstructorPartialExcursionModel>{expected});
    }

    // An excursion stored with the steps exhibit 0, route 1, exhibit 2 is opened; the events
    // run; then the author goes back to the list and reopens it.
    void stepHandling_data()
    {
        // For each row: the steps after the events, the steps after going back and reopening, and
        // the steps in the file.
        QTest::addColumn<Events>("events");
        QTest::addColumn<Steps>("onPage");
        QTest::addColumn<Steps>("reopened");
        QTest::addColumn<Steps>("onDisk");

        const Steps original = {exhibit(0), route(1), exhibit(2)};
        // An unsaved addition is kept in the working list but never reaches the file.
        QTest::newRow("an added step survives going back without saving")
            << Events{ExcursionStepAdditionRequested{route(0)}}
            << Steps{exhibit(0), route(1), exhibit(2), route(0)}
            << Steps{exhibit(0), route(1), exhibit(2), route(0)} << original;
        // The same exhibit may appear as two steps.
        QTest::newRow("the same exhibit twice")
            << Events{ExcursionStepAdditionRequested{exhibit(0)}, SaveExcursionRequested{}}
            << Steps{exhibit(0), route(1), exhibit(2), exhibit(0)}
            << Steps{exhibit(0), route(1), exhibit(2), exhibit(0)}
            << Steps{exhibit(0), route(1), exhibit(2), exhibit(0)};
        // Unlike an addition, an unsaved deletion is gone after going back.
        QTest::newRow("a deleted step comes back")
            << Events{DeleteExcursionStepRequested{1}} << Steps{exhibit(0), exhibit(2)} << original
            << original;
        QTest::newRow("a deletion saved stays")
            << Events{DeleteExcursionStepRequested{1}, SaveExcursionRequested{}}
            << Steps{exhibit(0), exhibit(2)} << Steps{exhibit(0), exhibit(2)}
            << Steps{exhibit(0), exhibit(2)};
        // A drop reports the row it lands before, counted with the dragged row still in place.
        QTest::newRow("first to the end")
            << Events{ReorderExcursionStepsRequested{0, 3}}
            << Steps{route(1), exhibit(2), exhibit(0)} << original << original;
        // Tracing 2 to 0: e2 moves before e0, giving e2, e0, r1.
        QTest::newRow("last to the front, saved")
            << Events{ReorderExcursionStepsRequested{2, 0}, SaveExcursionRequested{}}
            << Steps{exhibit(2), exhibit(0), route(1)} << Steps{exhibit(2), exhibit(0), route(1)}
            << Steps{exhibit(2), exhibit(0), route(1)};
        // Dropped before itself (1) or before the next row (2), the step stays where it was.
        QTest::newRow("dropped where it was")
            << Events{ReorderExcursionStepsRequested{1, 1}, ReorderExcursionStepsRequested{1, 2}}
            << original << original << original;
        // With three steps, only rows 0 to 2 can be deleted or dragged, and a drop may land before
        // rows 0 to 3. Requests at 3, -1 and 4 therefore change nothing.
        QTest::newRow("positions beyond the steps are ignored")
            << Events{DeleteExcursionStepRequested{3}, DeleteExcursionStepRequested{-1},
                   ReorderExcursionStepsRequested{3, 0}, ReorderExcursionStepsRequested{0, 4}}
            << original << original << original;
        // The addition puts the page's excursion back as it is, the deletion before it too.
        QTest::newRow("a deletion before an addition")
            << Events{DeleteExcursionStepRequested{0}, ExcursionStepAdditionRequested{route(2)}}
            << Steps{route(1), exhibit(2), route(2)} << Steps{route(1), exhibit(2), route(2)}
            << original;
    }

    void stepHandling()
    {
        QFETCH(Events, events);
        QFETCH(Steps, onPage);
        QFETCH(Steps, reopened);
        QFETCH(Steps, onDisk);
        // The stored excursion has the steps e0, r1, e2 that each row starts from.
        putFile(excursionsFile(),
            ConstructorPartialExcursionModel::listToJson(
                {ConstructorPartialExcursionModel(0, {u"en"_s}, {{u"ExcursionAlias"_s, u"Tour"_s}},
                    {exhibit(0), route(1), exhibit(2)})}));
        Run run(m_data->path(), folder());
        run.send(InitExcursionList{});
        run.send(OpenExcursionRequested{0});
        for (const ExcursionEvent &event : std::as_const(events))
            run.send(event);
        QCOMPARE(run.pageSteps(), onPage);
        run.send(GoToExcursionListRequested{});
        QCOMPARE(run.list()->excursions.first().excursionSteps(), reopened);
        run.send(OpenExcursionRequested{0});
        QCOMPARE(run.pageSteps(), reopened);
        // Read after reopening, so only saved changes show in the file.
        QCOMPARE(run.stored(folder()).first().excursionSteps(), onDisk);
    }

    void stepSourcesAreReadAgainOnRequest()
    {
        // Only the exhibits file exists. The missing routes file leaves that list empty without an
        // error.
        putFile(
            exhibitsFile(), ConstructorPartialExhibitModel::listToJson({exhibitNamed(u"Vase"_s)}));
        Run run(m_data->path(), folder());
        run.send(InitExcursionList{});
        run.send(NewExcursionRequested{});
        QCOMPARE(run.page()->constructorPartialExhibitModels,
            QList<ConstructorPartialExhibitModel>{exhibitNamed(u"Vase"_s)});
        QVERIFY(run.page()->constructorPartialRouteModels.isEmpty());
        QCOMPARE(run.page()->stepSourcesError, std::nullopt);

        // Saved meanwhile through the same writer, not yet on disk: a save the author made.
        run.stores.exhibits().saveModel(
            {exhibitNamed(u"Vase"_s), exhibitNamed(u"Sword"_s)}, folder());
        run.stores.routes().saveModel({routeNamed(u"Stairs"_s)}, folder());
        // The request picks up both new lists, the exhibits and the routes.
        run.send(UpdateExcursionStepsListRequested{});
        QCOMPARE(run.page()->constructorPartialExhibitModels.size(), 2);
        QCOMPARE(
            run.page()->constructorPartialExhibitModels.at(1).getName(), std::optional(u"Sword"_s));
        QCOMPARE(run.page()->constructorPartialRouteModels,
            QList<ConstructorPartialRouteModel>{routeNamed(u"Stairs"_s)});
    }

    // An exhibits file that cannot be read leaves only that list empty and says which file.
    void unreadableStepSourceIsNamed()
    {
        // A list cut off mid-object, so the exhibits file cannot be parsed.
        putFile(exhibitsFile(), "[{\"localizations\": [\"en\"]");
        putFile(routesFile(), ConstructorPartialRouteModel::listToJson({routeNamed(u"Stairs"_s)}));
        Run run(m_data->path(), folder());
        run.send(InitExcursionList{});
        run.send(NewExcursionRequested{});
        QVERIFY(run.page()->constructorPartialExhibitModels.isEmpty());
        QCOMPARE(run.page()->constructorPartialRouteModels.size(), 1);
        QVERIFY(run.page()->stepSourcesError);
        // The error names the file by its path inside the project.
        QVERIFY2(run.page()->stepSourcesError->contains(u"texts/exhibits.json"_s),
            qPrintable(*run.page()->stepSourcesError));
    }

    // Each excursion opened gets a form of its own; saves and step changes keep it, and the
    // page tells what is not saved yet.
    void formRevisionAndUnsavedSteps()
    {
        Run run(m_data->path(), folder());
        run.send(InitExcursionList{});
        run.send(NewExcursionRequested{});
        const int revision = run.page()->formRevision;
        QVERIFY(!run.page()->hasUnsavedLanguagesOrSteps());
        run.send(ExcursionStepAdditionRequested{route(0)});
        // Neither a step change nor a save gives the page a new form revision.
        QCOMPARE(run.page()->formRevision, revision);
        QVERIFY(run.page()->hasUnsavedLanguagesOrSteps());
        run.send(SaveExcursionRequested{});
        QVERIFY(!run.page()->hasUnsavedLanguagesOrSteps());
        run.send(LanguageLocalizationAdded{u"lv"_s});
        // A language added after a save is unsaved again.
        QVERIFY(run.page()->hasUnsavedLanguagesOrSteps());
        run.send(GoToExcursionListRequested{});
        run.send(OpenExcursionRequested{0});
        // Reopening the same excursion still gives a new form revision.
        QVERIFY(run.page()->formRevision != revision);
    }

    // Another project folder: nothing of the old project stays, the new one is loaded.
    void projectFolderSwitchLoadsTheNewFolder()
    {
        QTemporaryDir other;
        putFile(other.path() + u"/texts/excursion.json"_s,
            ConstructorPartialExcursionModel::listToJson(
                {ConstructorPartialExcursionModel(0, {u"en"_s}, {}, {}),
                    ConstructorPartialExcursionModel(1, {u"en"_s}, {}, {})}));
        Run run(m_data->path(), folder());
        run.send(InitExcursionList{});
        // An unsaved new excursion is open in the old project when the folder changes.
        run.send(NewExcursionRequested{});
        run.settings.setAssetDirectory(other.path());
        run.send(ProjectFolderChanged{});
        QVERIFY(run.list());
        QCOMPARE(run.list()->excursions.size(), 2);
        // The old project's excursion file is never created, so the unsaved excursion is not
        // written on the switch.
        QVERIFY(!QFile::exists(excursionsFile()));
    }

    void openingBeyondTheListIsIgnored_data()
    {
        QTest::addColumn<int>("position");
        // One stored excursion, so position 1 equals the list's length and is one past the end.
        QTest::newRow("length") << 1;
        QTest::newRow("negative") << -1;
    }

    void openingBeyondTheListIsIgnored()
    {
        QFETCH(int, position);
        putFile(excursionsFile(),
            ConstructorPartialExcursionModel::listToJson(
                {ConstructorPartialExcursionModel(0, {u"en"_s}, {}, {})}));
        Run run(m_data->path(), folder());
        run.send(InitExcursionList{});
        // Counts the states emitted so far; an ignored open adds none.
        const int emitted = int(run.spy->count());
        run.send(OpenExcursionRequested{position});
        QVERIFY(run.list());
        QCOMPARE(run.spy->count(), emitted);
    }

    void eventsOfTheOtherStateAreIgnored()
    {
        const ConstructorPartialExcursionModel only(0, {u"en"_s}, {}, {exhibit(0)});
        putFile(excursionsFile(), ConstructorPartialExcursionModel::listToJson({only}));
        Run run(m_data->path(), folder());
        run.send(InitExcursionList{});
        const int emitted = int(run.spy->count());
        // On the list: page events do nothing, and nothing is written.
        run.send(SaveExcursionRequested{{{u"ExcursionAlias"_s, u"x"_s}}});
        run.send(ExcursionStepAdditionRequested{route(0)});
        run.send(DeleteExcursionStepRequested{0});
        run.send(UpdateExcursionStepsListRequested{});
        QCOMPARE(run.spy->count(), emitted);
        // The file still holds only the stored excursion.
        QCOMPARE(run.stored(folder()), QList<ConstructorPartialExcursionModel>{only});
        // On a page: list events do nothing.
        run.send(OpenExcursionRequested{0});
        run.send(NewExcursionRequested{});
        // Only the open emitted a state. NewExcursionRequested arrived on a page, so the working
        // list keeps its single excursion.
        QCOMPARE(run.spy->count(), emitted + 1);
        QCOMPARE(run.bloc->workingList().size(), 1);
    }

    void withoutFolderNothingIsReadOrWritten()
    {
        Run run(m_data->path(), std::nullopt);
        run.send(InitExcursionList{});
        // With no folder, loading the list emits no state.
        QCOMPARE(run.spy->count(), 0);
        run.send(NewExcursionRequested{});
        QVERIFY(run.page()->constructorPartialExhibitModels.isEmpty());
        QVERIFY(run.page()->constructorPartialRouteModels.isEmpty());
        run.send(SaveExcursionRequested{{{u"ExcursionAlias"_s, u"x"_s}}});
        // The save still reaches the working list, with ID 0, but no file is written.
        QCOMPARE(run.bloc->workingList(),
            QList<ConstructorPartialExcursionModel>{ConstructorPartialExcursionModel(
                0, {u"en"_s}, {{u"ExcursionAlias"_s, u"x"_s}}, {})});
        QVERIFY(!QFile::exists(excursionsFile()));
    }

    void unreadableExcursionsFileIsNamedUntilSavedOver()
    {
        // A cut-off list, so the excursion file cannot be parsed.
        putFile(excursionsFile(), "[{\"excursionID\": 0, \"localizations\"");
        Run run(m_data->path(), folder());
        run.send(InitExcursionList{});
        QVERIFY(run.list()->excursions.isEmpty());
        QVERIFY(run.list()->loadError);
        QVERIFY2(run.list()->loadError->contains(u"texts/excursion.json"_s),
            qPrintable(*run.list()->loadError));
        run.send(NewExcursionRequested{});
        run.send(SaveExcursionRequested{{{u"ExcursionAlias"_s, u"New"_s}}});
        // Saving replaces the unreadable file with a one-excursion list.
        QCOMPARE(run.stored(folder()).size(), 1);
        run.send(GoToExcursionListRequested{});
        // The load error clears once the save has replaced the file.
        QCOMPARE(run.list()->loadError, std::nullopt);
    }

private:
    QString folder() const { return m_project->path(); }
    // The project's files sit under "texts". The excursion file is named in the singular, unlike
    // the exhibits and routes files.
    QString excursionsFile() const { return m_project->path() + u"/texts/excursion.json"_s; }
    QString exhibitsFile() const { return m_project->path() + u"/texts/exhibits.json"_s; }
    QString routesFile() const { return m_project->path() + u"/texts/routes.json"_s; }

    // m_data is the settings folder; m_project is the project folder the runs read and write.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_project;
};

VELKO_TEST_GUILESS_MAIN(TestExcursionBloc)

} // namespace tst_excursionbloc
} // namespace
#include "tst_excursionbloc.moc"
