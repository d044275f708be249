#pragma once

#include "app/widgets/localizedtext.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace velko {

// A list page's body with an extended floating button at the bottom right: a plus icon and a
// label ("Add route"), running the callback when pressed.
class CreateFABWrapper : public QWidget
{
    Q_OBJECT

public:
    CreateFABWrapper(QWidget *body, LocalizedText label, std::function<void()> onPressed,
        QWidget *parent = nullptr);

    QWidget *body() const { return m_body; }
    QPushButton *button() const { return m_button; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeButton();
    void applyScale(double scale);

    QWidget *m_body;
    LocalizedText m_label;
    QPushButton *m_button;
    double m_scale = 1;
};

} // namespace velko
