#pragma once

#include "core/documents/additionalmodulekind.h"
#include "core/models/formfields.h"

#include <QBitArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace velko {

// What kind of project item a translatable text belongs to, in the order the overview lists them.
enum class TranslatableItemKind { museum, excursion, exhibit, module, route };

// One translatable field of an item: a base name such as "ExhibitTitle" or "QuizAnswer 2". Its
// texts stay in the item's form; the field knows only which of them there are.
struct TranslatableField
{
    QString key;
    // Bit i set: the item's language i (in its list) has a non-empty text. Languages outside
    // the list are left out, as every reader of the documents ignores them.
    QBitArray filled;

    bool hasText() const { return filled.count(true) > 0; }
    bool operator==(const TranslatableField &) const = default;
};

// One item of the project with its translatable fields, named as its editor names it.
struct TranslatableItem
{
    TranslatableItemKind kind = TranslatableItemKind::museum;
    // Stable across reordering: "museum", "excursion/ID", "exhibit/P", "exhibit/P/module/M"
    // (M the module's place among every module ever added), "route/P"; an excursion whose ID an
    // earlier one already has is "excursion/ID@L", L its place in the list.
    QString id;
    // Position in its document (exhibit's for a module); the excursion's ID for an excursion.
    int position = 0;
    // Where the editor's list shows it: the position in its document (the exhibit's for a
    // module).
    int listPosition = 0;
    // The module's place in the exhibit's list of every module ever added.
    int modulePosition = -1;
    AdditionalModuleKind moduleKind = AdditionalModuleKind::paragraph;
    // The list name (alias) of the item, or of the module's exhibit; may be empty.
    QString name;
    QStringList languages;
    QList<TranslatableField> fields;
    // The item's form as its document holds it (shared, not copied): a large museum has hundreds
    // of thousands of texts, and a second copy of each would cost as much memory as the
    // documents themselves.
    FormFields form;

    const TranslatableField *field(const QString &key) const
    {
        for (const TranslatableField &f : fields) {
            if (f.key == key)
                return &f;
        }
        return nullptr;
    }
    // Whether the field has a non-empty text in one of the item's languages, without reading it.
    bool hasText(const TranslatableField &field, const QString &language) const
    {
        const qsizetype listed = languages.indexOf(language);
        return listed >= 0 && field.filled.testBit(listed);
    }
    // The field's non-empty text in one of the item's languages; empty otherwise.
    QString text(const QString &fieldKey, const QString &language) const;
    // The field's non-empty text stored for a language outside the item's list (left from an
    // earlier removal): unseen now, shown again once the language is added.
    QString unlistedText(const QString &fieldKey, const QString &language) const;

    bool operator==(const TranslatableItem &) const = default;
};

} // namespace velko
