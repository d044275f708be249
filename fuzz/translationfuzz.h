#pragma once

#include "documentfuzz.h"
#include "core/translation/translationfile.h"
#include "core/translation/translationunit.h"

#include <variant>

// Shared body of the translation-file fuzz targets: a file that reads must read back the same
// once written again, since what the reader takes from a translator's tool is what the next
// export carries. An export carries each target also as the text it was made with, so that is
// the base that comes back.
namespace velko::fuzz {

// write(units, targetLanguage, &error) gives the file's bytes.
template <typename Read, typename Write>
void readAndWriteAgain(const uint8_t *data, size_t size, Read read, Write write)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto first = read(bytes);
    const auto *file = std::get_if<TranslationFile>(&first);
    if (!file)
        return; // refused with a message: the expected end of a bad file
    TranslationFile expected = *file;
    QList<TranslationUnit> units;
    units.reserve(expected.units.size());
    for (TranslationFileUnit &unit : expected.units) {
        TranslationUnit written;
        written.id = unit.id;
        written.itemId = QStringLiteral("item");
        written.field = QStringLiteral("field");
        written.source = unit.source;
        written.target = unit.target;
        units.append(written);
        unit.base = unit.target;
    }
    QString error;
    const auto again = read(write(units, file->targetLanguage, &error));
    if (!error.isEmpty() || !std::holds_alternative<TranslationFile>(again)
        || std::get<TranslationFile>(again) != expected) {
        std::fputs(
            "a translation file that reads changed after being written and read again\n", stderr);
        std::abort();
    }
}

} // namespace velko::fuzz
