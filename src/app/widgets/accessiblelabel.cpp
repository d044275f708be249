/*
 * Attaches a child object to a widget that writes the widget's accessible name, its optional
 * description and its tooltip from localized texts. It writes them again on each LanguageChange
 * the widget receives. set() finds an earlier label among the widget's direct children by object
 * name, so repeated calls replace the texts instead of adding filters.
 */
#include "accessiblelabel.h"

#include <QEvent>
#include <QWidget>

namespace velko {

AccessibleLabel::AccessibleLabel(QWidget *widget, Texts texts)
    : QObject(widget)
    , m_widget(widget)
    , m_texts(std::move(texts))
{
    // set() looks for this object name to reuse the label.
    setObjectName(QStringLiteral("accessibleLabel"));
    widget->installEventFilter(this);
    apply();
}

AccessibleLabel *AccessibleLabel::set(QWidget *widget, Texts texts)
{
    if (auto *existing = widget->findChild<AccessibleLabel *>(
            QStringLiteral("accessibleLabel"), Qt::FindDirectChildrenOnly)) {
        existing->m_texts = std::move(texts);
        existing->apply();
        return existing;
    }
    return new AccessibleLabel(widget, std::move(texts));
}

bool AccessibleLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && event->type() == QEvent::LanguageChange)
        apply();
    // The event always continues on to the widget.
    return QObject::eventFilter(watched, event);
}

void AccessibleLabel::apply()
{
    const QString name = localized(m_texts.name);
    m_widget->setAccessibleName(name);
    if (m_texts.description)
        m_widget->setAccessibleDescription(localized(m_texts.description));
    // The tooltip repeats the localized name, not the description.
    if (m_texts.tooltip)
        m_widget->setToolTip(name);
}

} // namespace velko
