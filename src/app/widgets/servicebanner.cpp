/*
 * Builds the banner as one row, an alert icon beside a wrapping, mouse-selectable label, and fills
 * the label with the localized sentence naming the service address. The text is set at
 * construction and again on every language change, and the accessible name is set to the same text
 * each time.
 */
#include "servicebanner.h"

#include "app/theme/assets.h"
#include "app/theme/theme.h"
#include "core/l10n/s.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace velko {

ServiceBanner::ServiceBanner(const QString &baseUrl, QWidget *parent)
    : QWidget(parent)
    , m_baseUrl(baseUrl)
    , m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("serviceBanner"));
    // The application's style sheet colours every label; the banner's own rules come after it.
    setAttribute(Qt::WA_StyledBackground);
    // Both selectors go through the object name, so they reach only this widget and the labels
    // inside it; the transparent label background lets the banner's colour show through.
    setStyleSheet(QStringLiteral("#serviceBanner { background: %1; } #serviceBanner QLabel { "
                                 "color: %2; background: transparent; }")
                      .arg(Theme::secondary.name(), Theme::onSecondary.name()));
    auto *icon = new QLabel(this);
    icon->setPixmap(materialIcon(QStringLiteral("alert"), Theme::onSecondary).pixmap(20, 20));
    m_label->setWordWrap(true);
    // The address can be copied into a message to whoever runs that service.
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Maximum vertical policy keeps the strip no taller than its size hint, so the content below
    // it takes the spare height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 12, 6);
    row->addWidget(icon);
    row->addWidget(m_label, 1);
    showText();
}

QString ServiceBanner::text() const
{
    return m_label->text();
}

void ServiceBanner::showText()
{
    m_label->setText(S().publishingToOtherServer(m_baseUrl));
    setAccessibleName(m_label->text());
}

void ServiceBanner::changeEvent(QEvent *event)
{
    // Refreshed before the event goes on to QWidget, so text and accessible name follow the new
    // language.
    if (event->type() == QEvent::LanguageChange)
        showText();
    QWidget::changeEvent(event);
}

} // namespace velko
