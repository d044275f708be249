// The search field above every list, one table over the editors: it filters the cards by alias,
// title and number in any of an item's languages without regard to case and accents, opens the
// item a filtered card shows, keeps what is typed while an item is open, clears on Escape and in
// another project folder, and takes Ctrl+F.

#include "appfixture.h"
#include "editordriver.h"
#include "suiteregistry.h"

#include "app/cards/cardgrid.h"
#include "app/editor/editorshell.h"
#include "app/editor/emptylisthint.h"
#include "app/editor/listsearchfield.h"
#include "app/editor/localizationscaffold.h"
#include "app/pickers/nativedialogs.h"
#include "app/root/appcontext.h"
#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/documents/constructorpartialroutemodel.h"
#include "core/l10n/s.h"
#include "core/settings/settingsbloc.h"

#include "testsupport.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_listsearch {

// An item of the project, the same for every editor: its alias, its title (an exhibit's title,
// a route's text, an excursion's name) per language, and an exhibit's number.
struct Item
{
    QString alias;
    QList<std::pair<QString, QString>> titles;
    QString number;
};

const QList<Item> &items()
{
    static const QList<Item> items{
        {u"Cēsu pils"_s, {{u"en"_s, u"Castle"_s}, {u"lv"_s, u"Pils"_s}}, u"17"_s},
        {u"Monētas"_s, {{u"en"_s, u"Coins"_s}, {u"ru"_s, u"Ёлочные монеты"_s}}, u"42"_s},
        {u"Straße"_s, {{u"de"_s, u"Große Straße"_s}, {u"en"_s, u"Big street"_s}}, u"108"_s},
    };
    return items;
}

// Writes the items into the editor's document.
void writeItems(EditorTab tab, const QString &project)
{
    QList<ConstructorPartialExhibitModel> exhibits;
    QList<ConstructorPartialRouteModel> routes;
    QList<ConstructorPartialExcursionModel> excursions;
    for (const Item &item : items()) {
        QStringList languages;
        for (const auto &[language, title] : item.titles)
            languages << language;
        FormFields values;
        switch (tab) {
        case ExhibitsTab:
            values.insert(u"ExhibitAlias"_s, item.alias);
            values.insert(u"ExhibitNumber"_s, item.number);
            for (const auto &[language, title] : item.titles)
                values.insert(u"ExhibitTitle "_s + language, title);
            exhibits << ConstructorPartialExhibitModel(languages, values, {}, {});
            break;
        case RoutesTab:
            values.insert(u"RouteAlias"_s, item.alias);
            for (const auto &[language, title] : item.titles)
                values.insert(u"RouteText "_s + language, title);
            routes << ConstructorPartialRouteModel(languages, values);
            break;
        default:
            values.insert(u"ExcursionAlias"_s, item.alias);
            for (const auto &[language, title] : item.titles)
                values.insert(u"ExcursionName "_s + language, title);
            excursions << ConstructorPartialExcursionModel(
                int(excursions.size()), languages, values, {});
            break;
        }
    }
    switch (tab) {
    case ExhibitsTab:
        putFile(project + u"/texts/exhibits.json"_s,
            ConstructorPartialExhibitModel::listToJson(exhibits));
        break;
    case RoutesTab:
        putFile(
            project + u"/texts/routes.json"_s, ConstructorPartialRouteModel::listToJson(routes));
        break;
    default:
        putFile(project + u"/texts/excursion.json"_s,
            ConstructorPartialExcursionModel::listToJson(excursions));
        break;
    }
}

// The positions of the cards shown.
QList<int> shownCards(const CardGrid *grid)
{
    QList<int> shown;
    for (int position = 0; position < grid->cardCount(); ++position) {
        if (grid->card(position)->isVisibleTo(grid))
            shown << position;
    }
    return shown;
}

class TestListSearch : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_project = std::make_unique<QTemporaryDir>();
        m_other = std::make_unique<QTemporaryDir>();
        QVERIFY(m_project->isValid() && m_other->isValid());
    }

    void cleanup()
    {
        S::load(u"en"_s);
        NativeDialogs::clearOverride();
    }

    void filters_data() { editorRows(); }

    // Alias, title in another language and (for exhibits) number, whatever the case and marks;
    // the hint that nothing matches in place of the cards, not the empty-list one.
    void filters()
    {
        QFETCH(int, tab);
        auto app = openApp(EditorTab(tab));
        EditorShell *shell = openShell(*app, EditorTab(tab));
        QVERIFY(shell);
        CardGrid *grid = shell->list();
        const QList<std::pair<QString, QList<int>>> cases{
            {u"cesu"_s, {0}},
            {u"PĪLS"_s, {0}},
            {u"castle"_s, {0}},
            {u"елочные"_s, {1}},
            {u"monetas coins"_s, {1}},
            {u"STRASSE"_s, {2}},
            {u"big street"_s, {2}},
            {u"s"_s, {0, 1, 2}},
            {u"108"_s, tab == ExhibitsTab ? QList<int>{2} : QList<int>{}},
            {u"castle coins"_s, {}},
        };
        for (const auto &[query, expected] : cases) {
            shell->searchField()->setText(query);
            QCOMPARE(shownCards(grid), expected);
            QCOMPARE(grid->matchCount(), expected.size());
            QCOMPARE(grid->noMatchHint()->isVisibleTo(grid), expected.isEmpty());
            QVERIFY(!grid->emptyHint()->isVisibleTo(grid));
        }
        QCOMPARE(grid->noMatchHint()->text(), S().listSearchNoMatch());

        // Escape clears the field; every card is back.
        QTest::keyClick(shell->searchField(), Qt::Key_Escape);
        QCOMPARE(shell->searchField()->text(), QString());
        QCOMPARE(shownCards(grid), (QList<int>{0, 1, 2}));
        QVERIFY(!grid->noMatchHint()->isVisibleTo(grid));
    }

    void opensTheFilteredItem_data() { editorRows(); }

    // The card left after typing opens its own item; back at the list the filter still holds.
    void opensTheFilteredItem()
    {
        QFETCH(int, tab);
        QFETCH(QString, aliasField);
        auto app = openApp(EditorTab(tab));
        EditorShell *shell = openShell(*app, EditorTab(tab));
        QVERIFY(shell);
        CardGrid *grid = shell->list();
        QTest::keyClicks(shell->searchField(), u"strasse"_s);
        QCOMPARE(shownCards(grid), QList<int>{2});
        // The one card left is the first one placed.
        QTRY_COMPARE(grid->card(2)->pos(), grid->card(0)->pos());
        QTest::mouseClick(grid->card(2), Qt::LeftButton);
        QTRY_VERIFY(shell->showsDocument() && shell->scaffold()->body());
        QCOMPARE(shownText(shell->scaffold()->body(), aliasField), items().at(2).alias);

        QTest::mouseClick(shell->backButton(), Qt::LeftButton);
        QTRY_VERIFY(!shell->showsDocument());
        QTRY_VERIFY(grid->isFilled());
        QCOMPARE(shell->searchField()->text(), u"strasse"_s);
        QCOMPARE(shownCards(grid), QList<int>{2});
    }

    void ctrlFAndWording_data() { editorRows(); }

    // Ctrl+F takes the focus to the field and selects what it holds; its placeholder and name
    // are the catalogue's, in the interface language.
    void ctrlFAndWording()
    {
        QFETCH(int, tab);
        auto app = openApp(EditorTab(tab));
        EditorShell *shell = openShell(*app, EditorTab(tab));
        QVERIFY(shell);
        ListSearchField *field = shell->searchField();
        QCOMPARE(field->placeholderText(), S().listSearchPlaceholder());
        QCOMPARE(field->accessibleName(), S().listSearchName());
        field->setText(u"pils"_s);
        shell->list()->card(0)->setFocus();
        QApplication::setActiveWindow(shell->window());
        QVERIFY(QTest::qWaitForWindowActive(shell->window()));
        QTest::keySequence(shell->window(), QKeySequence::Find);
        QTRY_VERIFY(field->hasFocus());
        QCOMPARE(field->selectedText(), u"pils"_s);

        const QString english = field->placeholderText();
        S::load(u"lv"_s);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(field, &change);
        const S lv;
        QVERIFY(lv.listSearchPlaceholder() != english);
        QCOMPARE(field->placeholderText(), lv.listSearchPlaceholder());
        QCOMPARE(field->accessibleName(), lv.listSearchName());
    }

    void anotherFolderClears_data() { editorRows(); }

    // Another project folder starts with an empty field and every card of its list.
    void anotherFolderClears()
    {
        QFETCH(int, tab);
        writeItems(EditorTab(tab), m_other->path());
        auto app = openApp(EditorTab(tab));
        EditorShell *shell = openShell(*app, EditorTab(tab));
        QVERIFY(shell);
        shell->searchField()->setText(u"cesu"_s);
        QCOMPARE(shownCards(shell->list()), QList<int>{0});
        NativeDialogs::setOverride(
            [this](const NativeDialogs::Request &) { return std::optional(m_other->path()); });
        AppContext::of(shell).settingsBloc().add(AssetsDirectoryChangeRequested{});
        QTRY_COMPARE(shell->searchField()->text(), QString());
        QTRY_VERIFY(shell->list()->isFilled() && shell->list()->cardCount() == 3);
        QCOMPARE(shownCards(shell->list()), (QList<int>{0, 1, 2}));
    }

private:
    static void editorRows()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("aliasField");
        QTest::newRow("routes") << int(RoutesTab) << u"RouteAlias"_s;
        QTest::newRow("exhibits") << int(ExhibitsTab) << u"ExhibitAlias"_s;
        QTest::newRow("excursions") << int(ExcursionsTab) << u"ExcursionAlias"_s;
    }

    std::unique_ptr<AppFixture> openApp(EditorTab tab)
    {
        writeItems(tab, m_project->path());
        return std::make_unique<AppFixture>(
            QMap<QString, QString>{{u"ASSET_DIRECTORY"_s, m_project->path()}});
    }

    // The editor's page, its list filled with the items.
    static EditorShell *openShell(AppFixture &app, EditorTab tab)
    {
        if (!QTest::qWaitFor([&app, tab] { return app.tabs().count() > tab; }))
            return nullptr;
        auto *shell = qobject_cast<EditorShell *>(openEditorTab(app, tab));
        if (!shell || !shell->list() || !waitFor([shell] {
                return shell->list()->isFilled() && shell->list()->cardCount() == 3;
            }))
            return nullptr;
        return shell;
    }

    std::unique_ptr<QTemporaryDir> m_project;
    std::unique_ptr<QTemporaryDir> m_other;
};

VELKO_TEST_MAIN(TestListSearch)

} // namespace tst_listsearch
} // namespace
#include "tst_listsearch.moc"
