// Undo and redo, one table over the editors: a table of edits replayed on a loaded document is
// undone back to it and redone to the edited one; the keystrokes in one field are one step until
// a pause or the focus moves, and Ctrl+Z in the field undoes them; undoing back to the saved
// document clears the unsaved mark; another item, another folder or a reload clears the history;
// the buttons name the step.

#include "appfixture.h"
#include "editordriver.h"
#include "suiteregistry.h"

#include "app/cards/cardgrid.h"
#include "app/editor/documenthistory.h"
#include "app/editor/editorshell.h"
#include "app/editor/languagedialog.h"
#include "app/editor/localizationappbar.h"
#include "app/editor/localizationscaffold.h"
#include "app/editor/undocontrols.h"
#include "app/exhibit/constructorexhibitpage.h"
#include "app/form/formtextfield.h"
#include "app/pickers/filepicker.h"
#include "app/pickers/nativedialogs.h"
#include "app/pickers/pickerwidget.h"
#include "app/root/appcontext.h"
#include "app/routepainter/routepainterpage.h"
#include "app/settings/constructorsettingspage.h"
#include "app/settings/directorypicker.h"
#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/documents/constructorpartialmuseummodel.h"
#include "core/documents/constructorpartialroutemodel.h"
#include "core/excursion/excursionbloc.h"
#include "core/exhibit/exhibitbloc.h"
#include "core/form/formmodel.h"
#include "core/l10n/s.h"
#include "core/museum/museumbloc.h"
#include "core/routepainter/routepainterbloc.h"
#include "core/routes/routebloc.h"

#include "testsupport.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_undo {

// A page of the window: an editor shell, or the route painter.
struct Page
{
    // The page's widget; stack() and controls() need it to be an editor shell or the route
    // painter.
    QWidget *widget = nullptr;
    // qobject_cast gives null when the widget is not of that kind, so exactly one of shell() and
    // painter() is non-null for either of those pages.
    EditorShell *shell() const { return qobject_cast<EditorShell *>(widget); }
    RoutePainterPage *painter() const { return qobject_cast<RoutePainterPage *>(widget); }
    // An editor shell keeps the open document's history apart from the list's (see listUndoStack
    // below); this returns the document's.
    QUndoStack *stack() const
    {
        return shell() ? shell()->documentUndoStack() : painter()->undoStack();
    }
    UndoControls *controls() const
    {
        return shell() ? shell()->undoControls() : painter()->undoControls();
    }
};

// Turns values into "prefix key=value" lines sorted by key, because QVariantMap iterates in key
// order, so two states compare as plain strings. For example, {MuseumID: 7, MuseumName en: ""}
// with no prefix gives just "MuseumID=7".
QString textOf(const QVariantMap &values, const QString &prefix)
{
    QStringList lines;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Null and empty values are left out alike, so a field typed into and then undone back to
        // nothing reads the same as one that never had a value.
        if (!it.value().isNull() && !it.value().toString().isEmpty())
            lines << prefix + it.key() + u"="_s + it.value().toString();
    }
    return lines.join(u"\n"_s);
}

// What the author sees of the open document: the form's values, the languages, the modules with
// their values, the steps; the pin.
QString documentShown(const Page &page)
{
    // For the route painter only the pin counts: its x and y offset and its size multiplier, read
    // from the bloc's drawing state. Having no bloc yet, or any other state, gives an empty
    // string.
    if (RoutePainterPage *painter = page.painter()) {
        const auto *drawing = painter->bloc()
            ? std::get_if<RoutePainterDrawing>(&painter->bloc()->state())
            : nullptr;
        return drawing ? u"pin %1 %2 %3"_s.arg(drawing->routeOffset().x())
                             .arg(drawing->routeOffset().y())
                             .arg(drawing->sizeMultiplier())
                       : QString();
    }
    EditorShell *shell = page.shell();
    // Without a form, no document is open (the shell shows its list), and that reads as empty.
    if (!shell->form())
        return QString();
    // Languages are joined in the app bar's tab order, so adding, removing or reordering a
    // language changes the text.
    QStringList parts{textOf(shell->form()->allValues(), {}),
        u"languages "_s + shell->scaffold()->appBar()->languages().join(u","_s)};
    // For exhibits, each module in the model's order adds its form's values, prefixed with its
    // place, and then the order itself; a reorder therefore changes the text even when no value
    // changes.
    if (auto *exhibits = qobject_cast<ConstructorExhibitPage *>(shell)) {
        const auto &state = std::get<ExhibitPageState>(AppContext::of(shell).exhibitBloc().state());
        const ConstructorPartialExhibitModel &exhibit = state.constructorPartialExhibitModel;
        QStringList order;
        for (int place : exhibit.modulesOrder()) {
            order << QString::number(place);
            if (FormModel *form = exhibits->moduleForm(place))
                parts << textOf(form->allValues(), u"module %1 "_s.arg(place));
        }
        parts << u"modules "_s + order.join(u","_s);
    }
    // Steps are added only while the excursion bloc holds an ExcursionPageState and the page is
    // named constructorExcursionPage. Each step reads "kind:index", with the kind written as its
    // enum number.
    if (const auto *excursion
        = std::get_if<ExcursionPageState>(&AppContext::of(shell).excursionBloc().state());
        excursion && shell->objectName() == u"constructorExcursionPage"_s) {
        QStringList steps;
        for (const auto &step : excursion->constructorPartialExcursionModel.excursionSteps())
            steps << u"%1:%2"_s.arg(int(step.excursionStepKind())).arg(step.excursionIndex());
        parts << u"steps "_s + steps.join(u","_s);
    }
    return parts.join(u"\n"_s);
}

class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Fresh folders for every test: m_data for the app's own data and m_project as the project
        // folder.
        m_data = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_project->isValid());
        // photo.png is what "pick" edits and the painter choose; other.png is the second picture
        // for the "picture" row of historyStartsAnew.
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        QVERIFY(photo.save(m_project->path() + u"/photo.png"_s));
        QVERIFY(photo.save(m_project->path() + u"/other.png"_s));
        // One stored document of each editor, the ones the edits start from.
        putFile(m_project->path() + u"/texts/museum.json"_s,
            ConstructorPartialMuseumModel(
                {u"en"_s}, {{u"MuseumID"_s, u"7"_s}, {u"MuseumName en"_s, u"Castle"_s}})
                .toJson());
        putFile(m_project->path() + u"/texts/routes.json"_s,
            ConstructorPartialRouteModel::listToJson({ConstructorPartialRouteModel(
                {u"en"_s}, {{u"RouteAlias"_s, u"Hall"_s}, {u"RouteText en"_s, u"Left"_s}})}));
        putFile(m_project->path() + u"/texts/exhibits.json"_s,
            ConstructorPartialExhibitModel::listToJson({ConstructorPartialExhibitModel(
                {u"en"_s}, {{u"ExhibitAlias"_s, u"Sword"_s}}, {}, {})}));
        // One stored document per editor, so each list has exactly one card, which openDocument
        // waits for; the excursion's only step points at exhibit 0.
        putFile(m_project->path() + u"/texts/excursion.json"_s,
            ConstructorPartialExcursionModel::listToJson(
                {ConstructorPartialExcursionModel(0, {u"en"_s}, {{u"ExcursionAlias"_s, u"Walk"_s}},
                    {ConstructorPartialExcursionStep(ExcursionStepKind::exhibit, 0)})}));
    }

    // The dialog override and the interface language are global, so each test's changes are reset
    // here before the next test starts.
    void cleanup()
    {
        NativeDialogs::clearOverride();
        S::load(u"en"_s);
    }

    void editsAreUndoneAndRedone_data()
    {
        QTest::addColumn<int>("tab");
        // The edits, one step each apart from "select" (a language tab, no step).
        QTest::addColumn<QString>("edits");
        // Seven edits, two of them selects, so five steps. The final "language- lv" removes a
        // language that has text, which goes through the delete question in applyEdit.
        QTest::newRow("museum")
            << int(MuseumTab)
            << u"type MuseumID=42; language+ lv; select lv; type MuseumName lv=Pils; "
               "pick MuseumPhoto=/photo.png; select en; language- lv"_s;
        // Five edits, one of them a select: four steps.
        QTest::newRow("routes") << int(RoutesTab)
                                << u"type RouteAlias=Garden; language+ lv; select lv; "
                                   "type RouteText lv=Pa kreisi; pick RoutePhoto=/photo.png"_s;
        // Seven edits, all steps: the alias, two modules added, a text typed into module 0, a move
        // from 0 to 2, a deletion at 0 and a language.
        QTest::newRow("exhibits")
            << int(ExhibitsTab)
            << u"type ExhibitAlias=Vase; module+ fact; module+ paragraph; "
               "moduletype 0 InterestingFactText en=Old; module~ 0>2; module- 0; language+ lv"_s;
        // Six steps: the alias, two steps added, a move from 0 to 3, a deletion at 1 and a
        // language.
        QTest::newRow("excursions")
            << int(ExcursionsTab)
            << u"type ExcursionAlias=Tour; step+ exhibit 1; step+ route 0; step~ 0>3; step- 1; "
               "language+ lv"_s;
        // Five steps on the pin alone: two moves, one enlargement and two reductions.
        QTest::newRow("route painter")
            << int(RoutePainterTab) << u"pin@ 0.25,0.5; pin+; pin@ 0.75,0.25; pin-; pin-"_s;
    }

    // Every edit of the table is one step; undoing them all shows the loaded document again,
    // saved as it was, and redoing them all the edited one.
    void editsAreUndoneAndRedone()
    {
        QFETCH(int, tab);
        QFETCH(QString, edits);
        auto app = openApp();
        const Page page = openDocument(*app, EditorTab(tab));
        QVERIFY(page.widget);
        const QString loaded = documentShown(page);
        // A freshly opened document starts with an empty history; the loaded text is what the undo
        // loop must get back to.
        QCOMPARE(page.stack()->count(), 0);

        int steps = 0;
        for (const QString &edit : edits.split(u"; "_s)) {
            applyEdit(page, edit);
            // A select only changes the shown tab and adds no step, so it is not counted.
            if (!edit.startsWith(u"select"_s)) {
                ++steps;
                // Waited for with a 3 s bound, since edits sent as bloc events or clicks may reach
                // the stack only after the event loop has run.
                QTRY_COMPARE_WITH_TIMEOUT(page.stack()->count(), steps, 3000);
                page.stack()->setUndoLimit(0);
            }
        }
        const QString edited = documentShown(page);
        QVERIFY(edited != loaded);

        // Undoes through the undo button found beside the controls, once per step, so each step
        // goes the way a click on the button goes.
        for (int step = 0; step < steps; ++step)
            page.controls()->parent()->findChild<QToolButton *>(u"undoButton"_s)->click();
        // Index 0 means every step is undone while the count stays the same, so all the steps can
        // still be redone.
        QCOMPARE(page.stack()->index(), 0);
        QTRY_COMPARE(documentShown(page), loaded);
        // Back at the loaded document, which is the saved one, the unsaved mark must clear; for
        // the painter this is the unsaved pin.
        if (EditorShell *shell = page.shell())
            QTRY_VERIFY(!shell->hasUnsavedChanges());
        else
            QVERIFY(!page.painter()->hasUnsavedPin());

        // Redone straight on the stack; the count must not change, because redo pushes nothing
        // new.
        for (int step = 0; step < steps; ++step)
            page.stack()->redo();
        QTRY_COMPARE(documentShown(page), edited);
        QCOMPARE(page.stack()->count(), steps);
        if (EditorShell *shell = page.shell())
            QVERIFY(shell->hasUnsavedChanges());
        else
            QVERIFY(page.painter()->hasUnsavedPin());

        // Undone again, nothing of the edits comes back with the list either.
        EditorShell *shell = page.shell();
        // Pages without a list (the painter among them) end the test here.
        if (!shell || !shell->list())
            return;
        // Undone back to the saved state, so goToList leaves without an unsaved document.
        while (page.stack()->canUndo())
            page.stack()->undo();
        QTRY_VERIFY(!shell->hasUnsavedChanges());
        shell->goToList();
        QTRY_VERIFY(!shell->showsDocument());
        // Reopening card 0 reads the document again; it must match the loaded one, so no undone
        // edit was stored anywhere.
        QTest::mouseClick(shell->list()->card(0), Qt::LeftButton);
        QTRY_VERIFY(shell->showsDocument());
        QTRY_COMPARE(documentShown(page), loaded);
    }

    void typingIsOneStepUntilAPauseOrTheFocusMoves_data() { fieldRows(); }

    // The keystrokes in one field make one step; after a pause, or once the focus has been
    // elsewhere, typing there is a new step. Ctrl+Z in the field undoes the whole step and
    // Ctrl+Shift+Z and Ctrl+Y redo it, as the history has it.
    void typingIsOneStepUntilAPauseOrTheFocusMoves()
    {
        QFETCH(int, tab);
        QFETCH(QString, field);
        QFETCH(QString, other);
        auto app = openApp();
        const Page page = openDocument(*app, EditorTab(tab));
        QVERIFY(page.shell());
        // All fields of the form live in the scaffold's body, and typeInto and shownText look them
        // up there by name.
        QWidget *body = page.shell()->scaffold()->body();
        const QString loaded = shownText(body, field);

        // Two typeInto calls within kTypingPause merge: "ab" then "abc" leave one step.
        typeInto(body, field, u"ab"_s);
        typeInto(body, field, u"abc"_s);
        QCOMPARE(page.stack()->count(), 1);
        // Waiting longer than kTypingPause closes the step, so "abcd" becomes step 2.
        QTest::qWait(int(DocumentHistory::kTypingPause.count()) + 200);
        typeInto(body, field, u"abcd"_s);
        QCOMPARE(page.stack()->count(), 2);
        // Typing into another field starts a step of its own (step 3), and the return to the first
        // field is step 4 even without a pause, because the focus was elsewhere.
        typeInto(body, other, u"x"_s);
        QCOMPARE(page.stack()->count(), 3);
        typeInto(body, field, u"e"_s);
        QCOMPARE(page.stack()->count(), 4);

        // Keys go to the field's editor widget, which must route Ctrl+Z to the document's history
        // rather than to its own.
        QWidget *editor = textField(body, field)->editor();
        // Each Ctrl+Z undoes a whole step of the shared history. The first undoes step 4 back to
        // "abcd"; the next two undo step 3 in the other field and step 2, leaving "abc"; the
        // fourth undoes step 1 back to the loaded text at index 0.
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shownText(body, field), u"abcd"_s);
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shownText(body, field), u"abc"_s);
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shownText(body, field), loaded);
        QCOMPARE(page.stack()->index(), 0);
        // Ctrl+Shift+Z and Ctrl+Y both redo: step 1 back to "abc", then step 2 back to "abcd",
        // which is index 2.
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(shownText(body, field), u"abc"_s);
        QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(shownText(body, field), u"abcd"_s);
        QCOMPARE(page.stack()->index(), 2);
        // Typing back what was there leaves no step, and nothing to redo.
        const QString otherText = shownText(body, other);
        // With steps 3 and 4 still waiting to be redone, a new edit drops them and becomes step 3.
        typeInto(body, other, u"zz"_s);
        QCOMPARE(page.stack()->count(), 3);
        // Typing the old text back within the pause merges into that step and leaves it changing
        // nothing; the step is then removed, so the count falls back to 2 with nothing left to
        // redo.
        typeInto(body, other, otherText);
        QCOMPARE(page.stack()->count(), 2);
        QVERIFY(!page.stack()->canRedo());
    }

    void undoingBackToTheSavedDocumentClearsTheMark_data() { fieldRows(); }

    // The unsaved mark follows the history: undone back to the saved document it goes, redone
    // it comes back; a language added and undone leaves nothing unsaved either.
    void undoingBackToTheSavedDocumentClearsTheMark()
    {
        QFETCH(int, tab);
        QFETCH(QString, field);
        auto app = openApp();
        const Page page = openDocument(*app, EditorTab(tab));
        EditorShell *shell = page.shell();
        QVERIFY(shell);
        typeInto(shell->scaffold()->body(), field, u"first"_s);
        QVERIFY(shell->hasUnsavedChanges());
        // Saving marks the current index as clean, and the unsaved mark goes with it.
        shell->save();
        QTRY_VERIFY(!shell->hasUnsavedChanges());
        QVERIFY(page.stack()->isClean());
        // The pause keeps "second" from merging into "first", which is the step the save made
        // clean.
        QTest::qWait(int(DocumentHistory::kTypingPause.count()) + 200);
        typeInto(shell->scaffold()->body(), field, u"second"_s);
        QVERIFY(shell->hasUnsavedChanges());
        QVERIFY(!page.stack()->isClean());
        // The save button's "unsaved" property follows the mark.
        QVERIFY(shell->saveButton()->property("unsaved").toBool());

        // One undo lands on the clean index again, so the mark clears; redo brings it back.
        page.stack()->undo();
        QVERIFY(page.stack()->isClean());
        QVERIFY(!shell->hasUnsavedChanges());
        QVERIFY(!shell->saveButton()->property("unsaved").toBool());
        page.stack()->redo();
        QVERIFY(shell->hasUnsavedChanges());

        // Undo back to the clean index, then add a language, which drops the step waiting for
        // redo; undoing that addition returns to the clean index with nothing unsaved.
        page.stack()->undo();
        applyEdit(page, u"language+ lv"_s);
        QTRY_VERIFY(shell->hasUnsavedChanges());
        page.stack()->undo();
        QTRY_VERIFY(!shell->hasUnsavedChanges());
        QVERIFY(page.stack()->isClean());
    }

    // A module added after a save, with a text typed in it: undone and redone, the text is
    // unsaved again, never taken for saved.
    void moduleTypedAfterSaveStaysUnsaved()
    {
        auto app = openApp();
        const Page page = openDocument(*app, ExhibitsTab);
        EditorShell *shell = page.shell();
        QVERIFY(shell);
        // Trace: module+ is step 1, and the save makes index 1 clean. The typed text is step 2
        // (unsaved). Undo goes to 1 (saved), then to 0 (unsaved, no module). Redo goes to 1
        // (saved), then to 2 (unsaved, text shown).
        applyEdit(page, u"module+ fact"_s);
        QTRY_VERIFY(shell->hasUnsavedChanges());
        shell->save();
        QTRY_VERIFY(!shell->hasUnsavedChanges());
        applyEdit(page, u"moduletype 0 InterestingFactText en=Old"_s);
        QTRY_VERIFY(shell->hasUnsavedChanges());
        page.stack()->undo();
        QTRY_VERIFY(!shell->hasUnsavedChanges());
        page.stack()->undo();
        QTRY_VERIFY(shell->hasUnsavedChanges());
        page.stack()->redo();
        QTRY_VERIFY(!shell->hasUnsavedChanges());
        page.stack()->redo();
        QTRY_VERIFY(shell->hasUnsavedChanges());
        QVERIFY(documentShown(page).contains(u"=Old"_s));

        // Saved with the text; the module undone and redone without it: the mark says what the
        // module shows differs from the file.
        shell->save();
        QTRY_VERIFY(!shell->hasUnsavedChanges());
        page.stack()->undo();
        page.stack()->undo();
        QTRY_VERIFY(shell->hasUnsavedChanges());
        page.stack()->redo();
        QTest::qWait(50);
        // Redoing to index 1 brings the module back. If it shows the text, it matches the file and
        // must be saved; if not, it differs and must be unsaved. The mark follows what is shown,
        // not just the stack's index.
        QCOMPARE(shell->hasUnsavedChanges(), !documentShown(page).contains(u"=Old"_s));
    }

    void historyStartsAnew_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("how");
        for (const auto &[name, tab] : {std::pair{"museum", MuseumTab}, {"routes", RoutesTab},
                 {"exhibits", ExhibitsTab}, {"excursions", ExcursionsTab}}) {
            // The museum gets no "another item" row; each of the other editors gets all three.
            if (tab != MuseumTab)
                QTest::addRow("%s, another item", name) << int(tab) << u"open"_s;
            QTest::addRow("%s, another folder", name) << int(tab) << u"folder"_s;
            QTest::addRow("%s, reloaded", name) << int(tab) << u"reload"_s;
        }
        QTest::newRow("route painter, another picture") << int(RoutePainterTab) << u"picture"_s;
    }

    // Opening another item, switching the project folder or reloading the document (a new form
    // revision) leaves nothing to undo or redo.
    void historyStartsAnew()
    {
        QFETCH(int, tab);
        QFETCH(QString, how);
        auto app = openApp();
        const Page page = openDocument(*app, EditorTab(tab));
        QVERIFY(page.widget);
        // Two edits and one undo leave something to undo and something to redo, so a cleared
        // history shows on both sides.
        if (page.shell()) {
            applyEdit(page, u"language+ lv"_s);
            applyEdit(page, u"language+ ru"_s);
        } else {
            applyEdit(page, u"pin+"_s);
            applyEdit(page, u"pin+"_s);
        }
        QTRY_COMPARE(page.stack()->count(), 2);
        page.stack()->undo();
        QVERIFY(page.stack()->canRedo());
        const QString before = documentShown(page);

        if (how == u"open"_s) {
            EditorShell *shell = page.shell();
            shell->goToList();
            // The unsaved-changes question is answered with choice 1 before the list appears.
            QVERIFY(answerUnsavedChanges(1));
            QTRY_VERIFY(!shell->showsDocument());
            QTest::mouseClick(shell->list()->card(0), Qt::LeftButton);
            QTRY_VERIFY(shell->showsDocument());
        } else if (how == u"folder"_s) {
            // The second folder exists only inside this branch, and the override answers only
            // folder requests; any other request gets no path.
            QTemporaryDir second;
            NativeDialogs::setOverride([&second](const NativeDialogs::Request &request) {
                return request.kind == NativeDialogs::Request::Folder ? std::optional(second.path())
                                                                      : std::nullopt;
            });
            app->tabs().setCurrentIndex(0);
            auto *settings = qobject_cast<ConstructorSettingsPage *>(app->tabs().widget(0));
            QTest::mouseClick(settings->directoryPicker()->picker()->button(), Qt::LeftButton);
            QVERIFY(answerUnsavedChanges(1));
            // The stored setting confirms that the folder switch was applied before the editor tab
            // is opened again.
            QTRY_COMPARE(app->storedSettings().value(u"ASSET_DIRECTORY"_s), second.path());
            openEditorTab(*app, EditorTab(tab));
        } else if (how == u"reload"_s) {
            QTest::qWait(100);
            // Reloads the document through its bloc, as a new project folder would.
            sendReload(page.shell());
        } else {
            pickPainterPicture(page.painter(), u"/other.png"_s);
        }
        // "open" reopens the same single card, so only that case may show the same text as before.
        QTRY_VERIFY(documentShown(page) != before || how == u"open"_s);
        // The history is emptied, not just rewound: nothing is left to undo or to redo.
        QTRY_COMPARE(page.stack()->count(), 0);
        QVERIFY(!page.stack()->canUndo() && !page.stack()->canRedo());
        // For shells with a list, no stack in the undo group may offer an undo either.
        if (page.shell() && page.shell()->list())
            QVERIFY(!page.shell()->undoGroup()->canUndo());
    }

    void buttonsNameTheStep_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("step");
        // The step names the undo button's tooltip must show after the edit.
        QTest::newRow("museum") << int(MuseumTab) << u"language+ lv"_s << u"add language"_s;
        QTest::newRow("routes") << int(RoutesTab) << u"pick RoutePhoto=/photo.png"_s
                                << u"choose file"_s;
        QTest::newRow("exhibits, add") << int(ExhibitsTab) << u"module+ quiz"_s << u"add module"_s;
        QTest::newRow("exhibits, delete")
            << int(ExhibitsTab) << u"module+ quiz; module- 0"_s << u"delete module"_s;
        QTest::newRow("excursions")
            << int(ExcursionsTab) << u"step+ route 0; step~ 1>0"_s << u"move step"_s;
        // Enlarging the pin is named "resize pin".
        QTest::newRow("route painter") << int(RoutePainterTab) << u"pin+"_s << u"resize pin"_s;
    }

    // The buttons' tooltips name the step and its keys; in another interface language too. The
    // buttons of the list do so for the list's history.
    void buttonsNameTheStep()
    {
        QFETCH(int, tab);
        QFETCH(QString, edit);
        QFETCH(QString, step);
        auto app = openApp();
        const Page page = openDocument(*app, EditorTab(tab));
        QVERIFY(page.widget);
        // The buttons are found by object name under the page, for the shell and the painter
        // alike.
        const auto *undo = page.widget->findChild<QToolButton *>(u"undoButton"_s);
        const auto *redo = page.widget->findChild<QToolButton *>(u"redoButton"_s);
        QVERIFY(undo && redo);
        QCOMPARE(undo->accessibleName(), S().undo());
        QCOMPARE(redo->accessibleName(), S().redo());
        // An empty history leaves undo disabled, and its tooltip names no step.
        QVERIFY(!undo->isEnabled());
        // The platform's own text for the Undo shortcut, so the expected tooltip matches on every
        // platform.
        const QString undoKey = QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText);
        QCOMPARE(undo->toolTip(), u"Undo (%1)"_s.arg(undoKey));

        const QStringList edits = edit.split(u"; "_s);
        for (const QString &one : edits)
            applyEdit(page, one);
        QTRY_COMPARE(page.stack()->count(), edits.size());
        QVERIFY(undo->isEnabled());
        // Once a step exists its name goes in the middle, as in "Undo add language (Ctrl+Z)" where
        // Undo is Ctrl+Z.
        QCOMPARE(undo->toolTip(), u"Undo %1 (%2)"_s.arg(step, undoKey));
        page.stack()->undo();
        QVERIFY(redo->toolTip().startsWith(u"Redo %1 ("_s.arg(step)));
        QVERIFY2(redo->toolTip().contains(u"Ctrl+Shift+Z"_s), qPrintable(redo->toolTip()));

        // After loading lv, a LanguageChange sent to the page makes the buttons read the catalogue
        // again. The English step name then disappears, and the tooltip starts with the lv word
        // for redo.
        S::load(u"lv"_s);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page.widget, &change);
        QVERIFY(!redo->toolTip().contains(step));
        QVERIFY(redo->toolTip().startsWith(S().redo()));
        QCOMPARE(redo->accessibleName(), S().redo());

        if (EditorShell *shell = page.shell(); shell && shell->list()) {
            // The list's own history is shown with the list.
            shell->goToList();
            answerUnsavedChanges(1);
            QTRY_VERIFY(!shell->showsDocument());
            // Back at the list, the group switches to the list's own stack, which has had no
            // edits, so its visible button is disabled.
            QCOMPARE(shell->undoGroup()->activeStack(), shell->listUndoStack());
            const auto *listUndo = shell->findChild<QToolButton *>(u"listUndoButton"_s);
            QVERIFY(listUndo && listUndo->isVisible());
            QVERIFY(!listUndo->isEnabled());
        }
    }

private:
    // field is the one typed into; other is a second field of the same form, used for the
    // focus-change and new-step checks.
    static void fieldRows()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("other");
        QTest::newRow("museum") << int(MuseumTab) << u"MuseumName en"_s << u"MuseumID"_s;
        QTest::newRow("routes") << int(RoutesTab) << u"RouteAlias"_s << u"RouteText en"_s;
        QTest::newRow("exhibits") << int(ExhibitsTab) << u"ExhibitAlias"_s << u"ExhibitTitle en"_s;
        QTest::newRow("excursions")
            << int(ExcursionsTab) << u"ExcursionAlias"_s << u"ExcursionName en"_s;
    }

    std::unique_ptr<AppFixture> openApp()
    {
        // The app gets m_data for its own data, with the project folder set as the stored asset
        // directory.
        return std::make_unique<AppFixture>(
            m_data->path(), QMap<QString, QString>{{u"ASSET_DIRECTORY"_s, m_project->path()}});
    }

    // The editor's tab with its stored document open (the route painter with a picture).
    Page openDocument(AppFixture &app, EditorTab tab)
    {
        // Any failure returns an empty Page, which callers catch by checking widget or shell().
        if (!QTest::qWaitFor([&app, tab] { return app.tabs().count() > tab; }))
            return {};
        Page page{openEditorTab(app, tab)};
        // The window must be active, so clicks, focus and shortcuts reach the page's widgets.
        page.widget->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(page.widget->window()))
            return {};
        // The painter shows nothing to edit until it has a picture.
        if (RoutePainterPage *painter = page.painter()) {
            pickPainterPicture(painter, u"/photo.png"_s);
            return page;
        }
        EditorShell *shell = page.shell();
        if (shell->list()) {
            // The list holds the single stored item from init; clicking its card opens it.
            if (!QTest::qWaitFor([shell] { return shell->list()->cardCount() == 1; }))
                return {};
            QTest::mouseClick(shell->list()->card(0), Qt::LeftButton);
        }
        // The stored document, with its values.
        if (!QTest::qWaitFor([shell] {
                // One of the stored values from init must appear, so the form is filled and not
                // merely shown.
                const QString shown = documentShown(Page{shell});
                return shell->showsDocument() && shell->scaffold()->body()
                    && (shown.contains(u"=7"_s) || shown.contains(u"=Hall"_s)
                        || shown.contains(u"=Sword"_s) || shown.contains(u"=Walk"_s));
            }))
            return {};
        return page;
    }

    void pickPainterPicture(RoutePainterPage *painter, const QString &stored)
    {
        const QString answer = m_project->path() + stored;
        // Every dialog request is answered with the full path of the picture in the project
        // folder.
        NativeDialogs::setOverride([answer](const NativeDialogs::Request &) { return answer; });
        // The page makes its state holder once shown.
        QTRY_VERIFY(painter->isVisible() && painter->bloc());
        // The page's pickAFile button opens the file dialog, which the override answers.
        QTest::mouseClick(painter->findChild<QPushButton *>(u"pickAFile"_s), Qt::LeftButton);

        // Done only once the bloc is drawing the picture just chosen, so a wait on an earlier
        // picture cannot pass.
        QTRY_VERIFY(painter->bloc()
            && std::holds_alternative<RoutePainterDrawing>(painter->bloc()->state())
            && std::get<RoutePainterDrawing>(painter->bloc()->state()).picturePath() == answer);
    }

    // The document read anew, as after the project folder was chosen again.
    static void sendReload(EditorShell *shell)
    {
        AppContext &context = AppContext::of(shell);
        // Picks the bloc by the shell's object name. The museum only gets ProjectFolderChanged;
        // the others also request item 0, the only stored one, so a document is shown again.
        switch (shell->objectName() == u"constructorMuseumPage"_s    ? 0
                : shell->objectName() == u"constructorRoutePage"_s   ? 1
                : shell->objectName() == u"constructorExhibitPage"_s ? 2
                                                                     : 3) {
        case 0:
            context.museumBloc().add(ProjectFolderChanged{});
            break;
        case 1:
            context.routeBloc().add(ProjectFolderChanged{});
            context.routeBloc().add(OpenRouteRequested{0});
            break;
        case 2:
            context.exhibitBloc().add(ProjectFolderChanged{});
            context.exhibitBloc().add(OpenExhibitRequested{0});
            break;
        default:
            context.excursionBloc().add(ProjectFolderChanged{});
            context.excursionBloc().add(OpenExcursionRequested{0});
            break;
        }
    }

    // One edit of a table: "type <field>=<text>", "select <tag>", "language+ <tag>",
    // "language- <tag>", "pick <field>=<stored path>", "module+ <kind>", "module- <position>",
    // "module~ <from>><to>", "moduletype <place> <field>=<text>", "step+ <kind> <index>",
    // "step- <position>", "step~ <from>><to>", "pin@ <x>,<y>", "pin+", "pin-".
    void applyEdit(const Page &page, const QString &edit)
    {
        // Splits at the first space and then at the first '='. "type RouteText lv=Pa kreisi" gives
        // the verb "type", the name "RouteText lv" and the value "Pa kreisi"; section(u'=', 1)
        // keeps any later '=' in the value.
        const qsizetype space = edit.indexOf(u' ');
        const QString verb = space < 0 ? edit : edit.left(space);
        const QString rest = space < 0 ? QString() : edit.mid(space + 1);
        const QString name = rest.section(u'=', 0, 0);
        const QString value = rest.section(u'=', 1);
        EditorShell *shell = page.shell();
        if (verb == u"type"_s) {
            typeInto(shell->scaffold()->body(), name, value);
            // The next edit is a step of its own, whatever it is.
            QTest::qWait(int(DocumentHistory::kTypingPause.count()) + 100);
        } else if (verb == u"select"_s) {
            LocalizationAppBar *bar = shell->scaffold()->appBar();
            // A select names a tag; its tab is found by that tag's index in the bar's languages.
            const int index = int(bar->languages().indexOf(rest));
            QVERIFY(index >= 0);
            QTest::mouseClick(bar->tab(index), Qt::LeftButton);
            QTRY_COMPARE(shell->scaffold()->appBar()->selectedIndex(), index);
            QTest::qWait(50);
        } else if (verb == u"language+"_s) {
            QVERIFY(chooseLanguage(
                shell->scaffold()->appBar(), LanguageDialogType::languageAddition, rest));
        } else if (verb == u"language-"_s) {
            QVERIFY(chooseLanguage(
                shell->scaffold()->appBar(), LanguageDialogType::languageRemoval, rest));
            // A language with texts goes once the author says so.
            if (openDeleteQuestion() || QTest::qWaitFor([] { return openDeleteQuestion(); }, 300))
                QVERIFY(answerDeleteQuestion(true));
        } else if (verb == u"pick"_s) {
            pickPicture(shell->scaffold()->body(), m_project->path(), name, value);
        } else if (verb == u"module+"_s) {
            // The kind is turned from its name, and the result is used without a check, so the
            // table may name only known kinds.
            AppContext::of(shell).exhibitBloc().add(
                AdditionOfAdditionalModuleRequested{*additionalModuleKindFromName(rest)});
        } else if (verb == u"module-"_s) {
            AppContext::of(shell).exhibitBloc().add(DeleteAdditionalModuleRequested{rest.toInt()});
        } else if (verb == u"module~"_s) {
            // "0>2" moves the module at 0 to 2; the step~ edit reads its numbers the same way.
            AppContext::of(shell).exhibitBloc().add(ReorderAdditionalModuleRequested{
                rest.section(u'>', 0, 0).toInt(), rest.section(u'>', 1).toInt()});
        } else if (verb == u"moduletype"_s) {
            auto *exhibits = qobject_cast<ConstructorExhibitPage *>(shell);
            // For "moduletype 0 InterestingFactText en=Old", rest starts with the place 0, and
            // name.section(u' ', 1) drops that place, giving the field "InterestingFactText en".
            const int place = rest.section(u' ', 0, 0).toInt();
            QTRY_VERIFY(exhibits->moduleForm(place));
            exhibits->moduleForm(place)->setValue(name.section(u' ', 1), value);
        } else if (verb == u"step+"_s) {
            AppContext::of(shell).excursionBloc().add(
                ExcursionStepAdditionRequested{ConstructorPartialExcursionStep(
                    *excursionStepKindFromName(rest.section(u' ', 0, 0)),
                    rest.section(u' ', 1).toInt())});
        } else if (verb == u"step-"_s) {
            AppContext::of(shell).excursionBloc().add(DeleteExcursionStepRequested{rest.toInt()});
        } else if (verb == u"step~"_s) {
            AppContext::of(shell).excursionBloc().add(ReorderExcursionStepsRequested{
                rest.section(u'>', 0, 0).toInt(), rest.section(u'>', 1).toInt()});
        } else if (verb == u"pin@"_s) {
            // Fractions are scaled by 100 against a 100 by 100 area: "0.25,0.5" asks for the
            // offset (25, 50).
            page.painter()->bloc()->add(
                OffsetAskedForChange{QPointF(rest.section(u',', 0, 0).toDouble() * 100,
                                         rest.section(u',', 1).toDouble() * 100),
                    QSizeF(100, 100)});
        } else if (verb == u"pin+"_s || verb == u"pin-"_s) {
            // The painter's own buttons, found by object name, do the enlarging and reducing.
            QTest::mouseClick(page.painter()->findChild<QPushButton *>(
                                  verb == u"pin+"_s ? u"makeRouteBigger"_s : u"makeRouteSmaller"_s),
                Qt::LeftButton);
        } else {
            // A verb not in the list fails the test at once.
            QFAIL(qPrintable(u"unknown edit "_s + edit));
        }
    }

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_project;
};

VELKO_TEST_MAIN(TestUndo)

} // namespace tst_undo
} // namespace
#include "tst_undo.moc"
