/*
 * Keeps accepted documents as six-digit numbered JSON files. The constructor starts numbering past
 * the highest number found, and keep renames a received temporary file to the next number under a
 * mutex.
 */
#include "documentstore.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace velko::guideservice {

DocumentStore::DocumentStore(const QString &dataDirectory)
    : m_folder(dataDirectory + QStringLiteral("/documents"))
{
    QDir folder(m_folder);
    folder.mkpath(QStringLiteral("."));
    static const QRegularExpression numbered(QStringLiteral("^(\\d{6})\\.json$"));
    const QStringList names = folder.entryList({QStringLiteral("*.json")}, QDir::Files);
    for (const QString &name : names) {
        const auto match = numbered.match(name);
        if (match.hasMatch())
            m_next = std::max(m_next, match.captured(1).toInt() + 1);
    }
}

QString DocumentStore::keep(QTemporaryFile &received)
{
    const std::lock_guard lock(m_mutex);
    const QString target
        = m_folder + QStringLiteral("/%1.json").arg(m_next, 6, 10, QLatin1Char('0'));
    received.close();
    if (!received.rename(target))
        return {};
    // Auto-removal is turned off only after a successful rename, and the number advances only
    // then.
    received.setAutoRemove(false);
    ++m_next;
    return target;
}

} // namespace velko::guideservice
