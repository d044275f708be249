/*
 * Makes the page's widget from its factory the first time the page is shown or ensureContent is
 * called, and keeps that widget for later calls.
 */
#include "lazypage.h"

#include <QVBoxLayout>

namespace velko {

LazyPage::LazyPage(Factory factory, QWidget *parent)
    : QWidget(parent)
    , m_factory(std::move(factory))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QWidget *LazyPage::ensureContent()
{
    if (!m_content) {
        m_content = m_factory(this);
        layout()->addWidget(m_content);
        // Listeners can wire the content only here, once it exists.
        emit contentMade(m_content);
    }
    return m_content;
}

void LazyPage::showEvent(QShowEvent *event)
{
    ensureContent();
    QWidget::showEvent(event);
}

} // namespace velko
