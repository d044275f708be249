/*
 * Shows a localized hint as a centered, word-wrapped label in 20-pixel type with a 40-pixel
 * margin, and sets its text again whenever the application's language changes.
 */
#include "emptylisthint.h"

#include <QEvent>

namespace velko {

EmptyListHint::EmptyListHint(LocalizedText text, QWidget *parent)
    : QLabel(parent)
    , m_text(std::move(text))
{
    setObjectName(QStringLiteral("emptyListHint"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setMargin(40);
    QFont font = this->font();
    font.setPixelSize(20);
    setFont(font);
    setText(localized(m_text));
}

void EmptyListHint::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setText(localized(m_text));
    QLabel::changeEvent(event);
}

} // namespace velko
