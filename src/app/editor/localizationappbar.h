#pragma once

#include "languagedialog.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QHBoxLayout;
class QScrollArea;

namespace velko {

class CircleIconButton;

// The bar above an editor's form: the leading actions, a round minus button, one flag tab per
// content language of the document (scrolling sideways when they do not fit), a round plus
// button, and the trailing actions at the end. The minus and plus buttons open the removal and
// addition dialogs.
class LocalizationAppBar : public QWidget
{
    Q_OBJECT

public:
    using OnTabTapped = std::function<void(int index)>;
    using OnLanguage = std::function<void(const QString &tag)>;

    LocalizationAppBar(QStringList languages, OnTabTapped onTabTapped,
        OnLanguage onLanguageRemovalDialogPress, OnLanguage onLanguageAdditionDialogPress,
        QList<QWidget *> leadingActions = {}, QList<QWidget *> trailingActions = {},
        QWidget *parent = nullptr);

    // The tabs follow the languages; the selected one (-1 for none) is marked.
    void setLanguages(const QStringList &languages, int selectedIndex = -1);
    void setSelectedIndex(int index);
    const QStringList &languages() const { return m_languages; }
    int selectedIndex() const { return m_selectedIndex; }

    // Replace the actions; the bar takes ownership and deletes the previous ones.
    void setLeadingActions(const QList<QWidget *> &actions);
    void setTrailingActions(const QList<QWidget *> &actions);

    // Opens the addition or removal dialog, as the plus and minus buttons do.
    LanguageDialog *openLanguageDialog(LanguageDialogType type);

    QAbstractButton *tab(int index) const;
    int tabCount() const { return static_cast<int>(m_tabs.size()); }
    CircleIconButton *minusButton() const { return m_minus; }
    CircleIconButton *plusButton() const { return m_plus; }
    QScrollArea *tabStrip() const { return m_strip; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuildTabs();
    // Tab goes through the bar as it is shown: leading actions, remove, the language tabs, add,
    // trailing actions.
    void orderTabStops();
    void applyScale(double scale);
    static void replaceActions(QHBoxLayout *layout, const QList<QWidget *> &actions);

    QStringList m_languages;
    int m_selectedIndex = -1;
    OnTabTapped m_onTabTapped;
    OnLanguage m_onRemove;
    OnLanguage m_onAdd;
    QHBoxLayout *m_row;
    QHBoxLayout *m_leading;
    QHBoxLayout *m_trailing;
    CircleIconButton *m_minus;
    CircleIconButton *m_plus;
    QScrollArea *m_strip;
    QWidget *m_tabsBox;
    QHBoxLayout *m_tabsRow;
    QList<QAbstractButton *> m_tabs;
    double m_scale = 1;
};

} // namespace velko
