#pragma once

#include <QWidget>

#include <memory>

namespace velko {

class AppContext;
class BinaryMessenger;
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

private:
    std::unique_ptr<SettingsBox> m_box;
    AppContext *m_context = nullptr;
    VelkoConstructorFrame *m_frame = nullptr;
};

} // namespace velko

extern "C" {
// The entry point the host resolves: makes the root inside the host's view.
Q_DECL_EXPORT QWidget *velko_app_create(velko::BinaryMessenger *messenger, QWidget *parent);
}
