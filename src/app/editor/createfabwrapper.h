#pragma once

#include "app/widgets/localizedtext.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace velko {

// A list page's body with an extended floating button at the bottom right: a plus icon and a
// label ("Add route"), running the callback when pressed. The button floats over the body but
// comes after everything in it in the order of the Tab key, however the body grows.
class CreateFABWrapper : public QWidget
{
    Q_OBJECT

public:
    CreateFABWrapper(QWidget *body, LocalizedText label, std::function<void()> onPressed,
        QWidget *parent = nullptr);

    QWidget *body() const { return m_body; }
    QPushButton *button() const { return m_button; }
    // Puts the button after the body's last control in the order of the Tab key.
    void keepButtonLast();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeButton();
    void applyScale(double scale);
    // The body's controls the Tab key stops at, in the window's order: all, or those after the
    // button.
    QList<QWidget *> bodyStops(bool afterButton) const;

    QWidget *m_body;
    LocalizedText m_label;
    QPushButton *m_button;
    double m_scale = 1;
};

} // namespace velko
