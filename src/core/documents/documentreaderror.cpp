/*
 * Builds read errors whose message grows outward as they pass up: within prefixes a place and
 * keeps the file path, while inFile prefixes the shown name and sets the path.
 */
#include "documentreaderror.h"

namespace velko {

// what() carries the same text, converted with toStdString.
DocumentReadError::DocumentReadError(const QString &message, const QString &filePath)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_filePath(filePath)
{ }

DocumentReadError DocumentReadError::within(const QString &place) const
{
    return DocumentReadError(place + QStringLiteral(": ") + m_message, m_filePath);
}

DocumentReadError DocumentReadError::inFile(const QString &shownName, const QString &filePath) const
{
    return DocumentReadError(shownName + QStringLiteral(": ") + m_message, filePath);
}

} // namespace velko
