#include "guidescrollpage.h"

#include "exhibitappbar.h"
#include "app/theme/theme.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace velko {

GuideScrollPage::GuideScrollPage(ExhibitAppBar *header, QWidget *body, QWidget *parent)
    : QWidget(parent)
    , m_header(header)
    , m_body(body)
    , m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("guideScrollPage"));
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("guidePageContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The list starts below the fully open header.
    if (header)
        column->addSpacing(header->maxExtent());
    column->addWidget(body);
    column->addStretch(1);
    m_scroll->setObjectName(QStringLiteral("guideScroll"));
    // Styled before it gets the page: a style sheet set afterwards polishes the whole page again
    // and sizes it once more.
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea, #guidePageContent { background: %1; }")
                                .arg(Theme::primary.name()));
    // A phone shows no scroll bar; the wheel and the touchpad still scroll. Set before
    // the page comes, which is otherwise laid out with and without a bar.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Resizable first: otherwise setWidget() sizes the whole page to its preferred size, laying
    // out every text at its natural width once for nothing.
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(content);
    m_scroll->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    if (header) {
        header->setParent(this);
        header->setScrollAmount(0);
        header->show();
        header->raise();
        connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &GuideScrollPage::scrolled);
    }
}

ExhibitAppBar *GuideScrollPage::takeHeader()
{
    ExhibitAppBar *header = m_header;
    m_header = nullptr;
    if (header) {
        disconnect(m_scroll->verticalScrollBar(), nullptr, this, nullptr);
        header->hide();
        header->setParent(nullptr);
    }
    return header;
}

void GuideScrollPage::scrolled(int value)
{
    // Scrolling down takes the title bar away, scrolling up brings it back at once, wherever
    // the page is; it can never be more hidden than the page is scrolled.
    const int delta = value - m_lastValue;
    m_lastValue = value;
    const int amount = qMin(value, m_header->scrollAmount() + delta);
    m_header->setScrollAmount(amount);
    m_header->setGeometry(0, 0, width(), m_header->height());
}

void GuideScrollPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_header) {
        m_header->setGeometry(0, 0, width(), m_header->height());
        m_header->raise();
    }
}

} // namespace velko
