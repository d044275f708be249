#pragma once

#include "translationfile.h"
#include "translationunit.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <variant>

namespace velko {

enum class TranslationFileFormat { xliff, csv };

// "xliff" or "csv".
QString translationFileFormatName(TranslationFileFormat format);
// The file name ending: ".xlf" or ".csv".
QString translationFileSuffix(TranslationFileFormat format);

// The file's bytes; an empty array with the reason in error when the file could not be made.
// With fillWithSource, untranslated units carry their English text as a placeholder target.
QByteArray writeTranslationFile(const QList<TranslationUnit> &units, const QString &language,
    TranslationFileFormat format, QString *error = nullptr, bool fillWithSource = false);

// Reads a translation file from disk, XLIFF or CSV by its content (XLIFF starts with "<"),
// refusing files over the size bound before reading them.
std::variant<TranslationFile, TranslationFileError> readTranslationFile(const QString &path);

} // namespace velko
