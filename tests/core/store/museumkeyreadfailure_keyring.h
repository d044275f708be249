#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A gnome-keyring of the test's own, on a D-Bus session bus of its own (no service activation,
// so a stopped keyring stays stopped), under a private home: it can be stopped and started
// again without touching a keyring that other tests or the desktop use.
class PrivateKeyring
{
public:
    PrivateKeyring();
    ~PrivateKeyring();

    // Starts the bus; false with the reason in lastError(). The bus address is what
    // DBUS_SESSION_BUS_ADDRESS must hold before anything in the process connects to D-Bus.
    bool startBus();
    QString busAddress() const;

    // Starts the keyring daemon unless it runs, unlocked with its fixed password (the same data,
    // so a restart finds what was stored), and waits until it answers.
    bool startKeyring();
    void stopKeyring();

    // The secret stored under the attributes, read by secret-tool (a separate process, so the
    // test's own connection to the keyring plays no part); empty when there is none.
    QString lookup(const QString &service, const QString &user) const;

    const QString &lastError() const { return m_error; }

private:
    QProcessEnvironment environment() const;
    bool runTool(const QStringList &arguments, const QByteArray &input, QByteArray *output) const;

    QTemporaryDir m_root;
    QProcess m_bus;
    std::unique_ptr<QProcess> m_keyring;
    QString m_error;
    mutable QString m_toolError;
};
