#pragma once

#include <QList>
#include <QString>

#include <mutex>

namespace velko::guideservice {

// The assets held for the museum: each file under <data>/assets/<asset name>, and the list of
// names with their MD5 in <data>/assets.json (rewritten atomically), in first-upload order.
// Safe to use from any thread.
class AssetStore
{
public:
    struct Entry
    {
        QString path;
        QString md5;
    };

    explicit AssetStore(const QString &dataDirectory);

    // An asset name must start with "/" and have no empty, "." or ".." segment and no
    // backslash, so that it stays inside the assets folder.
    static bool isValidName(const QString &name);
    QString filePath(const QString &name) const;
    // Records the name after its file was stored; false when the list could not be saved.
    bool record(const QString &name, const QString &md5);
    QByteArray listJson() const;

private:
    bool save() const;
    QByteArray listJsonLocked() const;

    QString m_folder;
    QString m_indexPath;
    QList<Entry> m_entries;
    mutable std::mutex m_mutex;
};

} // namespace velko::guideservice
