// The route editor's state holder over a real project folder: the list and page states, its
// language rules, saving the working list, and a routes file that cannot be read.

#include "core/routes/routebloc.h"
#include "suiteregistry.h"

#include "blocrun.h"
#include "testsupport.h"

#include <QDir>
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
namespace tst_routebloc {

// A short way to build a partial route from its language tags and form field values.
ConstructorPartialRouteModel route(const QStringList &languages, const FormFields &values)
{
    return ConstructorPartialRouteModel(languages, values);
}

// One run of the route editor over a project folder (or none).
struct Run : velko::test::BlocRun<RouteBloc>
{
    // Hands dataDir and the optional project folder to BlocRun, with a factory that builds the
    // RouteBloc from the stores' routes and the settings.
    Run(const QString &dataDir, std::optional<QString> projectFolder)
        : BlocRun(dataDir, projectFolder,
            [](ProjectStores &stores, ConstructorSettingsRepository &settings) {
                return std::make_unique<RouteBloc>(stores.routes(), settings);
            })
    { }

    // Null unless the bloc is currently on a route page; list likewise returns null unless it is
    // on the list.
    const RoutePageState *page() const { return stateAs<RoutePageState>(); }
    const RoutesListState *list() const { return stateAs<RoutesListState>(); }
    // The routes as the file holds them after every write has finished.
    QList<ConstructorPartialRouteModel> stored(const QString &folder)
    {
        // Reads back the routes file through storedList in the given folder.
        return storedList<ConstructorPartialRouteModel>(folder, u"routes.json"_s);
    }
};

class TestRouteBloc : public QObject
{
    Q_OBJECT

private slots:
    // Fresh data and project folders before each test, so no routes file carries over from one
    // test to the next.
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_project->isValid());
    }

    void loadsTheStoredList()
    {
        // Two stored routes, one of them with no languages and no fields, must load back
        // unchanged.
        const QList<ConstructorPartialRouteModel> stored
            = {route({u"en"_s}, {{u"RouteAlias"_s, u"Hall"_s}}), route({}, {})};
        putFile(routesFile(), ConstructorPartialRouteModel::listToJson(stored));
        Run run(m_data->path(), folder());
        run.send(InitRoutesList{});
        QVERIFY(run.list());
        QCOMPARE(run.list()->routes, stored);
        QCOMPARE(run.list()->loadError, std::nullopt);
        // The working list starts as a copy of the stored list.
        QCOMPARE(run.bloc->workingList(), stored);
    }

    void newRouteShowsNoLanguageUntilOneIsAdded()
    {
        Run run(m_data->path(), folder());
        run.send(InitRoutesList{});
        run.send(NewRouteRequested{});
        QVERIFY(run.page());
        // A new route has no languages and no selection, and its position is the end of the list,
        // which is 0 on an empty list.
        QCOMPARE(run.page()->selectedLanguage, std::nullopt);
        QCOMPARE(run.page()->position, 0);
        QCOMPARE(run.page()->constructorPartialRouteModel, route({}, {}));

        // The first language added becomes the selection.
        run.send(LanguageLocalizationAdded{u"lv"_s});
        QCOMPARE(run.page()->selectedLanguage, std::optional(u"lv"_s));
        // Later additions keep the selection.
        run.send(LanguageLocalizationAdded{u"en"_s});
        // Adding lv a second time adds nothing, and the languages stay in the order they were
        // added: lv, en.
        run.send(LanguageLocalizationAdded{u"lv"_s});
        QCOMPARE(run.page()->selectedLanguage, std::optional(u"lv"_s));
        QCOMPARE(run.page()->constructorPartialRouteModel.localizations(),
            (QStringList{u"lv"_s, u"en"_s}));
        run.send(ChangeLocalizationRequested{u"en"_s});
        QCOMPARE(run.page()->selectedLanguage, std::optional(u"en"_s));
        // Selecting a language the route does not have keeps the current selection.
        run.send(ChangeLocalizationRequested{u"ru"_s});
        QCOMPARE(run.page()->selectedLanguage, std::optional(u"en"_s));
    }

    // A route with the languages en, lv, ru open with `selected`; then `removed` goes.
    void removal_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<std::optional<QString>>("selection");

        // Removing the selected lv from en, lv, ru moves the selection to the first language left,
        // en.
        QTest::newRow("selected one goes: first remaining")
            << "lv" << QStringList{u"lv"_s} << QStringList{u"en"_s, u"ru"_s}
            << std::optional(u"en"_s);
        QTest::newRow("en may go") << "en" << QStringList{u"en"_s} << QStringList{u"lv"_s, u"ru"_s}
                                   << std::optional(u"lv"_s);
        // Removing an unselected language also moves the selection to the first language left: ru
        // was selected, lv goes, and en is selected.
        QTest::newRow("another goes: first remaining too")
            << "ru" << QStringList{u"lv"_s} << QStringList{u"en"_s, u"ru"_s}
            << std::optional(u"en"_s);
        // Removing a tag the route does not have changes nothing, and ru stays selected.
        QTest::newRow("absent tag ignored")
            << "ru" << QStringList{u"de"_s} << QStringList{u"en"_s, u"lv"_s, u"ru"_s}
            << std::optional(u"ru"_s);
        // With every language gone the selection becomes nullopt.
        QTest::newRow("last one goes: none selected")
            << "en" << QStringList{u"en"_s, u"lv"_s, u"ru"_s} << QStringList{}
            << std::optional<QString>();
    }

    void removal()
    {
        QFETCH(QString, selected);
        QFETCH(QStringList, removed);
        QFETCH(QStringList, languages);
        QFETCH(std::optional<QString>, selection);
        putFile(routesFile(),
            ConstructorPartialRouteModel::listToJson({route({u"en"_s, u"lv"_s, u"ru"_s}, {})}));
        Run run(m_data->path(), folder());
        run.send(InitRoutesList{});
        run.send(OpenRouteRequested{0});
        // Opening a stored route selects its first language.
        QCOMPARE(run.page()->selectedLanguage, std::optional(u"en"_s));
        run.send(ChangeLocalizationRequested{selected});
        for (const QString &tag : std::as_const(removed))
            run.send(LanguageLocalizationRemoved{tag});
        QCOMPARE(run.page()->constructorPartialRouteModel.localizations(), languages);
        QCOMPARE(run.page()->selectedLanguage, selection);
        // Language changes stay in the page until a save.
        QCOMPARE(run.bloc->workingList().first().localizations(),
            (QStringList{u"en"_s, u"lv"_s, u"ru"_s}));
    }

    void savesMergeTheirValues()
    {
        Run run(m_data->path(), folder());
        run.send(InitRoutesList{});
        run.send(NewRouteRequested{});
        run.send(LanguageLocalizationAdded{u"lv"_s});
        run.send(SaveRouteRequested{
            {{u"RouteAlias"_s, u"Stairs"_s}, {u"RouteText lv"_s, u"Pa kreisi"_s}}});
        run.send(SaveRouteRequested{
            {{u"RouteText lv"_s, u"Pa labi"_s}, {u"RoutePhoto"_s, u"/routes/a.png"_s}}});
        // The second save's keys replace the same keys from the first save, and the other keys
        // stay: RouteAlias stays Stairs, RouteText lv becomes Pa labi and RoutePhoto is added.
        const ConstructorPartialRouteModel expected = route({u"lv"_s},
            {{u"RouteAlias"_s, u"Stairs"_s}, {u"RouteText lv"_s, u"Pa labi"_s},
                {u"RoutePhoto"_s, u"/routes/a.png"_s}});
        QVERIFY(run.page());
        QCOMPARE(run.page()->constructorPartialRouteModel, expected);
        QCOMPARE(run.bloc->workingList(), QList<ConstructorPartialRouteModel>{expected});
        // The file holds the merged route once all writes have finished.
        QCOMPARE(run.stored(folder()), QList<ConstructorPartialRouteModel>{expected});
    }

    // An unsaved new route shows on the list by its position, and reaches the file only with
    // the next save of any route, as it was created.
    void unsavedNewRouteIsWrittenWithTheNextSave()
    {
        const ConstructorPartialRouteModel first = route({u"en"_s}, {{u"RouteAlias"_s, u"Hall"_s}});
        const QByteArray original = ConstructorPartialRouteModel::listToJson({first});
        putFile(routesFile(), original);
        Run run(m_data->path(), folder());
        run.send(InitRoutesList{});
        run.send(NewRouteRequested{});
        // The new route takes the next position, 1, after the single stored route.
        QCOMPARE(run.page()->position, 1);
        run.send(LanguageLocalizationAdded{u"lv"_s});
        run.send(GoToRouteListRequested{});
        QVERIFY(run.list());
        // The new route is listed as it was created, without the lv added on its page.
        QCOMPARE(run.list()->routes, (QList<ConstructorPartialRouteModel>{first, route({}, {})}));
        // Waiting for pending writes first means an unchanged file proves that leaving the page
        // wrote nothing.
        run.stores.writer().waitForPendingWrites();
        QCOMPARE(fileContent(routesFile()), original);

        run.send(OpenRouteRequested{0});
        QCOMPARE(run.page()->position, 0);
        // Saving route 0 writes the new route along with it, still without languages or fields.
        run.send(SaveRouteRequested{{{u"RouteAlias"_s, u"Main hall"_s}}});
        QCOMPARE(run.stored(folder()),
            (QList<ConstructorPartialRouteModel>{
                route({u"en"_s}, {{u"RouteAlias"_s, u"Main hall"_s}}), route({}, {})}));
    }

    void secondNewRouteTakesTheNextPosition()
    {
        Run run(m_data->path(), folder());
        run.send(InitRoutesList{});
        run.send(NewRouteRequested{});
        run.send(GoToRouteListRequested{});
        run.send(NewRouteRequested{});
        // Position 1, because the first new route already holds position 0 even though it was
        // never saved.
        QCOMPARE(run.page()->position, 1);
        run.send(SaveRouteRequested{{{u"RouteAlias"_s, u"B"_s}}});
        QCOMPARE(run.stored(folder()),
            (QList<ConstructorPartialRouteModel>{
                route({}, {}), route({}, {{u"RouteAlias"_s, u"B"_s}})}));
    }

    void openingBeyondTheListIsIgnored_data()
    {
        QTest::addColumn<int>("position");
        // A position equal to the length, 2, is out of range, as is any negative position.
        QTest::newRow("length") << 2;
        QTest::newRow("far beyond") << 40;
        QTest::newRow("negative") << -1;
    }

    void openingBeyondTheListIsIgnored()
    {
        QFETCH(int, position);
        putFile(routesFile(),
            ConstructorPartialRouteModel::listToJson(
                {route({}, {}), route({u"lv"_s, u"en"_s}, {})}));
        Run run(m_data->path(), folder());
        run.send(InitRoutesList{});
        const int emitted = int(run.spy->count());
        run.send(OpenRouteRequested{position});
        QVERIFY(run.list());
        // No state is emitted and the list stays shown.
        QCOMPARE(run.spy->count(), emitted);

        // The last one opens, with its first language selected; one without any selects none.
        run.send(OpenRouteRequested{1});
        // Route 1's languages are lv, en in that order, so lv is selected.
        QCOMPARE(run.page()->selectedLanguage, std::optional(u"lv"_s));
        run.send(GoToRouteListRequested{});
        run.send(OpenRouteRequested{0});
        QCOMPARE(run.page()->selectedLanguage, std::nullopt);
    }

    void eventsOfTheOtherStateAreIgnored()
    {
        putFile(routesFile(), ConstructorPartialRouteModel::listToJson({route({u"en"_s}, {})}));
        Run run(m_data->path(), folder());
        run.send(InitRoutesList{});
        const int emitted = int(run.spy->count());
        // On the list: page events do nothing, and nothing is written.
        run.send(SaveRouteRequested{{{u"RouteAlias"_s, u"x"_s}}});
        run.send(LanguageLocalizationAdded{u"lv"_s});
        // Neither page event emits a state while the list is shown.
        QCOMPARE(run.spy->count(), emitted);
        QCOMPARE(run.stored(folder()), QList<ConstructorPartialRouteModel>{route({u"en"_s}, {})});
        // On a page: list events do nothing.
        run.send(OpenRouteRequested{0});
        run.send(NewRouteRequested{});
        run.send(OpenRouteRequested{0});
        // Only the first open emits a state; NewRouteRequested and the second OpenRouteRequested
        // do nothing on a page.
        QCOMPARE(run.spy->count(), emitted + 1);
        // The ignored NewRouteRequested adds no route to the working list.
        QCOMPARE(run.bloc->workingList().size(), 1);
    }

    void withoutFolderSavingChangesOnlyTheWorkingList()
    {
        Run run(m_data->path(), std::nullopt);
        run.send(InitRoutesList{});
        // Without a project folder, InitRoutesList emits no state.
        QCOMPARE(run.spy->count(), 0);
        run.send(NewRouteRequested{});
        run.send(SaveRouteRequested{{{u"RouteAlias"_s, u"x"_s}}});
        QCOMPARE(run.bloc->workingList(),
            QList<ConstructorPartialRouteModel>{route({}, {{u"RouteAlias"_s, u"x"_s}})});
        // Saving without a folder never creates the routes file.
        QVERIFY(!QFile::exists(routesFile()));
    }

    // The list starts empty and says which file failed; a later save keeps the unreadable file
    // aside, byte for byte, before replacing it.
    void unreadableRoutesFileIsKeptAsideOnSave()
    {
        // A JSON array cut off in the middle, which cannot be parsed.
        const QByteArray broken = "[{\"localizations\": [\"lv\"], \"formFields\": {\"RouteAl";
        putFile(routesFile(), broken);
        Run run(m_data->path(), folder());
        QSignalSpy kept(&run.stores.writer(), &DocumentWriter::unreadableFileKept);
        run.send(InitRoutesList{});
        QVERIFY(run.list());
        QVERIFY(run.list()->routes.isEmpty());
        QVERIFY(run.list()->loadError);
        // The load error has to name texts/routes.json.
        QVERIFY2(run.list()->loadError->contains(u"texts/routes.json"_s),
            qPrintable(*run.list()->loadError));
        // Reading the file leaves the unreadable file untouched.
        QCOMPARE(fileContent(routesFile()), broken);

        run.send(NewRouteRequested{});
        run.send(SaveRouteRequested{{{u"RouteAlias"_s, u"New"_s}}});
        QCOMPARE(run.stored(folder()),
            QList<ConstructorPartialRouteModel>{route({}, {{u"RouteAlias"_s, u"New"_s}})});
        QCOMPARE(kept.count(), 1);
        // The second argument of unreadableFileKept is the path of the backup.
        const QString backup = kept.first().at(1).toString();
        const QStringList backups = QDir(m_project->path() + u"/texts"_s)
                                        .entryList({u"routes.json.unreadable-*"_s}, QDir::Files);
        // Exactly one backup named routes.json.unreadable-* exists in texts, and it is the file
        // the signal named.
        QCOMPARE(backups.size(), 1);
        QCOMPARE(QFileInfo(backup).fileName(), backups.first());
        QCOMPARE(fileContent(backup), broken);
        // Once saved over, the list no longer reports the old read failure.
        run.send(GoToRouteListRequested{});
        QVERIFY(run.list());
        QCOMPARE(run.list()->loadError, std::nullopt);
    }

private:
    QString folder() const { return m_project->path(); }
    // The routes file lives under texts in the project folder, matching the name in the load error
    // checked above.
    QString routesFile() const { return m_project->path() + u"/texts/routes.json"_s; }

    // Made again by init before each test.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_project;
};

VELKO_TEST_GUILESS_MAIN(TestRouteBloc)

} // namespace tst_routebloc
} // namespace
#include "tst_routebloc.moc"
