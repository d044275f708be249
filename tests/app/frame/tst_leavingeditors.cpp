// Every way out of every editor with unsaved work: the back arrow, another tab, another project
// folder, closing the window and opening an item from the Translations tab. Where leaving would
// lose the work, the author is asked Save / Discard / Cancel, and each answer does what it says;
// where it would not, nothing is asked and the work stays. With several editors unsaved, the
// window asks once, naming them all.

#include "appfixture.h"
#include "editordriver.h"
#include "suiteregistry.h"

#include "app/pickers/nativedialogs.h"
#include "app/pickers/pickerwidget.h"
#include "app/editor/unsavedchangesdialog.h"
#include "app/editor/unsavedwork.h"
#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/documents/constructorpartialmuseummodel.h"
#include "core/documents/constructorpartialroutemodel.h"
#include "app/excursion/constructorexcursionpage.h"
#include "app/cards/cardgrid.h"
#include "app/exhibit/constructorexhibitpage.h"
#include "app/frame/lazypage.h"
#include "core/l10n/s.h"
#include "app/museum/constructormuseumpage.h"
#include "app/root/appcontext.h"
#include "app/root/velkoconstructor.h"
#include "app/routepainter/routedrawingarea.h"
#include "app/routepainter/routepainterpage.h"
#include "app/routes/constructorroutepage.h"
#include "app/settings/constructorsettingspage.h"
#include "app/settings/directorypicker.h"
#include "app/translation/translationpage.h"

#include "testsupport.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QRegularExpression>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_leavingeditors {

// Rows carry these values as ints and the test casts them back, so the ints always map to the same
// enumerators within one run.
enum class Editor { museum, excursion, exhibit, route, painter };
enum class Way { backArrow, tabChange, folderSwitch, windowClose, openFromTranslations };
// What a way out means for an editor's unsaved work: the question, nothing to ask because the
// work stays, or no such way out of that editor.
enum class Outcome { asks, keeps, none };

// Every editor and every way out, so the data function covers all 25 pairs.
constexpr Editor kEditors[]
    = {Editor::museum, Editor::excursion, Editor::exhibit, Editor::route, Editor::painter};
constexpr Way kWays[] = {
    Way::backArrow, Way::tabChange, Way::folderSwitch, Way::windowClose, Way::openFromTranslations};

// The names build the data tags; the empty string is reached only by a value outside the
// enumeration.
const char *nameOf(Editor editor)
{
    switch (editor) {
    case Editor::museum:
        return "museum";
    case Editor::excursion:
        return "excursion";
    case Editor::exhibit:
        return "exhibit";
    case Editor::route:
        return "route";
    case Editor::painter:
        return "painter";
    }
    return "";
}

const char *nameOf(Way way)
{
    switch (way) {
    case Way::backArrow:
        return "back arrow";
    case Way::tabChange:
        return "tab change";
    case Way::folderSwitch:
        return "folder switch";
    case Way::windowClose:
        return "window close";
    case Way::openFromTranslations:
        return "open from translations";
    }
    return "";
}

// Maps each pair to what the test expects. For example, the museum has no back arrow (none), an
// excursion keeps its work across a tab change (keeps), and the painter asks on a tab change
// (asks).
Outcome outcome(Editor editor, Way way)
{
    const bool painter = editor == Editor::painter;
    switch (way) {
    case Way::backArrow:
        return editor == Editor::museum || painter ? Outcome::none : Outcome::asks;
    case Way::tabChange:
        // An editor keeps its document while another tab is shown; the painter does not.
        return painter ? Outcome::asks : Outcome::keeps;
    case Way::folderSwitch:
        // The folder is chosen on the settings tab: the painter has been left (and asked) by then.
        return painter ? Outcome::none : Outcome::asks;
    case Way::windowClose:
        return Outcome::asks;
    case Way::openFromTranslations:
        // The museum is only shown in the cell's language, its form kept.
        return editor == Editor::museum ? Outcome::keeps : painter ? Outcome::none : Outcome::asks;
    }
    return Outcome::none;
}

// The result is also used as the tab index of the editor's page; any value outside the enumeration
// gives the museum's tab.
EditorTab tabOf(Editor editor)
{
    switch (editor) {
    case Editor::museum:
        return MuseumTab;
    case Editor::excursion:
        return ExcursionsTab;
    case Editor::exhibit:
        return ExhibitsTab;
    case Editor::route:
        return RoutesTab;
    case Editor::painter:
        return RoutePainterTab;
    }
    return MuseumTab;
}

// The field each editor's edit goes into, stored as "Old", typed as "New".
QString editedField(Editor editor)
{
    switch (editor) {
    case Editor::museum:
        return u"MuseumName en"_s;
    case Editor::excursion:
        return u"ExcursionAlias"_s;
    case Editor::exhibit:
        return u"ExhibitAlias"_s;
    case Editor::route:
        return u"RouteAlias"_s;
    case Editor::painter:
        break;
    }
    return {};
}

class TestLeavingEditors : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<QTemporaryDir>();
        m_other = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_project->isValid() && m_other->isValid());
        const QString project = m_project->path();
        // Each editor's document holds one item whose edited field stores "Old", so a saved "New"
        // can be told from an unsaved one.
        putFile(project + u"/texts/museum.json"_s,
            ConstructorPartialMuseumModel(
                {u"en"_s}, {{u"MuseumID"_s, u"7"_s}, {u"MuseumName en"_s, u"Old"_s}})
                .toJson());
        putFile(project + u"/texts/excursion.json"_s,
            ConstructorPartialExcursionModel::listToJson(
                {ConstructorPartialExcursionModel(0, {u"en"_s},
                    {{u"ExcursionAlias"_s, u"Old"_s}, {u"ExcursionName en"_s, u"Tour"_s}}, {})}));
        putFile(project + u"/texts/exhibits.json"_s,
            ConstructorPartialExhibitModel::listToJson({ConstructorPartialExhibitModel({u"en"_s},
                {{u"ExhibitAlias"_s, u"Old"_s}, {u"ExhibitTitle en"_s, u"Coin"_s}}, {}, {})}));
        putFile(project + u"/texts/routes.json"_s,
            ConstructorPartialRouteModel::listToJson({ConstructorPartialRouteModel(
                {u"en"_s}, {{u"RouteAlias"_s, u"Old"_s}, {u"RouteText en"_s, u"Left"_s}})}));
        QVERIFY(QDir().mkpath(project + u"/maps"_s));
        // A white 400×300 plan for the painter, opened through the file chooser override.
        QImage plan(400, 300, QImage::Format_RGB32);
        plan.fill(Qt::white);
        QVERIFY(plan.save(planPath()));
        // The save chooser's answer defaults to the route picture's path; a test can clear it
        // before the question is answered.
        m_saveAnswer = picturePath();
        // The lambda captures this, so it reads m_saveAnswer when a request comes in, not when it
        // is installed. A folder request gets the other folder, an open-file request the plan, and
        // a save request the current m_saveAnswer.
        NativeDialogs::setOverride([this](const NativeDialogs::Request &request) {
            switch (request.kind) {
            case NativeDialogs::Request::Folder:
                return std::optional(m_other->path());
            case NativeDialogs::Request::OpenFile:
                return std::optional(planPath());
            case NativeDialogs::Request::SaveFile:
                return m_saveAnswer;
            }
            // Reached only by a request kind not listed above, which is then treated as cancelled.
            return std::optional<QString>();
        });
    }

    // The temporary folders stay until init replaces them.
    void cleanup() { NativeDialogs::clearOverride(); }

    // One table over the editors and the ways out of them: a new editor or a new way out gets
    // its rows here.
    void everyWayOutAsks_data()
    {
        QTest::addColumn<int>("editorIndex");
        QTest::addColumn<int>("wayIndex");
        // A choice of -1 marks a row where no question is expected at all.
        QTest::addColumn<int>("choice");
        for (const Editor editor : kEditors) {
            for (const Way way : kWays) {
                const Outcome expected = outcome(editor, way);
                const QByteArray name = QByteArray(nameOf(editor)) + ", " + nameOf(way);
                // "keeps" gives one row, "asks" gives three (cancel, discard, save), and "none"
                // gives none. Counted over the outcome table, the museum gives 8 rows, the
                // excursion, exhibit and route 13 each, and the painter 6, 53 in all.
                if (expected == Outcome::keeps)
                    QTest::newRow(QByteArray(name + ", kept").constData())
                        << int(editor) << int(way) << -1;
                if (expected != Outcome::asks)
                    continue;
                QTest::newRow(QByteArray(name + ", cancel").constData())
                    << int(editor) << int(way) << int(UnsavedChangesDialog::Cancel);
                QTest::newRow(QByteArray(name + ", discard").constData())
                    << int(editor) << int(way) << int(UnsavedChangesDialog::Discard);
                QTest::newRow(QByteArray(name + ", save").constData())
                    << int(editor) << int(way) << int(UnsavedChangesDialog::Save);
            }
        }
    }

    void everyWayOutAsks()
    {
        QFETCH(int, editorIndex);
        QFETCH(int, wayIndex);
        QFETCH(int, choice);
        const auto editor = Editor(editorIndex);
        const auto way = Way(wayIndex);
        AppFixture app(m_data->path(), {{u"ASSET_DIRECTORY"_s, m_project->path()}});
        QWidget *page = openWithEdit(app, editor);
        QVERIFY(page);
        // Every editor page is expected to implement UnsavedWork, and it must report unsaved work
        // before the way out is taken.
        auto *work = dynamic_cast<UnsavedWork *>(page);
        QVERIFY(work && work->hasUnsavedWork());

        takeWay(app, editor, way);
        // For a kept row nothing may ask, the way is still taken, and the editor still holds and
        // shows its edit.
        if (choice < 0) {
            QTest::qWait(100);
            QCOMPARE(openUnsavedChangesQuestion(), nullptr);
            QVERIFY(wayTaken(app, editor, way));
            QVERIFY(work->hasUnsavedWork());
            QVERIFY(showsEdit(page, editor));
            return;
        }
        QTRY_VERIFY(openUnsavedChangesQuestion());
        const QString question = shownQuestion();
        // Switching folders and closing the window ask a window-wide question that names the work,
        // while the other ways show the editor's own leaving question in the current language.
        if (way == Way::folderSwitch || way == Way::windowClose)
            QVERIFY2(question.contains(work->unsavedWorkName()), qPrintable(question));
        else
            QCOMPARE(question, localized(work->leavingQuestion()));
        QVERIFY(answerUnsavedChanges(choice));

        // Cancel must leave the author exactly where they were, edit included; the other answers
        // must complete the way out.
        if (choice == UnsavedChangesDialog::Cancel) {
            QTest::qWait(100);
            QVERIFY(!wayTaken(app, editor, way));
            QVERIFY(work->hasUnsavedWork());
            QVERIFY(showsEdit(page, editor));
        } else {
            QTRY_VERIFY(wayTaken(app, editor, way));
        }
        // Nothing else is asked after the answer.
        QTest::qWait(100);
        QCOMPARE(openUnsavedChangesQuestion(), nullptr);
        // Pending writes are finished before the files are read, so a save that is still queued
        // counts. Only Save may leave "New" in the files, or the picture for the painter.
        AppContext::of(&app.root()).finishPendingWrites();
        QCOMPARE(storedEdit(editor), choice == UnsavedChangesDialog::Save);
        // The editor reopens from the file, so it shows "New" after Save and "Old" after Discard.
        if (way == Way::openFromTranslations && choice != UnsavedChangesDialog::Cancel) {
            // The item opens anew as stored: with the edit saved, or without the discarded one.
            QTRY_COMPARE(shownText(page, editedField(editor)),
                choice == UnsavedChangesDialog::Save ? u"New"_s : u"Old"_s);
        }
    }

    // With several editors unsaved, closing the window or another folder asks once, naming each;
    // Save saves them all, Discard none, Cancel leaves every one as it was. A save that the
    // author cancels in its file chooser saves nothing of the others either.
    void severalEditorsAreAskedAboutOnce_data()
    {
        QTest::addColumn<int>("wayIndex");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("pictureChosen");
        // Two ways times three answers gives six rows, and the cancelled picture chooser adds a
        // seventh.
        for (const Way way : {Way::folderSwitch, Way::windowClose}) {
            const QByteArray name = nameOf(way);
            for (const int choice : {int(UnsavedChangesDialog::Cancel),
                     int(UnsavedChangesDialog::Discard), int(UnsavedChangesDialog::Save)}) {
                const QByteArray answer = choice == UnsavedChangesDialog::Cancel ? "cancel"
                    : choice == UnsavedChangesDialog::Discard                    ? "discard"
                                                                                 : "save";
                QTest::newRow(QByteArray(name + ", " + answer).constData())
                    << int(way) << choice << true;
            }
        }
        QTest::newRow("window close, save, picture's chooser cancelled")
            << int(Way::windowClose) << int(UnsavedChangesDialog::Save) << false;
    }

    void severalEditorsAreAskedAboutOnce()
    {
        QFETCH(int, wayIndex);
        QFETCH(int, choice);
        QFETCH(bool, pictureChosen);
        const auto way = Way(wayIndex);
        AppFixture app(m_data->path(), {{u"ASSET_DIRECTORY"_s, m_project->path()}});
        // The painter's pin lives only while its tab is shown, so it is the last one made and
        // stays unsaved only where the window is closed from it.
        QList<Editor> editors = {Editor::museum, Editor::excursion, Editor::exhibit, Editor::route};
        if (way == Way::windowClose)
            editors << Editor::painter;
        QList<UnsavedWork *> works;
        for (const Editor editor : std::as_const(editors)) {
            auto *work = dynamic_cast<UnsavedWork *>(openWithEdit(app, editor));
            QVERIFY(work && work->hasUnsavedWork());
            works << work;
        }
        // With no answer the painter's save chooser counts as cancelled.
        if (!pictureChosen)
            m_saveAnswer = std::nullopt;

        // The way is taken from the last editor's tab, the painter's when it is included.
        takeWay(app, editors.constLast(), way);
        QTRY_VERIFY(openUnsavedChangesQuestion());
        const QString question = shownQuestion();
        // The picture is taken only when VELKO_SCREENSHOT_DIR is set and the question is open.
        keepPicture(u"unsaved-"_s + QString::fromLatin1(QTest::currentDataTag()));
        for (const UnsavedWork *work : std::as_const(works))
            QVERIFY2(question.contains(work->unsavedWorkName()), qPrintable(question));
        QVERIFY(answerUnsavedChanges(choice));
        QTest::qWait(200);
        QCOMPARE(openUnsavedChangesQuestion(), nullptr);

        // A Save whose picture chooser was cancelled counts as Cancel: for the last row saved and
        // left are both false, the window stays, and no document holds "New".
        const bool saved = choice == UnsavedChangesDialog::Save && pictureChosen;
        const bool left = choice == UnsavedChangesDialog::Discard || saved;
        // Polled because leaving happens only after the answer has been processed.
        QTRY_COMPARE(wayTaken(app, editors.constLast(), way), left);
        AppContext::of(&app.root()).finishPendingWrites();
        for (const Editor editor : std::as_const(editors))
            QVERIFY2(storedEdit(editor) == saved, nameOf(editor));
        // When nothing was left, every editor must still report unsaved work, not only the one the
        // way was taken from.
        if (!left) {
            for (const UnsavedWork *work : std::as_const(works))
                QVERIFY2(work->hasUnsavedWork(), qPrintable(work->unsavedWorkName()));
        }
    }

private:
    // The plan written in init and answered to every open-file request.
    QString planPath() const { return m_project->path() + u"/maps/plan.png"_s; }
    // Where the painter's picture is saved; its existence is the painter's stored edit.
    QString picturePath() const { return m_project->path() + u"/maps/plan_route.png"_s; }

    // Opens the editor's tab and its stored item, and changes it without saving.
    QWidget *openWithEdit(AppFixture &app, Editor editor)
    {
        // The museum's form is already open on its tab; the other editors need their card pressed
        // first.
        QWidget *page = openEditorTab(app, tabOf(editor));
        if (!page)
            return nullptr;
        QWidget *card = nullptr;
        switch (editor) {
        case Editor::museum:
            break;
        case Editor::excursion: {
            auto *list = qobject_cast<ConstructorExcursionPage *>(page)->list();
            // Each list should hold the single item written in init; its first card is then taken.
            waitFor([list] { return list->cardCount() == 1; });
            card = list->card(0);
            break;
        }
        case Editor::exhibit: {
            auto *list = qobject_cast<ConstructorExhibitPage *>(page)->list();
            waitFor([list] { return list->cardCount() == 1; });
            card = list->card(0);
            break;
        }
        case Editor::route: {
            auto *list = qobject_cast<ConstructorRoutePage *>(page)->list();
            waitFor([list] { return list->cardCount() == 1; });
            card = list->card(0);
            break;
        }
        case Editor::painter: {
            auto *painter = qobject_cast<RoutePainterPage *>(page);
            // The painter's controls are used only once its bloc exists; otherwise the caller gets
            // null.
            if (!waitFor([painter] { return painter->bloc() != nullptr; }))
                return nullptr;
            // The file chooser opened by this button is answered by the override with the plan.
            QTest::mouseClick(painter->findChild<QPushButton *>(u"pickAFile"_s), Qt::LeftButton);
            RouteDrawingArea *area = painter->drawingArea();
            // Waits until the plan is shown at a usable width, then puts a pin at its centre,
            // which is the painter's unsaved work; no text is typed.
            if (!waitFor([area] { return area->isVisible() && area->width() > 10; }))
                return nullptr;
            QTest::mouseClick(area, Qt::LeftButton, {}, area->rect().center());
            return painter;
        }
        }
        if (card)
            QTest::mouseClick(card, Qt::LeftButton);
        const QString field = editedField(editor);
        // Typing starts only after the stored "Old" is shown, so the edit goes into the loaded
        // item.
        if (!waitFor([&] { return shownText(page, field) == u"Old"_s; }))
            return nullptr;
        typeInto(page, field, u"New"_s);
        return page;
    }

    void takeWay(AppFixture &app, Editor editor, Way way)
    {
        // The editor's tab is found by its EditorTab value and the page is the LazyPage's content.
        QWidget *page = qobject_cast<LazyPage *>(app.tabs().widget(tabOf(editor)))->content();
        switch (way) {
        case Way::backArrow: {
            auto *back = page->findChild<QToolButton *>(u"backButton"_s);
            QVERIFY(back && back->isVisible());
            QTest::mouseClick(back, Qt::LeftButton);
            break;
        }
        case Way::tabChange:
            // Tab 0 is the settings tab.
            app.tabs().setCurrentIndex(0);
            break;
        case Way::folderSwitch: {
            // The folder is chosen on the settings tab, and the override answers the chooser with
            // the other folder.
            app.tabs().setCurrentIndex(0);
            auto *settings = qobject_cast<ConstructorSettingsPage *>(app.tabs().widget(0));
            QTest::mouseClick(settings->directoryPicker()->picker()->button(), Qt::LeftButton);
            break;
        }
        case Way::windowClose:
            app.root().close();
            break;
        case Way::openFromTranslations: {
            auto *translations
                = qobject_cast<TranslationPage *>(openEditorTab(app, TranslationsTab));
            QVERIFY(translations);
            QTableView *matrix = translations->matrix();
            const QAbstractItemModel *cells = matrix->model();
            // Row labels are read from the catalogue in its current language, the same one the
            // matrix shows.
            const S s;
            const QString label = editor == Editor::museum ? s.museum()
                : editor == Editor::excursion              ? s.excursion()
                : editor == Editor::exhibit                ? s.exhibit()
                                                           : s.route();
            int row = -1;
            // Polls until the model has a row whose first column starts with the editor's item
            // label, and keeps its index.
            QVERIFY(waitFor([&] {
                for (int i = 0; i < cells->rowCount() && row < 0; ++i) {
                    if (cells->index(i, 0).data().toString().startsWith(label))
                        row = i;
                }
                return row >= 0;
            }));
            // Clicking the row's column 1 opens that item in its editor.
            QTest::mouseClick(matrix->viewport(), Qt::LeftButton, {},
                matrix->visualRect(cells->index(row, 1)).center());
            break;
        }
        }
    }

    bool wayTaken(AppFixture &app, Editor editor, Way way)
    {
        QWidget *page = qobject_cast<LazyPage *>(app.tabs().widget(tabOf(editor)))->content();
        switch (way) {
        case Way::backArrow:
            // The back arrow is hidden once the editor has gone back from the item.
            return !page->findChild<QToolButton *>(u"backButton"_s)->isVisible();
        case Way::tabChange:
            return app.tabs().currentIndex() == 0;
        case Way::folderSwitch:
            // The switch counts as done only once the other folder is stored.
            return app.storedSettings().value(u"ASSET_DIRECTORY"_s) == m_other->path();
        case Way::windowClose:
            return !app.root().isVisible();
        case Way::openFromTranslations:
            // Opening from the Translations tab made that tab current, so being back on the
            // editor's tab means the item was opened.
            return app.tabs().currentIndex() == tabOf(editor);
        }
        return false;
    }

    bool showsEdit(QWidget *page, Editor editor)
    {
        if (editor == Editor::painter) {
            auto *painter = qobject_cast<RoutePainterPage *>(page);
            // The painter shows its edit when it still has an unsaved pin and a bloc.
            return painter->hasUnsavedPin() && painter->bloc();
        }
        return shownText(page, editedField(editor)) == u"New"_s;
    }

    // The edit reached the project folder.
    bool storedEdit(Editor editor)
    {
        const QString texts = m_project->path() + u"/texts/"_s;
        const QString field = editedField(editor);
        switch (editor) {
        case Editor::museum:
            // Each document is read from the project folder and the edited field is compared with
            // "New"; for the list files, value(0) gives a default item when the list is empty,
            // which does not match.
            return ConstructorPartialMuseumModel::fromJson(fileContent(texts + u"museum.json"_s))
                       .formFields()
                       .value(field)
                == FormValue(u"New"_s);
        case Editor::excursion:
            return ConstructorPartialExcursionModel::listFromJson(
                       fileContent(texts + u"excursion.json"_s))
                       .value(0)
                       .formFields()
                       .value(field)
                == FormValue(u"New"_s);
        case Editor::exhibit:
            return ConstructorPartialExhibitModel::listFromJson(
                       fileContent(texts + u"exhibits.json"_s))
                       .value(0)
                       .formFields()
                       .value(field)
                == FormValue(u"New"_s);
        case Editor::route:
            return ConstructorPartialRouteModel::listFromJson(fileContent(texts + u"routes.json"_s))
                       .value(0)
                       .formFields()
                       .value(field)
                == FormValue(u"New"_s);
        case Editor::painter:
            // The painter's edit counts as stored when its picture file exists.
            return QFile::exists(picturePath());
        }
        return false;
    }

    // With VELKO_SCREENSHOT_DIR set, keeps the window with the open question as a picture.
    static void keepPicture(QString name)
    {
        const QString folder = qEnvironmentVariable("VELKO_SCREENSHOT_DIR");
        // Takes no picture unless the variable is set and an unsaved-changes dialog is open.
        auto *dialog = qobject_cast<UnsavedChangesDialog *>(openUnsavedChangesQuestion());
        if (folder.isEmpty() || !dialog)
            return;
        QTest::qWait(100);
        // Each run of other characters becomes one dash: "unsaved-window close, save" gives
        // "unsaved-window-close-save".
        name.replace(QRegularExpression(u"[^A-Za-z0-9]+"_s), u"-"_s);
        QVERIFY(dialog->renderOverWindow().save(folder + u"/"_s + name + u".png"_s));
    }

    static QString shownQuestion()
    {
        auto *dialog = qobject_cast<UnsavedChangesDialog *>(openUnsavedChangesQuestion());
        // Empty when no unsaved-changes dialog is open.
        return dialog ? dialog->question()->text() : QString();
    }

    // The window's own data folder, passed to each fixture.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_project;
    // The folder that every folder chooser request is answered with.
    std::unique_ptr<QTemporaryDir> m_other;
    // The answer to save-file requests; std::nullopt makes them count as cancelled.
    std::optional<QString> m_saveAnswer;
};

VELKO_TEST_MAIN(TestLeavingEditors)

} // namespace tst_leavingeditors
} // namespace

#include "tst_leavingeditors.moc"
