/*
 * Lays out a route view of fixed height 670·k. It holds a rounded, gradient-faded route image and,
 * over it, a row with a running icon and a directions text 200·k wide. The children are not in a
 * layout of this widget; resizeEvent places both by hand each time the widget is resized, and
 * brings the directions to the front.
 */
#include "route.h"

#include "gradientimage.h"
#include "guideicon.h"
#include "guidelabel.h"
#include "app/theme/theme.h"
#include "velkofileimage.h"

#include <QHBoxLayout>

namespace velko {

namespace {
// Height of the whole view and side inset, before scaling by k; the picture's shape is 83 wide to
// 154 high.
constexpr double kHeight = 670;
constexpr double kSide = 14;
constexpr double kRouteAspect = 83.0 / 154.0;
} // namespace

Route::Route(const RouteModel &model, const QString &projectFolder, double k, QWidget *parent)
    : QWidget(parent)
    , m_k(k)
{
    setObjectName(QStringLiteral("route"));
    auto *image = new VelkoFileImage(model.imagePath, projectFolder);
    image->setCornerRadius(6 * k);
    m_picture = new GradientImage(image, this);
    m_directions = new QWidget(this);
    auto *row = new QHBoxLayout(m_directions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(qRound(20 * k));
    row->addWidget(
        new GuideIcon(QStringLiteral("run"), qRound(30 * k), Theme::onPrimary), 0, Qt::AlignBottom);
    auto *text = new GuideLabel(model.text, 16 * k, 400, Theme::onPrimary, Qt::AlignHCenter);
    text->setObjectName(QStringLiteral("routeText"));
    text->setFixedWidth(qRound(200 * k));
    row->addWidget(text, 0, Qt::AlignBottom);
    setFixedHeight(qRound(kHeight * k));
}

void Route::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The box excludes 14·k on each side; a view 428 wide at k = 1 leaves 400.
    const QRect box = rect().adjusted(qRound(kSide * m_k), 0, -qRound(kSide * m_k), 0);
    // The picture box is as large as fits the box at 83 : 154, centred at the top.
    QSize picture = QSize(83, 154).scaled(box.size(), Qt::KeepAspectRatio);
    if (picture.width() > box.width())
        picture = QSize(box.width(), qRound(box.width() / kRouteAspect));
    m_picture->setGeometry(
        box.left() + (box.width() - picture.width()) / 2, 0, picture.width(), picture.height());
    // The directions row keeps its hinted width and is centred horizontally in the box.
    const QSize directions = m_directions->sizeHint();
    const int height = m_directions->layout()->hasHeightForWidth()
        ? m_directions->layout()->heightForWidth(directions.width())
        : directions.height();
    m_directions->setGeometry(box.left() + (box.width() - directions.width()) / 2,
        height > 0 ? this->height() - qRound(40 * m_k) - height : 0, directions.width(), height);
    m_directions->raise();
}

} // namespace velko
