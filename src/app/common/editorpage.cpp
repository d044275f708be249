/*
 * Keeps an editor page's form in step with its state holder's document and tracks whether the
 * author has unsaved changes. followDocument() and closeDocument() take each state;
 * refreshUnsaved() compares the form's values with the last document, updates the Save button's
 * mark and emits unsavedChangesChanged only on a change. save() sends the values and arms a
 * one-time "Saved" message, shown once a later state matches them. confirmLeaving() and
 * confirmLeavingAll() ask before a document is dropped.
 */
#include "editorpage.h"

#include "assets.h"
#include "briefmessage.h"
#include "form/formconversion.h"
#include "form/formmodel.h"
#include "l10n/s.h"
#include "theme/theme.h"
#include "unsavedchangesdialog.h"
#include "utils/contentlanguages.h"

#include <QEvent>
#include <QPushButton>

#include <QCoroTimer>

#include <chrono>

namespace velko {


// Each side's non-empty values must equal the other's, so {title: ""} equals {}, but {title: "A"}
// does not.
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

EditorPage::EditorPage(QWidget *parent)
    : QWidget(parent)
{
}

bool EditorPage::followDocument(int revision, const FormFields &document, bool unsavedLanguages)
{
    // Same revision: the form keeps what was typed and only the document compared against changes.
    const bool rebuild = !m_form || revision != m_revision;
    if (rebuild) {
        // deleteLater lets a signal of the old form that is being handled finish first.
        if (m_form)
            m_form->deleteLater();
        m_form = new FormModel(toVariantMap(document), this);
        connect(m_form, &FormModel::valueChanged, this, &EditorPage::refreshUnsaved);
        m_revision = revision;
        // A "Saved" still awaited belongs to the old document and is dropped.
        m_confirmSave = false;
    }
    // Updated even without a rebuild, so the state after a save makes the values match and clears
    // the mark.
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
    if (!m_form)
        return;
    // Set before sending, so a state holder that answers during sendSave still ends in "Saved".
    m_confirmSave = true;
    sendSave(toFormFields(m_form->allValues()));
    // Nothing to wait for when the document was already as saved.
    refreshUnsaved();
}

void EditorPage::refreshUnsaved()
{
    const bool unsaved = m_form
                         && (m_unsavedLanguages
                             || !sameFormValues(toFormFields(m_form->allValues()), m_document));
    // "Saved" shows once per save, even when the mark was already clear.
    if (m_confirmSave && !unsaved) {
        m_confirmSave = false;
        BriefMessage::show(this, S().saved());
    }
    // Emits, and touches the button, only when the state flips.
    if (unsaved == m_unsaved)
        return;
    m_unsaved = unsaved;
    if (m_saveButton) {
        // The text stays; an icon in the accent colour and the tooltip tell.
        m_saveButton->setIcon(unsaved ? materialIcon(QStringLiteral("content-save-alert"),
                                                     Theme::secondary)
                                      : QIcon());
        m_saveButton->setToolTip(unsaved ? S().unsavedChanges() : QString());
        m_saveButton->setProperty("unsaved", unsaved);
    }
    emit unsavedChangesChanged(unsaved);
}

void EditorPage::setSaveButton(QPushButton *button)
{
    m_saveButton = button;
}

QCoro::Task<bool> EditorPage::confirmLeaving()
{
    if (!m_unsaved)
        co_return true;
    // The page may be deleted while the dialog is open; self turns null then.
    const QPointer<EditorPage> self(this);
    QCoro::Task<UnsavedChangesDialog::Choice> question =
        UnsavedChangesDialog::ask(this, &S::unsavedChangesQuestion);
    const UnsavedChangesDialog::Choice choice = co_await question;
    if (!self || choice == UnsavedChangesDialog::Cancel)
        co_return false;
    if (choice == UnsavedChangesDialog::Discard)
        co_return true;
    save();
    // The state holder takes the save on its next turn; leave only once it has.
    for (int turn = 0; turn < 100 && self && self->m_unsaved; ++turn) {
        // At most 100 turns of 20 ms, about two seconds; a save still unsaved after that answers
        // false.
        QCoro::Task<> pause = QCoro::sleepFor(std::chrono::milliseconds(20));
        co_await pause;
    }
    co_return self && !self->m_unsaved;
}

bool EditorPage::hasUnsavedChangesIn(QWidget *anyWidgetInWindow)
{
    const auto pages = anyWidgetInWindow->window()->findChildren<EditorPage *>();
    return std::any_of(pages.cbegin(), pages.cend(),
                       [](const EditorPage *page) { return page->hasUnsavedChanges(); });
}

QCoro::Task<bool> EditorPage::confirmLeavingAll(QWidget *anyWidgetInWindow)
{
    // Collected as guarded pointers before any dialog, since a page may be deleted while an
    // earlier one is asked.
    const QList<QPointer<EditorPage>> pages = [anyWidgetInWindow] {
        QList<QPointer<EditorPage>> found;
        for (EditorPage *page : anyWidgetInWindow->window()->findChildren<EditorPage *>())
            found << page;
        return found;
    }();
    for (const QPointer<EditorPage> &page : pages) {
        if (!page || !page->hasUnsavedChanges())
            continue;
        QCoro::Task<bool> asking = page->confirmLeaving();
        // The first page that is not left stops the rest from being asked.
        if (!co_await asking)
            co_return false;
    }
    co_return true;
}

std::optional<QString>
EditorPage::reportIncomplete(const QStringList &errorLines,
                             const std::function<QString(const QString &baseName)> &fieldLabel)
{
    if (errorLines.isEmpty())
        return std::nullopt;
    // A line is "<base name>[ <language>] <message>", or the message alone for a rule about the
    // whole document.
    const QString line = errorLines.constFirst();
    // "title en must not be empty" gives label for "title"; "en", if it is a content language tag,
    // becomes the language, the field shows as "<label> (<language name>)" and the message is
    // "must not be empty".
    const QStringList words = line.split(QLatin1Char(' '));
    const QString label = words.isEmpty() ? QString() : fieldLabel(words.constFirst());
    // A first word that names no field means a rule about the whole document: the line is shown as
    // it is.
    if (label.isEmpty()) {
        BriefMessage::show(this, line);
        return std::nullopt;
    }
    std::optional<QString> language;
    int consumed = 1;
    // More than two words are needed so that a message follows the tag.
    if (words.size() > 2 && contentLanguageTags().contains(words.at(1))) {
        language = words.at(1);
        consumed = 2;
    }
    const QString field =
        language ? QStringLiteral("%1 (%2)").arg(label, getLanguageFromTag(*language)) : label;
    const QString message = words.mid(consumed).join(QLatin1Char(' '));
    BriefMessage::show(this, S().previewNeedsField(field, message));
    return language;
}

void EditorPage::changeEvent(QEvent *event)
{
    // Only the tooltip is text to translate; the icon stays as it is.
    if (event->type() == QEvent::LanguageChange && m_saveButton)
        m_saveButton->setToolTip(m_unsaved ? S().unsavedChanges() : QString());
    QWidget::changeEvent(event);
}

} // namespace velko
