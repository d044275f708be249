// Fuzzes the reader of translation CSV files as the import calls it, and its round trip through
// the writer.
#include "core/translation/csvtranslationreader.h"
#include "core/translation/csvtranslationwriter.h"
#include "translationfuzz.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    velko::fuzz::quietQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace velko;
    fuzz::readAndWriteAgain(
        data, size, [](const QByteArray &bytes) { return CsvTranslationReader::read(bytes); },
        [](const QList<TranslationUnit> &units, const QString &language, QString *) {
            return CsvTranslationWriter::write(units, language);
        });
    return 0;
}
