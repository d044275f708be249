#pragma once

#include "documentwriter.h"
#include "core/documents/documentreaderror.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Where the project documents lie and how the stores read them.
namespace velko::documentfiles {

// The project folder's one spelling, whatever path led to it: links resolved when the folder
// exists, else absolute and cleaned. What is kept per folder outside it is known by this.
QString folderIdentity(const QString &folder);

// "texts/routes.json": how messages name a document.
QString shownName(const QString &fileName);
// The folder, "/texts/" and the file name, cleaned of doubled slashes and dot segments.
QString path(const QString &folder, const QString &fileName);

// Whether a read is an editor's load, which its next save must not overwrite blindly.
enum class ReadFor { looking, editing };

// The document's text: the latest save not yet on disk, else the file's content; none when
// neither exists. Throws DocumentReadError when the file exists but cannot be read. A read for
// editing from the disk makes what it found (no file included) the writer's basis for the path.
std::optional<QByteArray> read(DocumentWriter &writer, const QString &folder,
    const QString &fileName, ReadFor purpose = ReadFor::looking);

// How a document file stands on disk, as make and git tell a file written since without reading
// it: its size, the times it was last written and last changed (the second cannot be set back),
// and the file's identity (a save replaces the file). A size of -1 for no file.
struct FileStamp
{
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp &) const = default;
};

// The stamp of the document's file; none while a save of it is on its way (the text a read
// gives is not on disk yet) or when the file cannot be looked at.
std::optional<FileStamp> stamp(
    DocumentWriter &writer, const QString &folder, const QString &fileName);

// Gives the memory a parse of a large document freed back to the system. The allocator keeps
// freed memory for reuse, and a parse tree leaves tens of megabytes of it between the records
// made from it; a large museum's window would hold it for nothing.
void releaseParseMemory(qsizetype documentSize);

// The error, written to the log as a failed read of its file.
DocumentReadError logged(const DocumentReadError &error);

// Runs a document reader over the text; its DocumentReadError comes out naming the file.
template <typename Reader>
auto parse(const QString &folder, const QString &fileName, const QByteArray &content, Reader reader)
    -> decltype(reader(content))
{
    try {
        return reader(content);
    } catch (const DocumentReadError &error) {
        throw logged(error.inFile(shownName(fileName), path(folder, fileName)));
    }
}

// The check the writer runs on an existing file before replacing it.
template <typename Reader>
DocumentWriter::ContentCheck checkWith(const QString &fileName, Reader reader)
{
    return [fileName, reader](const QByteArray &content) -> std::optional<QString> {
        try {
            reader(content);
            releaseParseMemory(content.size());
            return std::nullopt;
        } catch (const DocumentReadError &error) {
            return shownName(fileName) + QStringLiteral(": ") + error.message();
        }
    };
}

} // namespace velko::documentfiles
