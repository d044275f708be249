#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace velko {

class AppContext;
class BinaryMessenger;
class LogFile;
class SettingsBox;
class VelkoConstructorFrame;

// The application root: opens the settings box, owns the stores and state holders, and shows
// the main frame.
class VelkoConstructor : public QWidget
{
    Q_OBJECT

public:
    // Fails with std::runtime_error when the data location cannot be had or the box opened.
    explicit VelkoConstructor(BinaryMessenger &messenger, QWidget *parent = nullptr);
    ~VelkoConstructor() override;

    AppContext &context() const { return *m_context; }
    VelkoConstructorFrame *frame() const { return m_frame; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Closes the window once every editor's unsaved changes are saved or discarded.
    QCoro::Task<> closeWhenLeft();

    std::unique_ptr<LogFile> m_log;
    std::unique_ptr<SettingsBox> m_box;
    AppContext *m_context = nullptr;
    VelkoConstructorFrame *m_frame = nullptr;
    QPointer<QWidget> m_watchedWindow;
    bool m_closing = false;
    bool m_mayClose = false;
};

} // namespace velko

extern "C" {
// The entry point the host resolves: makes the root inside the host's view.
Q_DECL_EXPORT QWidget *velko_app_create(velko::BinaryMessenger *messenger, QWidget *parent);
}
