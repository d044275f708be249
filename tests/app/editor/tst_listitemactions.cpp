// Deleting and duplicating items of every editor's list, one table over the editors: from a
// card's menu, the Delete key and the open item's menu; the question names the excursion steps
// that go; the files on disk keep every other step naming the same item; undo and redo on the
// list's undo stack; the excursion editor's unsaved steps follow; a delete whose write fails
// leaves both editors unsaved.

#include "appfixture.h"
#include "editordriver.h"
#include "suiteregistry.h"

#include "app/cards/cardgrid.h"
#include "app/editor/deleteconfirmationdialog.h"
#include "app/editor/editorshell.h"
#include "app/editor/unsavedchangesdialog.h"
#include "app/root/appcontext.h"
#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/documents/constructorpartialroutemodel.h"
#include "core/documents/documentjson.h"
#include "core/excursion/excursionbloc.h"

#include "testsupport.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_listitemactions {

using Step = ConstructorPartialExcursionStep;
// Short names for the two step kinds, used in the step tables below.
constexpr auto ex = ExcursionStepKind::exhibit;
constexpr auto rt = ExcursionStepKind::route;

// Aliases that init writes at these positions. A Step's index points into these lists, so Step(ex,
// 1) names Bell and Step(rt, 1) names South.
const QStringList kExhibits{u"Hall"_s, u"Bell"_s, u"Door"_s};
const QStringList kRoutes{u"North"_s, u"South"_s, u"East"_s};
const QStringList kExcursions{u"Old town"_s, u"Castle"_s, u"Park"_s};

// Builds the three excursions init stores, with IDs 0 to 2 and one step list each.
QList<ConstructorPartialExcursionModel> excursionsOnStart()
{
    // Old town reads Hall, Bell, South, Door, Bell; Castle reads Bell, East, Door; Park reads
    // North. Deleting Bell therefore takes steps 2 and 5 of Old town and step 1 of Castle, and
    // deleting South takes step 3 of Old town, as the delete rows expect.
    const QList<QList<Step>> steps{
        {Step(ex, 0), Step(ex, 1), Step(rt, 1), Step(ex, 2), Step(ex, 1)},
        {Step(ex, 1), Step(rt, 2), Step(ex, 2)}, {Step(rt, 0)}};
    QList<ConstructorPartialExcursionModel> excursions;
    for (int i = 0; i < kExcursions.size(); ++i) {
        excursions << ConstructorPartialExcursionModel(
            i, {u"en"_s}, {{u"ExcursionAlias"_s, kExcursions.at(i)}}, steps.at(i));
    }
    return excursions;
}

// The project as it stands on disk (every write finished).
struct Project
{
    // Aliases in file order, so a position here is the index a step uses.
    QStringList exhibits;
    QStringList routes;
    QList<ConstructorPartialExcursionModel> excursions;

    // Reads the three JSON files under texts/ and keeps only each exhibit's and route's alias.
    // Tests call it through written, so pending writes have landed first.
    static Project read(const QString &folder)
    {
        Project project;
        for (const auto &exhibit : ConstructorPartialExhibitModel::listFromJson(
                 fileContent(folder + u"/texts/exhibits.json"_s)))
            project.exhibits << exhibit.formFields().value(u"ExhibitAlias"_s).toText();
        for (const auto &route : ConstructorPartialRouteModel::listFromJson(
                 fileContent(folder + u"/texts/routes.json"_s)))
            project.routes << route.formFields().value(u"RouteAlias"_s).toText();
        project.excursions = ConstructorPartialExcursionModel::listFromJson(
            fileContent(folder + u"/texts/excursion.json"_s));
        return project;
    }

    // What every step of every excursion names, by alias: "Old town: e:Hall r:South".
    QStringList meaning() const
    {
        QStringList lines;
        for (const auto &excursion : excursions) {
            QString line = excursion.formFields().value(u"ExcursionAlias"_s).toText() + u':';
            for (const Step &step : excursion.excursionSteps()) {
                const bool isExhibit = step.excursionStepKind() == ex;
                // A step whose index lies past its list reads "?", so a step left pointing at a
                // removed or shifted item shows up as a changed line rather than failing the read.
                line += (isExhibit ? u" e:"_s : u" r:"_s)
                    + (isExhibit ? exhibits : routes).value(step.excursionIndex(), u"?"_s);
            }
            lines << line;
        }
        return lines;
    }
};

// The aliases of the list the given editor edits; excursions have no separate alias list, so
// theirs are collected from their form fields.
QStringList listOf(EditorTab tab, const Project &project)
{
    if (tab == ExhibitsTab)
        return project.exhibits;
    if (tab == RoutesTab)
        return project.routes;
    QStringList names;
    for (const auto &excursion : project.excursions)
        names << excursion.formFields().value(u"ExcursionAlias"_s).toText();
    return names;
}

// Searches every QMenu below owner and returns the first action with the given object name, or
// null, which each caller checks with QVERIFY.
QAction *menuAction(QWidget *owner, const QString &name)
{
    const auto menus = owner->findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        for (QAction *action : menu->actions()) {
            if (action->objectName() == name)
                return action;
        }
    }
    return nullptr;
}

class TestListItemActions : public QObject
{
    Q_OBJECT

private slots:
    // Sets the document size limit back to 0, the value
    // failedWriteTogetherLeavesBothEditorsUnsaved restores itself, so a test that stops early does
    // not carry its limit into the next one.
    void cleanup() { documentjson::setMaxDocumentBytes(0); }

    // Each test gets fresh folders and starts from three exhibits, three routes and the three
    // excursions above. openShell relies on this, waiting for exactly three cards.
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_project->isValid());
        QList<ConstructorPartialExhibitModel> exhibits;
        for (const QString &alias : kExhibits)
            exhibits << ConstructorPartialExhibitModel(
                {u"en"_s}, {{u"ExhibitAlias"_s, alias}}, {}, {});
        QList<ConstructorPartialRouteModel> routes;
        for (const QString &alias : kRoutes)
            routes << ConstructorPartialRouteModel({u"en"_s}, {{u"RouteAlias"_s, alias}});
        putFile(folder() + u"/texts/exhibits.json"_s,
            ConstructorPartialExhibitModel::listToJson(exhibits));
        putFile(
            folder() + u"/texts/routes.json"_s, ConstructorPartialRouteModel::listToJson(routes));
        putFile(folder() + u"/texts/excursion.json"_s,
            ConstructorPartialExcursionModel::listToJson(excursionsOnStart()));
    }

    // stepsNamed lists the lines the delete question must contain when the second item is deleted;
    // deleting an excursion names no steps.
    void deleteNamesTheStepsAndUndoes_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("stepsNamed");
        QTest::newRow("exhibits") << int(ExhibitsTab)
                                  << QStringList{u"Step 2 of “Old town”"_s,
                                         u"Step 5 of “Old town”"_s, u"Step 1 of “Castle”"_s};
        QTest::newRow("routes") << int(RoutesTab) << QStringList{u"Step 3 of “Old town”"_s};
        QTest::newRow("excursions") << int(ExcursionsTab) << QStringList{};
    }

    // The second item is deleted from its card's menu after a question naming the steps that go;
    // every other step still names the same item; undo brings back the files as they were, redo
    // deletes again.
    void deleteNamesTheStepsAndUndoes()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, stepsNamed);
        const auto editor = EditorTab(tab);
        auto app = openApp();
        EditorShell *shell = openShell(*app, editor);
        QVERIFY(shell);
        // Read once all pending writes are done, so it is the state before any delete.
        const Project before = written(shell);

        // card(1) is the second item: Bell, South or Castle, depending on the row.
        QAction *remove = menuAction(shell->list()->card(1), u"deleteAction"_s);
        QVERIFY(remove);
        remove->trigger();
        DeleteConfirmationDialog *question = nullptr;
        QVERIFY(waitFor([&question] { return (question = openDeleteQuestion()) != nullptr; }));
        const QString text = question->question()->text();
        for (const QString &line : stepsNamed)
            QVERIFY2(text.contains(line), qPrintable(text));
        // When no step is expected, the word Step must not appear at all.
        QCOMPARE(text.contains(u"Step"_s), !stepsNamed.isEmpty());
        QVERIFY(answerDeleteQuestion(true));
        QTRY_COMPARE(shell->list()->cardCount(), 2);

        AppContext &context = AppContext::of(shell);
        const Project after = written(shell);
        // The list on disk must be the old one with only index 1 taken out.
        QStringList expectedList = listOf(editor, before);
        const QString gone = expectedList.takeAt(1);
        QCOMPARE(listOf(editor, after), expectedList);
        // Every step left names what it named; those that named the deleted item are gone.
        QStringList expectedMeaning;
        // For exhibits the token is " e:Bell", and QString::remove drops every occurrence, so "Old
        // town: e:Hall e:Bell r:South e:Door e:Bell" becomes "Old town: e:Hall r:South e:Door".
        // Door moves from index 2 to 1 in the file, and comparing by alias shows the remaining
        // steps were renumbered so they still name it.
        const QString goneToken = (editor == ExhibitsTab ? u" e:"_s : u" r:"_s) + gone;
        for (QString line : before.meaning()) {
            if (editor != ExcursionsTab)
                line.remove(goneToken);
            expectedMeaning << line;
        }
        // Deleting an excursion leaves the others' steps as they were and drops Castle's line
        // whole.
        if (editor == ExcursionsTab)
            expectedMeaning.removeAt(1);
        QCOMPARE(after.meaning(), expectedMeaning);
        // The excursion editor holds what the file holds.
        QTRY_COMPARE(context.excursionBloc().workingList(), after.excursions);

        // Undo must restore all three files exactly, step indices included, and the excursion
        // editor's working list with them.
        shell->listUndoStack()->undo();
        QTRY_COMPARE(shell->list()->cardCount(), 3);
        const Project undone = written(shell);
        QCOMPARE(undone.exhibits, before.exhibits);
        QCOMPARE(undone.routes, before.routes);
        QCOMPARE(undone.excursions, before.excursions);
        QTRY_COMPARE(context.excursionBloc().workingList(), before.excursions);

        shell->listUndoStack()->redo();
        QTRY_COMPARE(shell->list()->cardCount(), 2);
        // Redo must give the same meaning as the first delete.
        QCOMPARE(written(shell).meaning(), expectedMeaning);
    }

    void failedWriteTogetherLeavesBothEditorsUnsaved_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("exhibits") << int(ExhibitsTab);
        QTest::newRow("routes") << int(RoutesTab);
    }

    // Undoing a delete writes the list and the excursions together; refused (larger than the
    // readers take), both editors hold what is not on disk: both are marked, and the window
    // asks, naming both, until a save writes them.
    void failedWriteTogetherLeavesBothEditorsUnsaved()
    {
        QFETCH(int, tab);
        const auto editor = EditorTab(tab);
        auto app = openApp();
        // The excursion editor is opened too, so both shells exist and each can be checked for
        // unsaved work.
        EditorShell *excursions = openShell(*app, ExcursionsTab);
        EditorShell *shell = openShell(*app, editor);
        QVERIFY(excursions && shell);
        // Tab titles taken before any change; a title that differs later is how a tab shows
        // unsaved work here.
        const QStringList titles = app->tabTitles();
        const Project before = written(shell);
        shell->askToDelete(1);
        QVERIFY(answerDeleteQuestion(true));
        QTRY_COMPARE(shell->list()->cardCount(), 2);
        // Called only to let the delete's writes finish; after them, neither editor has unsaved
        // work.
        written(shell);
        QVERIFY(!shell->hasUnsavedWork() && !excursions->hasUnsavedWork());

        // The files as they are still read; both documents put back are larger.
        documentjson::setMaxDocumentBytes(
            std::max(QFileInfo(folder() + u"/texts/excursion.json"_s).size(),
                QFileInfo(folder() + u"/texts/"_s
                    + (editor == ExhibitsTab ? u"exhibits.json"_s : u"routes.json"_s))
                    .size()));
        // Undo restores an item and the steps that named it, so both documents come out larger
        // than the current files, while the limit is the larger of those two sizes; both writes
        // are refused.
        shell->listUndoStack()->undo();
        QTRY_VERIFY(shell->hasUnsavedWork() && excursions->hasUnsavedWork());
        // Lifted again at once so the reads below and the save on close can work.
        documentjson::setMaxDocumentBytes(0);
        QCOMPARE(shell->list()->cardCount(), 3);
        // The disk still holds the state after the delete, since the undo was not written.
        QVERIFY(written(shell).meaning() != before.meaning());
        QVERIFY(app->tabs().tabText(tab) != titles.at(tab));
        QVERIFY(app->tabs().tabText(ExcursionsTab) != titles.at(ExcursionsTab));

        // Closing the window with unsaved work brings up the unsaved changes question.
        app->root().close();
        UnsavedChangesDialog *question = nullptr;
        QVERIFY(waitFor([&question] {
            return (question = qobject_cast<UnsavedChangesDialog *>(openUnsavedChangesQuestion()))
                != nullptr;
        }));
        const QString asked = question->question()->text();
        for (const EditorShell *named : {shell, excursions})
            QVERIFY2(asked.contains(named->unsavedWorkName()), qPrintable(asked));
        // Saving writes both editors and lets the window close; the files then match the state
        // before the delete.
        QVERIFY(answerUnsavedChanges(UnsavedChangesDialog::Save));
        QTRY_VERIFY(!app->root().isVisible());

        const Project after = written(shell);
        QCOMPARE(listOf(editor, after), listOf(editor, before));
        QCOMPARE(after.excursions, before.excursions);
    }

    void duplicateAppendsACopyAndUndoes_data() { editorRows(); }

    // Duplicating the first item from its card appends a copy named with " (copy)", e.g. "Hall
    // (copy)" as the fourth item, and keeps the list shown rather than opening the copy.
    void duplicateAppendsACopyAndUndoes()
    {
        QFETCH(int, tab);
        const auto editor = EditorTab(tab);
        auto app = openApp();
        EditorShell *shell = openShell(*app, editor);
        QVERIFY(shell);
        const Project before = written(shell);

        QAction *duplicate = menuAction(shell->list()->card(0), u"duplicateAction"_s);
        QVERIFY(duplicate);
        duplicate->trigger();
        QTRY_COMPARE(shell->list()->cardCount(), 4);
        QVERIFY(!shell->showsDocument());
        const Project after = written(shell);
        QCOMPARE(listOf(editor, after),
            listOf(editor, before) << listOf(editor, before).first() + u" (copy)"_s);
        if (editor == ExcursionsTab) {
            // A copy is numbered as a new excursion and keeps the steps.
            QCOMPARE(after.excursions.last().excursionID(), 3);
            QCOMPARE(after.excursions.last().excursionSteps(),
                before.excursions.first().excursionSteps());
        } else {
            // The copy goes to the end, so no existing step's index shifts and every excursion
            // reads as before.
            QCOMPARE(after.meaning(), before.meaning());
        }

        // Undo removes the copy from disk; redo writes the same four items again.
        shell->listUndoStack()->undo();
        QTRY_COMPARE(shell->list()->cardCount(), 3);
        QCOMPARE(listOf(editor, written(shell)), listOf(editor, before));
        shell->listUndoStack()->redo();
        QTRY_COMPARE(shell->list()->cardCount(), 4);
        QCOMPARE(listOf(editor, written(shell)), listOf(editor, after));
    }

    void deleteFromTheOpenItemClosesIt_data() { editorRows(); }

    // From the open item's menu: the item goes and the list shows what is left.
    void deleteFromTheOpenItemClosesIt()
    {
        QFETCH(int, tab);
        auto app = openApp();
        EditorShell *shell = openShell(*app, EditorTab(tab));
        QVERIFY(shell);
        // Opens the third item; its menu button is then visible and must carry an accessible name.
        QTest::mouseClick(shell->list()->card(2), Qt::LeftButton);
        QTRY_VERIFY(shell->showsDocument());
        QVERIFY(shell->itemMenuButton()->isVisibleTo(shell));
        QVERIFY(!shell->itemMenuButton()->accessibleName().isEmpty());
        QAction *remove = menuAction(shell->itemMenuButton(), u"deleteAction"_s);
        QVERIFY(remove);
        remove->trigger();
        QVERIFY(answerDeleteQuestion(true));
        QTRY_VERIFY(!shell->showsDocument());
        QTRY_COMPARE(shell->list()->cardCount(), 2);
        // The delete from the open item is a single command on the list's undo stack.
        QCOMPARE(shell->listUndoStack()->count(), 1);
    }

    void duplicateFromTheOpenItemOpensTheCopy_data() { editorRows(); }

    // From the open item's menu: unsaved work is asked about first (saved here), then the copy of
    // the saved item opens.
    void duplicateFromTheOpenItemOpensTheCopy()
    {
        QFETCH(int, tab);
        const auto editor = EditorTab(tab);
        auto app = openApp();
        EditorShell *shell = openShell(*app, editor);
        QVERIFY(shell);
        // Renames the second item in its open form without saving, so duplicating it must first
        // ask about the unsaved change.
        QTest::mouseClick(shell->list()->card(1), Qt::LeftButton);
        QTRY_VERIFY(shell->showsDocument());
        const QString aliasField = editor == ExhibitsTab ? u"ExhibitAlias"_s
            : editor == RoutesTab                        ? u"RouteAlias"_s
                                                         : u"ExcursionAlias"_s;
        QTRY_VERIFY(shell->form());
        shell->form()->setValue(aliasField, u"Renamed"_s);
        QTRY_VERIFY(shell->hasUnsavedChanges());

        QAction *duplicate = menuAction(shell->itemMenuButton(), u"duplicateAction"_s);
        QVERIFY(duplicate);
        duplicate->trigger();
        // Answering Save writes "Renamed" at index 1. The copy then opens as "Renamed (copy)" and
        // lands at index 3, after the three items.
        QVERIFY(answerUnsavedChanges(UnsavedChangesDialog::Save));
        QTRY_VERIFY(shell->showsDocument() && shell->form()
            && shell->form()->allValues().value(aliasField) == QVariant(u"Renamed (copy)"_s));
        const QStringList names = listOf(editor, written(shell));
        QCOMPARE(names.size(), 4);
        QCOMPARE(names.at(1), u"Renamed"_s);
        QCOMPARE(names.at(3), u"Renamed (copy)"_s);
    }

    void deleteKeyOnAFocusedCardAsks_data() { editorRows(); }

    void deleteKeyOnAFocusedCardAsks()
    {
        QFETCH(int, tab);
        auto app = openApp();
        EditorShell *shell = openShell(*app, EditorTab(tab));
        QVERIFY(shell);
        QWidget *card = shell->list()->card(1);
        auto *menuButton = card->findChild<QToolButton *>(u"cardMenuButton"_s);
        QVERIFY(menuButton);
        // The card's menu button must be announced with the localized "more actions" text.
        QCOMPARE(menuButton->accessibleName(), S().moreActions());
        card->setFocus();
        // The Delete key on the focused card asks the same question; answering no must leave three
        // cards and an empty undo stack.
        QTest::keyClick(card, Qt::Key_Delete);
        QVERIFY(answerDeleteQuestion(false));
        // A short wait lets any deletion that would follow the answer happen before the counts are
        // read.
        QTest::qWait(50);
        QCOMPARE(shell->list()->cardCount(), 3);
        QCOMPARE(shell->listUndoStack()->count(), 0);
    }

    // An excursion open with a step added and not saved keeps it, renumbered, when an exhibit is
    // deleted; its saved steps follow too, so only the added step is unsaved. Undo brings the
    // numbers back.
    void openExcursionKeepsItsUnsavedSteps()
    {
        auto app = openApp();
        EditorShell *exhibits = openShell(*app, ExhibitsTab);
        QVERIFY(exhibits);
        ExcursionBloc &excursions = AppContext::of(exhibits).excursionBloc();
        // Opens Old town and adds an unsaved step naming Door, giving six steps: Hall, Bell,
        // South, Door, Bell, Door.
        excursions.add(OpenExcursionRequested{0});
        excursions.add(ExcursionStepAdditionRequested{Step(ex, 2)});
        // Null while the excursion state is anything but an open page.
        const auto page
            = [&excursions] { return std::get_if<ExcursionPageState>(&excursions.state()); };
        QTRY_VERIFY(
            page() && page()->constructorPartialExcursionModel.excursionSteps().size() == 6);
        const ExcursionPageState opened = *page();

        // Deleting Bell (exhibit 1) removes its two steps and moves Door from index 2 to 1. The
        // working steps become e0, r1, e1, e1 and the saved steps e0, r1, e1.
        exhibits->askToDelete(1);
        QVERIFY(answerDeleteQuestion(true));
        QTRY_VERIFY(page()->savedSteps.size() == 3);
        QCOMPARE(page()->constructorPartialExcursionModel.excursionSteps(),
            (QList<Step>{Step(ex, 0), Step(rt, 1), Step(ex, 1), Step(ex, 1)}));
        QCOMPARE(page()->savedSteps, (QList<Step>{Step(ex, 0), Step(rt, 1), Step(ex, 1)}));
        // An unchanged formRevision shows the delete did not rebuild the open form.
        QCOMPARE(page()->formRevision, opened.formRevision);

        // Undo puts back both the working model and the saved steps exactly as they were when
        // opened.
        exhibits->listUndoStack()->undo();
        QTRY_COMPARE(
            page()->constructorPartialExcursionModel, opened.constructorPartialExcursionModel);
        QCOMPARE(page()->savedSteps, opened.savedSteps);
    }

private:
    // One row per editor with a list, shared by the tests whose _data functions call it.
    static void editorRows()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("exhibits") << int(ExhibitsTab);
        QTest::newRow("routes") << int(RoutesTab);
        QTest::newRow("excursions") << int(ExcursionsTab);
    }

    QString folder() const { return m_project->path(); }

    // The project on disk once the editor's writes have finished.
    Project written(EditorShell *shell) const
    {
        // Waits for the editor's pending writes so the read sees what the editor last wrote.
        AppContext::of(shell).finishPendingWrites();
        return Project::read(folder());
    }

    // Starts the application with its own data folder and with ASSET_DIRECTORY pointing at the
    // project folder that init filled.
    std::unique_ptr<AppFixture> openApp()
    {
        return std::make_unique<AppFixture>(
            m_data->path(), QMap<QString, QString>{{u"ASSET_DIRECTORY"_s, folder()}});
    }

    // Waits for the tab to exist, opens it and waits for the three stored cards. Returns null if
    // either wait times out, which each caller checks.
    static EditorShell *openShell(AppFixture &app, EditorTab tab)
    {
        if (!QTest::qWaitFor([&app, tab] { return app.tabs().count() > tab; }))
            return nullptr;
        auto *shell = qobject_cast<EditorShell *>(openEditorTab(app, tab));
        if (!shell || !waitFor([shell] { return shell->list()->cardCount() == 3; }))
            return nullptr;
        return shell;
    }

    // Created fresh by init for each test: m_data is handed to the application as its data folder,
    // and m_project holds the texts files.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_project;
};

VELKO_TEST_MAIN(TestListItemActions)

} // namespace tst_listitemactions
} // namespace
#include "tst_listitemactions.moc"
