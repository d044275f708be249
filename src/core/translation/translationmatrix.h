#pragma once

#include "translatableitem.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velko {

class TranslationInventory;

// How much of an item exists in one language.
enum class TranslationStatus { complete, partly, missing };

// One row of the overview: an item and its status in each of the project's languages.
struct TranslationMatrixRow
{
    // What names the item and finds it in its editor: its kind, ids, positions and name; not its
    // languages or texts, which the inventory holds.
    TranslatableItem item;
    // In the order of the matrix's languages.
    QList<TranslationStatus> cells;
    bool operator==(const TranslationMatrixRow &) const = default;
};

// The counts of one language's column.
struct TranslationColumnCounts
{
    int complete = 0;
    int partly = 0;
    int missing = 0;
    bool operator==(const TranslationColumnCounts &) const = default;
};

// Items × content languages. A cell compares the item's texts in that language with the texts
// the item has in any of its languages: all there is complete, some is partly, none is missing.
// An item without any text yet counts as missing everywhere.
class TranslationMatrix
{
public:
    TranslationMatrix() = default;
    // A matrix as kept earlier; the counts are one per language, the cells one per language in
    // every row.
    TranslationMatrix(QStringList languages, QList<TranslationMatrixRow> rows,
        QList<TranslationColumnCounts> counts);
    static TranslationMatrix fromInventory(const TranslationInventory &inventory);

    const QStringList &languages() const { return m_languages; }
    const QList<TranslationMatrixRow> &rows() const { return m_rows; }
    const QList<TranslationColumnCounts> &counts() const { return m_counts; }

    static TranslationStatus statusOf(const TranslatableItem &item, const QString &language);

    bool operator==(const TranslationMatrix &) const = default;

private:
    QStringList m_languages;
    QList<TranslationMatrixRow> m_rows;
    QList<TranslationColumnCounts> m_counts;
};

} // namespace velko
