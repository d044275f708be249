#pragma once

#include "core/renderer/rendererstate.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace velko {

class BinaryMessenger;
class ExhibitAppBar;
class VelkoScreenUtil;

// The preview pane's phone: a bezel, a screen, and on it the latest previewed document drawn
// by the guide's views or, before any, the logo with a hint.
class Renderer : public QWidget
{
    Q_OBJECT

public:
    explicit Renderer(QWidget *parent = nullptr);

    // The host's services that the exhibit player plays through.
    void setMessenger(BinaryMessenger *messenger) { m_messenger = messenger; }

    // The widget inside the phone's screen that the current state shows.
    QWidget *screenContent() const { return m_content; }
    // Replaces what the screen shows (the content is owned by the renderer from then on).
    void setScreenContent(QWidget *content);
    // Shows a preview state; the project folder locates its pictures and tracks.
    void showState(const RendererState &state, const QString &projectFolder);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    QWidget *buildExhibit(const RenderExhibit &state, double k);

    VelkoScreenUtil *m_scope;
    QWidget *m_screen;
    QVBoxLayout *m_screenLayout;
    QWidget *m_content = nullptr;
    BinaryMessenger *m_messenger = nullptr;
    RendererState m_state = RendererInitial{};
    QString m_projectFolder;
    double m_builtScale = 0;
    // The interface language the screen's texts were built in.
    QString m_builtLocale;
};

} // namespace velko
