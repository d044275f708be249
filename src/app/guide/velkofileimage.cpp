/*
 * Shows a project picture taken from the shared scaled-picture cache at the widget's size in
 * device pixels. Each resize, fade change or reload calls request(), which records the key it now
 * waits for. When the cache reports that key ready, request() runs again and this time gets the
 * image. paintEvent centres the image, shrinks it only when it is too large, and clips it to
 * rounded corners when a radius is set.
 */
#include "velkofileimage.h"

#include "scaledpicturecache.h"
#include "core/utils/paths.h"

#include <QPainter>
#include <QPainterPath>

namespace velko {

VelkoFileImage::VelkoFileImage(
    const QString &storedPath, const QString &projectFolder, QWidget *parent)
    : QWidget(parent)
    , m_path(fullAssetPath(projectFolder, storedPath))
{
    setObjectName(QStringLiteral("velkoFileImage"));
    // Mouse events pass through to the widgets underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&ScaledPictureCache::instance(), &ScaledPictureCache::ready, this,
        [this](const QString &key) {
            // Only the latest key counts, so a finished read for an older size or fade is ignored.
            if (key == m_key)
                request();
        });
}

void VelkoFileImage::setFaded(bool faded)
{
    m_faded = faded;
    request();
}

void VelkoFileImage::setCornerRadius(double radius)
{
    m_radius = radius;
    update();
}

void VelkoFileImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    request();
}

void VelkoFileImage::request()
{
    // Device pixels: a 100×50 widget at ratio 2 asks for 200×100, so the picture stays sharp on
    // dense screens.
    const QSize pixels = size() * devicePixelRatioF();
    m_key = ScaledPictureCache::keyOf(m_path, pixels, m_faded);
    const auto picture = ScaledPictureCache::instance().picture(m_path, pixels, m_faded);
    // While a new size is read the previous picture stays, so a resize never flashes.
    if (picture) {
        m_image = *picture;
        // With the ratio set, deviceIndependentSize() in paintEvent gives the logical size back.
        m_image.setDevicePixelRatio(devicePixelRatioF());
        update();
    }
}

void VelkoFileImage::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_radius > 0) {
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        painter.setClipPath(clip);
    }
    QSizeF shown = m_image.deviceIndependentSize();
    // The picture is never enlarged. It is shrunk, keeping its aspect ratio, only when one of its
    // sides is larger than the widget's.
    if (shown.width() > width() || shown.height() > height())
        shown.scale(size(), Qt::KeepAspectRatio);
    const QRectF target((width() - shown.width()) / 2, (height() - shown.height()) / 2,
        shown.width(), shown.height());
    painter.drawImage(target, m_image);
}

} // namespace velko
