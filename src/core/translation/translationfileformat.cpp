/*
 * Names the two translation file formats and passes writing and reading to the CSV or XLIFF code.
 * Reading first checks that the file opens and is within the size limit. It then picks the reader
 * from how the file starts.
 */
#include "translationfileformat.h"

#include "csvtranslationreader.h"
#include "csvtranslationwriter.h"
#include "xliffreader.h"
#include "xliffwriter.h"

#include <QFile>

namespace velko {

QString translationFileFormatName(TranslationFileFormat format)
{
    return format == TranslationFileFormat::csv ? QStringLiteral("csv") : QStringLiteral("xliff");
}

QString translationFileSuffix(TranslationFileFormat format)
{
    return format == TranslationFileFormat::csv ? QStringLiteral(".csv") : QStringLiteral(".xlf");
}

QByteArray writeTranslationFile(const QList<TranslationUnit> &units, const QString &language,
    TranslationFileFormat format, QString *error, bool fillWithSource)
{
    // Only the XLIFF writer is given the error pointer, so a CSV export leaves it as the caller
    // set it.
    return format == TranslationFileFormat::csv
        ? CsvTranslationWriter::write(units, language, fillWithSource)
        : XliffWriter::write(units, language, error, fillWithSource);
}

std::variant<TranslationFile, TranslationFileError> readTranslationFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TranslationFileError{
            QStringLiteral("the file cannot be read (%1)").arg(file.errorString()), 0, 0};
    // Files over the limit are turned away before any byte is read.
    if (file.size() > translationfilelimits::kMaxFileBytes)
        return TranslationFileError{QStringLiteral("the file is larger than %1 MB")
                                        .arg(translationfilelimits::kMaxFileBytes / (1024 * 1024)),
            0, 0};
    // Reading stops one byte past the limit, so at most kMaxFileBytes + 1 bytes are ever held.
    const QByteArray bytes = file.read(translationfilelimits::kMaxFileBytes + 1);
    // Only the first 64 bytes decide the format. A UTF-8 byte order mark is dropped and blanks are
    // trimmed, so "\xEF\xBB\xBF  <?xml" goes to the XLIFF reader. Anything else goes to the CSV
    // reader, including an empty file.
    QByteArray start = bytes.left(64);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    if (start.trimmed().startsWith('<'))
        return XliffReader::read(bytes);
    return CsvTranslationReader::read(bytes);
}

} // namespace velko
