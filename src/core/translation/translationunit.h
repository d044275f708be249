#pragma once

#include "translatableitem.h"

#include <QString>

namespace velko {

// One translatable text prepared for one target language: what a translation file carries per
// text.
struct TranslationUnit
{
    // Names the document, item and field, stable across reordering ("exhibit/0/module/3/
    // QuizQuestion").
    QString id;
    QString itemId;
    TranslatableItemKind kind = TranslatableItemKind::museum;
    // The field's base name in the documents ("ExhibitTitle", "QuizAnswer 2").
    QString field;
    // The English text.
    QString source;
    // The text in the target language; empty when there is none yet.
    QString target;
    // For the translator: which item and field, and how the guide app shows the text.
    QString note;

    bool operator==(const TranslationUnit &) const = default;
};

} // namespace velko
