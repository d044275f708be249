/*
 * Grades every inventory item in each content language as complete, partly or missing, and totals
 * the grades per language. fromInventory takes the languages from the inventory, calls statusOf
 * for each item and language, and adds the result to that language's column counts.
 */
#include "translationmatrix.h"

#include "translationinventory.h"

namespace velko {

// Only fields whose hasText() is true are expected. A language outside the item's list fills none,
// and an item with no expected field also comes out missing. With 3 expected fields and 2 filled
// in the language, the result is partly.
TranslationStatus TranslationMatrix::statusOf(const TranslatableItem &item, const QString &language)
{
    const qsizetype listed = item.languages.indexOf(language);
    int expected = 0;
    int filled = 0;
    for (const TranslatableField &field : item.fields) {
        if (!field.hasText())
            continue;
        ++expected;
        if (listed >= 0 && field.filled.testBit(listed))
            ++filled;
    }
    if (filled == 0)
        return TranslationStatus::missing;
    return filled == expected ? TranslationStatus::complete : TranslationStatus::partly;
}

TranslationMatrix::TranslationMatrix(
    QStringList languages, QList<TranslationMatrixRow> rows, QList<TranslationColumnCounts> counts)
    : m_languages(std::move(languages))
    , m_rows(std::move(rows))
    , m_counts(std::move(counts))
{ }

TranslationMatrix TranslationMatrix::fromInventory(const TranslationInventory &inventory)
{
    TranslationMatrix matrix;
    matrix.m_languages = inventory.languages();
    // One counts entry per language, indexed like m_languages and each row's cells.
    matrix.m_counts.resize(matrix.m_languages.size());
    matrix.m_rows.reserve(inventory.items().size());
    for (const TranslatableItem &item : inventory.items()) {
        // The row copies only the identifying members of the item; the last three are left empty,
        // so the matrix holds none of the texts.
        TranslationMatrixRow row{
            TranslatableItem{item.kind, item.id, item.position, item.listPosition,
                item.modulePosition, item.moduleKind, item.name, {}, {}, {}},
            {}};
        row.cells.reserve(matrix.m_languages.size());
        for (qsizetype c = 0; c < matrix.m_languages.size(); ++c) {
            const TranslationStatus status = statusOf(item, matrix.m_languages.at(c));
            row.cells.append(status);
            TranslationColumnCounts &counts = matrix.m_counts[c];
            switch (status) {
            case TranslationStatus::complete:
                ++counts.complete;
                break;
            case TranslationStatus::partly:
                ++counts.partly;
                break;
            case TranslationStatus::missing:
                ++counts.missing;
                break;
            }
        }
        matrix.m_rows.append(row);
    }
    return matrix;
}

} // namespace velko
