#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

namespace velko {

// The program's log for support: warnings, errors and the course of each publication, one line
// each, in `velko.log` of the data location. The file is replaced by a fresh one at about
// kMaxBytes, keeping kKeptFiles older ones (velko.log.1 the newest). Lines are appended with the
// file opened for each, so that the desktop program and velko-cli can share it; the rotation is
// done under a lock file, so two programs never rotate the same file twice.
//
// Every line passes through redact() first: the secrets the program was told of (secretKnown),
// their Base64 forms and any Authorization header value never reach the file.
class LogFile
{
public:
    enum class Level { Info, Warning, Error };

    static inline const QString kFileName = QStringLiteral("velko.log");
    static constexpr qint64 kMaxBytes = 1024 * 1024;
    static constexpr int kKeptFiles = 3;

    // The log in the folder (made with the first line), its lines naming the program.
    LogFile(const QString &directory, QString program, qint64 maxBytes = kMaxBytes,
        int keptFiles = kKeptFiles);
    ~LogFile();
    LogFile(const LogFile &) = delete;
    LogFile &operator=(const LogFile &) = delete;

    // The data location of the desktop program (velko), whichever program asks: velko-cli writes
    // its lines to the same log.
    static QString desktopDataDirectory();

    QString path() const { return m_path; }
    // Appends one line; a text of several lines is kept on one. Safe from any thread.
    void write(Level level, const QString &area, const QString &text);
    // The last lines of the log, the older file's included when the current one holds fewer.
    QStringList lastLines(int count) const;

    // The log of this run, where info(), warning() and error() write; none until one is made
    // current. The log stops being current when it is destroyed.
    void makeCurrent();
    static LogFile *current();
    static void info(const QString &area, const QString &text);
    static void warning(const QString &area, const QString &text);
    static void error(const QString &area, const QString &text);

    // A secret of this run (a museum key, the credentials of an Authorization header): from now
    // on it, its Base64 and its Base64url forms are replaced in every line of every log.
    static void secretKnown(const QString &secret);
    // The text with the known secrets and Authorization values replaced by "[redacted]".
    static QString redact(const QString &text);

private:
    void rotateIfFull(qint64 adding);

    QString m_path;
    QString m_program;
    qint64 m_maxBytes;
    int m_keptFiles;
    mutable QMutex m_mutex;
};

} // namespace velko
