#pragma once

#include "documentfiles.h"
#include "documentwriter.h"

#include <QList>
#include <QString>

#include <optional>

namespace velko {

// A store of one list document (routes, exhibits, excursions) in the project folder's texts
// sub-folder. It keeps nothing: every call reads or writes the whole file of the folder given.
template <typename T> class DocumentListRepository
{
public:
    DocumentListRepository(DocumentWriter &writer, QString fileName)
        : m_writer(writer)
        , m_fileName(std::move(fileName))
    {
    }

    QString filePath(const QString &folder) const
    {
        return documentfiles::path(folder, m_fileName);
    }

    // The whole list in file order; none when the file does not exist. Throws DocumentReadError
    // naming the file, the entry and the key when the file is not a valid list of its kind.
    std::optional<QList<T>> getModel(const QString &folder) const
    {
        const std::optional<QByteArray> content = documentfiles::read(m_writer, folder, m_fileName);
        if (!content)
            return std::nullopt;
        return documentfiles::parse(folder, m_fileName, *content, &T::listFromJson);
    }

    // Starts writing the whole list over the file (creating the texts folder when needed) and
    // returns; the writer reports a failure.
    void saveModel(const QList<T> &list, const QString &folder)
    {
        m_writer.write(filePath(folder), T::listToJson(list),
                       documentfiles::checkWith(m_fileName, &T::listFromJson));
    }

private:
    DocumentWriter &m_writer;
    QString m_fileName;
};

} // namespace velko
