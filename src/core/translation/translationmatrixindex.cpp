/*
 * Keeps a project's translation matrix on disk between sessions and gives it back only while the
 * document files still carry the same stamps. toBytes writes a magic word, the format, the stamps,
 * the languages, the column counts and then each row with its cells, all under one fixed stream
 * version. fromBytes reads that same order back and returns nothing at the first mismatch,
 * out-of-range value or shortfall, never a partial matrix. find and keep wrap these two around one
 * file per project folder and do nothing when no directory is set.
 */
#include "translationmatrixindex.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace velko {

namespace {

// Opens every index file; fromBytes refuses a file whose first word differs.
constexpr quint32 kMagic = 0x564C4B4D;
// Raised whenever the matrix or this layout changes meaning: a file of another format is not used.
constexpr quint32 kFormat = 1;
// Writing and reading set the same version, so the byte layout of strings and numbers does not
// follow the Qt build's default.
constexpr auto kStreamVersion = QDataStream::Qt_6_0;
// Far beyond the matrix of any project (1.3 MB for 2,000 exhibits in 22 languages); a larger
// file is not this index's.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
// The least a row takes: kinds, three positions, two empty texts, the cell count.
constexpr qint64 kLeastRowBytes = 2 + 3 * 4 + 2 * 4 + 4;
// The highest valid enum values; fromBytes refuses any byte above them instead of casting it into
// an enum.
constexpr int kLastItemKind = int(TranslatableItemKind::route);
constexpr int kLastModuleKind = int(AdditionalModuleKind::fact);
constexpr int kLastStatus = int(TranslationStatus::missing);

// Only the values go out, not how many stamps there are, so reading needs the same stamps in the
// same order.
void writeStamps(QDataStream &out, const TranslationDocuments::Stamps &stamps)
{
    for (const documentfiles::FileStamp &stamp : stamps) {
        out << stamp.size << stamp.modifiedNs << stamp.changedNs << stamp.device << stamp.inode;
    }
}

// Reads one stamp per expected stamp and compares in order; any difference in size, times, device
// or inode rejects the file.
bool readStamps(QDataStream &in, const TranslationDocuments::Stamps &expected)
{
    for (const documentfiles::FileStamp &stamp : expected) {
        documentfiles::FileStamp found;
        in >> found.size >> found.modifiedNs >> found.changedNs >> found.device >> found.inode;
        if (!(found == stamp))
            return false;
    }
    // A stream that ran out while reading may still have compared equal, so its status decides as
    // well.
    return in.status() == QDataStream::Ok;
}

// A count read from a damaged file is checked against this before anything is reserved, so it
// cannot claim memory the file could never fill.
bool enoughLeft(const QDataStream &in, qint64 bytes)
{
    return in.device()->bytesAvailable() >= bytes;
}

} // namespace

TranslationMatrixIndex::TranslationMatrixIndex(QString directory)
    : m_directory(std::move(directory))
{ }

// Two spellings of one folder give one identity, hence one SHA-1 and one 40-hex-digit name ending
// in .matrix.
QString TranslationMatrixIndex::filePath(const QString &projectFolder) const
{
    // One file per folder, however its path is spelled.
    const QByteArray folder = documentfiles::folderIdentity(projectFolder).toUtf8();
    return m_directory + QLatin1Char('/')
        + QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex())
        + QStringLiteral(".matrix");
}

QByteArray TranslationMatrixIndex::toBytes(
    const TranslationDocuments::Stamps &stamps, const TranslationMatrix &matrix)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    // fromBytes reads exactly this order; a change here must be made there too and raise kFormat.
    out << kMagic << kFormat;
    writeStamps(out, stamps);
    out << quint32(matrix.languages().size());
    for (const QString &language : matrix.languages())
        out << language;
    // No count precedes the column counts: the reader takes one per language.
    for (const TranslationColumnCounts &counts : matrix.counts())
        out << qint32(counts.complete) << qint32(counts.partly) << qint32(counts.missing);
    out << quint32(matrix.rows().size());
    for (const TranslationMatrixRow &row : matrix.rows()) {
        const TranslatableItem &item = row.item;
        // Each enum goes out as one byte, and each position as a 32-bit number.
        out << quint8(item.kind) << quint8(item.moduleKind) << qint32(item.position)
            << qint32(item.listPosition) << qint32(item.modulePosition) << item.id << item.name
            << quint32(row.cells.size());
        for (const TranslationStatus status : row.cells)
            out << quint8(status);
    }
    return bytes;
}

std::optional<TranslationMatrix> TranslationMatrixIndex::fromBytes(
    const QByteArray &bytes, const TranslationDocuments::Stamps &stamps)
{
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    quint32 magic = 0;
    quint32 format = 0;
    in >> magic >> format;
    if (magic != kMagic || format != kFormat || !readStamps(in, stamps))
        return std::nullopt;

    // 4 + 12 is the least one language takes: an empty string's length plus three counts; two
    // languages need at least 32 bytes.
    quint32 languageCount = 0;
    in >> languageCount;
    // Every count and row is checked against the bytes left before room is made for it.
    if (in.status() != QDataStream::Ok || !enoughLeft(in, qint64(languageCount) * (4 + 12)))
        return std::nullopt;
    QStringList languages;
    languages.reserve(languageCount);
    for (quint32 i = 0; i < languageCount && in.status() == QDataStream::Ok; ++i) {
        QString language;
        in >> language;
        languages.append(language);
    }
    // A short stream here is caught by the status check after rowCount.
    QList<TranslationColumnCounts> counts(languageCount);
    for (TranslationColumnCounts &column : counts) {
        qint32 complete = 0;
        qint32 partly = 0;
        qint32 missing = 0;
        in >> complete >> partly >> missing;
        column = {complete, partly, missing};
    }
    quint32 rowCount = 0;
    in >> rowCount;
    if (in.status() != QDataStream::Ok || !enoughLeft(in, qint64(rowCount) * kLeastRowBytes))
        return std::nullopt;
    QList<TranslationMatrixRow> rows;
    rows.reserve(rowCount);
    for (quint32 r = 0; r < rowCount; ++r) {
        quint8 kind = 0;
        quint8 moduleKind = 0;
        qint32 position = 0;
        qint32 listPosition = 0;
        qint32 modulePosition = 0;
        TranslationMatrixRow row;
        quint32 cellCount = 0;
        in >> kind >> moduleKind >> position >> listPosition >> modulePosition >> row.item.id
            >> row.item.name >> cellCount;
        // cellCount must equal languageCount, so every row keeps one cell per language; each cell
        // then needs one byte.
        if (in.status() != QDataStream::Ok || kind > kLastItemKind || moduleKind > kLastModuleKind
            || cellCount != languageCount || !enoughLeft(in, cellCount)) {
            return std::nullopt;
        }
        row.item.kind = TranslatableItemKind(kind);
        row.item.moduleKind = AdditionalModuleKind(moduleKind);
        row.item.position = position;
        row.item.listPosition = listPosition;
        row.item.modulePosition = modulePosition;
        row.cells.reserve(cellCount);
        for (quint32 c = 0; c < cellCount; ++c) {
            quint8 status = 0;
            in >> status;
            if (status > kLastStatus)
                return std::nullopt;
            row.cells.append(TranslationStatus(status));
        }
        rows.append(std::move(row));
    }
    // atEnd also refuses bytes left over after the last row.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return TranslationMatrix(std::move(languages), std::move(rows), std::move(counts));
}

std::optional<TranslationMatrix> TranslationMatrixIndex::find(
    const QString &projectFolder, const TranslationDocuments::Stamps &stamps) const
{
    if (!isEnabled())
        return std::nullopt;
    QFile file(filePath(projectFolder));
    // A file over kMaxFileBytes is never read, so readAll loads at most that much.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return std::nullopt;
    return fromBytes(file.readAll(), stamps);
}

void TranslationMatrixIndex::keep(const QString &projectFolder,
    const TranslationDocuments::Stamps &stamps, const TranslationMatrix &matrix) const
{
    // mkpath creates the index directory on first use.
    if (!isEnabled() || !QDir().mkpath(m_directory))
        return;
    // Only a help for the next opening: a write that fails leaves the last one, or none.
    QSaveFile file(filePath(projectFolder));
    // commit replaces the old file only after the whole write; without it the temporary file is
    // discarded and the old one stays.
    if (file.open(QIODevice::WriteOnly) && file.write(toBytes(stamps, matrix)) >= 0)
        file.commit();
}

} // namespace velko
