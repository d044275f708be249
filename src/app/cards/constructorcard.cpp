#include "constructorcard.h"

#include "picturecache.h"
#include "app/theme/theme.h"
#include "app/scaling/velkoscreenutil.h"

#include "core/l10n/s.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QtConcurrent>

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
    m_title->installEventFilter(this);
    VelkoScreenUtil::bind(this, [this](const ScreenUtilData &data) {
        m_scale = data.radiusRatio();
        QFont font = m_title->font();
        font.setPixelSize(qMax(12, qRound(32 * m_scale)));
        m_title->setFont(font);
        placeTitle();
        updateGeometry();
    });

    // The picture is read when the card is first shown: a grid of thousands of cards reads
    // only the ones in view. A missing file leaves no room from the start.
    m_awaitingPicture
        = m_picturePath && !m_picturePath->isEmpty() && QFileInfo::exists(*m_picturePath);
}

void ConstructorCard::setMenuActions(
    std::function<void()> onDelete, std::function<void()> onDuplicate)
{
    m_onDelete = std::move(onDelete);
    m_onDuplicate = std::move(onDuplicate);
    if (isVisible())
        makeMenu();
}

// The menu and its button are made when the card is first shown: a list makes thousands of
// cards, of which a screenful is ever seen, and a styled button costs more than the card.
void ConstructorCard::makeMenu()
{
    if (m_menu || !m_onDelete)
        return;
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("cardMenu"));
    QAction *duplicate = m_menu->addAction(QString(), this, [this] { m_onDuplicate(); });
    duplicate->setObjectName(QStringLiteral("duplicateAction"));
    QAction *remove = m_menu->addAction(QString(), this, [this] { m_onDelete(); });
    remove->setObjectName(QStringLiteral("deleteAction"));
    // Shown in the menu; the card itself takes the key (keyPressEvent), so that the cards' menus
    // never compete for it.
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetShortcut);
    m_menuButton = new QToolButton(this);
    m_menuButton->setObjectName(QStringLiteral("cardMenuButton"));
    m_menuButton->setText(QStringLiteral("\u22EE"));
    m_menuButton->setMenu(m_menu);
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menuButton->setCursor(Qt::ArrowCursor);
    m_menuButton->setStyleSheet(QStringLiteral("QToolButton { background: rgba(0, 0, 0, 110);"
                                               " color: white; border-radius: 4px;"
                                               " padding: 2px 8px; font-size: 18px; }"
                                               "QToolButton::menu-indicator { image: none; }"));
    // Tab goes from the card to its button and on to the next card, as if made with the card.
    QWidget::setTabOrder(this, m_menuButton);
    retranslate();
    placeMenuButton();
    m_menuButton->show();
}

void ConstructorCard::retranslate()
{
    if (!m_menu)
        return;
    const S s;
    m_menu->actions().at(0)->setText(s.duplicate());
    m_menu->actions().at(1)->setText(s.delete_());
    m_menuButton->setToolTip(s.moreActions());
    m_menuButton->setAccessibleName(s.moreActions());
}

void ConstructorCard::placeMenuButton()
{
    if (!m_menuButton)
        return;
    m_menuButton->adjustSize();
    m_menuButton->move(width() - m_menuButton->width() - padding() / 2, padding() / 2);
    m_menuButton->raise();
}

void ConstructorCard::keyPressEvent(QKeyEvent *event)
{
    if (m_onDelete && event->matches(QKeySequence::Delete)) {
        m_onDelete();
        return;
    }
    TappableCard::keyPressEvent(event);
}

void ConstructorCard::contextMenuEvent(QContextMenuEvent *event)
{
    makeMenu();
    if (m_menu)
        m_menu->popup(event->globalPos());
}

// Every widget asks to be polished once made; under the application's style sheet that costs
// some kilobytes of style data per widget. A list makes thousands of cards and shows a few
// dozen: a card and its title are polished when the card is first shown (setVisible polishes).
bool ConstructorCard::event(QEvent *event)
{
    if (event->type() == QEvent::PolishRequest && isHidden())
        return true;
    return TappableCard::event(event);
}

bool ConstructorCard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_title && event->type() == QEvent::PolishRequest && isHidden())
        return true;
    return TappableCard::eventFilter(watched, event);
}

void ConstructorCard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TappableCard::changeEvent(event);
}

QString ConstructorCard::shownTitle() const
{
    return m_title->text();
}

int ConstructorCard::pictureHeight(int width) const
{
    return m_hasPicture || m_awaitingPicture ? qRound(width / kPictureAspectRatio) : 0;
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

void ConstructorCard::showEvent(QShowEvent *event)
{
    TappableCard::showEvent(event);
    makeMenu();
    requestPicture();
}

void ConstructorCard::hideEvent(QHideEvent *event)
{
    TappableCard::hideEvent(event);
    // A card the grid put away lets its picture go (the cache keeps the recent ones): thousands
    // of cards would otherwise hold a decoded picture each. Hidden with its page, it keeps it.
    if (isHidden()) {
        m_picture = QImage();
        dropScaled();
    }
}

void ConstructorCard::requestPicture()
{
    if (!m_picture.isNull() || (!m_hasPicture && !m_awaitingPicture))
        return;
    PictureCache &cache = PictureCache::instance();
    if (const std::optional<QImage> picture = cache.picture(*m_picturePath)) {
        pictureRead(*picture);
        return;
    }
    if (m_followsCache)
        return;
    m_followsCache = true;
    connect(&cache, &PictureCache::loaded, this, [this](const QString &path) {
        if (path != *m_picturePath || isHidden() || !m_picture.isNull())
            return;
        if (const std::optional<QImage> picture = PictureCache::instance().picture(path))
            pictureRead(*picture);
    });
}

void ConstructorCard::pictureRead(const QImage &picture)
{
    const bool hadRoom = m_hasPicture || m_awaitingPicture;
    m_awaitingPicture = false;
    m_hasPicture = !picture.isNull();
    m_picture = picture;
    dropScaled();
    if (hadRoom != m_hasPicture) {
        placeTitle();
        updateGeometry();
    }
    update();
}

// The part of the picture that fills a box of this size, centred, keeping its proportions.
QRect ConstructorCard::pictureCrop(QSize size) const
{
    const QSize whole = m_picture.size();
    const QSize part = size.scaled(whole, Qt::KeepAspectRatio);
    return QRect(
        QPoint((whole.width() - part.width()) / 2, (whole.height() - part.height()) / 2), part);
}

void ConstructorCard::dropScaled()
{
    m_scaled = QPixmap();
    if (m_scaling) {
        m_scaling->disconnect(this);
        m_scaling->deleteLater();
        m_scaling = nullptr;
    }
}

void ConstructorCard::scaleLater(QSize size)
{
    if (m_scaling && m_scalingTo == size)
        return;
    dropScaled();
    m_scalingTo = size;
    m_scaling = new QFutureWatcher<QImage>(this);
    QFutureWatcher<QImage> *watcher = m_scaling;
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_scaling = nullptr;
        const QImage scaled = watcher->result();
        // A picture changed or put away meanwhile makes the result stale.
        if (scaled.isNull() || m_picture.isNull() || scaled.size() != pictureRect().size())
            return;
        m_scaled = QPixmap::fromImage(scaled);
        update(pictureRect());
    });
    const QImage picture = m_picture;
    const QRect crop = pictureCrop(size);
    watcher->setFuture(
        QtConcurrent::run(&PictureCache::instance().readers(), [picture, crop, size] {
            return picture.copy(crop).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }));
}

void ConstructorCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    dropScaled();
    placeTitle();
    placeMenuButton();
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
        // Scaled smoothly once per size, off the UI thread: a screen of cards whose photos came
        // together would otherwise pause the window for their scaling. Until it comes, a quick
        // scaling of the same crop stands in.
        if (m_scaled.size() != target.size()) {
            scaleLater(target.size());
            painter.save();
            painter.setClipPath(clip);
            painter.drawImage(target, m_picture, pictureCrop(target.size()));
            painter.restore();
        } else {
            painter.save();
            painter.setClipPath(clip);
            painter.drawPixmap(target.topLeft(), m_scaled);
            painter.restore();
        }
    }
    QPen pen(isHovered() ? Theme::secondary : QColor(255, 255, 255, 60));
    pen.setWidthF(1);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(clip);
    if (hasFocus())
        Theme::paintFocusRing(painter, rect(), kCardRadius);
}

} // namespace velko
