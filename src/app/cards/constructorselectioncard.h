#pragma once

#include "tappablecard.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace velko {

// A raised card to choose one of several things (a module kind, an exhibit as a step, an
// excursion to publish): the icon and the text in one row, highlighted while selected. Tapping
// it (or Enter / Space with the focus on it) runs the callback; the owner decides the selection.
class ConstructorSelectionCard : public TappableCard
{
    Q_OBJECT

public:
    // icon is a Material icon name ("image", "run").
    ConstructorSelectionCard(bool selected, const QString &text, std::optional<QString> icon,
        std::function<void()> onTap, QWidget *parent = nullptr);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    QString text() const;
    // For owners that re-label their cards when the interface language changes.
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showIcon();

    bool m_selected;
    std::optional<QString> m_iconName;
    QLabel *m_icon;
    QLabel *m_text;
    int m_iconSize = 24;
};

} // namespace velko
