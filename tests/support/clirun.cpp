#include "clirun.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace velko::test {

CliRun runCli(const QStringList &arguments, const QByteArray &input, const QStringList &environment,
    int timeoutMs)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // velko-cli writes its log in the data location: a test that names none keeps it out of the
    // developer's own.
    static const QTemporaryDir data;
    if (!env.contains(QStringLiteral("XDG_DATA_HOME")))
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    for (const QString &entry : environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VELKO_BINARY_DIR "/bin/velko-cli"), arguments);
    if (!process.waitForStarted(10000))
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs))
        process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace velko::test
