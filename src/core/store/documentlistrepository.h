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
    { }

    QString filePath(const QString &folder) const
    {
        return documentfiles::path(folder, m_fileName);
    }

    // The whole list in file order; none when the file does not exist. Throws DocumentReadError
    // naming the file, the entry and the key when the file is not a valid list of its kind.
    std::optional<QList<T>> getModel(const QString &folder) const
    {
        return read(folder, documentfiles::ReadFor::looking);
    }

    // An editor's load: as getModel, and the next save keeps the file aside first if another
    // program changes it meanwhile.
    std::optional<QList<T>> getModelForEditing(const QString &folder) const
    {
        return read(folder, documentfiles::ReadFor::editing);
    }

    // Starts writing the whole list over the file (creating the texts folder when needed) and
    // returns at once: the list (shared, never changed) becomes JSON on the writer's thread. The
    // writer reports a failure.
    void saveModel(const QList<T> &list, const QString &folder)
    {
        const DocumentWriter::Part part = savePart(list, folder);
        m_writer.write(part.path, part.content, part.check);
    }

    // The write of the list, to be written together with other documents
    // (DocumentWriter::writeTogether).
    DocumentWriter::Part savePart(const QList<T> &list, const QString &folder) const
    {
        return {filePath(folder), [list] { return T::listToJson(list); },
            documentfiles::checkWith(m_fileName, &T::listFromJson)};
    }

    DocumentWriter &writer() const { return m_writer; }

private:
    std::optional<QList<T>> read(const QString &folder, documentfiles::ReadFor purpose) const
    {
        const std::optional<QByteArray> content
            = documentfiles::read(m_writer, folder, m_fileName, purpose);
        if (!content)
            return std::nullopt;
        return documentfiles::parse(folder, m_fileName, *content, &T::listFromJson);
    }

    DocumentWriter &m_writer;
    QString m_fileName;
};

} // namespace velko
