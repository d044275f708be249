/*
 * Shows a centred grey title taken through a member-function pointer into S, read again on each
 * language change so it follows the interface language.
 */
#include "placeholderpage.h"

#include <QEvent>

namespace velko {

PlaceholderPage::PlaceholderPage(Title title, QWidget *parent)
    : QLabel(parent)
    , m_title(title)
{
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("font-size: 28px; color: #888;"));
    setText((S().*m_title)());
}

void PlaceholderPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setText((S().*m_title)());
    QLabel::changeEvent(event);
}

} // namespace velko
