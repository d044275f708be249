// Fuzzes the reader of translation CSV files as the import calls it. A file that reads must read
// back the same from the writer's CSV of its units, since an export of the imported texts is
// what a translator gets next.
#include "documentfuzz.h"
#include "translation/csvtranslationreader.h"
#include "translation/csvtranslationwriter.h"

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
    const auto read = CsvTranslationReader::read(bytes);
    const auto *file = std::get_if<TranslationFile>(&read);
    if (!file)
        return 0; // refused with a message: the expected end of a bad file
    QList<TranslationUnit> units;
    for (const TranslationFileUnit &unit : file->units) {
        TranslationUnit written;
        written.id = unit.id;
        written.source = unit.source;
        written.target = unit.target;
        units.append(written);
    }
    const auto again
        = CsvTranslationReader::read(CsvTranslationWriter::write(units, file->targetLanguage));
    if (!std::holds_alternative<TranslationFile>(again)
        || std::get<TranslationFile>(again) != *file) {
        std::fputs("translation file read differently after being written again\n", stderr);
        std::abort();
    }
    return 0;
}
