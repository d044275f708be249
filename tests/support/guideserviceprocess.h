#pragma once

#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

// velko-guide-service run as a child process on a free port, over a data folder the test owns.
class GuideServiceProcess
{
public:
    GuideServiceProcess(qint64 museumId, QString museumKey, QString dataDirectory);
    ~GuideServiceProcess();

    // Starts the program and waits until it listens; false with the reason in lastError().
    bool start();
    void stop();

    QString baseUrl() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }
    int port() const { return m_port; }
    const QString &dataDirectory() const { return m_dataDirectory; }
    // The service's log of every request, one JSON object a line.
    QString requestLogPath() const { return m_dataDirectory + QStringLiteral("/requests.jsonl"); }
    qint64 processId() const { return m_process.processId(); }
    QList<QSslCertificate> certificate() const;
    // Writes the service's certificate as a PEM file for --ca-file; false when it cannot.
    bool writeCaFile(const QString &path) const;
    const QString &lastError() const { return m_error; }

    // Rules for faults.json (see tools/guide-service/faultrules.h); an empty array clears them.
    void setFaults(const nlohmann::json &rules);
    // The number of log lines so far, to read only what a test caused.
    int logMark() const;
    // Log entries of the given event ("request", "upload", "document") after the mark.
    QList<nlohmann::json> logEntries(const QString &event, int mark = 0) const;
    // The paths of the assets uploaded after the mark, in the order they arrived.
    QStringList uploadedSince(int mark = 0) const;

private:
    qint64 m_museumId;
    QString m_museumKey;
    QString m_dataDirectory;
    QString m_certificatePath;
    QProcess m_process;
    int m_port = 0;
    QString m_error;
};
