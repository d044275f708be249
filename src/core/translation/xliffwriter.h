#pragma once

#include "translationunit.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace velko {

class TranslationInventory;

// Writes translation units as one XLIFF 1.2 file (the version every common translation tool
// reads): English source, one group per item, one trans-unit per text, existing translations as
// targets in the state "translated", and a note giving the translator the context. A character
// XML cannot hold travels as <ph ctype="x-velko-char">U+000B</ph>, which the reader turns back.
class XliffWriter
{
public:
    static inline const QString kNamespace
        = QStringLiteral("urn:oasis:names:tc:xliff:document:1.2");

    static inline const QString kCharacterType = QStringLiteral("x-velko-char");

    // The file, or an empty array with the reason in error when the XML writer failed.
    static QByteArray write(const QList<TranslationUnit> &units, const QString &targetLanguage,
        QString *error = nullptr);
};

} // namespace velko
