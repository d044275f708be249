#pragma once

#include "renderer/rendererstate.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace velko {

class VelkoScreenUtil;

// The preview pane's phone: a bezel, a screen, and on it the latest previewed document or,
// before any, the logo with a hint.
class Renderer : public QWidget
{
    Q_OBJECT

public:
    explicit Renderer(QWidget *parent = nullptr);

    // The widget inside the phone's screen that the current state shows.
    QWidget *screenContent() const { return m_content; }
    // Replaces what the screen shows (the content is owned by the renderer from then on).
    void setScreenContent(QWidget *content);
    // Shows a preview state; the project folder locates its pictures.
    void showState(const RendererState &state, const QString &projectFolder);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *makeInitialContent();

    VelkoScreenUtil *m_scope;
    QWidget *m_screen;
    QVBoxLayout *m_screenLayout;
    QWidget *m_content = nullptr;
};

} // namespace velko
