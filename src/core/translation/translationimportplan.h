#pragma once

#include "translationdocuments.h"
#include "translationfile.h"
#include "translationunit.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace velko {

class TranslationInventory;

// What a translated file would change, worked out before anything is changed.
enum class TranslationChangeKind {
    // The project has no text in the language yet.
    added,
    // The project's text in the language differs from the file's.
    changed,
    // The English text changed since the file was made: the translator worked on an older
    // text, so the change waits for the author's consent.
    sourceChanged,
};

struct TranslationChange
{
    TranslationChangeKind kind = TranslationChangeKind::added;
    // The text as the project holds it now: the current English source and target.
    TranslationUnit unit;
    // The English text the file was made from.
    QString exportedSource;
    // The translation the file brings.
    QString newTarget;
    bool operator==(const TranslationChange &) const = default;
};

class TranslationImportPlan
{
public:
    QString language;
    // In file order.
    QList<TranslationChange> changes;
    // Units that name no text of the project: reported, never applied.
    QStringList unknownIds;
    // Units whose translation the project already holds, or that bring none.
    int unchanged = 0;

    static TranslationImportPlan make(
        const TranslationInventory &inventory, const TranslationFile &file);

    int count(TranslationChangeKind kind) const;
    // True when no unit of the file names a text of the project (a file of another project).
    bool namesNothing() const
    {
        return !unknownIds.isEmpty() && changes.isEmpty() && unchanged == 0;
    }

    // The documents with every added and changed text and the source-changed texts whose unit
    // ids are accepted; the language is added to each item that gets a text in it (a quiz also
    // gets the English number of its correct answer when it has none in the language).
    TranslationDocuments applyTo(const TranslationDocuments &documents,
        const TranslationInventory &inventory, const QSet<QString> &acceptedSourceChanged) const;

    bool operator==(const TranslationImportPlan &) const = default;
};

} // namespace velko
