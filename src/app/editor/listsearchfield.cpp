/*
 * A line edit with a leading magnifier and a clear button that takes Escape for itself while it
 * holds text. During ShortcutOverride it claims the key so no window shortcut fires, and the key
 * press that follows clears the text; on an empty field Escape passes on to the window. The
 * placeholder and accessible name come from the catalogue at construction and again on each
 * language change.
 */
#include "listsearchfield.h"

#include "app/theme/assets.h"
#include "app/theme/theme.h"
#include "app/widgets/decorativeicon.h"
#include "core/l10n/s.h"

#include <QEvent>
#include <QKeyEvent>

namespace velko {

ListSearchField::ListSearchField(QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("listSearchField"));
    setClearButtonEnabled(true);
    DecorativeIcon::add(
        this, materialIcon(QStringLiteral("magnify"), Theme::onSurface), LeadingPosition);
    setMinimumWidth(320);
    setMaximumWidth(520);
    retranslate();
}

// True only for a bare Escape with text present, so Shift+Escape, or Escape on an empty field,
// stays with the window.
bool ListSearchField::clearsOn(const QKeyEvent *event) const
{
    return event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
        && !text().isEmpty();
}

void ListSearchField::retranslate()
{
    const S s;
    setPlaceholderText(s.listSearchPlaceholder());
    setAccessibleName(s.listSearchName());
}

bool ListSearchField::event(QEvent *event)
{
    // Escape clears the field before any shortcut of the window takes it.
    if (event->type() == QEvent::ShortcutOverride && clearsOn(static_cast<QKeyEvent *>(event))) {
        // Accepting the override makes Qt deliver the key to this widget as a KeyPress, where
        // keyPressEvent clears the text.
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void ListSearchField::keyPressEvent(QKeyEvent *event)
{
    if (clearsOn(event)) {
        clear();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ListSearchField::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QLineEdit::changeEvent(event);
}

} // namespace velko
