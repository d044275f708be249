/*
 * Lays out a card in a box with a fixed aspect ratio. The picture fills the box, the text side
 * sits at its bottom right and the flags side at its bottom left, each inset by the inner margin.
 * A flat, transparent button covers the box and takes the taps. Every size is an unscaled unit
 * multiplied by k. Through heightForWidth the card's height follows its width, so layouts keep the
 * 340 : 191 box. The button's accessible name is gathered once, at construction, from the texts
 * inside the text side.
 */
#include "velkocard.h"

#include "gradientimage.h"
#include "guidetext.h"
#include "core/l10n/s.h"
#include "app/theme/theme.h"
#include "velkofileimage.h"

#include <QLabel>
#include <QPushButton>

namespace velko {

namespace {
// Box width over box height. This and the margins and widths below are unscaled and are multiplied
// by m_k where used.
constexpr double kCardAspect = 340.0 / 191.0;
constexpr double kSideMargin = 10;
constexpr double kVerticalMargin = 4;
constexpr double kInner = 8;
constexpr double kTextWidth = 240;
constexpr double kFlagsWidth = 120;

// Height the side needs at the width, whether it wraps or not.
int heightAt(QWidget *side, int width)
{
    return side->hasHeightForWidth() ? side->heightForWidth(width) : side->sizeHint().height();
}
} // namespace

VelkoCard::VelkoCard(const QString &picturePath, const QString &projectFolder, QWidget *flagsSide,
    QWidget *textSide, std::function<void()> onTap, double k, QWidget *parent)
    : QWidget(parent)
    , m_picture(new GradientImage(new VelkoFileImage(picturePath, projectFolder), this))
    , m_flagsSide(flagsSide)
    , m_textSide(textSide)
    , m_tap(new QPushButton(this))
    , m_k(k)
{
    setObjectName(QStringLiteral("velkoCard"));
    m_picture->picture()->setCornerRadius(6 * k);
    // The caller's widgets become children of the card and are placed by hand in resizeEvent, not
    // by a layout.
    flagsSide->setParent(this);
    textSide->setParent(this);
    m_tap->setObjectName(QStringLiteral("cardTap"));
    m_tap->setFlat(true);
    m_tap->setCursor(Qt::PointingHandCursor);
    QColor ripple = Theme::onPrimary;
    ripple.setAlpha(30);
    // When pressed, the button shows onPrimary at alpha 30 as a ripple, with corners rounded at
    // 6·k like the picture.
    m_tap->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; border: none; border-radius: %1px; }"
                       "QPushButton:pressed { background: %2; }")
            .arg(qRound(6 * k))
            .arg(ripple.name(QColor::HexArgb)));
    // The card's one button reads as what the card says.
    QStringList texts;
    // findChildren searches recursively, so nested labels count too. Only QLabel and GuideText
    // texts are used, trimmed, and blank ones are skipped. Texts changed later are not picked up.
    for (const QObject *child : textSide->findChildren<QObject *>()) {
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(child))
            text = label->text();
        else if (const auto *guideText = qobject_cast<const GuideText *>(child))
            text = guideText->text();
        if (!text.trimmed().isEmpty())
            texts << text.trimmed();
    }
    m_tap->setAccessibleName(
        texts.isEmpty() ? S().untitledItem() : texts.join(QStringLiteral(", ")));
    // onTap is copied into the lambda. An empty function makes a tap do nothing.
    connect(m_tap, &QPushButton::clicked, this, [onTap] {
        if (onTap)
            onTap();
    });
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QRect VelkoCard::box() const
{
    const int left = qRound(kSideMargin * m_k);
    const int top = qRound(kVerticalMargin * m_k);
    const int width = qMax(0, this->width() - 2 * left);
    // For example, at k = 1 and a card 360 wide: left 10, box width 340, box height 340 / (340 /
    // 191) = 191.
    return QRect(left, top, width, qRound(width / kCardAspect));
}

int VelkoCard::heightForWidth(int width) const
{
    const double inner = qMax(0.0, width - 2 * kSideMargin * m_k);
    // The same sum as box(). At k = 1 and width 360: inner 340 gives 191, plus 8 for the top and
    // bottom margins, so 199.
    return qRound(inner / kCardAspect + 2 * kVerticalMargin * m_k);
}

QSize VelkoCard::sizeHint() const
{
    const int width = qRound(360 * m_k);
    return QSize(width, heightForWidth(width));
}

void VelkoCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect inside = box();
    m_picture->setGeometry(inside);
    const int margin = qRound(kInner * m_k);
    // 240·k, but never wider than the box minus an inner margin on each side.
    const int textWidth = qMin(qRound(kTextWidth * m_k), inside.width() - 2 * margin);
    const int textHeight = heightAt(m_textSide, textWidth);
    // QRect::right() is left + width − 1, so the +1 gives the outer edge. The text side's
    // bottom-right corner sits one margin inside the box's bottom-right corner.
    m_textSide->setGeometry(inside.right() + 1 - margin - textWidth,
        inside.bottom() + 1 - margin - textHeight, textWidth, textHeight);
    const int flagsWidth = qMin(qRound(kFlagsWidth * m_k), inside.width() - 2 * margin);
    const int flagsHeight = heightAt(m_flagsSide, flagsWidth);
    m_flagsSide->setGeometry(inside.left() + margin, inside.bottom() + 1 - margin - flagsHeight,
        flagsWidth, flagsHeight);
    // The button spans the box and is raised last, so it lies above the picture and both sides and
    // gets every click inside the box.
    m_tap->setGeometry(inside);
    m_tap->raise();
}

} // namespace velko
