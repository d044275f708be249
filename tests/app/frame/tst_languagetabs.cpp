// The language bar of every editor with language tabs, driven through its dialogs as the author
// does: after each addition and removal it shows one visible flag per language, where the
// author can press it, without the window being resized. Removing a language whose texts are
// filled asks first, naming the language.

#include "appfixture.h"
#include "editordriver.h"
#include "suiteregistry.h"

#include "app/editor/createfabwrapper.h"
#include "app/editor/deleteconfirmationdialog.h"
#include "app/editor/localizationappbar.h"
#include "app/editor/localizationscaffold.h"
#include "app/exhibit/additionalmoduleslist.h"
#include "app/exhibit/constructorexhibitpage.h"
#include "core/exhibit/exhibitbloc.h"
#include "app/excursion/constructorexcursionpage.h"
#include "app/cards/cardgrid.h"
#include "app/museum/constructormuseumpage.h"
#include "app/root/appcontext.h"
#include "app/routes/constructorroutepage.h"
#include "core/utils/contentlanguages.h"

#include "testsupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_languagetabs {

// Opens the editor's tab on a new item (the museum is always open) and answers its bar.
LocalizationAppBar *openNewItem(AppFixture &app, EditorTab tab)
{
    // The museum editor has no create step, so its bar is taken from the tab as opened; the three
    // list editors first get their create button pressed.
    QWidget *page = openEditorTab(app, tab);
    if (!page)
        return nullptr;
    QWidget *create = nullptr;
    // Picks the create button by page type; for any other page create stays null and nothing is
    // pressed.
    if (auto *excursions = qobject_cast<ConstructorExcursionPage *>(page))
        create = excursions->list()->createButton();
    else if (auto *exhibits = qobject_cast<ConstructorExhibitPage *>(page))
        create = exhibits->list()->findChild<CreateFABWrapper *>()->button();
    else if (auto *routes = qobject_cast<ConstructorRoutePage *>(page))
        create = routes->list()->findChild<CreateFABWrapper *>()->button();
    if (create) {
        // The button is pressed only once it is visible; if it never becomes visible the caller
        // gets null and its QVERIFY fails.
        if (!waitFor([create] { return create->isVisible(); }))
            return nullptr;
        QTest::mouseClick(create, Qt::LeftButton);
    }
    auto *bar = page->findChild<LocalizationAppBar *>();
    // Null both when the page has no bar and when the bar never becomes visible.
    return bar && waitFor([bar] { return bar->isVisible(); }) ? bar : nullptr;
}

// Empty when the bar shows one tab per language, each where the author sees and presses it;
// otherwise what is wrong.
QString tabsProblem(const LocalizationAppBar *bar, const QStringList &languages)
{
    // The language list and the tab count are compared first, so the geometry checks below only
    // run on a bar with the right tabs.
    if (bar->languages() != languages || bar->tabCount() != languages.size())
        return u"tabs for %1, expected %2"_s.arg(bar->languages().join(u','), languages.join(u','));
    const QWidget *viewport = bar->tabStrip()->viewport();
    // The strip's viewport rectangle in window coordinates; each tab's rectangle is mapped the
    // same way so the two can be compared.
    const QRect seen(viewport->mapTo(bar->window(), QPoint()), viewport->size());
    for (int i = 0; i < languages.size(); ++i) {
        const QAbstractButton *tab = bar->tab(i);
        const QRect place(tab->mapTo(bar->window(), QPoint()), tab->size());
        // A tab passes only if its name matches its language in order, it is visible with a
        // non-empty size and unclipped region, and it lies wholly inside the viewport. For
        // example, a viewport at x 10 and 300 wide ends at 310, so a tab at x 290 and 40 wide
        // (ending at 330) fails.
        if (tab->objectName() != u"languageTab_"_s + languages.at(i) || !tab->isVisible()
            || tab->width() <= 0 || tab->height() <= 0 || tab->visibleRegion().isEmpty()
            || !seen.contains(place))
            return u"tab %1 (%2) not shown: at %3,%4 %5x%6, strip %7x%8"_s.arg(languages.at(i))
                .arg(i)
                .arg(place.x())
                .arg(place.y())
                .arg(place.width())
                .arg(place.height())
                .arg(seen.width())
                .arg(seen.height());
    }
    // An empty string means no problem, which is what the QTRY_COMPARE calls expect.
    return {};
}

// The field of each editor that holds a text of the language.
QString languageTextField(EditorTab tab, const QString &language)
{
    // Any tab other than the three named ones, routes included, gives the route text field.
    switch (tab) {
    case MuseumTab:
        return u"MuseumName "_s + language;
    case ExcursionsTab:
        return u"ExcursionName "_s + language;
    case ExhibitsTab:
        return u"ExhibitTitle "_s + language;
    default:
        return u"RouteText "_s + language;
    }
}

// With VELKO_SCREENSHOT_DIR set, keeps the bar's window as a picture.
void keepPicture(const LocalizationAppBar *bar, const QString &name)
{
    // Without the variable no picture is taken and nothing is checked.
    const QString folder = qEnvironmentVariable("VELKO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(bar->window()->grab().save(folder + u"/tabs-"_s + name + u".png"_s));
}

class TestLanguageTabs : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test gets a fresh empty project; replacing the pointer removes the previous test's
        // folder.
        m_project = std::make_unique<QTemporaryDir>();
        QVERIFY(m_project->isValid());
    }

    void tabsFollowEveryAdditionAndRemoval_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("museum") << int(MuseumTab);
        QTest::newRow("excursion") << int(ExcursionsTab);
        QTest::newRow("exhibit") << int(ExhibitsTab);
        QTest::newRow("route") << int(RoutesTab);
    }

    void tabsFollowEveryAdditionAndRemoval()
    {
        QFETCH(int, tab);
        AppFixture app({{u"ASSET_DIRECTORY"_s, m_project->path()}});
        LocalizationAppBar *bar = openNewItem(app, EditorTab(tab));
        QVERIFY(bar);
        // A new excursion starts with English; the other new items with no language.
        QStringList languages = bar->languages();
        // Polled because the strip may still be laying out after the bar first shows.
        QTRY_COMPARE(tabsProblem(bar, languages), QString());
        // Each step goes through the bar's dialog. Starting with no language the list runs [lv],
        // [lv,ru], [lv,ru,de], [lv,de], [de], [de,fr], [fr]; a new excursion that starts with
        // English ends at [en,fr].
        const QList<std::pair<LanguageDialogType, QString>> steps = {
            {LanguageDialogType::languageAddition, u"lv"_s},
            {LanguageDialogType::languageAddition, u"ru"_s},
            {LanguageDialogType::languageAddition, u"de"_s},
            {LanguageDialogType::languageRemoval, u"ru"_s},
            {LanguageDialogType::languageRemoval, u"lv"_s},
            {LanguageDialogType::languageAddition, u"fr"_s},
            {LanguageDialogType::languageRemoval, u"de"_s},
        };
        for (const auto &[type, language] : steps) {
            QVERIFY2(chooseLanguage(bar, type, language), qPrintable(language));
            // The expected list mirrors the step: an addition is appended at the end and a removal
            // drops the tag wherever it is.
            if (type == LanguageDialogType::languageAddition)
                languages << language;
            else
                languages.removeAll(language);
            // The language list is awaited first, then the tab geometry, which may settle later.
            QVERIFY(waitFor([&] { return bar->languages() == languages; }));
            QTRY_COMPARE(tabsProblem(bar, languages), QString());
            // The picture name is built from the row tag, the language count and the step's
            // language, for example "museum-3-de".
            keepPicture(bar,
                QString::fromLatin1(QTest::currentDataTag()) + u"-"_s
                    + QString::number(int(languages.size())) + u"-"_s + language);
            // Every flag answers a press.
            const int last = int(languages.size()) - 1;
            // The last tab is the newest, not necessarily the one just changed; selecting it
            // checks that a press reaches it.
            QTest::mouseClick(bar->tab(last), Qt::LeftButton);
            QTRY_COMPARE(bar->selectedIndex(), last);
        }
    }

    // Removing a language whose texts are filled asks, naming it: "No" keeps it, "Yes" removes
    // it. Without texts it goes at once (the test above).
    void removingFilledTextsAsks_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("inModule");
        // With inModule the text goes into a paragraph module of the exhibit and not into the
        // exhibit's own field.
        QTest::newRow("museum") << int(MuseumTab) << false;
        QTest::newRow("excursion") << int(ExcursionsTab) << false;
        QTest::newRow("exhibit") << int(ExhibitsTab) << false;
        QTest::newRow("exhibit, a module's text") << int(ExhibitsTab) << true;
        QTest::newRow("route") << int(RoutesTab) << false;
    }

    void removingFilledTextsAsks()
    {
        QFETCH(int, tab);
        QFETCH(bool, inModule);
        AppFixture app({{u"ASSET_DIRECTORY"_s, m_project->path()}});
        LocalizationAppBar *bar = openNewItem(app, EditorTab(tab));
        QVERIFY(bar);
        QStringList languages = bar->languages();
        // English and Latvian are both needed; a language the new item already has, such as the
        // excursion's English, is skipped.
        for (const QString &language : {u"en"_s, u"lv"_s}) {
            if (languages.contains(language))
                continue;
            QVERIFY(chooseLanguage(bar, LanguageDialogType::languageAddition, language));
            languages << language;
            QVERIFY(waitFor([&] { return bar->languages() == languages; }));
        }
        // The tab is already open; this only returns its page for the field lookups below.
        QWidget *page = openEditorTab(app, EditorTab(tab));
        const int latvian = int(languages.indexOf(u"lv"_s));
        // Latvian's tab is pressed so that the field typed into below is the Latvian one.
        QTRY_VERIFY(bar->tab(latvian) && bar->tab(latvian)->isVisible());
        QTest::mouseClick(bar->tab(latvian), Qt::LeftButton);
        QString field = languageTextField(EditorTab(tab), u"lv"_s);
        if (inModule) {
            // A paragraph module is added through the exhibit's bloc, and the typed field becomes
            // that paragraph's Latvian title.
            AppContext::of(page).exhibitBloc().add(
                AdditionOfAdditionalModuleRequested{AdditionalModuleKind::paragraph});
            field = u"ParagraphTitle lv"_s;
        }
        // The field appears only after the tab switch, or after the module is added, has been
        // processed.
        QVERIFY(waitFor([&] { return textField(page, field) != nullptr; }));
        typeInto(page, field, u"Teksts"_s);

        QVERIFY(chooseLanguage(bar, LanguageDialogType::languageRemoval, u"lv"_s));
        // Unlike the removals in the test above, this one must stop at a question because Latvian
        // now has text.
        QTRY_VERIFY(openDeleteQuestion());
        if (!qEnvironmentVariableIsEmpty("VELKO_SCREENSHOT_DIR")) {
            QTest::qWait(100);
            QVERIFY(openDeleteQuestion()->renderOverWindow().save(
                qEnvironmentVariable("VELKO_SCREENSHOT_DIR") + u"/remove-filled-"_s
                + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') + u".png"_s));
        }
        // The question names the language by its display name from getLanguageFromTag and not by
        // the tag.
        QVERIFY2(openDeleteQuestion()->question()->text().contains(getLanguageFromTag(u"lv"_s)),
            qPrintable(openDeleteQuestion()->question()->text()));
        // After "No", nothing is awaited; a fixed wait gives a wrong removal time to happen before
        // the checks.
        QVERIFY(answerDeleteQuestion(false));
        QTest::qWait(100);
        QCOMPARE(bar->languages(), languages);
        QCOMPARE(shownText(page, field), u"Teksts"_s);

        QVERIFY(chooseLanguage(bar, LanguageDialogType::languageRemoval, u"lv"_s));
        // This time "Yes" is answered, and Latvian disappears from the bar.
        QVERIFY(answerDeleteQuestion(true));
        languages.removeAll(u"lv"_s);
        QTRY_COMPARE(bar->languages(), languages);
    }

private:
    // A fresh empty project folder for each test.
    std::unique_ptr<QTemporaryDir> m_project;
};

VELKO_TEST_MAIN(TestLanguageTabs)

} // namespace tst_languagetabs
} // namespace
#include "tst_languagetabs.moc"
