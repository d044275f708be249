/*
 * Lays out the exhibit header as a coloured title box above the player, and shrinks it as the page
 * scrolls. setScrollAmount clamps the amount, fixes the widget's height and calls place. place
 * slides the title box up by the scroll and puts the player directly below it. Heights are the
 * class constants times the scale m_k, rounded.
 */
#include "exhibitappbar.h"

#include "exhibitplayer.h"
#include "app/theme/theme.h"

#include <QVBoxLayout>

namespace velko {

ExhibitAppBar::ExhibitAppBar(const QString &audioPath, QWidget *titleBar,
    const QString &projectFolder, BinaryMessenger *messenger, double k, QWidget *parent)
    : QWidget(parent)
    , m_titleBox(new QWidget(this))
    , m_titleBar(nullptr)
    , m_player(new ExhibitPlayer(audioPath, projectFolder, messenger, k, this))
    , m_k(k)
{
    setObjectName(QStringLiteral("exhibitAppBar"));
    m_titleBox->setObjectName(QStringLiteral("titleBox"));
    m_titleBox->setAttribute(Qt::WA_StyledBackground);
    m_titleBox->setStyleSheet(
        QStringLiteral("#titleBox { background: %1; }").arg(Theme::primary.name()));
    auto *layout = new QVBoxLayout(m_titleBox);
    layout->setContentsMargins(0, 0, 0, 0);
    // m_titleBar is still null here, so nothing is deleted before the first bar is added.
    setTitleBar(titleBar);
    setScrollAmount(0);
}

void ExhibitAppBar::setTitleBar(QWidget *titleBar)
{
    if (m_titleBar)
        m_titleBar->deleteLater();
    m_titleBar = titleBar;
    m_titleBox->layout()->addWidget(titleBar);
}

void ExhibitAppBar::setScale(double k, QWidget *titleBar)
{
    m_k = k;
    // The player keeps its state holder across the rescale, so the sound goes on.
    m_player->setScale(k);
    setTitleBar(titleBar);
    setScrollAmount(0);
}

int ExhibitAppBar::maxExtent() const
{
    return qRound((kTitleHeight + kPlayerHeight) * m_k);
}

int ExhibitAppBar::minExtent() const
{
    return qRound(kPlayerHeight * m_k);
}

void ExhibitAppBar::setScrollAmount(int amount)
{
    // Example: at k = 1, max is 180 and min is 120, so the amount is clamped to 0..60. An amount
    // of 100 becomes 60 and the height becomes 120.
    m_scroll = qBound(0, amount, maxExtent() - minExtent());
    setFixedHeight(maxExtent() - m_scroll);
    place();
}

void ExhibitAppBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void ExhibitAppBar::place()
{
    const int titleHeight = maxExtent() - minExtent();
    m_titleBox->setGeometry(0, -m_scroll, width(), titleHeight);
    // Example: at scroll 20 the title box spans y -20..40 and the player starts at 40, taking the
    // remaining 120 of the height 160.
    const int top = qMax(0, titleHeight - m_scroll);
    m_player->setGeometry(0, top, width(), qMax(0, height() - top));
}

} // namespace velko
