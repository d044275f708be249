#pragma once

#include "translatableitem.h"
#include "translationunit.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace velko {

class TranslationDocuments;

// Every translatable text of a project, item by item: the museum, each excursion, each exhibit
// followed by its modules (in the order shown), each route. Built from the saved documents with
// the readers' rules: only the languages of an item's list count, only the modules an exhibit
// has now, only text values.
class TranslationInventory
{
public:
    TranslationInventory() = default;
    static TranslationInventory fromDocuments(const TranslationDocuments &documents);

    const QList<TranslatableItem> &items() const { return m_items; }
    const TranslatableItem *item(const QString &id) const;

    // The project's content languages: those of every item's list, English first, then in the
    // order of the content-language table (tags outside it last, as found).
    QStringList languages() const;

    // One unit per text that has an English source, for translation into the language; only
    // the items named (every item when none is named).
    QList<TranslationUnit> units(const QString &language, const QSet<QString> &itemIds = {}) const;

    // The unit of an id, for translation into the language; none when the id names no text
    // with an English source.
    std::optional<TranslationUnit> unit(const QString &unitId, const QString &language) const;

    // The translatable base names of an item kind, in form order.
    static QStringList fieldKeys(TranslatableItemKind kind, AdditionalModuleKind moduleKind);
    // "exhibit/0/ExhibitTitle"; a blank in the field key becomes "-" ("QuizAnswer-2").
    static QString unitId(const QString &itemId, const QString &fieldKey);

    bool operator==(const TranslationInventory &) const = default;

private:
    // What the translator is told of the item: its kind, name and place.
    QString describe(const TranslatableItem &item) const;
    static TranslationUnit makeUnit(const TranslatableItem &item, const QString &description,
        const TranslatableField &field, const QString &language);

    QList<TranslatableItem> m_items;
};

} // namespace velko
