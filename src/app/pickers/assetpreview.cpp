/*
 * Shows beside a picker what the chosen file yields, as a state kept in m_shown: Nothing for no
 * path, Reading while an answer is awaited, then Thumbnail or Length, or Missing or Unreadable
 * when reading fails. Pictures come from PictureCache, which answers either at once or later
 * through its loaded signal. Audio lengths come from one AudioLengthProbe made on first use. Every
 * state change goes through setShown, which sets the mark, the visibility and the texts, and emits
 * shownChanged only on a real change. Answers for any path other than the current one are dropped.
 */
#include "assetpreview.h"

#include "audiolengthprobe.h"
#include "app/cards/picturecache.h"
#include "app/theme/assets.h"
#include "app/theme/theme.h"
#include "core/l10n/s.h"
#include "core/utils/printduration.h"

#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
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
    // The room stays the same from the moment a file is set, whatever the answer, so the form
    // never moves under the author when a picture or a length arrives.
    const int side = type == AssetType::Image ? kThumbnailSide : kMarkSide;
    // Image previews reserve 56×56, audio ones 24×24.
    m_picture->setFixedSize(side, side);
    m_picture->setAlignment(Qt::AlignCenter);
    m_text->setObjectName(QStringLiteral("assetPreviewText"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_picture);
    row->addWidget(m_text);
    // m_shown already starts as Nothing, so this call hides the widget and fills the texts without
    // emitting shownChanged.
    setShown(Shown::Nothing);

    if (type == AssetType::Image) {
        connect(
            &PictureCache::instance(), &PictureCache::loaded, this, [this](const QString &path) {
                // The cache is asked again only while this path is still being read. A later load
                // of the same file after a thumbnail is shown is ignored.
                if (path == m_path && m_shown == Shown::Reading)
                    readPicture();
            });
    }
}

void AssetPreview::setFile(const QString &path)
{
    // Setting the current file again does not restart a read. An empty path with nothing shown
    // falls through and stays Nothing.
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
    // The probe and its two connections are made once, so repeated setFile calls do not stack
    // handlers.
    if (!m_probe) {
        m_probe = new AudioLengthProbe(this);
        connect(m_probe, &AudioLengthProbe::measured, this,
            [this](const QString &measuredPath, std::chrono::milliseconds length) {
                // A late answer for a file that is no longer chosen is dropped.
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
    // An empty optional means the picture is still being read. The state stays Reading, and the
    // loaded handler in the constructor retries.
    if (const std::optional<QImage> picture = PictureCache::instance().picture(m_path))
        takePicture(*picture);
}

void AssetPreview::takePicture(const QImage &picture)
{
    // The cache gives a null image for a file it could not read, which becomes a problem mark.
    if (picture.isNull()) {
        showProblem();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // Scaled in device pixels: at ratio 2 the pixmap is 112 pixels square but shows as 56 logical
    // pixels.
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
    // Missing or unreadable is decided by whether the path names an existing file at this moment.
    setShown(QFileInfo(m_path).isFile() ? Shown::Unreadable : Shown::Missing);
}

void AssetPreview::setShown(Shown shown)
{
    const bool changed = shown != m_shown;
    m_shown = shown;
    const bool problem = shown == Shown::Missing || shown == Shown::Unreadable;
    // A problem shows the alert mark in the error colour. Otherwise audio always shows the clock
    // mark, and an image's label is cleared except for Thumbnail, so the pixmap set in takePicture
    // stays.
    if (problem) {
        m_picture->setPixmap(materialIcon(QStringLiteral("alert-circle"), Theme::error)
                                 .pixmap(kMarkSide, kMarkSide));
    } else if (m_type == AssetType::Audio) {
        m_picture->setPixmap(materialIcon(QStringLiteral("clock-outline"), Theme::onPrimary)
                                 .pixmap(kMarkSide, kMarkSide));
    } else if (shown != Shown::Thumbnail) {
        m_picture->clear();
    }
    // A picture's problem is told by its mark, its tooltip and its name; an audio track's
    // length and problem in words beside the mark.
    m_text->setVisible(m_type == AssetType::Audio);
    // Only Nothing hides the widget. Reading already takes its full room.
    setVisible(shown != Shown::Nothing);
    retranslate();
    // Emitted after retranslate, so listeners read the new texts.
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
    // Nothing and Reading leave the text and name empty, which also clears the tooltip and the
    // accessible names.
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
        // For a problem, the visible text and the accessible name are the same string.
        text = name = s.assetFileMissing();
        break;
    case Shown::Unreadable:
        text = name = s.assetFileUnreadable();
        break;
    }
    m_text->setText(text);
    if (m_type == AssetType::Audio) {
        // As wide as the widest thing it may say, so nothing moves when the answer comes.
        const QFontMetrics metrics(m_text->font());
        // The width is the widest of "00:00" and both problem texts, plus 2. It is worked out
        // again on each retranslate, so a new language's texts fit.
        int width = metrics.horizontalAdvance(QStringLiteral("00:00"));
        for (const QString &possible : {s.assetFileMissing(), s.assetFileUnreadable()})
            width = qMax(width, metrics.horizontalAdvance(possible));
        m_text->setFixedWidth(width + 2);
    }
    const bool problem = m_shown == Shown::Missing || m_shown == Shown::Unreadable;
    // Only a problem colours the text in the error colour. Any other state clears the style sheet.
    m_text->setStyleSheet(
        problem ? QStringLiteral("color: %1;").arg(Theme::error.name()) : QString());
    setToolTip(name);
    setAccessibleName(name);
    m_picture->setAccessibleName(name);
    m_text->setAccessibleName(name);
}

void AssetPreview::changeEvent(QEvent *event)
{
    // A language change redoes every text and name for the current state before the base class
    // handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace velko
