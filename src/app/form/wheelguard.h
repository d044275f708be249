#pragma once

#include <QObject>

class QWidget;

namespace velko {

// Keeps the mouse wheel from changing a field whose value the wheel would step (a drop-down, a
// spin box, a slider) while the author has not focused it: the wheel then scrolls the page
// around the field, and the field stays as it was. Once focused, the field takes the wheel.
class WheelGuard : public QObject
{
    Q_OBJECT

public:
    // Guards the field for as long as it lives; the wheel no longer gives it the focus.
    static void install(QWidget *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace velko
