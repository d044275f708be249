#pragma once

// A running application root for view tests: a temporary data folder with the settings box, the
// root widget over it, and a 1280 x 1080 scaling scope (as the frame's left pane) to put the
// view under test in.

#include "app/scaling/velkoscreenutil.h"
#include "app/root/appcontext.h"
#include "app/root/velkoconstructor.h"
#include "core/settings/constructorsettingsrepository.h"
#include "core/settings/settingsbloc.h"
#include "core/settings/settingsbox.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace velko::test {

class AppRoot
{
public:
    // With a project folder, waits until the settings have loaded it.
    explicit AppRoot(
        std::optional<QString> projectFolder = std::nullopt, QSize windowSize = QSize(1280, 800))
        : m_messenger(m_data.path())
    {
        if (projectFolder) {
            SettingsBox box(m_data.path());
            box.put(ConstructorSettingsRepository::kAssetDirectoryKey, *projectFolder);
        }
        m_root = std::make_unique<VelkoConstructor>(m_messenger);
        m_root->resize(windowSize);
        m_scope = new VelkoScreenUtil(QSizeF(1280, 1080), nullptr, m_root.get());
        m_scope->setGeometry(QRect(QPoint(0, 0), windowSize));
        m_root->show();
        m_scope->raise();
        if (projectFolder) {
            SettingsBloc &bloc = m_root->context().settingsBloc();
            QVERIFY2(waitFor([&bloc] { return bloc.state().assetsDirectory().has_value(); }),
                "the settings did not load the project folder");
        }
    }

    // Puts the view into the scope, replacing the one there before.
    template <typename View> View *put(View *view)
    {
        m_scope->setChild(view);
        m_scope->show();
        view->show();
        return view;
    }

    VelkoConstructor &root() const { return *m_root; }
    VelkoScreenUtil &scope() const { return *m_scope; }
    QString dataDirectory() const { return m_data.path(); }

private:
    QTemporaryDir m_data;
    FakeHostMessenger m_messenger;
    std::unique_ptr<VelkoConstructor> m_root;
    VelkoScreenUtil *m_scope = nullptr;
};

} // namespace velko::test
