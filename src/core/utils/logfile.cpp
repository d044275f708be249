/*
 * Appends redacted one-line records to a size-capped log file that rotates into numbered older
 * files, and routes the static info, warning and error calls to whichever LogFile was made
 * current. Two global mutexes guard the current log and the known secret forms. Each LogFile has
 * its own mutex, so its appending, rotation and reading do not interleave within one process,
 * while a lock file coordinates rotation between processes.
 */
#include "core/utils/logfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace velko {

namespace {

// Guards the current log: a log being destroyed waits for a line being written to it.
QMutex g_currentMutex;
// Set by makeCurrent and cleared only by the destructor of that same log; while it is null, static
// writes are dropped.
LogFile *g_current = nullptr;

QMutex g_secretsMutex;
// Every known secret form, kept sorted longest first by secretKnown and read by redact.
QStringList g_secretForms;

const char *levelName(LogFile::Level level)
{
    switch (level) {
    case LogFile::Level::Info:
        return "INFO";
    case LogFile::Level::Warning:
        return "WARNING";
    case LogFile::Level::Error:
        return "ERROR";
    }
    // Reached only for a value outside the enum.
    return "";
}

void writeToCurrent(LogFile::Level level, const QString &area, const QString &text)
{
    const QMutexLocker locker(&g_currentMutex);
    if (g_current)
        g_current->write(level, area, text);
}

QString numbered(const QString &path, int number)
{
    return number == 0 ? path : path + u'.' + QString::number(number);
}

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // A file ending in a newline splits into a last empty entry, dropped here; a missing file
    // gives no lines.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

LogFile::LogFile(const QString &directory, QString program, qint64 maxBytes, int keptFiles)
    : m_path(QDir(directory).filePath(kFileName))
    , m_program(std::move(program))
    , m_maxBytes(maxBytes)
    , m_keptFiles(keptFiles)
{ }

LogFile::~LogFile()
{
    const QMutexLocker locker(&g_currentMutex);
    if (g_current == this)
        g_current = nullptr;
}

void LogFile::write(Level level, const QString &area, const QString &text)
{
    QString line = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) + u' '
        + QLatin1String(levelName(level)) + u' ' + m_program + u' ' + area + QStringLiteral(": ")
        + text;
    // CRLF is replaced before the lone characters, so one line break becomes one " | " rather than
    // two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" | "))
        .replace(u'\n', QStringLiteral(" | "))
        .replace(u'\r', u' ');
    const QByteArray bytes = redact(line).toUtf8() + '\n';

    const QMutexLocker locker(&m_mutex);
    // Rotation is judged with this line's size included. An empty file is never rotated, so a
    // single line longer than the limit is still written.
    rotateIfFull(bytes.size());
    QFile file(m_path);
    // The folder is made with the first line, so a run with nothing to say leaves no trace.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        // Nowhere to write is no reason to disturb the author's work: the line is dropped.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
    }
    file.write(bytes);
}

void LogFile::rotateIfFull(qint64 adding)
{
    if (QFileInfo(m_path).size() + adding <= m_maxBytes)
        return;
    // If another process holds the lock for a whole second, rotation is skipped and the line is
    // appended to the full file.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!lock.tryLock(1000))
        return;
    // Another program may have rotated the file while this one waited.
    if (QFileInfo(m_path).size() + adding <= m_maxBytes || QFileInfo(m_path).size() == 0)
        return;
    // With keptFiles 3: .3 is deleted, then .2 becomes .3, .1 becomes .2 and the live file becomes
    // .1; the next open makes a fresh file.
    QFile::remove(numbered(m_path, m_keptFiles));
    for (int number = m_keptFiles - 1; number >= 0; --number)
        QFile::rename(numbered(m_path, number), numbered(m_path, number + 1));
}

QStringList LogFile::lastLines(int count) const
{
    const QMutexLocker locker(&m_mutex);
    QStringList lines;
    // Files are read newest to oldest, each prepended. With count 5, three current lines and ten
    // in .1 give 13 lines, and mid keeps the last 5.
    for (int number = 0; number <= m_keptFiles && lines.size() < count; ++number)
        lines = linesOf(numbered(m_path, number)) + lines;
    return lines.mid(std::max<qsizetype>(0, lines.size() - count));
}

QString LogFile::desktopDataDirectory()
{
    // The names the desktop program runs under; QStandardPaths offers no other way to ask for
    // another program's folder.
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(QStringLiteral("Velko"));
    QCoreApplication::setApplicationName(QStringLiteral("VelkoConstructor"));
    // Read while the desktop names are set; both names are restored before returning, so the
    // asking program keeps its own.
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setOrganizationName(organization);
    QCoreApplication::setApplicationName(application);
    return directory;
}

void LogFile::makeCurrent()
{
    const QMutexLocker locker(&g_currentMutex);
    g_current = this;
}

LogFile *LogFile::current()
{
    const QMutexLocker locker(&g_currentMutex);
    return g_current;
}

void LogFile::info(const QString &area, const QString &text)
{
    writeToCurrent(Level::Info, area, text);
}

void LogFile::warning(const QString &area, const QString &text)
{
    writeToCurrent(Level::Warning, area, text);
}

void LogFile::error(const QString &area, const QString &text)
{
    writeToCurrent(Level::Error, area, text);
}

void LogFile::secretKnown(const QString &secret)
{
    if (secret.isEmpty())
        return;
    const QByteArray bytes = secret.toUtf8();
    // The plain text and four Base64 spellings: standard and URL alphabets, each with and without
    // padding.
    const QStringList forms{secret, QString::fromLatin1(bytes.toBase64()),
        QString::fromLatin1(bytes.toBase64(QByteArray::OmitTrailingEquals)),
        QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding)),
        QString::fromLatin1(
            bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals))};
    const QMutexLocker locker(&g_secretsMutex);
    for (const QString &form : forms)
        if (!g_secretForms.contains(form))
            g_secretForms.append(form);
    // The longest first, so that a secret holding another is replaced whole.
    std::sort(g_secretForms.begin(), g_secretForms.end(),
        [](const QString &a, const QString &b) { return a.size() > b.size(); });
}

QString LogFile::redact(const QString &text)
{
    static const QString replacement = QStringLiteral("[redacted]");
    // The header's value whatever it holds: a scheme and its credentials.
    static const QRegularExpression authorization(
        QStringLiteral("(authorization\\s*[:=]\\s*)(\\S+(\\s+[A-Za-z0-9+/=._~-]+)?)"),
        QRegularExpression::CaseInsensitiveOption);
    QString result = text;
    {
        const QMutexLocker locker(&g_secretsMutex);
        // Secrets are replaced before the header pattern, so a secret is removed anywhere in the
        // line, not only in a header.
        for (const QString &form : std::as_const(g_secretForms))
            result.replace(form, replacement);
    }
    // Group 1 keeps the header name and separator, and the value plus at most one following token
    // is replaced, so "Authorization: Bearer abc" becomes "Authorization: [redacted]".
    result.replace(authorization, QStringLiteral("\\1") + replacement);
    return result;
}

} // namespace velko
