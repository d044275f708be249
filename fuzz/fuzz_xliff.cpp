// Fuzzes the reader of translated XLIFF files as an import calls it, and its round trip through
// the writer.
#include "core/translation/xliffreader.h"
#include "core/translation/xliffwriter.h"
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
        data, size, [](const QByteArray &bytes) { return XliffReader::read(bytes); },
        [](const QList<TranslationUnit> &units, const QString &language, QString *error) {
            return XliffWriter::write(units, language, error);
        });
    return 0;
}
