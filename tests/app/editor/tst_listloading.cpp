// Lists read off the UI thread, one table over the editors with a list: while the stored list
// is read the grid says so and nothing can be added; then the cards show, or the file's error.

#include "appfixture.h"
#include "approot.h"
#include "editordriver.h"
#include "suiteregistry.h"
#include "testsupport.h"

#include "app/cards/cardgrid.h"
#include "app/editor/emptylisthint.h"
#include "app/editor/editorshell.h"
#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/documents/constructorpartialroutemodel.h"
#include "core/editor/listloading.h"
#include "core/l10n/s.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using velko::test::AppRoot;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_listloading {

// The editor's stored list of three documents, and its file below the project folder.
std::pair<QString, QByteArray> storedList(EditorTab tab)
{
    QList<ConstructorPartialRouteModel> routes;
    QList<ConstructorPartialExhibitModel> exhibits;
    QList<ConstructorPartialExcursionModel> excursions;
    for (int i = 0; i < 3; ++i) {
        const QString alias = u"Stored %1"_s.arg(i);
        routes << ConstructorPartialRouteModel({u"en"_s}, {{u"RouteAlias"_s, alias}});
        exhibits << ConstructorPartialExhibitModel({u"en"_s}, {{u"ExhibitAlias"_s, alias}}, {}, {});
        excursions << ConstructorPartialExcursionModel(
            i, {u"en"_s}, {{u"ExcursionAlias"_s, alias}}, {});
    }
    switch (tab) {
    case ExhibitsTab:
        return {u"texts/exhibits.json"_s, ConstructorPartialExhibitModel::listToJson(exhibits)};
    case ExcursionsTab:
        return {
            u"texts/excursion.json"_s, ConstructorPartialExcursionModel::listToJson(excursions)};
    default:
        return {u"texts/routes.json"_s, ConstructorPartialRouteModel::listToJson(routes)};
    }
}

class TestListLoading : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_project->isValid());
        // Every stored list is read in the background here.
        listloading::setBackgroundBytes(0);
    }

    void cleanup() { listloading::setBackgroundBytes(-1); }

    void readInTheBackground_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("readable");
        for (const auto &[name, tab] : {std::pair{"routes", RoutesTab},
                 std::pair{"exhibits", ExhibitsTab}, std::pair{"excursions", ExcursionsTab}}) {
            QTest::addRow("%s", name) << int(tab) << true;
            QTest::addRow("%s, unreadable", name) << int(tab) << false;
        }
    }

    void readInTheBackground()
    {
        QFETCH(int, tab);
        QFETCH(bool, readable);
        const auto [file, content] = storedList(EditorTab(tab));
        putFile(m_project->path() + u"/"_s + file, readable ? content : "[{\"broken\"");
        AppFixture app(
            m_data->path(), QMap<QString, QString>{{u"ASSET_DIRECTORY"_s, m_project->path()}});
        QVERIFY(QTest::qWaitFor([&app, tab] { return app.tabs().count() > tab; }));
        auto *shell = qobject_cast<EditorShell *>(openEditorTab(app, EditorTab(tab)));
        QVERIFY(shell && shell->list());
        CardGrid *grid = shell->list();
        QTRY_VERIFY(!grid->isLoading());
        QVERIFY(!grid->loadingHint()->isVisible());
        QVERIFY(grid->createButton()->isEnabled());
        if (readable) {
            QTRY_COMPARE(grid->cardCount(), 3);
            QVERIFY(!grid->emptyHint()->isVisible());
        } else {
            auto *error = shell->findChild<QLabel *>(u"loadError"_s);
            QTRY_VERIFY(error && error->isVisible());
            QVERIFY2(error->text().contains(file), qPrintable(error->text()));
            QCOMPARE(grid->cardCount(), 0);
        }
        // The file was only read.
        QCOMPARE(fileContent(m_project->path() + u"/"_s + file),
            readable ? content : QByteArray("[{\"broken\""));
    }

    // The window closes while a list is still being read: the read ends before the stores go.
    void closingWhileReading()
    {
        const auto [file, content] = storedList(ExhibitsTab);
        putFile(m_project->path() + u"/"_s + file, content);
        for (int round = 0; round < 5; ++round) {
            auto app = std::make_unique<AppFixture>(
                m_data->path(), QMap<QString, QString>{{u"ASSET_DIRECTORY"_s, m_project->path()}});
            QVERIFY(QTest::qWaitFor([&app] { return app->tabs().count() > ExhibitsTab; }));
            auto *shell = qobject_cast<EditorShell *>(openEditorTab(*app, ExhibitsTab));
            QVERIFY(shell && shell->list());
            QCoreApplication::processEvents();
            app.reset();
        }
        QCOMPARE(fileContent(m_project->path() + u"/"_s + file), content);
    }

    // While loading, the add button is off and neither the cards nor the empty list's hint
    // show; a read that lasts more than a moment gets its hint in their place, a quick one none.
    void loadingHintTakesThePlaceOfTheCards()
    {
        AppRoot app;
        auto *grid = app.put(new CardGrid(
            &S::noRoutesYet, &S::addRoute, [](int) {}, [] {}));
        QElapsedTimer clock;
        clock.start();
        grid->setLoading(true);
        grid->setCards({});
        QVERIFY(!grid->emptyHint()->isVisible());
        QVERIFY(!grid->createButton()->isEnabled());
        if (clock.elapsed() < CardGrid::kLoadingHintDelayMs)
            QVERIFY(!grid->loadingHint()->isVisible());
        QTRY_VERIFY(grid->loadingHint()->isVisible());
        QVERIFY(clock.elapsed() >= CardGrid::kLoadingHintDelayMs);
        QVERIFY(!grid->emptyHint()->isVisible());
        grid->setLoading(false);
        grid->setCards({});
        QVERIFY(!grid->loadingHint()->isVisible());
        QVERIFY(grid->emptyHint()->isVisible());
        QVERIFY(grid->createButton()->isEnabled());

        // A quick read: the hint never shows.
        grid->setLoading(true);
        grid->setLoading(false);
        grid->setCards({});
        QTest::qWait(CardGrid::kLoadingHintDelayMs + 100);
        QVERIFY(!grid->loadingHint()->isVisible());
        QVERIFY(grid->emptyHint()->isVisible());
    }

private:
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_project;
};

VELKO_TEST_MAIN(TestListLoading)

} // namespace tst_listloading
} // namespace
#include "tst_listloading.moc"
