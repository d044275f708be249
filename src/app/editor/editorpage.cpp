/*
 * Ties an editor's form to the state holder's document, the unsaved mark, the save-then-write
 * handshake and the leave question shared by every editor of a window. followDocument and
 * closeDocument set the form and the saved values. refreshUnsaved derives the mark from these and
 * from a failed write, and turns a sent save into an awaited write that followWrite completes. The
 * static confirmLeaving asks once for many UnsavedWork objects and then discards or saves them as
 * coroutines, guarding each with QPointer because widgets may go away while it awaits.
 */
#include "editorpage.h"

#include "app/theme/assets.h"
#include "app/widgets/briefmessage.h"
#include "deleteconfirmationdialog.h"
#include "core/form/formconversion.h"
#include "core/form/formmodel.h"
#include "core/l10n/s.h"
#include "app/theme/theme.h"
#include "unsavedchangesdialog.h"
#include "core/utils/contentlanguages.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeySequence>
#include <QPushButton>

#include <QCoroTimer>

#include <algorithm>
#include <chrono>
#include <utility>

namespace velko {

// Names are checked in both directions. A pair differs only if either value is non-empty and the
// two are unequal, so {"a": ""} matches {} but {"a": "x"} does not.
bool sameFormValues(const FormFields &a, const FormFields &b)
{
    const auto covered = [](const FormFields &one, const FormFields &other) {
        for (const auto &[name, value] : one) {
            const FormValue theirs = other.value(name);
            if (value.isNonEmpty() || theirs.isNonEmpty()) {
                if (value != theirs)
                    return false;
            }
        }
        return true;
    };
    return covered(a, b) && covered(b, a);
}

bool hasTextsOfLanguage(const FormFields &fields, const QString &tag)
{
    // For tag "de" the suffix is " de", so "title de" matches and "titlede" does not; a text of
    // spaces only counts as empty.
    const QString suffix = QLatin1Char(' ') + tag;
    return std::any_of(fields.begin(), fields.end(), [&suffix](const FormFields::Entry &entry) {
        return entry.first.endsWith(suffix) && entry.second.isText()
            && !entry.second.text().trimmed().isEmpty();
    });
}

EditorPage::EditorPage(QWidget *parent)
    : QWidget(parent)
{ }

bool EditorPage::followDocument(int revision, const FormFields &document, bool unsavedLanguages)
{
    // m_form is a QPointer, so a form already destroyed also counts as none.
    const bool rebuild = !m_form || revision != m_revision;
    if (rebuild) {
        if (m_form)
            m_form->deleteLater();
        m_form = new FormModel(toVariantMap(document), this);
        connect(m_form, &FormModel::valueChanged, this, &EditorPage::refreshUnsaved);
        m_revision = revision;
        // A pending save confirmation belonged to the old form and is dropped.
        m_confirmSave = false;
    }
    // The saved values update on every state, even without a rebuild, so a save the state holder
    // took clears the mark.
    m_document = document;
    m_unsavedLanguages = unsavedLanguages;
    refreshUnsaved();
    return rebuild;
}

void EditorPage::closeDocument()
{
    if (m_form)
        m_form->deleteLater();
    m_form = nullptr;
    m_revision = -1;
    m_document = {};
    m_unsavedLanguages = false;
    m_confirmSave = false;
    refreshUnsaved();
}

void EditorPage::save()
{
    if (!m_form) {
        // The list shown, its last write failed: written again as the editor holds it.
        if (!m_unwrittenPath.isEmpty() && m_unwrittenPath == documentPath()) {
            awaitWrite(m_unwrittenPath);
            sendRewrite();
        }
        return;
    }
    // refreshUnsaved sees this flag once the state matches the form and starts waiting for the
    // write.
    m_confirmSave = true;
    sendSave(toFormFields(m_form->allValues()));
    // Nothing to wait for when the document was already as saved.
    refreshUnsaved();
}

void EditorPage::refreshUnsaved()
{
    const bool edited = m_form
        && (m_unsavedLanguages || hasOtherUnsavedChanges()
            || !sameFormValues(toFormFields(m_form->allValues()), m_document));
    // A save was sent and nothing differs any more, so the save was taken. With an empty
    // documentPath, m_awaitedWrite stays empty and "Saved" shows at once.
    if (m_confirmSave && !edited) {
        m_confirmSave = false;
        // Said once the file is written; without a file there is nothing to wait for.
        awaitWrite(documentPath());
        if (m_awaitedWrite.isEmpty())
            BriefMessage::show(this, S().saved());
    }
    // A failed write of another project folder's file is nothing of this one.
    const bool unsaved
        = edited || (!m_unwrittenPath.isEmpty() && m_unwrittenPath == documentPath());
    // This is called before the early return, so pages hear of every look even when the mark is
    // unchanged.
    unsavedRefreshed(unsaved);
    if (unsaved == m_unsaved)
        return;
    m_unsaved = unsaved;
    if (m_saveButton) {
        // The text stays; an icon in the accent colour and the tooltip tell.
        m_saveButton->setIcon(unsaved
                ? materialIcon(QStringLiteral("content-save-alert"), Theme::secondary)
                : QIcon());
        m_saveButton->setToolTip(saveToolTip());
        m_saveButton->setProperty("unsaved", unsaved);
    }
    emit unsavedChangesChanged(unsaved);
}

void EditorPage::followWrite(const QString &path, bool written)
{
    // Writes of other files, and any write while the page has no file, are ignored.
    if (path.isEmpty() || path != documentPath())
        return;
    ++m_writesEnded;
    // The awaited path is always cleared; saveEnded is true only if this write is the one the save
    // was waiting for.
    const bool saveEnded = path == std::exchange(m_awaitedWrite, QString());
    if (written) {
        m_unwrittenPath.clear();
        // What the writer said about this write meanwhile (another program's version kept
        // aside) stays: the mark going says it was saved.
        const BriefMessage *message = BriefMessage::current(this);
        if (saveEnded && (message ? message->text() : QString()) == m_messageBeforeWrite)
            BriefMessage::show(this, S().saved());
    } else {
        // Kept so the mark stays and a save with no form rewrites the file.
        m_unwrittenPath = path;
    }
    refreshUnsaved();
}

void EditorPage::awaitWrite(const QString &path)
{
    m_awaitedWrite = path;
    const BriefMessage *message = BriefMessage::current(this);
    m_messageBeforeWrite = message ? message->text() : QString();
}

void EditorPage::discardWork()
{
    m_unwrittenPath.clear();
    refreshUnsaved();
}

void EditorPage::setSaveButton(QPushButton *button)
{
    m_saveButton = button;
    button->setToolTip(saveToolTip());
}

QString EditorPage::saveToolTip() const
{
    const S s;
    const QString keys = QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText);
    const QString hint = s.saveShortcut(keys);
    // With the mark, the unsaved notice is a first line above the shortcut hint.
    return m_unsaved ? s.unsavedChanges() + QLatin1Char('\n') + hint : hint;
}

bool EditorPage::hasTextsIn(const QString &tag) const
{
    return (m_form && hasTextsOfLanguage(toFormFields(m_form->allValues()), tag))
        || hasOtherTextsIn(tag);
}

void EditorPage::removeLanguage(const QString &tag)
{
    if (!hasTextsIn(tag)) {
        sendRemoveLanguage(tag);
        return;
    }
    const QString language = getLanguageFromTag(tag).trimmed();
    // The callback checks the QPointer, so confirming after the page has gone sends nothing.
    const QPointer<EditorPage> self(this);
    auto *dialog = new DeleteConfirmationDialog(
        [self, tag] {
            if (self)
                self->sendRemoveLanguage(tag);
        },
        [language](const S &s) { return s.deleteLanguageConfirmationQuestion(language); }, this);
    dialog->open();
}

void EditorPage::setBackButton(QAbstractButton *button)
{
    connect(button, &QAbstractButton::clicked, this, [this] { goToList(); });
}

QCoro::Task<> EditorPage::goToList()
{
    const QPointer<EditorPage> self(this);
    QCoro::Task<bool> asking = confirmLeaving();
    const bool leave = co_await asking;
    // The page may be destroyed while the question is open; self is null then.
    if (self && leave)
        sendGoToList();
}

QCoro::Task<bool> EditorPage::saveWork()
{
    const QPointer<EditorPage> self(this);
    // Taken before saving, so any write that ends afterwards shows up as a changed count.
    const int writesEnded = m_writesEnded;
    save();
    // The state holder takes the save on its next turn; done only once it has, and once its
    // file is written, so that a write that fails leaves the work open.
    for (int turn = 0; turn < 1500 && self; ++turn) {
        const bool writing = !m_awaitedWrite.isEmpty() && m_awaitedWrite == documentPath();
        if (!writing && (!m_unsaved || m_writesEnded != writesEnded || turn >= 100))
            break;
        QCoro::Task<> pause = QCoro::sleepFor(std::chrono::milliseconds(20));
        co_await pause;
    }
    // A failed write brings the mark back, so this answers false.
    co_return self && !self->m_unsaved;
}

QCoro::Task<bool> EditorPage::confirmLeaving()
{
    if (!m_unsaved)
        co_return true;
    // With nameThem false and this single work, the question is the page's own.
    QCoro::Task<bool> asking = confirmLeaving({this}, this, false);
    co_return co_await asking;
}

QCoro::Task<bool> EditorPage::confirmLeaving(
    QList<UnsavedWork *> works, QWidget *anyWidgetInWindow, bool nameThem)
{
    // Works that were saved meanwhile are not asked about.
    works.removeIf([](const UnsavedWork *work) { return !work->hasUnsavedWork(); });
    if (works.isEmpty())
        co_return true;
    // The works may go while the question is open (the window closing, the tabs rebuilt).
    QList<QPointer<QObject>> alive;
    for (UnsavedWork *work : works)
        alive << dynamic_cast<QObject *>(work);
    LocalizedText question = works.constFirst()->leavingQuestion();
    if (nameThem) {
        QStringList names;
        for (const UnsavedWork *work : works)
            names << work->unsavedWorkName();
        question = [names](const S &s) {
            return s.unsavedChangesInEditors(names.join(QStringLiteral(", ")));
        };
    }
    QCoro::Task<UnsavedChangesDialog::Choice> asked
        = UnsavedChangesDialog::ask(anyWidgetInWindow, question);
    const UnsavedChangesDialog::Choice choice = co_await asked;
    if (choice == UnsavedChangesDialog::Cancel)
        co_return false;
    QList<UnsavedWork *> left;
    for (int i = 0; i < works.size(); ++i) {
        if (alive.at(i))
            left << works.at(i);
    }
    // Discard reaches only the works still alive.
    if (choice == UnsavedChangesDialog::Discard) {
        for (UnsavedWork *work : std::as_const(left))
            work->discardWork();
        co_return true;
    }
    // If any work went away while the question was open, nothing is saved rather than only some
    // works.
    if (left.size() != works.size())
        co_return false;
    // A save that asks where to write may be cancelled there: those go first, so that a
    // cancel leaves every other work as it was, unsaved and still open.
    std::stable_partition(
        left.begin(), left.end(), [](const UnsavedWork *work) { return work->savingAsks(); });
    QList<QPointer<QObject>> saving;
    for (UnsavedWork *work : std::as_const(left))
        saving << dynamic_cast<QObject *>(work);
    // Each work is checked again because saving one may destroy another.
    for (int i = 0; i < left.size(); ++i) {
        if (!saving.at(i))
            co_return false;
        QCoro::Task<bool> saved = left.at(i)->saveWork();
        // The first failed or cancelled save stops the rest, and the works after it stay unsaved.
        if (!co_await saved)
            co_return false;
    }
    co_return true;
}

QList<UnsavedWork *> EditorPage::unsavedWorkIn(QWidget *anyWidgetInWindow)
{
    QList<UnsavedWork *> works;
    // Every widget of the window is searched, not just the pages.
    for (QWidget *widget : anyWidgetInWindow->window()->findChildren<QWidget *>()) {
        auto *work = dynamic_cast<UnsavedWork *>(widget);
        if (work && work->hasUnsavedWork())
            works << work;
    }
    return works;
}

bool EditorPage::hasUnsavedChangesIn(QWidget *anyWidgetInWindow)
{
    return !unsavedWorkIn(anyWidgetInWindow).isEmpty();
}

QCoro::Task<bool> EditorPage::confirmLeavingAll(QWidget *anyWidgetInWindow)
{
    QCoro::Task<bool> asking
        = confirmLeaving(unsavedWorkIn(anyWidgetInWindow), anyWidgetInWindow, true);
    co_return co_await asking;
}

std::optional<QString> EditorPage::reportIncomplete(const QStringList &errorLines,
    const std::function<QString(const QString &baseName)> &fieldLabel)
{
    if (errorLines.isEmpty())
        return std::nullopt;
    // A line is "<base name>[ <language>] <message>", or the message alone for a rule about the
    // whole document.
    const QString line = errorLines.constFirst();
    const QStringList words = line.split(QLatin1Char(' '));
    // fieldLabel gets the first word; an empty label means the line is about the whole document,
    // so it is shown as it is.
    const QString label = words.isEmpty() ? QString() : fieldLabel(words.constFirst());
    if (label.isEmpty()) {
        BriefMessage::show(this, line);
        return std::nullopt;
    }
    std::optional<QString> language;
    int consumed = 1;
    // The second word counts as a language only if it is a content language tag and more words
    // follow. "title de is empty" gives "de", consumes 2 words and leaves "is empty"; "title is
    // empty" consumes 1.
    if (words.size() > 2 && contentLanguageTags().contains(words.at(1))) {
        language = words.at(1);
        consumed = 2;
    }
    const QString field
        = language ? QStringLiteral("%1 (%2)").arg(label, getLanguageFromTag(*language)) : label;
    const QString message = words.mid(consumed).join(QLatin1Char(' '));
    BriefMessage::show(this, S().previewNeedsField(field, message));
    return language;
}

void EditorPage::changeEvent(QEvent *event)
{
    // The tooltip texts are localized, so they are rebuilt on a language change.
    if (event->type() == QEvent::LanguageChange && m_saveButton)
        m_saveButton->setToolTip(saveToolTip());
    QWidget::changeEvent(event);
}

} // namespace velko
