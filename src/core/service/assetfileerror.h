#pragma once

#include <QString>

#include <stdexcept>

namespace velko {

// A local asset file could not be read for upload. Not a service failure: the upload stops
// with this exception instead of a Result.
class AssetFileError : public std::runtime_error
{
public:
    AssetFileError(const QString &path, const QString &reason)
        : std::runtime_error(
            QStringLiteral("Cannot read the asset file %1: %2").arg(path, reason).toStdString())
        , m_path(path)
        , m_reason(reason)
    { }

    const QString &path() const { return m_path; }
    // What the file system said, without the path.
    const QString &reason() const { return m_reason; }

private:
    QString m_path;
    QString m_reason;
};

} // namespace velko
