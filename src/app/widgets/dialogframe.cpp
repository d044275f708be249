/*
 * A frameless modal dialog that covers its top-level window with a translucent dark barrier and
 * places a content box on it. Three event filters drive the geometry. A move or resize of the
 * window re-covers it, while a stage resize or a layout request from the box calls placeBox.
 * placeBox bounds the box's width by m_maxWidth and the insets, and its height by the layout's
 * need for that width and the vertical insets. run() opens without blocking, awaits finished and
 * deletes the dialog. hideEvent returns focus to the widget that was focused when the dialog was
 * built.
 */
#include "dialogframe.h"

#include "app/theme/theme.h"
#include "app/scaling/velkoscreenutil.h"

#include <QApplication>
#include <QCoroSignal>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace velko {

namespace {

// The dimming of the window below a dialog: black at 54 %.
const QColor kBarrier(0, 0, 0, 138);
// The least room kept between the box and the window's edges.
constexpr int kInsetHorizontal = 40;
constexpr int kInsetVertical = 24;

} // namespace

// The return focus is captured here, before the dialog takes focus; hideEvent uses it.
DialogFrame::DialogFrame(QWidget *anyWidgetInWindow, std::optional<QSizeF> designSize)
    : QDialog(anyWidgetInWindow->window(), Qt::Dialog | Qt::FramelessWindowHint)
    , m_window(anyWidgetInWindow->window())
    , m_stage(new QWidget)
    , m_box(new QWidget(m_stage))
    , m_returnFocus(
          QApplication::focusWidget() ? QApplication::focusWidget() : m_window->focusWidget())
{
    setObjectName(QStringLiteral("dialogFrame"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Callers that show the dialog without run() get deletion on close; run() turns this off.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    // The theme paints dialogs black; this one draws its own translucent barrier.
    setStyleSheet(QStringLiteral("QDialog#dialogFrame { background: transparent; }"));

    m_stage->setObjectName(QStringLiteral("dialogStage"));
    m_box->setObjectName(QStringLiteral("dialogFrameBox"));
    m_box->setAttribute(Qt::WA_StyledBackground);
    m_box->setStyleSheet(QStringLiteral("QWidget#dialogFrameBox { background: %1;"
                                        " border: 1px solid rgba(255, 255, 255, 40);"
                                        " border-radius: 4px; }")
                             .arg(Theme::primary.name()));
    auto *boxLayout = new QVBoxLayout(m_box);
    boxLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    boxLayout->setSpacing(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (designSize) {
        // With a design size, the layout holds a VelkoScreenUtil built with the stage instead of
        // holding the stage itself.
        m_scope = new VelkoScreenUtil(*designSize, m_stage);
        layout->addWidget(m_scope);
    } else {
        layout->addWidget(m_stage);
    }
    m_stage->installEventFilter(this);
    m_box->installEventFilter(this);
    m_window->installEventFilter(this);
    // Sets the geometry before the first show, so the barrier already matches the window.
    coverWindow();
}

void DialogFrame::setQuestionContent(
    QLabel *question, int pixelSize, const QList<QPushButton *> &answers)
{
    question->setAlignment(Qt::AlignCenter);
    question->setWordWrap(true);
    QFont font = question->font();
    font.setPixelSize(pixelSize);
    question->setFont(font);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 20, 16, 16);
    column->setSpacing(24);
    column->addWidget(question);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    for (QPushButton *answer : answers)
        row->addWidget(answer);
    column->addLayout(row);
    setContent(content);
}

void DialogFrame::setSafeAnswer(QPushButton *answer)
{
    m_safeAnswer = answer;
    // As the default button it answers Enter. Until the dialog is visible, showEvent gives it
    // focus instead.
    answer->setDefault(true);
    if (isVisible())
        answer->setFocus(Qt::OtherFocusReason);
}

void DialogFrame::setContent(QWidget *content)
{
    // The old content is removed with deleteLater, and setContent(nullptr) leaves the box empty.
    if (m_content)
        m_content->deleteLater();
    m_content = content;
    if (content)
        m_box->layout()->addWidget(content);
    placeBox();
}

QCoro::Task<int> DialogFrame::run()
{
    // Deleted only once the answer is taken: the answer arrives queued, and a dialog deleted on
    // close would take it along.
    setAttribute(Qt::WA_DeleteOnClose, false);
    const QPointer<DialogFrame> self(this);
    open();
    // open() returns at once; the finished signal carries the result code.
    QCoro::Task<int> finished = qCoro(this, &QDialog::finished);
    const int result = co_await finished;
    // If the dialog was destroyed while waiting, self is null and nothing is deleted again.
    if (self)
        self->deleteLater();
    co_return result;
}

QRect DialogFrame::boxGeometry(const QSize &area, const QSize &box)
{
    // x is the free width times (1 + kHorizontalAlignment) / 2, so 0 centres the box: an area of
    // 1000 and a box of 600 give 200.
    const double x = (area.width() - box.width()) * (1 + kHorizontalAlignment) / 2;
    // The box is always centred vertically.
    const double y = (area.height() - box.height()) / 2.0;
    return QRect(QPoint(qRound(x), qRound(y)), box);
}

QImage DialogFrame::renderOverWindow() const
{
    // The image is filled with the theme background first so that pixels the window leaves
    // unpainted are not transparent. The window is then rendered, with the dialog's children over
    // it; render is non-const, hence the const_cast.
    QImage image(m_window->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Theme::background);
    QPainter painter(&image);
    m_window->render(&painter);
    const_cast<DialogFrame *>(this)->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool DialogFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        coverWindow();
    else if (watched == m_stage && event->type() == QEvent::Resize)
        placeBox();
    else if (watched == m_box && event->type() == QEvent::LayoutRequest)
        placeBox();
    return QDialog::eventFilter(watched, event);
}

void DialogFrame::paintEvent(QPaintEvent *)
{
    // The translucent window starts clear, so the barrier is simply laid on top.
    QPainter painter(this);
    painter.fillRect(rect(), kBarrier);
}

void DialogFrame::mousePressEvent(QMouseEvent *event)
{
    // The box's geometry is relative to the stage, so the click is mapped there. A press outside
    // the box rejects the dialog.
    const QPoint inStage = m_stage->mapFrom(this, event->position().toPoint());
    if (!m_box->geometry().contains(inStage)) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

void DialogFrame::showEvent(QShowEvent *event)
{
    coverWindow();
    // The safe answer gets focus each time the dialog shows.
    if (m_safeAnswer)
        m_safeAnswer->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void DialogFrame::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Without a window manager nothing else hands the focus back to the window below, and its
    // shortcuts would wait for a click.
    if (!m_window->isVisible())
        return;
    m_window->activateWindow();
    // Focus returns only to a widget that still exists, is visible and enabled, and is in the same
    // window; otherwise the window is only activated.
    if (m_returnFocus && m_returnFocus->isVisible() && m_returnFocus->isEnabled()
        && m_returnFocus->window() == m_window)
        m_returnFocus->setFocus(Qt::OtherFocusReason);
}

void DialogFrame::coverWindow()
{
    // A top-level dialog is placed in global coordinates, so the window's origin is mapped to the
    // screen.
    setGeometry(QRect(m_window->mapToGlobal(QPoint(0, 0)), m_window->size()));
}

void DialogFrame::placeBox()
{
    const QSize area = m_stage->size();
    // Width is m_maxWidth or the stage width less 80, whichever is smaller, and never below 0. A
    // 500 px stage with a larger maximum gives 420.
    const int width = qMax(0, qMin(m_maxWidth, area.width() - 2 * kInsetHorizontal));
    QLayout *layout = m_box->layout();
    // heightForWidth lets wrapped text grow taller in a narrow box; other layouts use their
    // preferred height.
    int height
        = layout->hasHeightForWidth() ? layout->heightForWidth(width) : layout->sizeHint().height();
    // The height is capped at the stage height less 48 and never goes below 0.
    height = qMax(0, qMin(height, area.height() - 2 * kInsetVertical));
    m_box->setGeometry(boxGeometry(area, QSize(width, height)));
}

} // namespace velko
