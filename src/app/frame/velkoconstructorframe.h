#pragma once

#include "app/scaling/velkoscreenutil.h"
#include "core/settings/settingsstate.h"
#include "core/translation/translatableitem.h"

#include <QCoroTask>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

class QSplitter;
class QTabWidget;

namespace velko {

class Renderer;
class VelkoScreenUtil;

// The main frame: the tabs of the settings page and the editors on the left, the phone-shaped
// preview on the right, split two thirds to one third until the author moves the split. The
// share the author chose is kept in the settings box and stays the same as the window resizes.
class VelkoConstructorFrame : public QWidget
{
    Q_OBJECT

public:
    explicit VelkoConstructorFrame(QWidget *parent = nullptr);
    ~VelkoConstructorFrame() override;

    QTabWidget *tabs() const { return m_tabs; }
    Renderer *renderer() const { return m_renderer; }
    QWidget *previewPane() const { return m_previewPane; }
    QWidget *leftPane() const { return m_leftPane; }
    QSplitter *splitter() const { return m_split; }
    // The share of the width the editors take, between kMinEditorShare and kMaxEditorShare.
    double editorShare() const { return m_editorShare; }

    static constexpr double kDefaultEditorShare = 2.0 / 3.0;
    static constexpr double kMinEditorShare = 0.3;
    static constexpr double kMaxEditorShare = 0.9;
    static constexpr const char *kEditorShareKey = "EDITOR_SHARE";

    // Shows the item at listPosition of its editor's list (the museum has none) in its editor's
    // tab, in the language. Another item replaces the one open there, so that one's unsaved
    // changes are asked about first; the museum is only shown in another language and keeps
    // them. Does nothing without the project's tabs.
    QCoro::Task<> openItem(TranslatableItemKind kind, int listPosition, QString language);

    // Tells every view of the application to read its texts again.
    static void rebuildAllChildren();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeSplit();
    void splitMoved();
    void keepEditorShare();
    void onSettings(const SettingsState &state);
    void buildTabs(bool withProject);
    void retranslate();
    void nameTabArea();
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
    QSplitter *m_split = nullptr;
    double m_editorShare = kDefaultEditorShare;
    bool m_placingSplit = false;
    // Writes the share once the split has rested, not at every step of a drag.
    QTimer m_keepShare;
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
