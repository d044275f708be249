#pragma once

#include "translationunit.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace velko {

class TranslationInventory;

// Writes translation units as one XLIFF 1.2 file (the version every common translation tool
// reads): English source, one group per item, one trans-unit per text, existing translations as
// targets in the state "translated", and a note giving the translator the context.
//
// An existing translation is also written as a second note, from "velko-base": the text as it
// was exported, so that taking the file back tells a text the translator changed from one the
// author changed since. A note rather than <alt-trans> or an attribute of our own namespace:
// every tool keeps the notes of a unit it does not own (OmegaT's XLIFF filter copies <note>
// whole, the Translate Toolkit's storage removes only notes from "translator"), a note may hold
// any text with its line breaks, where an attribute's line breaks are at the mercy of each
// tool's writer, and <alt-trans> is offered by some tools as a match to insert or is dropped
// once a suggestion is taken.
//
// A character XML cannot hold travels as <ph ctype="x-velko-char">U+000B</ph>, which the reader
// turns back.
class XliffWriter
{
public:
    static inline const QString kNamespace
        = QStringLiteral("urn:oasis:names:tc:xliff:document:1.2");
    static inline const QString kBaseNoteFrom = QStringLiteral("velko-base");

    static inline const QString kCharacterType = QStringLiteral("x-velko-char");

    // The file, or an empty array with the reason in error when two units share an id. With
    // fillWithSource, an untranslated unit gets its English text as a target in the state
    // "needs-translation", for tools that translate only what stands in a target.
    static QByteArray write(const QList<TranslationUnit> &units, const QString &targetLanguage,
        QString *error = nullptr, bool fillWithSource = false);
};

} // namespace velko
