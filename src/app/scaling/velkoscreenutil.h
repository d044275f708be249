#pragma once

#include "screenutildata.h"

#include <QWidget>

#include <functional>

namespace velko {

// A container that lets its descendants give sizes in the pixels of a design layout and have
// them scaled to the space it actually gets. The nearest enclosing one wins.
class VelkoScreenUtil : public QWidget
{
    Q_OBJECT

public:
    VelkoScreenUtil(QSizeF designSize, QWidget *child = nullptr, QWidget *parent = nullptr);

    void setChild(QWidget *child);
    QWidget *child() const { return m_child; }
    const ScreenUtilData &data() const { return m_data; }

    // The scope enclosing the widget; a widget outside any scope is a programming error.
    static VelkoScreenUtil &scope(const QWidget *widget);
    static const ScreenUtilData &of(const QWidget *widget) { return scope(widget).data(); }

    // Calls apply now (once the widget is inside a scope) and again whenever the scope's screen
    // size changes. The binding lives as long as the widget.
    static void bind(QWidget *widget, std::function<void(const ScreenUtilData &)> apply);

signals:
    void dataChanged(const velko::ScreenUtilData &data);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QSizeF m_designSize;
    QWidget *m_child = nullptr;
    ScreenUtilData m_data;
};

// The size extension: a design-pixel value scaled against the nearest scope.
double r(double value, const QWidget *widget);
int ri(double value, const QWidget *widget);

} // namespace velko
