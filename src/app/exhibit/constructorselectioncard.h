#pragma once

#include "common/localizedtext.h"

#include <QIcon>
#include <QWidget>

#include <functional>

class QLabel;

namespace velko {

// A raised card showing an icon and a text in one row, highlighted while selected; tapping it
// (or Space / Enter with the focus on it) runs the callback.
class ConstructorSelectionCard : public QWidget
{
    Q_OBJECT

public:
    ConstructorSelectionCard(bool selected, LocalizedText text, const QIcon &icon,
        std::function<void()> onTap, QWidget *parent = nullptr);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyColours();

    bool m_selected;
    LocalizedText m_text;
    QIcon m_icon;
    std::function<void()> m_onTap;
    QLabel *m_iconLabel;
    QLabel *m_label;
};

} // namespace velko
