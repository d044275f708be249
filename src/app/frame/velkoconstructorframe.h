#pragma once

#include "app/scaling/velkoscreenutil.h"
#include "core/settings/settingsstate.h"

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

    // Tells every view of the application to read its texts again.
    static void rebuildAllChildren();

protected:
    void changeEvent(QEvent *event) override;

private:
    void onSettings(const SettingsState &state);
    void buildTabs(bool withProject);
    void retranslate();
    void addEditorTab(QWidget *(*make)(QWidget *), const QString &title);
    void onTabChanged(int index);
    // The route painter's tab is left with a pin not saved: back to it, and ask.
    QCoro::Task<> leavePainter(QWidget *painterTab, int target);

    QTabWidget *m_tabs = nullptr;
    VelkoScreenUtil *m_leftPane = nullptr;
    QWidget *m_previewPane = nullptr;
    Renderer *m_renderer = nullptr;
    bool m_hasProjectTabs = false;
    // Tab pages whose editor has unsaved changes; their titles carry a mark.
    QSet<QWidget *> m_unsavedTabs;
    QPointer<QWidget> m_shownTab;
    bool m_returningToTab = false;
};

} // namespace velko
