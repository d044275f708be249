// Files dropped on the pickers and on the exhibit list: a picker takes one file of its kind and
// refuses any other drag as it enters; a file outside the project folder is copied in once the
// author agrees, under a new name where a different file holds its own; a drop is one step of
// the editor's history, like a choice in the chooser. A picture dropped on the exhibit list makes
// a new exhibit with that photo.

#include "appfixture.h"
#include "approot.h"
#include "editordriver.h"
#include "suiteregistry.h"

#include "app/cards/cardgrid.h"
#include "app/editor/editorshell.h"
#include "app/editor/localizationscaffold.h"
#include "app/exhibit/constructorexhibitpage.h"
#include "app/pickers/filepicker.h"
#include "app/pickers/formbuilderimagepickerfield.h"
#include "app/pickers/mediacopydialog.h"
#include "app/pickers/nativedialogs.h"
#include "app/pickers/pickerwidget.h"
#include "app/root/appcontext.h"
#include "app/widgets/briefmessage.h"
#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/documents/constructorpartialmuseummodel.h"
#include "core/documents/constructorpartialroutemodel.h"
#include "core/exhibit/exhibitbloc.h"
#include "core/form/formmodel.h"
#include "core/l10n/s.h"
#include "core/models/fieldnames.h"
#include "core/models/localizednames.h"

#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_filedrop {

using Files = QMap<QString, QByteArray>;

// How a drag went: refused as it entered, or dropped.
struct Drag
{
    // True when the target accepted the enter event; false means it refused the drag before any
    // move or drop was sent.
    bool accepted = false;
    // The target was marked while the drag hovered, and no longer is.
    bool marked = false;
    // Set only when the drop itself was accepted and the mark was gone afterwards, so a target
    // that takes the drop but keeps its mark leaves this false.
    bool unmarked = false;
};

// Drags the files onto the target as the window hands a drag on: it enters, moves, and is
// dropped, or leaves when the enter was refused. isMarked tells the target's hover mark.
Drag dragOnto(QWidget *target, const QStringList &files, const std::function<bool()> &isMarked)
{
    // The events hold only a pointer to this mime data, so it stays on the stack until the last
    // event has been sent.
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(file);
    mime.setUrls(urls);
    // The centre of the target's own rectangle, so every event lands inside the widget whatever
    // its size.
    const QPoint at = target->rect().center();
    Drag drag;
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, {});
    // Cleared before sending, so isAccepted afterwards reflects only what the target's handler
    // decided.
    enter.setAccepted(false);
    QApplication::sendEvent(target, &enter);
    drag.accepted = enter.isAccepted();
    // On a refused enter only a leave follows. The mark is read after the leave, so a refused drag
    // that left a mark behind shows up as marked == true.
    if (!drag.accepted) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
        drag.marked = isMarked();
        return drag;
    }
    // The move is one pixel off the enter point, so it is a real move to a new position.
    QDragMoveEvent move(
        at + QPoint(1, 1), Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, {});
    move.setAccepted(false);
    QApplication::sendEvent(target, &move);
    // Counts as marked only if the target also accepted the move; a mark set while the move was
    // refused does not count.
    drag.marked = move.isAccepted() && isMarked();
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, {});
    drop.setAccepted(false);
    QApplication::sendEvent(target, &drop);
    // Read after the drop, so a target that forgets to clear its mark on drop fails the unmarked
    // check.
    drag.unmarked = drop.isAccepted() && !isMarked();
    return drag;
}

// The question about copying into the project folder, once it is open.
MediaCopyDialog *copyQuestion(int timeoutMs = 3000)
{
    // Keeps the last visible dialog the scan meets; stays null while none is open.
    MediaCopyDialog *found = nullptr;
    // qWaitFor keeps processing events and calling the predicate until it is true or the timeout
    // runs out; callers pass 0 to look at the widgets as they are now.
    const bool open = QTest::qWaitFor(
        [&found] {
            // Searches the children of every top-level window, so a dialog is found whichever
            // window it is parented to.
            for (QWidget *top : QApplication::topLevelWidgets()) {
                for (auto *dialog : top->findChildren<MediaCopyDialog *>()) {
                    if (dialog->isVisible())
                        found = dialog;
                }
            }
            return found != nullptr;
        },
        timeoutMs);
    // On timeout the answer is null, which callers read as "no question was asked".
    return open ? found : nullptr;
}

// Answers the copy question: "copy", "keep" (don't copy); an empty answer expects none.
bool answerCopyQuestion(const QString &answer, const QString &expectedText)
{
    // With no answer expected, events are processed once so a question that was about to open gets
    // the chance to appear, and then none may be visible.
    if (answer.isEmpty()) {
        QCoreApplication::processEvents();
        return copyQuestion(0) == nullptr;
    }
    MediaCopyDialog *dialog = copyQuestion();
    if (!dialog)
        return false;
    // An empty expectedText skips the text check; the actual text is logged so a mismatch can be
    // seen in the output.
    if (!expectedText.isEmpty() && dialog->question()->text() != expectedText) {
        qWarning() << "the question was" << dialog->question()->text();
        return false;
    }
    (answer == u"copy"_s ? dialog->copyButton() : dialog->cancelButton())->click();
    // Any answer other than "copy" clicks cancel. Then it waits until the dialog has closed, so
    // the caller's later checks see what the answer caused.
    return QTest::qWaitFor([] { return copyQuestion(0) == nullptr; });
}

// The first visible image picker field with the given name, or null; hidden fields with the same
// name are passed over.
FormBuilderImagePickerField *pickerField(const QWidget *within, const QString &name)
{
    for (auto *field : within->findChildren<FormBuilderImagePickerField *>()) {
        if (field->name() == name && field->isVisible())
            return field;
    }
    return nullptr;
}

class TestFileDrop : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test row. Each row gets a fresh temporary parent holding the project
    // folder and a sibling outside folder, whose name contains spaces. The "sub" folder receives
    // the "in:" files.
    void init()
    {
        m_parent = std::make_unique<QTemporaryDir>();
        QVERIFY(m_parent->isValid());
        m_project = m_parent->path() + u"/proj"_s;
        m_outside = m_parent->path() + u"/from the photographer"_s;
        QVERIFY(QDir().mkpath(m_project + u"/sub"_s));
        QVERIFY(QDir().mkpath(m_outside));
    }

    // Removes the chooser override that choiceFromOutside installs and reloads English strings, so
    // the next row starts from the defaults.
    void cleanup()
    {
        NativeDialogs::clearOverride();
        S::load(u"en"_s);
    }

    // One picker of each kind against what is dropped on it and what the folder holds.
    void dropOnAPicker_data()
    {
        QTest::addColumn<AssetType>("type");
        // Names of files: "in:" below the project folder, else in a folder outside it.
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<Files>("project"); // the project folder's files before the drop
        QTest::addColumn<bool>("accepted"); // the drag shows the drop cursor
        QTest::addColumn<QString>("answer"); // to the copy question; empty: none is asked
        QTest::addColumn<QString>("stored"); // the field's value afterwards
        QTest::addColumn<QString>("asked"); // the path the question names

        // The value each form starts with; rows where the drop is refused or the copy declined
        // expect it unchanged.
        const Files none;
        const QString before = u"/old.jpg"_s;
        QTest::newRow("a picture inside the folder is taken as it is")
            << AssetType::Image << QStringList{u"in:sub/a.jpg"_s} << none << true << QString()
            << u"/sub/a.jpg"_s << QString();
        QTest::newRow("a recording inside the folder is taken as it is")
            << AssetType::Audio << QStringList{u"in:sub/t.mp3"_s} << none << true << QString()
            << u"/sub/t.mp3"_s << QString();
        // A copied file goes to /images/<name> for pictures and to /audio/<name> for recordings,
        // and the question names that path.
        QTest::newRow("a picture from outside, copied")
            << AssetType::Image << QStringList{u"hall.jpg"_s} << none << true << u"copy"_s
            << u"/images/hall.jpg"_s << u"/images/hall.jpg"_s;
        QTest::newRow("a recording from outside, copied")
            << AssetType::Audio << QStringList{u"12a_lv.mp3"_s} << none << true << u"copy"_s
            << u"/audio/12a_lv.mp3"_s << u"/audio/12a_lv.mp3"_s;
        // Declined: the field keeps /old.jpg, although the question still names /images/hall.jpg;
        // the test then checks that no file was written there.
        QTest::newRow("a picture from outside, not copied")
            << AssetType::Image << QStringList{u"hall.jpg"_s} << none << true << u"keep"_s << before
            << u"/images/hall.jpg"_s;
        // placeFiles writes "BYTES OF hall.jpg" to the dropped file, which differs from "ANOTHER
        // HALL", so the copy becomes hall-2.jpg with the number before the extension.
        QTest::newRow("a different picture holds the name: the copy gets a number")
            << AssetType::Image << QStringList{u"hall.jpg"_s}
            << Files{{u"images/hall.jpg"_s, "ANOTHER HALL"}} << true << u"copy"_s
            << u"/images/hall-2.jpg"_s << u"/images/hall-2.jpg"_s;
        QTest::newRow("a different recording holds the name: the copy gets a number")
            << AssetType::Audio << QStringList{u"12a_lv.mp3"_s}
            << Files{{u"audio/12a_lv.mp3"_s, "ANOTHER TAKE"}} << true << u"copy"_s
            << u"/audio/12a_lv-2.mp3"_s << u"/audio/12a_lv-2.mp3"_s;
        // The folder's file holds exactly the bytes placeFiles writes for hall.jpg, so the
        // existing path is taken and no question is asked.
        QTest::newRow("the same picture is there already: taken without a question")
            << AssetType::Image << QStringList{u"hall.jpg"_s}
            << Files{{u"images/hall.jpg"_s, "BYTES OF hall.jpg"}} << true << QString()
            << u"/images/hall.jpg"_s << QString();
        // Wrong kinds are refused at enter, so no move or drop is sent and the field keeps its old
        // value.
        QTest::newRow("a recording on a picture")
            << AssetType::Image << QStringList{u"12a_lv.mp3"_s} << none << false << QString()
            << before << QString();
        QTest::newRow("a picture on a recording")
            << AssetType::Audio << QStringList{u"hall.jpg"_s} << none << false << QString()
            << before << QString();
        QTest::newRow("a text file") << AssetType::Image << QStringList{u"notes.txt"_s} << none
                                     << false << QString() << before << QString();
        // Two files are refused even though both are pictures: a picker takes a single file.
        QTest::newRow("two pictures")
            << AssetType::Image << QStringList{u"hall.jpg"_s, u"yard.jpg"_s} << none << false
            << QString() << before << QString();
    }

    void dropOnAPicker()
    {
        QFETCH(AssetType, type);
        QFETCH(QStringList, dropped);
        QFETCH(Files, project);
        QFETCH(bool, accepted);
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        QFETCH(QString, asked);

        // The project folder's files are written before the app opens, so they already exist when
        // the drop checks for name collisions.
        for (auto it = project.cbegin(); it != project.cend(); ++it)
            putFile(m_project + u'/' + it.key(), it.value());
        const QStringList files = placeFiles(dropped);
        AppRoot app(m_project);
        FormModel form({{u"Path"_s, u"/old.jpg"_s}});
        auto *field = app.put(new FormBuilderImagePickerField(&form, u"Path"_s, type));
        PickerWidget *picker = field->picker()->pickerWidget();

        // Events go to the field's picker, while the hover mark is read from the inner picker
        // widget.
        const Drag drag
            = dragOnto(field->picker(), files, [picker] { return picker->isDropTarget(); });
        // For accepted rows the target must both mark and unmark; for refused rows neither flag
        // may be set.
        QCOMPARE(drag.accepted, accepted);
        QCOMPARE(drag.marked, accepted);
        QCOMPARE(drag.unmarked, accepted);
        QVERIFY(!picker->isDropTarget());
        // The expected text is built from the dropped file's name and the asked path, for example
        // hall.jpg and /images/hall-2.jpg; rows with no asked path skip the text check.
        QVERIFY(answerCopyQuestion(answer,
            asked.isEmpty() ? QString()
                            : S().copyMediaQuestion(QFileInfo(files.first()).fileName(), asked)));

        // Polled, because the value may change only after the dialog has closed.
        QTRY_COMPARE(form.value(u"Path"_s).toString(), stored);
        QCOMPARE(picker->label(), stored);
        // A copy holds the dropped bytes; whatever the folder held stays as it was.
        if (answer == u"copy"_s)
            QCOMPARE(fileContent(m_project + stored), fileContent(files.first()));
        // Declining must leave nothing at the path the question named.
        if (answer == u"keep"_s)
            QVERIFY(!QFileInfo::exists(m_project + asked));
        // Files the folder held before, such as "ANOTHER HALL" in images/hall.jpg, must keep their
        // bytes.
        for (auto it = project.cbegin(); it != project.cend(); ++it)
            QCOMPARE(fileContent(m_project + u'/' + it.key()), it.value());
        // None of these rows may leave a brief message on the field.
        QVERIFY(!BriefMessage::current(field));
    }

    // A file chosen in the chooser outside the project folder goes the same way as one dropped.
    void choiceFromOutside_data()
    {
        QTest::addColumn<AssetType>("type");
        // The path is relative to the temporary parent, so the chosen file lies outside the
        // project folder.
        QTest::addColumn<QString>("chosen"); // below the folder that holds the project folder
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message"); // at the bottom of the window
        QTest::newRow("a picture, copied") << AssetType::Image << u"elsewhere/hall.jpg"_s
                                           << u"copy"_s << u"/images/hall.jpg"_s << QString();
        // The path of proj2 begins with the same characters as the path of proj, yet it must still
        // count as outside, so the copy question is asked.
        QTest::newRow("a sibling folder sharing the prefix is outside")
            << AssetType::Image << u"proj2/a.jpg"_s << u"copy"_s << u"/images/a.jpg"_s << QString();
        // elsewhere.mp3 lies directly in the parent folder. Declined, the field keeps /old.jpg.
        QTest::newRow("a recording, not copied")
            << AssetType::Audio << u"elsewhere.mp3"_s << u"keep"_s << u"/old.jpg"_s << QString();
        // The wrong kind gets no question; the field stays as it was and the failure message is
        // shown instead.
        QTest::newRow("a recording where a picture is asked")
            << AssetType::Image << u"elsewhere/12a_lv.mp3"_s << QString() << u"/old.jpg"_s
            << S().failedToGetImage();
    }

    void choiceFromOutside()
    {
        QFETCH(AssetType, type);
        QFETCH(QString, chosen);
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        const QString file = m_parent->path() + u'/' + chosen;
        // Unlike placeFiles, the content uses the whole relative path, for example "BYTES OF
        // elsewhere/hall.jpg".
        putFile(file, "BYTES OF " + chosen.toUtf8());
        // Every chooser request now returns the file at once without showing a native dialog;
        // cleanup removes the override.
        NativeDialogs::setOverride(
            [file](const NativeDialogs::Request &) { return std::optional<QString>(file); });
        AppRoot app(m_project);
        FormModel form({{u"Path"_s, u"/old.jpg"_s}});
        auto *field = app.put(new FormBuilderImagePickerField(&form, u"Path"_s, type));
        // Clicking the picker's button opens the chooser, which the override answers.
        QTest::mouseClick(field->picker()->pickerWidget()->button(), Qt::LeftButton);
        QVERIFY(answerCopyQuestion(answer, {}));
        QTRY_COMPARE(form.value(u"Path"_s).toString(), stored);
        if (answer == u"copy"_s)
            QCOMPARE(fileContent(m_project + stored), fileContent(file));
        BriefMessage *shown = BriefMessage::current(field);
        // With no message shown, the empty string is compared, so rows expecting no message fail
        // if one appears.
        QCOMPARE(shown ? shown->text() : QString(), message);
    }

    // A copy that fails says why and changes nothing.
    void failedCopyIsShown()
    {
        // A file outside the project folder, so the drop leads to the copy question.
        const QString file = placeFiles({u"hall.jpg"_s}).first();
        // A file where the pictures' folder should be: nothing can be copied into it.
        putFile(m_project + u"/images"_s, "not a folder");
        AppRoot app(m_project);
        FormModel form({{u"Path"_s, u"/old.jpg"_s}});
        auto *field = app.put(new FormBuilderImagePickerField(&form, u"Path"_s, AssetType::Image));
        // The mark callback always answers true, so only whether the drag was accepted is checked
        // here.
        QVERIFY(dragOnto(field->picker(), {file}, [] { return true; }).accepted);
        QVERIFY(answerCopyQuestion(u"copy"_s, {}));
        // The field must keep its old value after the failed copy.
        QCOMPARE(form.value(u"Path"_s).toString(), u"/old.jpg"_s);
        // Polled, because the message may appear only after the dialog has closed.
        QTRY_VERIFY(BriefMessage::current(field));
        QVERIFY2(BriefMessage::current(field)->text().contains(u"hall.jpg"_s),
            qPrintable(BriefMessage::current(field)->text()));
    }

    // Every picker of the editors takes a drop, as one step of the document's history that
    // Ctrl+Z undoes; the copy stays in the folder.
    void everyPickerOfTheEditors_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("photoModule"); // the field is a photo module's
        // Each row names the editor's tab and the field's name as the editor uses it.
        QTest::newRow("museum photo")
            << int(MuseumTab) << fieldnames::kMuseumPhoto << true << false;
        QTest::newRow("route photo") << int(RoutesTab) << fieldnames::kRoutePhoto << true << false;
        QTest::newRow("excursion photo")
            << int(ExcursionsTab) << fieldnames::kExcursionPhoto << true << false;
        QTest::newRow("exhibit photo")
            << int(ExhibitsTab) << fieldnames::kExhibitPhoto << true << false;
        // The recording field's name depends on the language; the stored project is in English.
        QTest::newRow("exhibit audio in English")
            << int(ExhibitsTab) << getExhibitAudioPathNameLocalized(u"en"_s) << false << false;
        // This field exists only once a photo module has been added, which the test does first.
        QTest::newRow("photo module") << int(ExhibitsTab) << fieldnames::kImagePath << true << true;
    }

    void everyPickerOfTheEditors()
    {
        QFETCH(int, tab);
        QFETCH(QString, field);
        QFETCH(bool, picture);
        QFETCH(bool, photoModule);
        // Writes one stored document per editor, so each tab has something to open.
        putProject();
        const QString folder = picture ? u"images"_s : u"audio"_s;
        const QString name = picture ? u"hall.jpg"_s : u"12a_en.mp3"_s;
        // A file with other bytes under the same name forces the copy to take the -2 name.
        putFile(m_project + u'/' + folder + u'/' + name, "A FILE OF THE SAME NAME");
        const QString file = placeFiles({name}).first();
        // A file of the other kind, used first to check that the picker refuses it.
        const QString wrongKind = placeFiles({picture ? u"12a_en.mp3"_s : u"hall.jpg"_s}).first();

        QTemporaryDir data;
        // The app keeps its own data in a throwaway folder, and ASSET_DIRECTORY is set to the
        // project folder.
        AppFixture app(data.path(), {{u"ASSET_DIRECTORY"_s, m_project}});
        EditorShell *shell = openDocument(app, EditorTab(tab));
        QVERIFY(shell);
        if (photoModule) {
            // The photo module is added through the exhibit bloc; its picker appears only after
            // that event has been handled.
            AppContext::of(shell).exhibitBloc().add(
                AdditionOfAdditionalModuleRequested{AdditionalModuleKind::photo});
            QTRY_VERIFY(pickerField(shell, field));
        }
        FormBuilderImagePickerField *picker = nullptr;
        // The inner parentheses keep the assignment inside the polled check, so picker holds the
        // field once it is found.
        QTRY_VERIFY((picker = pickerField(shell, field)));
        const QString before = picker->picker()->path();
        QUndoStack *history = shell->documentUndoStack();
        // History size before the drops: the refused drag may add nothing and the accepted one
        // exactly one step, checked below as steps + 1.
        const int steps = history->count();
        const auto marked = [picker] { return picker->picker()->pickerWidget()->isDropTarget(); };

        QVERIFY(!dragOnto(picker->picker(), {wrongKind}, marked).accepted);
        const Drag drag = dragOnto(picker->picker(), {file}, marked);
        QVERIFY(drag.accepted && drag.marked && drag.unmarked);
        // For example /images/hall-2.jpg, or /audio/12a_en-2.mp3 for the recording.
        const QString stored
            = u"/%1/%2"_s.arg(folder, picture ? u"hall-2.jpg"_s : u"12a_en-2.mp3"_s);
        QVERIFY(answerCopyQuestion(u"copy"_s, S().copyMediaQuestion(name, stored)));
        QTRY_COMPARE(picker->picker()->path(), stored);
        QCOMPARE(history->count(), steps + 1);
        // The step carries the same label as a choice made in the chooser.
        QCOMPARE(history->text(history->index() - 1), S().editChooseFile());
        QVERIFY(shell->hasUnsavedChanges());

        // Ctrl+Z is sent to the focused picker button, so the undo has to work with focus inside
        // the field.
        QWidget *focused = picker->picker()->pickerWidget()->button();
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
        // The field is looked up again, so the check reads whichever field is visible after the
        // undo.
        QTRY_COMPARE(pickerField(shell, field)->picker()->path(), before);
        QCOMPARE(history->index(), steps);
        // Undoing takes the path back, never the author's file.
        QCOMPARE(fileContent(m_project + stored), fileContent(file));
        QCOMPARE(fileContent(m_project + u'/' + folder + u'/' + name),
            QByteArray("A FILE OF THE SAME NAME"));
    }

    // What the exhibit list does with files dropped on it.
    void dropOnTheExhibitList_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("photo"); // of the new exhibit; empty: none is made
        QTest::addColumn<QString>("message");
        // A new exhibit gets its photo through the same copy question a picker uses.
        QTest::newRow("a picture from outside makes an exhibit with its copy") << QStringList{
            u"hall.jpg"_s} << true << u"copy"_s << u"/images/hall.jpg"_s << QString();
        QTest::newRow("a picture inside the folder makes an exhibit")
            << QStringList{u"in:sub/a.jpg"_s} << true << QString() << u"/sub/a.jpg"_s << QString();
        QTest::newRow("not copied, no exhibit")
            << QStringList{u"hall.jpg"_s} << true << u"keep"_s << QString() << QString();
        // Several pictures are accepted at enter but make no exhibit; only a hint is shown.
        QTest::newRow("several pictures: a hint")
            << QStringList{u"hall.jpg"_s, u"yard.jpg"_s} << true << QString() << QString()
            << S().dropSeveralPicturesOnExhibitList();
        QTest::newRow("a recording: a hint") << QStringList{u"12a_lv.mp3"_s} << true << QString()
                                             << QString() << S().dropAudioOnExhibitList();
        // When a recording is among the files, the recording hint is shown rather than the hint
        // for several pictures.
        QTest::newRow("a picture with a recording: a hint")
            << QStringList{u"hall.jpg"_s, u"12a_lv.mp3"_s} << true << QString() << QString()
            << S().dropAudioOnExhibitList();
        QTest::newRow("a text file is refused")
            << QStringList{u"notes.txt"_s} << false << QString() << QString() << QString();
    }

    void dropOnTheExhibitList()
    {
        QFETCH(QStringList, dropped);
        QFETCH(bool, accepted);
        QFETCH(QString, answer);
        QFETCH(QString, photo);
        QFETCH(QString, message);
        putProject();
        const QStringList files = placeFiles(dropped);
        // A snapshot of the stored exhibits, used to prove that rows which make no exhibit write
        // nothing.
        const QByteArray storedExhibits = fileContent(m_project + u"/texts/exhibits.json"_s);
        QTemporaryDir data;
        AppFixture app(data.path(), {{u"ASSET_DIRECTORY"_s, m_project}});
        QTRY_VERIFY(app.tabs().count() > ExhibitsTab);
        auto *page = qobject_cast<ConstructorExhibitPage *>(openEditorTab(app, ExhibitsTab));
        QVERIFY(page);
        CardGrid *list = page->list();
        // The single card is the Sword exhibit written by putProject.
        QTRY_COMPARE(list->cardCount(), 1);

        const Drag drag = dragOnto(list, files, [list] { return list->isDropTarget(); });
        QCOMPARE(drag.accepted, accepted);
        QCOMPARE(drag.marked, accepted);
        // Only the mark's absence after the drag is checked here; the unmarked flag is not.
        QVERIFY(!list->isDropTarget());
        QVERIFY(answerCopyQuestion(answer, {}));
        BriefMessage *shown = BriefMessage::current(page);
        QCOMPARE(shown ? shown->text() : QString(), message);
        // With no photo expected, the page must stay on the list with its one card, and the stored
        // exhibits must be byte for byte as before.
        if (photo.isEmpty()) {
            settle();
            QVERIFY(!page->showsExhibit());
            QCOMPARE(list->cardCount(), 1);
            QCOMPARE(fileContent(m_project + u"/texts/exhibits.json"_s), storedExhibits);
            return;
        }
        // A new exhibit, as the add button makes one, with the photo as its first edit.
        QTRY_VERIFY(page->showsExhibit());
        // std::get throws if the bloc is not in the exhibit page state, which fails the test.
        // Position 1 is one past the single stored exhibit.
        const auto &state = std::get<ExhibitPageState>(AppContext::of(page).exhibitBloc().state());
        QCOMPARE(state.position, 1);
        QTRY_COMPARE(page->form()->value(fieldnames::kExhibitPhoto).toString(), photo);
        QUndoStack *history = page->documentUndoStack();
        // The photo is the only step in the history, so undo empties the photo while the new
        // exhibit stays open.
        QCOMPARE(history->count(), 1);
        QVERIFY(page->hasUnsavedChanges());
        history->undo();
        QCOMPARE(page->form()->value(fieldnames::kExhibitPhoto).toString(), QString());
        history->redo();
        QCOMPARE(page->form()->value(fieldnames::kExhibitPhoto).toString(), photo);
        // Saved, the list holds it.
        page->save();
        QTRY_VERIFY(fileContent(m_project + u"/texts/exhibits.json"_s).contains(photo.toUtf8()));
    }

private:
    // Writes the named files, each holding "BYTES OF <name>": "in:" ones below the project
    // folder, the others outside it; answers their full paths.
    QStringList placeFiles(const QStringList &names) const
    {
        QStringList paths;
        for (const QString &name : names) {
            // The three-character "in:" prefix is cut off, and the rest is placed below the
            // project folder.
            const bool inside = name.startsWith(u"in:"_s);
            const QString bare = inside ? name.mid(3) : name;
            const QString path = (inside ? m_project : m_outside) + u'/' + bare;
            // The content uses the file name only, so "in:sub/a.jpg" holds "BYTES OF a.jpg". This
            // is what the "same picture" row relies on.
            putFile(path, "BYTES OF " + QFileInfo(bare).fileName().toUtf8());
            paths << path;
        }
        return paths;
    }

    // One stored document of each editor, each in English.
    void putProject() const
    {
        // Each document is in English, with just enough fields for its editor to show a card and
        // open.
        putFile(m_project + u"/texts/museum.json"_s,
            ConstructorPartialMuseumModel(
                {u"en"_s}, {{u"MuseumID"_s, u"7"_s}, {u"MuseumName en"_s, u"Castle"_s}})
                .toJson());
        putFile(m_project + u"/texts/routes.json"_s,
            ConstructorPartialRouteModel::listToJson({ConstructorPartialRouteModel(
                {u"en"_s}, {{u"RouteAlias"_s, u"Hall"_s}, {u"RouteText en"_s, u"Left"_s}})}));
        putFile(m_project + u"/texts/exhibits.json"_s,
            ConstructorPartialExhibitModel::listToJson({ConstructorPartialExhibitModel(
                {u"en"_s}, {{u"ExhibitAlias"_s, u"Sword"_s}}, {}, {})}));
        // One excursion with one exhibit step that refers to 0.
        putFile(m_project + u"/texts/excursion.json"_s,
            ConstructorPartialExcursionModel::listToJson(
                {ConstructorPartialExcursionModel(0, {u"en"_s}, {{u"ExcursionAlias"_s, u"Walk"_s}},
                    {ConstructorPartialExcursionStep(ExcursionStepKind::exhibit, 0)})}));
    }

    // The editor's tab with its stored document open.
    static EditorShell *openDocument(AppFixture &app, EditorTab tab)
    {
        // Every wait returns null on timeout, so the caller's QVERIFY on the result reports the
        // failure.
        if (!QTest::qWaitFor([&app, tab] { return app.tabs().count() > tab; }))
            return nullptr;
        auto *shell = qobject_cast<EditorShell *>(openEditorTab(app, tab));
        if (!shell)
            return nullptr;
        // The window must become active before going on; the test later sends Ctrl+Z by key click.
        shell->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(shell->window()))
            return nullptr;
        // Editors with a list must show exactly one card, which is clicked to open its document;
        // editors without a list skip this.
        if (shell->list()) {
            if (!QTest::qWaitFor([shell] { return shell->list()->cardCount() == 1; }))
                return nullptr;
            QTest::mouseClick(shell->list()->card(0), Qt::LeftButton);
        }
        // Ready once the document is shown, the scaffold has a body and at least one image picker
        // field exists.
        if (!QTest::qWaitFor([shell] {
                return shell->showsDocument() && shell->scaffold()->body()
                    && !shell->findChildren<FormBuilderImagePickerField *>().isEmpty();
            }))
            return nullptr;
        return shell;
    }

    // Replaced in each init; replacing it deletes the previous row's folder along with the
    // QTemporaryDir.
    std::unique_ptr<QTemporaryDir> m_parent;
    // The project folder, below the temporary parent.
    QString m_project;
    // A sibling of the project folder, so files placed here count as outside it.
    QString m_outside;
};

VELKO_TEST_MAIN(TestFileDrop)

} // namespace tst_filedrop
} // namespace
#include "tst_filedrop.moc"
