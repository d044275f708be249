#include "constructorcard.h"

#include "picturecache.h"
#include "app/theme/theme.h"
#include "app/scaling/velkoscreenutil.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace velko {

namespace {
constexpr int kCardRadius = 4;
} // namespace

ConstructorCard::ConstructorCard(int number, std::optional<QString> title,
    std::optional<QString> picturePath, std::function<void()> onTap, QWidget *parent)
    : TappableCard(std::move(onTap), parent)
    , m_number(number)
    , m_picturePath(std::move(picturePath))
    , m_title(new QLabel(title && !title->isEmpty() ? *title : QString::number(number)))
{
    setObjectName(QStringLiteral("constructorCard_") + QString::number(number));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // A screen reader says what the card says.
    setAccessibleName(m_title->text());
    setAttribute(Qt::WA_Hover);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_title->setObjectName(QStringLiteral("cardTitle"));
    m_title->setWordWrap(true);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_title->setParent(this);
    VelkoScreenUtil::bind(this, [this](const ScreenUtilData &data) {
        m_scale = data.radiusRatio();
        QFont font = m_title->font();
        font.setPixelSize(qMax(12, qRound(32 * m_scale)));
        m_title->setFont(font);
        placeTitle();
        updateGeometry();
    });

    if (m_picturePath && !m_picturePath->isEmpty()) {
        PictureCache &cache = PictureCache::instance();
        if (const std::optional<QImage> picture = cache.picture(*m_picturePath)) {
            takePicture(*picture);
        } else {
            m_awaitingPicture = true;
            connect(&cache, &PictureCache::loaded, this, [this](const QString &path) {
                if (path != *m_picturePath)
                    return;
                if (const std::optional<QImage> picture = PictureCache::instance().picture(path))
                    pictureRead(*picture);
            });
        }
    }
}

QString ConstructorCard::shownTitle() const
{
    return m_title->text();
}

int ConstructorCard::pictureHeight(int width) const
{
    return m_picture.isNull() && !m_awaitingPicture ? 0 : qRound(width / kPictureAspectRatio);
}

int ConstructorCard::padding() const
{
    return qRound(16 * m_scale);
}

int ConstructorCard::heightForWidth(int width) const
{
    const int titleWidth = qMax(1, width - 2 * padding());
    return pictureHeight(width) + 2 * padding() + m_title->heightForWidth(titleWidth);
}

void ConstructorCard::placeTitle()
{
    const int titleWidth = qMax(1, width() - 2 * padding());
    m_title->setGeometry(padding(), pictureHeight(width()) + padding(), titleWidth,
        m_title->heightForWidth(titleWidth));
}

QSize ConstructorCard::sizeHint() const
{
    const int width = qRound(560 * m_scale);
    return QSize(width, heightForWidth(width));
}

QRect ConstructorCard::pictureRect() const
{
    return QRect(0, 0, width(), pictureHeight(width()));
}

void ConstructorCard::takePicture(const QImage &picture)
{
    if (picture.isNull())
        return;
    m_picture = picture;
    m_scaled = QPixmap();
    placeTitle();
    updateGeometry();
    update();
}

void ConstructorCard::pictureRead(const QImage &picture)
{
    m_awaitingPicture = false;
    if (!picture.isNull()) {
        // Its room was kept: only the picture changes.
        m_picture = picture;
        m_scaled = QPixmap();
        update();
        return;
    }
    placeTitle();
    updateGeometry();
    update();
}

void ConstructorCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_scaled = QPixmap();
    placeTitle();
}

void ConstructorCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath clip;
    clip.addRoundedRect(frame, kCardRadius, kCardRadius);
    painter.fillPath(clip, isHovered() ? QColor(0x1A, 0x1A, 0x1A) : Theme::primary);

    const QRect target = pictureRect();
    if (!m_picture.isNull() && !target.isEmpty()) {
        // Scaled once per size; painting only copies.
        if (m_scaled.size() != target.size()) {
            const QImage filled = m_picture.scaled(
                target.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            const QRect crop((filled.width() - target.width()) / 2,
                (filled.height() - target.height()) / 2, target.width(), target.height());
            m_scaled = QPixmap::fromImage(filled.copy(crop));
        }
        painter.save();
        painter.setClipPath(clip);
        painter.drawPixmap(target.topLeft(), m_scaled);
        painter.restore();
    }
    QPen pen(hasFocus() || isHovered() ? Theme::secondary : QColor(255, 255, 255, 60));
    pen.setWidthF(1);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(clip);
}

} // namespace velko
