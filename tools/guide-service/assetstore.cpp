/*
 * Keeps the asset list in memory and in an index JSON file beside the assets folder. The
 * constructor loads the index and skips entries without a string path and md5. record updates or
 * appends under the mutex and then rewrites the whole index through a QSaveFile. listJsonLocked
 * serves both listJson and save, and save runs with the lock already held by record.
 */
#include "assetstore.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <nlohmann/json.hpp>

namespace velko::guideservice {

AssetStore::AssetStore(const QString &dataDirectory)
    : m_folder(dataDirectory + QStringLiteral("/assets"))
    , m_indexPath(dataDirectory + QStringLiteral("/assets.json"))
{
    QDir().mkpath(m_folder);
    QFile index(m_indexPath);
    if (!index.open(QIODevice::ReadOnly))
        return;
    // Parsing without exceptions yields a discarded value for bad JSON, which then fails the array
    // check below; a missing index simply returns above with no assets.
    const auto list = nlohmann::json::parse(index.readAll().toStdString(), nullptr, false);
    if (!list.is_array()) {
        qWarning("velko-guide-service: %s is unreadable; starting with no assets",
            qPrintable(m_indexPath));
        return;
    }
    for (const auto &entry : list) {
        if (entry.is_object() && entry.value("path", nlohmann::json()).is_string()
            && entry.value("md5", nlohmann::json()).is_string()) {
            m_entries.append({QString::fromStdString(entry["path"].get<std::string>()),
                QString::fromStdString(entry["md5"].get<std::string>())});
        }
    }
}

bool AssetStore::isValidName(const QString &name)
{
    // For example "/audio/a.mp3" passes, while "/a//b", "/../x" and "/" fail; the last fails
    // because its only segment is empty.
    if (!name.startsWith(u'/') || name.contains(u'\\') || name.contains(QChar(0)))
        return false;
    const QStringList segments = name.mid(1).split(u'/');
    for (const QString &segment : segments) {
        if (segment.isEmpty() || segment == u"." || segment == u"..")
            return false;
    }
    return true;
}

QString AssetStore::filePath(const QString &name) const
{
    return m_folder + name;
}

bool AssetStore::record(const QString &name, const QString &md5)
{
    const std::lock_guard lock(m_mutex);
    auto existing = std::find_if(
        m_entries.begin(), m_entries.end(), [&](const Entry &entry) { return entry.path == name; });
    // An upload under a known name keeps its position in the list and only changes the MD5.
    if (existing != m_entries.end())
        existing->md5 = md5;
    else
        m_entries.append({name, md5});
    return save();
}

QByteArray AssetStore::listJson() const
{
    const std::lock_guard lock(m_mutex);
    return listJsonLocked();
}

QByteArray AssetStore::listJsonLocked() const
{
    auto list = nlohmann::ordered_json::array();
    for (const Entry &entry : m_entries)
        list.push_back({{"path", entry.path.toStdString()}, {"md5", entry.md5.toStdString()}});
    return QByteArray::fromStdString(list.dump());
}

bool AssetStore::save() const
{
    QSaveFile file(m_indexPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(listJsonLocked());
    return file.commit();
}

} // namespace velko::guideservice
