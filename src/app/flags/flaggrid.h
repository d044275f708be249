#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace velko {

class FlowLayout;

// Language cards (flag and name) wrapping into centred rows. The selected card carries a larger
// coloured ring and ignores clicks; without a callback every card ignores them.
//
// With a callback the grid is one stop of the Tab key: the focus enters on the card last focused
// (the selected one at first), the arrow keys, Home and End move it between the cards, and Space
// or Enter chooses the focused card. Enter then also activates it (a dialog presses its button).
class FlagGrid : public QWidget
{
    Q_OBJECT

public:
    using OnSelected = std::function<void(const QString &tag)>;

    FlagGrid(QStringList tags, std::optional<QString> selected = std::nullopt,
        OnSelected onSelected = nullptr, QWidget *parent = nullptr);

    // Called after the choice when a card is chosen with Enter.
    void setOnActivated(OnSelected onActivated) { m_onActivated = std::move(onActivated); }

    void setSelected(const std::optional<QString> &selected);
    void setTags(const QStringList &tags);
    const QStringList &tags() const { return m_tags; }
    const std::optional<QString> &selected() const { return m_selected; }
    // The card of a tag, for tests and screenshots.
    QWidget *card(const QString &tag) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    // The card the key moves the focus to from the card; nothing at the grid's edge.
    QWidget *neighbour(QWidget *from, int key) const;
    void focusCard(QWidget *card);
    // The one card that takes the focus from the Tab key.
    void setTabStop(const QString &tag);

    QStringList m_tags;
    std::optional<QString> m_selected;
    OnSelected m_onSelected;
    OnSelected m_onActivated;
    // The tag of the card that is the grid's Tab stop.
    QString m_current;
    FlowLayout *m_layout;
    double m_scale = 1;
};

} // namespace velko
