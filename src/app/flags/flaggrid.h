#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace velko {

class FlowLayout;

// Language cards (flag and name) wrapping into centred rows. The selected card carries a larger
// coloured ring and ignores clicks; without a callback every card ignores them.
class FlagGrid : public QWidget
{
    Q_OBJECT

public:
    using OnSelected = std::function<void(const QString &tag)>;

    FlagGrid(QStringList tags, std::optional<QString> selected = std::nullopt,
        OnSelected onSelected = nullptr, QWidget *parent = nullptr);

    void setSelected(const std::optional<QString> &selected);
    void setTags(const QStringList &tags);
    const QStringList &tags() const { return m_tags; }
    const std::optional<QString> &selected() const { return m_selected; }
    // The card of a tag, for tests and screenshots.
    QWidget *card(const QString &tag) const;

private:
    void rebuild();

    QStringList m_tags;
    std::optional<QString> m_selected;
    OnSelected m_onSelected;
    FlowLayout *m_layout;
    double m_scale = 1;
};

} // namespace velko
