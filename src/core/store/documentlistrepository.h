#pragma once

#include "documentfiles.h"
#include "documentwriter.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <memory>
#include <optional>

namespace velko {

// A store of one list document (routes, exhibits, excursions) in the project folder's texts
// sub-folder. Every call reads or writes the whole file of the folder given; the list last read
// or saved is remembered with the text it stands for, so that a read of that same text gives
// the same list (shared) instead of parsing it again. Every editor, the translations and the
// checks read the large documents; at 2,000 exhibits in 22 languages a parse takes seconds and
// each parsed copy hundreds of megabytes.
template <typename T> class DocumentListRepository
{
public:
    DocumentListRepository(DocumentWriter &writer, QString fileName)
        : m_writer(writer)
        , m_fileName(std::move(fileName))
        , m_remembered(std::make_shared<Remembered>())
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

    // How the file stands on disk now; none while a save of it is on its way.
    std::optional<documentfiles::FileStamp> stamp(const QString &folder) const
    {
        return documentfiles::stamp(m_writer, folder, m_fileName);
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
        // The text is made on the writer's thread; the list is remembered as that text's.
        const QString path = filePath(folder);
        return {path,
            [list, path, remembered = m_remembered] {
                QByteArray text = T::listToJson(list);
                remembered->keep(Remembered::keyOf(path, text), list);
                return text;
            },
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
        const auto key = Remembered::keyOf(filePath(folder), *content);
        if (std::optional<QList<T>> known = m_remembered->find(key))
            return known;
        QList<T> list = documentfiles::parse(folder, m_fileName, *content, &T::listFromJson);
        documentfiles::releaseParseMemory(content->size());
        m_remembered->keep(key, list);
        return list;
    }

    // The last list read or saved and the text it stands for, known by the text's path, length
    // and hash (not the text itself, which would double the memory). Shared with the writes
    // still on the writer's thread, which outlive nothing but may outlive a read.
    class Remembered
    {
    public:
        struct Key
        {
            QString path;
            qsizetype size = -1;
            size_t hash = 0;
            bool operator==(const Key &) const = default;
        };

        static Key keyOf(const QString &path, const QByteArray &text)
        {
            return Key{path, text.size(), qHash(text, 0)};
        }

        std::optional<QList<T>> find(const Key &key) const
        {
            QMutexLocker lock(&m_mutex);
            if (m_list && m_key == key)
                return m_list;
            return std::nullopt;
        }

        void keep(Key key, const QList<T> &list)
        {
            QMutexLocker lock(&m_mutex);
            m_key = std::move(key);
            m_list = list;
        }

    private:
        mutable QMutex m_mutex;
        Key m_key;
        std::optional<QList<T>> m_list;
    };

    DocumentWriter &m_writer;
    QString m_fileName;
    std::shared_ptr<Remembered> m_remembered;
};

} // namespace velko
