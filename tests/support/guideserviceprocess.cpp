/*
 * Runs the guide service binary as a child process for tests and reads what it leaves behind.
 * start asks for port 0 and reads stdout until the service reports its listening port, recording
 * the certificate path on the way. certificate and writeCaFile read that path, and setFaults
 * writes a rules file into the data directory. logMark, logEntries and uploadedSince read the
 * newline-separated JSON request log. A mark is a line count, so a test takes one before acting
 * and later reads only the entries after it.
 */
#include "guideserviceprocess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

GuideServiceProcess::GuideServiceProcess(qint64 museumId, QString museumKey, QString dataDirectory)
    : m_museumId(museumId)
    , m_museumKey(std::move(museumKey))
    , m_dataDirectory(std::move(dataDirectory))
{ }

GuideServiceProcess::~GuideServiceProcess()
{
    // Ensures the child process does not outlive this object.
    stop();
}

bool GuideServiceProcess::start()
{
    m_process.setProgram(QStringLiteral(VELKO_BINARY_DIR "/bin/velko-guide-service"));
    m_process.setArguments({QStringLiteral("--port"), QStringLiteral("0"),
        QStringLiteral("--museum-id"), QString::number(m_museumId), QStringLiteral("--museum-key"),
        m_museumKey, QStringLiteral("--data-dir"), m_dataDirectory});
    // Channels stay separate so stdout lines can be parsed on their own, while stderr is kept for
    // the failure message.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start();
    if (!m_process.waitForStarted(10000)) {
        m_error = m_process.errorString();
        return false;
    }
    // Static, so each pattern is compiled once across every start.
    static const QRegularExpression listening(
        QStringLiteral("^listening on https://127\\.0\\.0\\.1:(\\d+)$"));
    static const QRegularExpression certificate(QStringLiteral("^certificate: (.+)$"));
    const QDeadlineTimer deadline(30000);
    QByteArray output;
    // Waits thirty seconds in all, in 200 ms slices, so a process that has exited ends the loop
    // early instead of spinning until the deadline.
    while (!deadline.hasExpired()) {
        if (!m_process.canReadLine() && !m_process.waitForReadyRead(200)) {
            if (m_process.state() == QProcess::NotRunning)
                break;
            continue;
        }
        // Every line read is kept for the error text. The certificate line must come before the
        // listening line to be recorded, because the listening line returns at once.
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            output += line.toUtf8() + '\n';
            if (const auto match = certificate.match(line); match.hasMatch())
                m_certificatePath = match.captured(1);
            if (const auto match = listening.match(line); match.hasMatch()) {
                m_port = match.captured(1).toInt();
                return true;
            }
        }
    }
    // Reached when the deadline passes or the process exits without a listening line; the message
    // joins the stdout seen so far with whatever stderr holds.
    m_error
        = QStringLiteral("velko-guide-service did not start: %1 %2")
              .arg(QString::fromUtf8(output), QString::fromUtf8(m_process.readAllStandardError()));
    return false;
}

void GuideServiceProcess::stop()
{
    // A process that was never started or has already stopped returns here, so a second call (such
    // as the destructor's after an explicit stop) does nothing.
    if (m_process.state() == QProcess::NotRunning)
        return;
    // A polite terminate gets five seconds before kill is used, and kill gets five more.
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QList<QSslCertificate> GuideServiceProcess::certificate() const
{
    // Empty when start saw no certificate line or the file cannot be read as PEM.
    return QSslCertificate::fromPath(m_certificatePath, QSsl::Pem);
}

bool GuideServiceProcess::writeCaFile(const QString &path) const
{
    QByteArray pem;
    for (const QSslCertificate &certificate : certificate())
        pem += certificate.toPem();
    QSaveFile file(path);
    // An empty certificate list fails before any file is opened. The short-circuit also skips
    // commit after a short write, so the target is replaced only by a complete copy.
    return !pem.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(pem) == pem.size()
        && file.commit();
}

void GuideServiceProcess::setFaults(const nlohmann::json &rules)
{
    QSaveFile file(m_dataDirectory + QStringLiteral("/faults.json"));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QByteArray::fromStdString(rules.dump()));
        file.commit();
    }
}

int GuideServiceProcess::logMark() const
{
    QFile file(requestLogPath());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The mark is the count of newline characters, which is the index of the next line to be
    // written: three finished lines give a mark of 3, and logEntries then starts at the fourth
    // line.
    return static_cast<int>(file.readAll().count('\n'));
}

QList<nlohmann::json> GuideServiceProcess::logEntries(const QString &event, int mark) const
{
    QList<nlohmann::json> entries;
    QFile file(requestLogPath());
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    // split leaves an empty last piece after the final newline, and the empty check below skips
    // it.
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = mark; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            continue;
        // A line that does not parse, or whose event differs, is skipped rather than ending the
        // read.
        const auto entry = nlohmann::json::parse(lines.at(i).toStdString(), nullptr, false);
        if (entry.is_object() && entry.value("event", std::string()) == event.toStdString())
            entries.append(entry);
    }
    return entries;
}

QStringList GuideServiceProcess::uploadedSince(int mark) const
{
    QStringList paths;
    for (const nlohmann::json &upload : logEntries(QStringLiteral("upload"), mark))
        paths.append(QString::fromStdString(upload["path"].get<std::string>()));
    return paths;
}
