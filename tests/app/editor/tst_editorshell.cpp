// What every editor has from its shell, one table over the editors: Ctrl+S saves the open
// document with the unsaved mark on Save until then, a save whose write fails is marked unsaved
// again until a write succeeds, an unreadable document is named above the page, and Design and
// Save follow the interface language.

#include "appfixture.h"
#include "editordriver.h"
#include "suiteregistry.h"

#include "app/cards/cardgrid.h"
#include "app/editor/editorshell.h"
#include "app/editor/localizationscaffold.h"
#include "app/editor/unsavedchangesdialog.h"
#include "app/form/formtextfield.h"
#include "app/root/appcontext.h"
#include "app/widgets/briefmessage.h"
#include "core/documents/documentjson.h"
#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/documents/constructorpartialmuseummodel.h"
#include "core/documents/constructorpartialroutemodel.h"
#include "core/l10n/s.h"
#include "core/store/documentwriter.h"

#include "testsupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_editorshell {

// The file an editor's documents are stored in, below the project folder.
QString documentFile(EditorTab tab)
{
    switch (tab) {
    case MuseumTab:
        return u"texts/museum.json"_s;
    case ExcursionsTab:
        return u"texts/excursion.json"_s;
    case ExhibitsTab:
        return u"texts/exhibits.json"_s;
    default:
        return u"texts/routes.json"_s;
    }
}

// The stored documents of the editor's file (the museum's one alone).
QList<FormFields> storedDocuments(EditorTab tab, const QByteArray &json)
{
    QList<FormFields> documents;
    switch (tab) {
    case MuseumTab:
        documents << ConstructorPartialMuseumModel::fromJson(json).formFields();
        break;
    case ExcursionsTab:
        for (const auto &excursion : ConstructorPartialExcursionModel::listFromJson(json))
            documents << excursion.formFields();
        break;
    case ExhibitsTab:
        for (const auto &exhibit : ConstructorPartialExhibitModel::listFromJson(json))
            documents << exhibit.formFields();
        break;
    default:
        for (const auto &route : ConstructorPartialRouteModel::listFromJson(json))
            documents << route.formFields();
        break;
    }
    return documents;
}

// Every text the window's brief message shows, in turn, until the condition holds (or five
// seconds pass); true when it held.
bool messagesUntil(QWidget *window, const std::function<bool()> &condition, QStringList &shown)
{
    // Events one turn at a time, without sleeping, so that a message shown for a moment is
    // seen before the next one takes its place.
    for (QDeadlineTimer deadline(5000); !deadline.hasExpired();) {
        QCoreApplication::processEvents();
        if (const BriefMessage *message = BriefMessage::current(window)) {
            if (shown.isEmpty() || shown.constLast() != message->text())
                shown << message->text();
        }
        if (condition())
            return true;
    }
    return false;
}

class TestEditorShell : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_project->isValid());
    }

    void cleanup()
    {
        S::load(u"en"_s);
        documentjson::setMaxDocumentBytes(0);
    }

    void ctrlSSaves_data() { editorRows(); }

    // A new document is marked on Save; Ctrl+S in the field saves the document to its file and
    // the mark goes.
    void ctrlSSaves()
    {
        QFETCH(int, tab);
        QFETCH(QString, field);
        const auto editor = EditorTab(tab);
        auto app = openApp();
        EditorShell *shell = openShell(*app, editor);
        QVERIFY(shell);
        QVERIFY(openDocumentInEnglish(shell));
        typeInto(shell->scaffold()->body(), field, u"99"_s);
        QTRY_VERIFY(shell->saveButton()->property("unsaved").toBool());
        QVERIFY(!shell->saveButton()->toolTip().isEmpty());

        pressSaveKeys(textField(shell->scaffold()->body(), field)->lineEdit());
        QTRY_VERIFY(!shell->hasUnsavedChanges());
        QVERIFY(!shell->saveButton()->property("unsaved").toBool());
        AppContext::of(shell).finishPendingWrites();
        const QList<FormFields> stored = storedDocuments(
            editor, fileContent(m_project->path() + u"/"_s + documentFile(editor)));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().value(field), FormValue(u"99"_s));
    }

    void failedWriteStaysUnsaved_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("field");
        // The write that fails is the list's, shown again, not the open document's.
        QTest::addColumn<bool>("onList");
        const struct
        {
            const char *name;
            EditorTab tab;
            QString field;
        } editors[]
            = {{"routes", RoutesTab, u"RouteAlias"_s}, {"exhibits", ExhibitsTab, u"ExhibitAlias"_s},
                {"excursions", ExcursionsTab, u"ExcursionAlias"_s},
                {"museum", MuseumTab, u"MuseumID"_s}};
        for (const auto &editor : editors) {
            QTest::addRow("%s", editor.name) << int(editor.tab) << editor.field << false;
            // The museum has no list.
            if (editor.tab != MuseumTab)
                QTest::addRow("%s, list shown", editor.name)
                    << int(editor.tab) << editor.field << true;
        }
    }

    // A save whose write fails (here: a document larger than the readers take) is unsaved
    // again: marked on Save and on the tab, asked about when the window closes, with no "Saved"
    // said, whether the document is still open or the list is shown again; saving once more
    // while the write still fails keeps the window open, and the mark goes with the first save
    // that is written.
    void failedWriteStaysUnsaved()
    {
        QFETCH(int, tab);
        QFETCH(QString, field);
        QFETCH(bool, onList);
        const auto editor = EditorTab(tab);
        const QString file = m_project->path() + u"/"_s + documentFile(editor);
        auto app = openApp();
        EditorShell *shell = openShell(*app, editor);
        QVERIFY(shell);
        QVERIFY(openDocumentInEnglish(shell));
        typeInto(shell->scaffold()->body(), field, u"98"_s);
        QTest::mouseClick(shell->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!shell->hasUnsavedWork());
        QTRY_VERIFY(
            BriefMessage::current(shell) && BriefMessage::current(shell)->text() == S().saved());
        AppContext::of(shell).finishPendingWrites();
        const QString title = app->tabs().tabText(tab);
        const qint64 size = QFileInfo(file).size();
        QVERIFY(size > 0);
        delete BriefMessage::current(shell);

        QSignalSpy ended(&AppContext::of(shell).documentWriter(), &DocumentWriter::writeFinished);
        if (onList) {
            // The list with a copy of the document is larger than the one alone.
            shell->goToList();
            QTRY_VERIFY(!shell->showsDocument());
            documentjson::setMaxDocumentBytes(size);
            shell->duplicateItem(0);
        } else {
            // The same length as before: just over the bound.
            documentjson::setMaxDocumentBytes(size - 1);
            typeInto(shell->scaffold()->body(), field, u"99"_s);
            QTest::mouseClick(shell->saveButton(), Qt::LeftButton);
        }
        QStringList shown;
        QVERIFY(messagesUntil(
            shell, [shell] { return shell->hasUnsavedWork(); }, shown));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(1).toBool(), false);
        QVERIFY2(!shown.contains(S().saved()), qPrintable(shown.join(u" | "_s)));
        QVERIFY(app->tabs().tabText(tab) != title);
        if (!onList) {
            QVERIFY(shell->saveButton()->property("unsaved").toBool());
            QVERIFY(!shell->saveButton()->icon().isNull());
        }

        // Save in the question writes again; still refused, the window stays open and marked.
        app->root().close();
        QVERIFY(answerUnsavedChanges(UnsavedChangesDialog::Save));
        QTRY_COMPARE(ended.size(), 2);
        QTest::qWait(50);
        QVERIFY(app->root().isVisible());
        QVERIFY(shell->hasUnsavedWork());
        QVERIFY(app->tabs().tabText(tab) != title);

        // Written at last, the mark goes and "Saved" is said; the window closes without asking.
        documentjson::setMaxDocumentBytes(0);
        if (onList) {
            app->root().close();
            QVERIFY(answerUnsavedChanges(UnsavedChangesDialog::Save));
            QTRY_VERIFY(!app->root().isVisible());
        } else {
            QTest::mouseClick(shell->saveButton(), Qt::LeftButton);
            QTRY_VERIFY(!shell->hasUnsavedWork());
            QTRY_VERIFY(BriefMessage::current(shell)
                && BriefMessage::current(shell)->text() == S().saved());
            QVERIFY(!shell->saveButton()->property("unsaved").toBool());
            QCOMPARE(app->tabs().tabText(tab), title);
            app->root().close();
            QTRY_VERIFY(!app->root().isVisible());
            QCOMPARE(openUnsavedChangesQuestion(), nullptr);
        }
        AppContext::of(shell).finishPendingWrites();
        const QList<FormFields> stored = storedDocuments(editor, fileContent(file));
        QCOMPARE(stored.size(), onList ? 2 : 1);
        QCOMPARE(stored.constFirst().value(field), FormValue(onList ? u"98"_s : u"99"_s));
    }

    void unreadableDocumentIsNamed_data() { editorRows(); }

    // A document file that cannot be read is named above the editor, and nothing of it shows.
    void unreadableDocumentIsNamed()
    {
        QFETCH(int, tab);
        const auto editor = EditorTab(tab);
        putFile(m_project->path() + u"/"_s + documentFile(editor), "not json");
        auto app = openApp();
        EditorShell *shell = openShell(*app, editor);
        QVERIFY(shell);
        auto *error = shell->findChild<QLabel *>(u"loadError"_s);
        QVERIFY(error);
        QTRY_VERIFY(error->isVisible());
        QVERIFY2(error->text().contains(documentFile(editor)), qPrintable(error->text()));
        if (shell->list())
            QCOMPARE(shell->list()->cardCount(), 0);
    }

    void buttonsFollowTheInterfaceLanguage_data() { editorRows(); }

    // Design and Save are worded anew when the interface language changes.
    void buttonsFollowTheInterfaceLanguage()
    {
        QFETCH(int, tab);
        auto app = openApp();
        EditorShell *shell = openShell(*app, EditorTab(tab));
        QVERIFY(shell);
        QCOMPARE(shell->saveButton()->text(), S().save());
        S::load(u"lv"_s);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(shell, &change);
        const S lv;
        QVERIFY(lv.render() != u"Design"_s);
        QCOMPARE(shell->designButton()->text(), lv.render());
        QCOMPARE(shell->saveButton()->text(), lv.save());
    }

private:
    static void editorRows()
    {
        QTest::addColumn<int>("tab");
        // A text field every new document of the editor shows.
        QTest::addColumn<QString>("field");
        QTest::newRow("routes") << int(RoutesTab) << u"RouteAlias"_s;
        QTest::newRow("exhibits") << int(ExhibitsTab) << u"ExhibitAlias"_s;
        QTest::newRow("excursions") << int(ExcursionsTab) << u"ExcursionAlias"_s;
        QTest::newRow("museum") << int(MuseumTab) << u"MuseumID"_s;
    }

    std::unique_ptr<AppFixture> openApp()
    {
        return std::make_unique<AppFixture>(
            m_data->path(), QMap<QString, QString>{{u"ASSET_DIRECTORY"_s, m_project->path()}});
    }

    static EditorShell *openShell(AppFixture &app, EditorTab tab)
    {
        // The project tabs come with the first settings state.
        if (!QTest::qWaitFor([&app, tab] { return app.tabs().count() > tab; }))
            return nullptr;
        auto *shell = qobject_cast<EditorShell *>(openEditorTab(app, tab));
        // Let the state holder's first load arrive.
        QTest::qWait(50);
        return shell;
    }

    // A new document of an editor with a list (the museum's own one otherwise), shown in
    // English.
    static bool openDocumentInEnglish(EditorShell *shell)
    {
        if (shell->list()) {
            QTest::mouseClick(shell->list()->createButton(), Qt::LeftButton);
            if (!waitFor([shell] { return shell->showsDocument(); }))
                return false;
        }
        LocalizationAppBar *bar = shell->scaffold()->appBar();
        if (!bar->languages().contains(u"en"_s)
            && !chooseLanguage(bar, LanguageDialogType::languageAddition, u"en"_s))
            return false;
        return waitFor([shell] { return shell->scaffold()->body() != nullptr; });
    }

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_project;
};

VELKO_TEST_MAIN(TestEditorShell)

} // namespace tst_editorshell
} // namespace
#include "tst_editorshell.moc"
