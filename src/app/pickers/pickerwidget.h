#pragma once

#include <QIcon>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velko {

// The row through which a file or folder is chosen: a read-only line showing the current
// choice (and an error under it), and a button beside it.
class PickerWidget : public QWidget
{
    Q_OBJECT

public:
    PickerWidget(const QIcon &icon, const QString &label, const QString &error,
        const QString &buttonText, std::function<void()> onPressed, QWidget *parent = nullptr);

    void setLabel(const QString &label);
    void setError(const QString &error);
    void setButtonText(const QString &text);
    // What is chosen here ("Photo of the exhibit"): the name a screen reader gives the line, and
    // what it says of the button.
    void setFieldLabel(const QString &label);
    // Marks the line while a file the picker takes is dragged over it, so the author sees where
    // it lands.
    void setDropTarget(bool target);
    bool isDropTarget() const;

    QString label() const;
    QString error() const;
    QLineEdit *line() const { return m_line; }
    QPushButton *button() const { return m_button; }
    QLabel *errorLabel() const { return m_error; }

private:
    QLineEdit *m_line;
    QLabel *m_error;
    QPushButton *m_button;
};

} // namespace velko
