#pragma once

#include "app/scaling/velkoscreenutil.h"
#include "core/settings/settingsstate.h"
#include "core/translation/translatableitem.h"

#include <QCoroTask>
#include <QPointer>
#include <QSet>
#include <QWidget>

class QTabWidget;

namespace velko {

class Renderer;
class VelkoScreenUtil;

// The main frame: the tabs of the settings page and the editors on the left two thirds, the
// phone-shaped preview on the right third.
class VelkoConstructorFrame : public QWidget
{
    Q_OBJECT

public:
    explicit VelkoConstructorFrame(QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    Renderer *renderer() const { return m_renderer; }
    QWidget *previewPane() const { return m_previewPane; }
    QWidget *leftPane() const { return m_leftPane; }

    // Shows the item at listPosition of its editor's list (the museum has none) in its editor's
    // tab, in the language. Another item replaces the one open there, so that one's unsaved
    // changes are asked about first; the museum is only shown in another language and keeps
    // them. Does nothing without the project's tabs.
    QCoro::Task<> openItem(TranslatableItemKind kind, int listPosition, QString language);

    // Tells every view of the application to read its texts again.
    static void rebuildAllChildren();

protected:
    void changeEvent(QEvent *event) override;

private:
    void onSettings(const SettingsState &state);
    void buildTabs(bool withProject);
    void retranslate();
    QWidget *addEditorTab(QWidget *(*make)(QWidget *), const QString &title);
    // The tab of the editor where an item of the kind opens.
    QWidget *editorTabOf(TranslatableItemKind kind) const;
    void onTabChanged(int index);
    // The route painter's tab is left with a pin not saved: back to it, and ask.
    QCoro::Task<> leavePainter(QWidget *painterTab, int target);

    QTabWidget *m_tabs = nullptr;
    VelkoScreenUtil *m_leftPane = nullptr;
    QWidget *m_previewPane = nullptr;
    Renderer *m_renderer = nullptr;
    bool m_hasProjectTabs = false;
    QPointer<QWidget> m_museumTab;
    QPointer<QWidget> m_excursionTab;
    QPointer<QWidget> m_exhibitTab;
    QPointer<QWidget> m_routeTab;
    // Tab pages whose editor has unsaved changes; their titles carry a mark.
    QSet<QWidget *> m_unsavedTabs;
    QPointer<QWidget> m_shownTab;
    bool m_returningToTab = false;
};

} // namespace velko
