#pragma once

#include "core/documents/additionalmodulekind.h"
#include "languagetexts.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velko {

// What kind of project item a translatable text belongs to, in the order the overview lists them.
enum class TranslatableItemKind { museum, excursion, exhibit, module, route };

// One translatable field of an item (a base name such as "ExhibitTitle" or "QuizAnswer 2") and
// its text in each language of the item that has one.
struct TranslatableField
{
    QString key;
    // Language tag → non-empty text; languages outside the item's list are left out, as every
    // reader of the documents ignores them.
    LanguageTexts texts;
    // Language tag → non-empty text stored for a language outside the item's list (left from
    // an earlier removal): unseen now, shown again once the language is added.
    LanguageTexts unlisted;

    QString text(const QString &language) const { return texts.value(language); }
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

    const TranslatableField *field(const QString &key) const
    {
        for (const TranslatableField &f : fields) {
            if (f.key == key)
                return &f;
        }
        return nullptr;
    }
    bool operator==(const TranslatableItem &) const = default;
};

} // namespace velko
