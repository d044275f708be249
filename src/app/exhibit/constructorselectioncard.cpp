/*
 * A raised, rounded card with an icon and a label in one row, painted by hand. The selected state
 * picks the card's fill in paintEvent and the content colour in applyColours, which recolours the
 * label and tints the icon pixmap. A left-button release inside the card, or Space, Return or
 * Enter while it has the focus, runs the tap callback. Screen scaling sets the margins, spacing,
 * font and icon size, and a language change sets the label again from the kept localized text.
 */
#include "constructorselectioncard.h"

#include "common/velkoscreenutil.h"
#include "theme/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace velko {

namespace {
// Corner radius in pixels, shared by the card and its shadow so their outlines match.
constexpr double kRadius = 8;
} // namespace

ConstructorSelectionCard::ConstructorSelectionCard(bool selected, LocalizedText text,
    const QIcon &icon, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , m_selected(selected)
    , m_text(std::move(text))
    , m_icon(icon)
    , m_onTap(std::move(onTap))
    , m_iconLabel(new QLabel)
    , m_label(new QLabel)
{
    setObjectName(QStringLiteral("selectionCard"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // Both labels let the mouse through, so the card itself gets the hover and the release that
    // taps it.
    m_iconLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setText(localized(m_text));
    auto *row = new QHBoxLayout(this);
    row->addWidget(m_iconLabel);
    row->addWidget(m_label, 1);
    // Runs on each change of screen data. The icon side is the scaled 32 but never under 16, and
    // the font the scaled 24 but never under 12. applyColours then renders the icon again at the
    // new side.
    VelkoScreenUtil::bind(this, [this, row](const ScreenUtilData &data) {
        const int side = qMax(16, qRound(data.setRadius(32)));
        const int gap = qRound(data.setRadius(16));
        row->setContentsMargins(gap, gap, gap, gap);
        row->setSpacing(gap);
        QFont font = m_label->font();
        font.setPixelSize(qMax(12, qRound(data.setRadius(24))));
        m_label->setFont(font);
        m_iconLabel->setFixedSize(side, side);
        applyColours();
    });
    applyColours();
}

void ConstructorSelectionCard::setSelected(bool selected)
{
    // An unchanged state needs neither a recolour nor a repaint.
    if (m_selected == selected)
        return;
    m_selected = selected;
    applyColours();
    // The fill is chosen in paintEvent from m_selected, so a repaint is needed as well as the new
    // content colour.
    update();
}

QString ConstructorSelectionCard::text() const
{
    // The label's text, already in the interface language, not the localized source.
    return m_label->text();
}

void ConstructorSelectionCard::applyColours()
{
    // Highlighted, the card takes the secondary colour and its content the colour drawn on it.
    const QColor content = m_selected ? Theme::onSecondary : Theme::onPrimary;
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, content);
    m_label->setPalette(palette);
    m_label->setStyleSheet(QStringLiteral("color: %1;").arg(content.name()));
    // Before the icon label has a size, the icon is rendered at 32.
    const int side = m_iconLabel->width() > 0 ? m_iconLabel->width() : 32;
    QPixmap pixmap = m_icon.pixmap(side, side);
    if (!pixmap.isNull()) {
        QPainter painter(&pixmap);
        // SourceIn keeps the pixmap's alpha and replaces its colours, so the icon keeps its shape
        // in the content colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), content);
    }
    m_iconLabel->setPixmap(pixmap);
}

void ConstructorSelectionCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset is 2 on each side and 4 at the bottom, so the shadow, moved 2 down, still fits
    // inside the widget.
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -4);
    // The raise: a soft shadow below the card.
    QPainterPath shadow;
    shadow.addRoundedRect(box.translated(0, 2), kRadius, kRadius);
    painter.fillPath(shadow, QColor(255, 255, 255, 40));
    QPainterPath card;
    card.addRoundedRect(box, kRadius, kRadius);
    QColor fill = m_selected ? Theme::secondary : QColor(0x21, 0x21, 0x21);
    // Hover lightens only an unselected card; a selected one keeps the secondary colour.
    if (!m_selected && underMouse())
        fill = fill.lighter(140);
    painter.fillPath(card, fill);
    // The outline marks keyboard focus, since Space and Enter also tap the card.
    if (hasFocus()) {
        painter.setPen(QPen(Theme::secondary, 1.5));
        painter.drawPath(card);
    }
}

void ConstructorSelectionCard::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is dragged off the card before release does not tap it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && m_onTap)
        m_onTap();
    QWidget::mouseReleaseEvent(event);
}

void ConstructorSelectionCard::keyPressEvent(QKeyEvent *event)
{
    // These keys are taken here and not passed on; any other key goes to QWidget.
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
            || event->key() == Qt::Key_Enter)
        && m_onTap) {
        m_onTap();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ConstructorSelectionCard::changeEvent(QEvent *event)
{
    // m_text is the source, so the label reads it again in the new language.
    if (event->type() == QEvent::LanguageChange)
        m_label->setText(localized(m_text));
    QWidget::changeEvent(event);
}

} // namespace velko
