#include "settingsbox.h"

#include "settingsboxerror.h"
#include "core/utils/logfile.h"
#include "core/utils/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace velko {

SettingsBox::SettingsBox(const QString &dataDirectory, QObject *parent)
    : QObject(parent)
    , m_dataDirectory(dataDirectory)
{
    if (const std::optional<QString> problem = folderProblem(dataDirectory))
        throw SettingsBoxError(QDir::toNativeSeparators(dataDirectory), *problem);
    m_settings = std::make_unique<QSettings>(
        QDir(dataDirectory).filePath(QLatin1String(kName) + QStringLiteral(".ini")),
        QSettings::IniFormat);
}

std::optional<QString> SettingsBox::folderProblem(const QString &dataDirectory)
{
    // std::filesystem, unlike QDir::mkpath, says why a folder could not be made.
    std::error_code error;
    std::filesystem::create_directories(filesystemPath(dataDirectory), error);
    if (error)
        return QString::fromLocal8Bit(error.message());
    if (!QFileInfo(dataDirectory).isDir())
        return QString::fromLocal8Bit(std::strerror(ENOTDIR));
    // Writing is the only sure test: permissions, read-only mounts and full disks all show here.
    QTemporaryFile probe(QDir(dataDirectory).filePath(QStringLiteral(".velko-write-XXXXXX")));
    if (!probe.open())
        return probe.errorString();
    const QByteArray block(4096, 'x');
    if (probe.write(block) != block.size() || !probe.flush())
        return probe.errorString();
    return std::nullopt;
}

std::optional<QString> SettingsBox::get(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void SettingsBox::put(const QString &key, const QString &value)
{
    m_settings->setValue(key, value);
    // Written now rather than at exit, so a crash later keeps the choice.
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError || m_failureReported)
        return;
    m_failureReported = true;
    // QSettings gives no reason; trying the folder again usually finds it.
    const QString reason
        = folderProblem(m_dataDirectory).value_or(QString::fromLocal8Bit(std::strerror(EIO)));
    LogFile::error(QStringLiteral("settings"),
        QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(filePath()), reason));
    emit writeFailed(QDir::toNativeSeparators(filePath()), reason);
}

bool SettingsBox::contains(const QString &key) const
{
    return m_settings->contains(key);
}

QString SettingsBox::filePath() const
{
    return m_settings->fileName();
}

} // namespace velko
