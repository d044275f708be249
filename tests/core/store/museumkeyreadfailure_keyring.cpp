/*
 * Runs a private message bus and a keyring daemon inside a temporary folder, and reads secrets
 * from them with secret-tool. startBus() must succeed first: it checks the tools, writes a bus
 * configuration and starts dbus-daemon. environment() points every child process at that bus and
 * redirects its home and data folders into the temporary root. startKeyring() then launches the
 * keyring and probes it until a store and read-back succeeds. lookup() reads values through
 * runTool(), and teardown stops the keyring before the bus.
 */
#include "museumkeyreadfailure_keyring.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// Written to the keyring daemon's standard input, which it reads because it is started with
// --unlock.
const QByteArray kPassword = "velko-test";

} // namespace

PrivateKeyring::PrivateKeyring() = default;

// The keyring is stopped while the bus it uses still runs. The bus gets 5 seconds after
// terminate() before it is killed.
PrivateKeyring::~PrivateKeyring()
{
    stopKeyring();
    if (m_bus.state() != QProcess::NotRunning) {
        m_bus.terminate();
        if (!m_bus.waitForFinished(5000))
            m_bus.kill();
    }
}

QString PrivateKeyring::busAddress() const
{
    // The bus listens on a socket file inside the temporary root; the same string goes into the
    // bus configuration and into DBUS_SESSION_BUS_ADDRESS.
    return u"unix:path="_s + m_root.path() + u"/bus"_s;
}

QProcessEnvironment PrivateKeyring::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, busAddress());
    env.insert(u"HOME"_s, m_root.path());
    env.insert(u"XDG_DATA_HOME"_s, m_root.path() + u"/data"_s);
    env.insert(u"XDG_RUNTIME_DIR"_s, m_root.path() + u"/run"_s);
    // Dropped so that a value inherited from the caller's session is not passed on to the
    // children.
    env.remove(u"GNOME_KEYRING_CONTROL"_s);
    return env;
}

bool PrivateKeyring::startBus()
{
    if (!m_root.isValid()) {
        m_error = u"no temporary folder"_s;
        return false;
    }
    // Fails early, naming the first of the three tools that cannot be found.
    for (const char *tool : {"dbus-daemon", "gnome-keyring-daemon", "secret-tool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            m_error = QString::fromLatin1(tool) + u" is not installed"_s;
            return false;
        }
    }
    QDir().mkpath(m_root.path() + u"/data"_s);
    QDir().mkpath(m_root.path() + u"/run"_s);
    // The runtime folder is made readable, writable and searchable by its owner only.
    QFile::setPermissions(
        m_root.path() + u"/run"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // No service folders: nothing is started on demand when the keyring is down.
    const QString config = m_root.path() + u"/bus.conf"_s;
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    // The configuration allows any sender, eavesdropping and ownership of any name, with EXTERNAL
    // authentication.
    file.write(
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig><type>session</type><listen>"
        + busAddress().toUtf8()
        + "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
          "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
          "<allow own=\"*\"/></policy></busconfig>\n");
    file.close();

    m_bus.setProcessEnvironment(environment());
    // --nofork keeps the daemon a child of this process. --print-address=1 makes it write its
    // address to standard output, which waitForReadyRead() below waits up to 10 seconds to see.
    m_bus.start(
        u"dbus-daemon"_s, {u"--config-file="_s + config, u"--nofork"_s, u"--print-address=1"_s});
    if (!m_bus.waitForStarted() || !m_bus.waitForReadyRead(10000)) {
        m_error
            = u"dbus-daemon did not start: "_s + QString::fromUtf8(m_bus.readAllStandardError());
        return false;
    }
    return true;
}

bool PrivateKeyring::runTool(
    const QStringList &arguments, const QByteArray &input, QByteArray *output) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(u"secret-tool"_s, arguments);
    if (!tool.waitForStarted())
        return false;
    // Closing the write channel lets secret-tool see the end of its input, such as the secret for
    // store.
    tool.write(input);
    tool.closeWriteChannel();
    if (!tool.waitForFinished(10000)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    if (output)
        *output = tool.readAllStandardOutput();
    // Kept in a member despite the const method, so a later error message can quote it. It is not
    // updated when the tool fails to start or times out.
    m_toolError = QString::fromUtf8(tool.readAllStandardError());
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool PrivateKeyring::startKeyring()
{
    // This does nothing while a daemon is running; otherwise it builds a new process object in
    // place of the old one.
    if (m_keyring && m_keyring->state() == QProcess::Running)
        return true;
    m_keyring = std::make_unique<QProcess>();
    m_keyring->setProcessEnvironment(environment());
    m_keyring->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // In the foreground it stays this process's child, so stopping it is stopping this one.
    m_keyring->start(
        u"gnome-keyring-daemon"_s, {u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s});
    if (!m_keyring->waitForStarted()) {
        m_error = u"gnome-keyring-daemon did not start"_s;
        return false;
    }
    m_keyring->write(kPassword);
    // Nothing runs the event loop while waiting below, so the password is pushed out here.
    m_keyring->waitForBytesWritten();
    m_keyring->closeWriteChannel();

    // Ready once a secret can be stored and read back.
    const QDeadlineTimer deadline(20000);
    // Retries every 100 ms for up to 20 seconds. A successful probe is cleared so it does not stay
    // in the keyring.
    while (!deadline.hasExpired()) {
        QByteArray value;
        if (runTool({u"store"_s, u"--label=velko-probe"_s, u"velko-probe"_s, u"probe"_s}, "probe",
                nullptr)
            && runTool({u"lookup"_s, u"velko-probe"_s, u"probe"_s}, {}, &value)
            && value.trimmed() == "probe") {
            runTool({u"clear"_s, u"velko-probe"_s, u"probe"_s}, {}, nullptr);
            return true;
        }
        QThread::msleep(100);
    }
    // Quotes the standard error of the last secret-tool run.
    m_error = u"gnome-keyring-daemon does not answer on the private bus: "_s + m_toolError;
    return false;
}

void PrivateKeyring::stopKeyring()
{
    // This does nothing if no daemon was started or it has already exited. Otherwise it gets 10
    // seconds after terminate() before kill().
    if (!m_keyring || m_keyring->state() == QProcess::NotRunning)
        return;
    m_keyring->terminate();
    if (!m_keyring->waitForFinished(10000)) {
        m_keyring->kill();
        m_keyring->waitForFinished();
    }
}

QString PrivateKeyring::lookup(const QString &service, const QString &user) const
{
    QByteArray value;
    // Looks up by the attributes server and user. A failed run and an empty stored value both give
    // an empty string.
    if (!runTool({u"lookup"_s, u"server"_s, service, u"user"_s, user}, {}, &value))
        return {};
    return QString::fromUtf8(value).trimmed();
}
