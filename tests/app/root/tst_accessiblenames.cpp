// What a screen reader finds on every page of the window: each control it can reach (buttons,
// check boxes, text fields, drop-downs, list items, tabs, sliders, and anything else that takes
// the focus) has a name, in the interface language.

#include "appfixture.h"
#include "editordriver.h"
#include "exportdriver.h"
#include "goldenproject.h"
#include "suiteregistry.h"
#include "testsupport.h"

#include "app/cards/cardgrid.h"
#include "app/editor/editorshell.h"
#include "app/exhibit/additionalmoduleslist.h"
#include "app/exhibit/constructorexhibitpage.h"
#include "app/exhibit/moduleform.h"
#include "app/exporter/exporterdialog.h"
#include "app/exporter/exporterexcursionlistpage.h"
#include "app/museum/constructormuseumpage.h"
#include "app/root/appcontext.h"
#include "app/root/velkoconstructor.h"
#include "app/flags/flaggrid.h"
#include "app/settings/languagechoice.h"
#include "core/l10n/s.h"
#include "core/settings/settingsbloc.h"
#include "core/utils/contentlanguages.h"

#include <QAccessible>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_accessiblenames {

// Roles a screen reader offers as something to press, type into or choose.
bool isControlRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::ListItem:
    case QAccessible::PageTab:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Link:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

// A plain container that takes the focus is a control to the reader too, and needs a name as
// much as a button does; one that hands the focus on to another widget is not.
bool isFocusableFiller(const QAccessibleInterface *node)
{
    if (const auto *widget = qobject_cast<const QWidget *>(node->object());
        widget && widget->focusProxy())
        return false;
    switch (node->role()) {
    case QAccessible::Client:
    case QAccessible::Grouping:
    case QAccessible::Pane:
    case QAccessible::Graphic:
    case QAccessible::StaticText:
        return node->state().focusable;
    default:
        return false;
    }
}

QString describe(const QAccessibleInterface *node)
{
    QString text
        = QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role()));
    if (const QObject *object = node->object(); object && !object->objectName().isEmpty())
        text += u'(' + object->objectName() + u')';
    return text;
}

// The shown controls without a name below the node, each with its path from the node.
void collectUnnamed(QAccessibleInterface *node, const QString &path, QStringList &unnamed)
{
    if (!node || !node->isValid() || node->state().invisible)
        return;
    const QString here = path.isEmpty() ? describe(node) : path + u" > "_s + describe(node);
    if ((isControlRole(node->role()) || isFocusableFiller(node))
        && node->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << here;
    for (int i = 0; i < node->childCount(); ++i)
        collectUnnamed(node->child(i), here, unnamed);
}

QStringList unnamedControls(QWidget *root)
{
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(root), {}, unnamed);
    return unnamed;
}

EditorShell *shellOf(QWidget *page)
{
    if (auto *shell = qobject_cast<EditorShell *>(page))
        return shell;
    return page ? page->findChild<EditorShell *>() : nullptr;
}

// Opens the first item of the editor's list and waits for its form.
bool openFirstItem(QWidget *page)
{
    EditorShell *shell = shellOf(page);
    if (!shell || !waitFor([shell] { return shell->list()->cardCount() > 0; }))
        return false;
    QTest::mouseClick(shell->list()->card(0), Qt::LeftButton);
    return waitFor([shell] { return shell->showsDocument(); });
}

QWidget *listOf(AppFixture &app, EditorTab tab)
{
    QWidget *page = openEditorTab(app, tab);
    EditorShell *shell = shellOf(page);
    if (!shell || !waitFor([shell] { return shell->list()->isFilled(); }))
        return nullptr;
    return &app.root();
}

QWidget *itemOf(AppFixture &app, EditorTab tab)
{
    return openFirstItem(openEditorTab(app, tab)) ? &app.root() : nullptr;
}

QWidget *exhibitWithEveryModule(AppFixture &app)
{
    auto *page = qobject_cast<ConstructorExhibitPage *>(openEditorTab(app, ExhibitsTab));
    if (!openFirstItem(page))
        return nullptr;
    // Every kind of module, each opened to show its fields.
    AdditionalModulesList *modules = page->modulesList();
    for (int i = 0; modules && i < modules->count(); ++i)
        modules->moduleForm(i)->setExpanded(true);
    return &app.root();
}

QWidget *publication(AppFixture &app)
{
    auto *page = qobject_cast<ConstructorMuseumPage *>(openEditorTab(app, MuseumTab));
    ExporterDialog *dialog = page ? pressUpload(page) : nullptr;
    if (!dialog || !waitForPage<ExporterExcursionListPage>(dialog))
        return nullptr;
    return dialog;
}

// Shows the page in the window; what to walk, or nothing when the page did not come.
QWidget *show(const QString &page, AppFixture &app)
{
    if (page == u"settings"_s) {
        app.tabs().setCurrentIndex(0);
        return &app.root();
    }
    if (page == u"museum"_s)
        return openEditorTab(app, MuseumTab) ? &app.root() : nullptr;
    if (page == u"route list"_s)
        return listOf(app, RoutesTab);
    if (page == u"route"_s)
        return itemOf(app, RoutesTab);
    if (page == u"exhibit list"_s)
        return listOf(app, ExhibitsTab);
    if (page == u"exhibit with every module"_s)
        return exhibitWithEveryModule(app);
    if (page == u"excursion list"_s)
        return listOf(app, ExcursionsTab);
    if (page == u"excursion"_s)
        return itemOf(app, ExcursionsTab);
    if (page == u"translations"_s)
        return openEditorTab(app, TranslationsTab) ? &app.root() : nullptr;
    if (page == u"publication"_s)
        return publication(app);
    return nullptr;
}

class TestAccessibleNames : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_projects = 0;

private slots:
    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        for (const QString &language : {u"en"_s, u"lv"_s}) {
            for (const QString &page : {u"settings"_s, u"museum"_s, u"route list"_s, u"route"_s,
                     u"exhibit list"_s, u"exhibit with every module"_s, u"excursion list"_s,
                     u"excursion"_s, u"translations"_s, u"publication"_s})
                QTest::addRow("%s %s", qPrintable(page), qPrintable(language)) << language << page;
        }
    }

    void everyControlHasAName()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        const QString project = m_dir.filePath(u"p-"_s + QString::number(++m_projects));
        QVERIFY(goldenproject::create(project));
        AppFixture app({{u"ASSET_DIRECTORY"_s, project}, {u"LANGUAGE"_s, language}});
        QWidget *shown = show(page, app);
        QVERIFY(shown);
        // Pictures and module forms arrive over a few turns of the event loop.
        QTest::qWait(100);
        const QStringList unnamed = unnamedControls(shown);
        QVERIFY2(unnamed.isEmpty(),
            qPrintable(u"controls without a name:\n  "_s + unnamed.join(u"\n  "_s)));
    }

    // The interface language flags are buttons a screen reader can press, named after their
    // language, the chosen one checked.
    void interfaceLanguageFlagsArePressable()
    {
        AppFixture app({{u"LANGUAGE"_s, u"en"_s}});
        auto *choice = app.root().findChild<LanguageChoice *>();
        QVERIFY(choice);
        for (const QString &tag : supportedInterfaceLanguages()) {
            QAccessibleInterface *flag
                = QAccessible::queryAccessibleInterface(choice->grid()->card(tag));
            QVERIFY(flag);
            QVERIFY2(flag->role() == QAccessible::CheckBox || flag->role() == QAccessible::Button,
                qPrintable(tag));
            QCOMPARE(flag->text(QAccessible::Name), getLanguageFromTag(tag));
            QCOMPARE(flag->state().checked, tag == u"en"_s);
            QVERIFY(flag->actionInterface());
            const QStringList actions = flag->actionInterface()->actionNames();
            QVERIFY2(actions.contains(QAccessibleActionInterface::pressAction())
                    || actions.contains(QAccessibleActionInterface::toggleAction()),
                qPrintable(actions.join(u", "_s)));
        }
        const QString latvian = S::canonicalizedLocale(u"lv"_s);
        QAccessibleActionInterface *latvianFlag
            = QAccessible::queryAccessibleInterface(choice->grid()->card(u"lv"_s))
                  ->actionInterface();
        latvianFlag->doAction(latvianFlag->actionNames().constFirst());
        QTRY_COMPARE(S::currentLocale(), latvian);
        QTRY_VERIFY(
            QAccessible::queryAccessibleInterface(choice->grid()->card(u"lv"_s))->state().checked);
        S::load(u"en"_s);
    }

    // Icon buttons are named from the catalogue, and named again in the new interface language.
    void namesFollowTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<int>("text");
        QTest::newRow("back") << u"backButton"_s << 0;
        QTest::newRow("add a language") << u"addLanguageButton"_s << 1;
        QTest::newRow("remove a language") << u"removeLanguageButton"_s << 2;
        QTest::newRow("unfold a module") << u"expandButton"_s << 3;
        QTest::newRow("delete a module") << u"deleteRowButton"_s << 4;
        QTest::newRow("move a module") << u"dragHandle"_s << 5;
    }

    void namesFollowTheInterfaceLanguage()
    {
        QFETCH(QString, objectName);
        QFETCH(int, text);
        using Text = QString (S::*)() const;
        const Text texts[] = {&S::back, &S::addLanguage, &S::removeLanguage, &S::expandRow,
            &S::delete_, &S::dragToReorder};
        const QString project = m_dir.filePath(u"p-"_s + QString::number(++m_projects));
        QVERIFY(goldenproject::create(project));
        AppFixture app({{u"ASSET_DIRECTORY"_s, project}, {u"LANGUAGE"_s, u"en"_s}});
        QWidget *page = openEditorTab(app, ExhibitsTab);
        QVERIFY(openFirstItem(page));
        QWidget *control = page->findChild<QWidget *>(objectName);
        QVERIFY(control);
        const QString english = (S().*texts[text])();
        QCOMPARE(control->accessibleName(), english);

        SettingsBloc &settings = AppContext::of(page).settingsBloc();
        settings.add(ConstructorLanguageChangeRequsted{parseLocaleFromTag(u"lv"_s)});
        QTRY_COMPARE(S::currentLocale(), u"lv"_s);
        const QString latvian = (S().*texts[text])();
        QVERIFY(latvian != english);
        QCOMPARE(control->accessibleName(), latvian);
        settings.add(ConstructorLanguageChangeRequsted{parseLocaleFromTag(u"en"_s)});
        QTRY_COMPARE(S::currentLocale(), u"en"_s);
        QCOMPARE(control->accessibleName(), english);
    }
};

VELKO_TEST_MAIN(TestAccessibleNames)

} // namespace tst_accessiblenames
} // namespace
#include "tst_accessiblenames.moc"
