#pragma once

#include <QAccessibleWidget>
#include <QLineEdit>

class QAction;

namespace velko {

// An icon shown inside a text field only to say what the field holds. QLineEdit draws it as a
// button; a screen reader is told it is a picture, not an unnamed button it could press.
class DecorativeIcon : public QAccessibleWidget
{
public:
    // Adds the icon at the position of the field.
    static QAction *add(QLineEdit *field, const QIcon &icon, QLineEdit::ActionPosition position);

    static QAccessibleInterface *factory(const QString &className, QObject *object);

private:
    explicit DecorativeIcon(QWidget *button);
};

} // namespace velko
