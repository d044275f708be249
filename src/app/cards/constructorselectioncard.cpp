/*
 * A tappable card for picking one option: an optional icon beside wrapping text, filled with the
 * secondary colour while selected and greyer while hovered. Selection, screen scaling and
 * construction all go through showIcon, which recolours the icon and text to contrast with the
 * fill; paintEvent draws the raised body from the same state.
 */
#include "constructorselectioncard.h"

#include "app/theme/assets.h"
#include "app/theme/theme.h"
#include "app/scaling/velkoscreenutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace velko {

namespace {
constexpr int kSelectionCardRadius = 6;
} // namespace

ConstructorSelectionCard::ConstructorSelectionCard(bool selected, const QString &text,
    std::optional<QString> icon, std::function<void()> onTap, QWidget *parent)
    : TappableCard(std::move(onTap), parent)
    , m_selected(selected)
    , m_iconName(std::move(icon))
    , m_icon(new QLabel)
    , m_text(new QLabel(text))
{
    setObjectName(QStringLiteral("constructorSelectionCard"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(text);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_icon->setObjectName(QStringLiteral("selectionCardIcon"));
    // Without an icon name the label stays hidden, so the text takes the whole row.
    m_icon->setVisible(m_iconName.has_value());
    m_text->setObjectName(QStringLiteral("selectionCardText"));
    m_text->setWordWrap(true);
    // Clicks pass through both labels to the card, so a tap anywhere on it reaches the callback.
    for (QLabel *label : {m_icon, m_text})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *row = new QHBoxLayout(this);
    row->addWidget(m_icon);
    row->addWidget(m_text, 1);
    // Margins, spacing, icon and font sizes follow the screen's scaling, with floors of 16 and 12
    // pixels; the icon is redrawn at the new size.
    VelkoScreenUtil::bind(this, [this, row](const ScreenUtilData &data) {
        const int gap = qRound(data.setRadius(14));
        row->setContentsMargins(gap, gap, gap, gap);
        row->setSpacing(gap);
        m_iconSize = qMax(16, qRound(data.setRadius(28)));
        QFont font = m_text->font();
        font.setPixelSize(qMax(12, qRound(data.setRadius(22))));
        m_text->setFont(font);
        showIcon();
    });
    showIcon();
}

void ConstructorSelectionCard::setSelected(bool selected)
{
    // An unchanged state skips the recolouring and repaint.
    if (selected == m_selected)
        return;
    m_selected = selected;
    showIcon();
    update();
}

QString ConstructorSelectionCard::text() const
{
    return m_text->text();
}

void ConstructorSelectionCard::setText(const QString &text)
{
    m_text->setText(text);
    setAccessibleName(text);
}

void ConstructorSelectionCard::showIcon()
{
    // A card without an icon keeps its text's style-sheet colour, since the colour is set only
    // below.
    if (!m_iconName)
        return;
    const QColor colour = m_selected ? Theme::onSecondary : Theme::onPrimary;
    m_icon->setPixmap(materialIcon(*m_iconName, colour).pixmap(m_iconSize, m_iconSize));
    m_icon->setFixedSize(m_iconSize, m_iconSize);
    m_text->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}

void ConstructorSelectionCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Raised: a soft shadow below the card.
    const QRectF card = QRectF(rect()).adjusted(1, 1, -1, -3);
    QPainterPath shadow;
    shadow.addRoundedRect(card.translated(0, 2), kSelectionCardRadius, kSelectionCardRadius);
    painter.fillPath(shadow, QColor(255, 255, 255, 25));
    QPainterPath body;
    body.addRoundedRect(card, kSelectionCardRadius, kSelectionCardRadius);
    const QColor fill = m_selected ? Theme::secondary
        : isHovered()              ? QColor(0x26, 0x26, 0x26)
                                   : QColor(0x14, 0x14, 0x14);
    painter.fillPath(body, fill);
    QPen pen(QColor(255, 255, 255, 70));
    pen.setWidthF(1);
    painter.setPen(pen);
    painter.drawPath(body);
    if (hasFocus())
        Theme::paintFocusRing(painter, card, kSelectionCardRadius, fill);
}

} // namespace velko
