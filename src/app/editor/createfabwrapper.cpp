#include "createfabwrapper.h"

#include "app/theme/assets.h"
#include "app/theme/theme.h"
#include "app/scaling/velkoscreenutil.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace velko {

CreateFABWrapper::CreateFABWrapper(
    QWidget *body, LocalizedText label, std::function<void()> onPressed, QWidget *parent)
    : QWidget(parent)
    , m_body(body)
    , m_label(std::move(label))
    , m_button(new QPushButton(this))
{
    setObjectName(QStringLiteral("createFabWrapper"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (body)
        layout->addWidget(body);
    m_button->setObjectName(QStringLiteral("createFab"));
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setIcon(materialIcon(QStringLiteral("plus"), Theme::onSecondary));
    m_button->setText(localized(m_label));
    connect(m_button, &QPushButton::clicked, this, [onPressed = std::move(onPressed)] {
        if (onPressed)
            onPressed();
    });
    m_button->installEventFilter(this);
    // Controls added to the body later come after the button in the focus chain; each move of
    // the focus in the window puts the button back at the end.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now != m_button && now->window() == window())
            keepButtonLast();
    });
    applyScale(1);
    VelkoScreenUtil::bind(
        this, [this](const ScreenUtilData &data) { applyScale(data.radiusRatio()); });
}

QList<QWidget *> CreateFABWrapper::bodyStops(bool afterButton) const
{
    QList<QWidget *> stops;
    if (!m_body)
        return stops;
    QWidget *end = window();
    QWidget *start = afterButton ? m_button : end;
    for (QWidget *widget = start->nextInFocusChain(); widget && widget != end;
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(m_body)
            && widget->isEnabled() && m_body->isAncestorOf(widget))
            stops << widget;
    }
    return stops;
}

void CreateFABWrapper::keepButtonLast()
{
    if (bodyStops(true).isEmpty())
        return;
    const QList<QWidget *> stops = bodyStops(false);
    QWidget::setTabOrder(stops.last(), m_button);
}

bool CreateFABWrapper::eventFilter(QObject *watched, QEvent *event)
{
    // The Tab key reached the button before the body, whose controls came after it: the
    // order is mended and the focus goes on to the first of them.
    if (watched == m_button && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent *>(event)->reason() == Qt::TabFocusReason) {
        const QList<QWidget *> skipped = bodyStops(true);
        if (!skipped.isEmpty()) {
            keepButtonLast();
            QWidget *first = skipped.first();
            QMetaObject::invokeMethod(
                first, [first] { first->setFocus(Qt::TabFocusReason); }, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CreateFABWrapper::applyScale(double scale)
{
    m_scale = scale;
    const int height = qMax(28, qRound(48 * scale));
    const int iconSide = qMax(14, qRound(24 * scale));
    m_button->setIconSize(QSize(iconSide, iconSide));
    m_button->setFixedHeight(height);
    // The theme's colours for a floating button: secondary with onSecondary on it. The sheet is
    // the button's own, so it needs no name: a page may rename the button.
    m_button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border-radius: %3px;"
                       " padding: 0 %4px 0 %5px; font-size: %6px; font-weight: 600; }"
                       "QPushButton:hover { background: %7; }"
                       "QPushButton:focus { border-color: %8; }")
            .arg(Theme::secondary.name(), Theme::onSecondary.name())
            .arg(height / 2)
            .arg(qRound(20 * scale))
            .arg(qRound(16 * scale))
            .arg(qMax(11, qRound(15 * scale)))
            .arg(Theme::secondary.lighter(115).name(), Theme::focusColor(Theme::secondary).name()));
    m_button->adjustSize();
    placeButton();
}

void CreateFABWrapper::placeButton()
{
    m_button->adjustSize();
    const int margin = qRound(16 * m_scale);
    m_button->move(width() - m_button->width() - margin, height() - m_button->height() - margin);
    m_button->raise();
}

void CreateFABWrapper::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeButton();
}

void CreateFABWrapper::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_button->setText(localized(m_label));
        placeButton();
    }
    QWidget::changeEvent(event);
}

} // namespace velko
