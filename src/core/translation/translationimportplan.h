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
    // The translator changed the text and so did the author since the export (or the file,
    // made without the exported texts, differs from a text the project holds): the change
    // waits for the author's consent.
    conflict,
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
    // The translation the file was made with; empty when there was none or the file does not
    // say.
    QString base;

    // Applied only when the author accepts it.
    bool heldBack() const
    {
        return kind == TranslationChangeKind::sourceChanged
            || kind == TranslationChangeKind::conflict;
    }
    bool operator==(const TranslationChange &) const = default;
};

// A text stored in an item for a language outside its list (left from an earlier removal),
// which appears when the import adds the language to the item.
struct TranslationStoredText
{
    QString itemId;
    QString field;
    QString text;
    bool operator==(const TranslationStoredText &) const = default;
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
    // Texts the project stores in the language but does not show, which appear with the
    // language once a change to their item is applied; the author sees them first.
    QList<TranslationStoredText> revealed;

    static TranslationImportPlan make(
        const TranslationInventory &inventory, const TranslationFile &file);

    int count(TranslationChangeKind kind) const;
    // True when no unit of the file names a text of the project (a file of another project).
    bool namesNothing() const
    {
        return !unknownIds.isEmpty() && changes.isEmpty() && unchanged == 0;
    }

    // The documents with every added and changed text and the held-back texts whose unit ids
    // are accepted; the language is added to each item that gets a text in it (a quiz also
    // gets the English number of its correct answer when it has none in the language).
    TranslationDocuments applyTo(const TranslationDocuments &documents,
        const TranslationInventory &inventory, const QSet<QString> &accepted) const;
    // How many changes applyTo applies with these accepted ids.
    int appliedCount(const QSet<QString> &accepted) const;

    bool operator==(const TranslationImportPlan &) const = default;
};

} // namespace velko
