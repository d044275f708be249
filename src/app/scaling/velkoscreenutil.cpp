/*
 * Provides scaling scopes. A VelkoScreenUtil holds one child in a margin-free column, and on each
 * resize that changes its size it rebuilds its ScreenUtilData and emits it. Descendants reach the
 * nearest enclosing scope in two ways. scope, of, r and ri look it up once and throw when there is
 * none. bind instead leaves a ScaleBinding that finds the scope again when the widget is
 * reparented or shown, and reapplies the data on every change.
 */
#include "velkoscreenutil.h"

#include <QEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace velko {

// The screen size starts equal to the design size, so every ratio is 1 until the first resize.
VelkoScreenUtil::VelkoScreenUtil(QSizeF designSize, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_designSize(designSize)
    , m_data(designSize, designSize)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (child)
        setChild(child);
}

void VelkoScreenUtil::setChild(QWidget *child)
{
    // deleteLater defers the old child's deletion to the event loop, so a child replaced from
    // inside its own event handling is not destroyed under it.
    if (m_child)
        m_child->deleteLater();
    m_child = child;
    layout()->addWidget(child);
}

VelkoScreenUtil &VelkoScreenUtil::scope(const QWidget *widget)
{
    // The search starts at the parent, so a scope asked about itself finds the scope enclosing it,
    // not itself.
    for (const QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *util = qobject_cast<VelkoScreenUtil *>(const_cast<QWidget *>(w)))
            return *util;
    }
    throw std::logic_error("a scaled view is used outside any VelkoScreenUtil");
}

void VelkoScreenUtil::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const ScreenUtilData next(QSizeF(event->size()), m_designSize);
    // Only a change of the available size notifies the dependants.
    if (next.screenSize() == m_data.screenSize())
        return;
    m_data = next;
    emit dataChanged(m_data);
}

namespace {

// Finds the scope once the widget has been placed in the tree and follows its changes.
class ScaleBinding : public QObject
{
public:
    ScaleBinding(QWidget *widget, std::function<void(const ScreenUtilData &)> apply)
        : QObject(widget)
        , m_widget(widget)
        , m_apply(std::move(apply))
    {
        widget->installEventFilter(this);
        tryConnect();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A parent change may move the widget under another scope, and a show catches a tree that
        // was put inside a scope after the widget's own parent was set.
        if (watched == m_widget
            && (event->type() == QEvent::ParentChange || event->type() == QEvent::Show))
            tryConnect();
        // Returning false lets every event go on to the widget.
        return false;
    }

private:
    void tryConnect()
    {
        VelkoScreenUtil *found = nullptr;
        for (QWidget *w = m_widget->parentWidget(); w; w = w->parentWidget()) {
            if ((found = qobject_cast<VelkoScreenUtil *>(w)))
                break;
        }
        // With no scope, or the same scope, nothing is reconnected or reapplied; a widget moved
        // out of every scope keeps its old connection.
        if (!found || found == m_scope)
            return;
        if (m_scope)
            disconnect(m_connection);
        m_scope = found;
        m_connection = connect(found, &VelkoScreenUtil::dataChanged, this,
            [this](const ScreenUtilData &data) { m_apply(data); });
        // Applying at once gives the widget the scope's current data without waiting for the next
        // resize.
        m_apply(found->data());
    }

    QWidget *m_widget;
    std::function<void(const ScreenUtilData &)> m_apply;
    QPointer<VelkoScreenUtil> m_scope;
    QMetaObject::Connection m_connection;
};

} // namespace

void VelkoScreenUtil::bind(QWidget *widget, std::function<void(const ScreenUtilData &)> apply)
{
    // The binding is a QObject child of the widget, so Qt deletes it with the widget.
    new ScaleBinding(widget, std::move(apply));
}

double r(double value, const QWidget *widget)
{
    return VelkoScreenUtil::of(widget).setRadius(value);
}

int ri(double value, const QWidget *widget)
{
    // The scaled value is rounded to the nearest integer: 20 at a radius ratio of 0.75 gives 15.
    return static_cast<int>(std::lround(r(value, widget)));
}

} // namespace velko
