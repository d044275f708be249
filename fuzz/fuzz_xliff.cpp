// Fuzzes the reader of translated XLIFF files as an import calls it. A file that reads must
// come back unchanged through the writer: what the reader takes from a translation tool is what
// the next export carries.
#include "documentfuzz.h"
#include "translation/xliffreader.h"
#include "translation/xliffwriter.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    velko::fuzz::quietQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace velko;
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto read = XliffReader::read(bytes);
    const auto *file = std::get_if<TranslationFile>(&read);
    if (!file)
        return 0;
    QList<TranslationUnit> units;
    for (const TranslationFileUnit &unit : file->units) {
        TranslationUnit written;
        written.id = unit.id;
        written.itemId = QStringLiteral("item");
        written.field = QStringLiteral("field");
        written.source = unit.source;
        written.target = unit.target;
        units.append(written);
    }
    QString error;
    const auto again = XliffReader::read(XliffWriter::write(units, file->targetLanguage, &error));
    if (!error.isEmpty() || !std::holds_alternative<TranslationFile>(again)
        || std::get<TranslationFile>(again) != *file) {
        std::fputs("a file that reads changed after being written and read again\n", stderr);
        std::abort();
    }
    return 0;
}
