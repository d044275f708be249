#include "assetpreview.h"

#include "audiolengthprobe.h"
#include "app/cards/picturecache.h"
#include "app/theme/assets.h"
#include "app/theme/theme.h"
#include "core/l10n/s.h"
#include "core/utils/printduration.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>

namespace velko {

AssetPreview::AssetPreview(AssetType type, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
    , m_picture(new QLabel)
    , m_text(new QLabel)
{
    setObjectName(QStringLiteral("assetPreview"));
    m_picture->setObjectName(QStringLiteral("assetPreviewPicture"));
    m_picture->setFixedSize(kThumbnailSide, kThumbnailSide);
    m_picture->setAlignment(Qt::AlignCenter);
    m_text->setObjectName(QStringLiteral("assetPreviewText"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_picture);
    row->addWidget(m_text);
    setShown(Shown::Nothing);

    if (type == AssetType::Image) {
        connect(
            &PictureCache::instance(), &PictureCache::loaded, this, [this](const QString &path) {
                if (path == m_path && m_shown == Shown::Reading)
                    readPicture();
            });
    }
}

void AssetPreview::setFile(const QString &path)
{
    if (path == m_path && m_shown != Shown::Nothing)
        return;
    m_path = path;
    if (path.isEmpty()) {
        setShown(Shown::Nothing);
        return;
    }
    setShown(Shown::Reading);
    if (m_type == AssetType::Image) {
        readPicture();
        return;
    }
    if (!m_probe) {
        m_probe = new AudioLengthProbe(this);
        connect(m_probe, &AudioLengthProbe::measured, this,
            [this](const QString &measuredPath, std::chrono::milliseconds length) {
                if (measuredPath == m_path)
                    showLength(length);
            });
        connect(m_probe, &AudioLengthProbe::failed, this, [this](const QString &failedPath) {
            if (failedPath == m_path)
                showProblem();
        });
    }
    m_probe->measure(path);
}

void AssetPreview::readPicture()
{
    if (const std::optional<QImage> picture = PictureCache::instance().picture(m_path))
        takePicture(*picture);
}

void AssetPreview::takePicture(const QImage &picture)
{
    if (picture.isNull()) {
        showProblem();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const int side = qRound(kThumbnailSide * ratio);
    QPixmap pixmap = QPixmap::fromImage(
        picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    m_picture->setPixmap(pixmap);
    setShown(Shown::Thumbnail);
}

void AssetPreview::showLength(std::chrono::milliseconds length)
{
    m_length = length;
    setShown(Shown::Length);
}

void AssetPreview::showProblem()
{
    setShown(QFileInfo(m_path).isFile() ? Shown::Unreadable : Shown::Missing);
}

void AssetPreview::setShown(Shown shown)
{
    const bool changed = shown != m_shown;
    m_shown = shown;
    if (shown != Shown::Thumbnail)
        m_picture->clear();
    if (shown == Shown::Missing || shown == Shown::Unreadable) {
        const int side = kThumbnailSide / 2;
        m_picture->setPixmap(
            materialIcon(QStringLiteral("alert-circle"), Theme::error).pixmap(side, side));
    }
    m_picture->setVisible(shown == Shown::Thumbnail || shown == Shown::Missing
        || shown == Shown::Unreadable || (shown == Shown::Reading && m_type == AssetType::Image));
    m_text->setVisible(
        shown == Shown::Length || shown == Shown::Missing || shown == Shown::Unreadable);
    setVisible(shown != Shown::Nothing);
    retranslate();
    if (changed)
        emit shownChanged(shown);
}

QString AssetPreview::lengthText() const
{
    return m_shown == Shown::Length ? printDuration(m_length) : QString();
}

QPixmap AssetPreview::thumbnail() const
{
    return m_shown == Shown::Thumbnail ? m_picture->pixmap() : QPixmap();
}

void AssetPreview::retranslate()
{
    const S s;
    QString text;
    QString name;
    switch (m_shown) {
    case Shown::Nothing:
    case Shown::Reading:
        break;
    case Shown::Thumbnail:
        name = s.chosenPhotoThumbnail();
        break;
    case Shown::Length:
        text = lengthText();
        name = s.audioLength(text);
        break;
    case Shown::Missing:
        text = name = s.assetFileMissing();
        break;
    case Shown::Unreadable:
        text = name = s.assetFileUnreadable();
        break;
    }
    m_text->setText(text);
    const bool problem = m_shown == Shown::Missing || m_shown == Shown::Unreadable;
    m_text->setStyleSheet(
        problem ? QStringLiteral("color: %1;").arg(Theme::error.name()) : QString());
    setToolTip(name);
    setAccessibleName(name);
    m_picture->setAccessibleName(name);
    m_text->setAccessibleName(name);
}

void AssetPreview::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace velko
