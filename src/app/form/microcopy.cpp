/*
 * A note row with a fixed 24-pixel information icon and a word-wrapped, justified label on the
 * theme's primary background; setText and text go straight to that label.
 */
#include "microcopy.h"

#include "app/theme/assets.h"
#include "app/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace velko {

MicroCopy::MicroCopy(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(new QLabel(text))
{
    // A plain QWidget paints the background from its style sheet only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background: %1;").arg(Theme::primary.name()));
    auto *icon = new QLabel;
    icon->setPixmap(
        materialIcon(QStringLiteral("information-outline"), Theme::secondary).pixmap(24, 24));
    icon->setFixedSize(24, 24);
    m_text->setObjectName(QStringLiteral("microCopyText"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    QFont font = m_text->font();
    font.setPixelSize(16);
    m_text->setFont(font);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    // A stretch of 1 gives the text all the remaining width, while the icon keeps its fixed size.
    row->addWidget(m_text, 1);
}

void MicroCopy::setText(const QString &text)
{
    m_text->setText(text);
}

QString MicroCopy::text() const
{
    return m_text->text();
}

} // namespace velko
