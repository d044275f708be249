/*
 * Presents a TranslationMatrix as a flat Qt table. Column 0 holds each row's item label, and every
 * later column holds one language's status mark, coloured background and tooltip. setMatrix swaps
 * the matrix inside a model reset and calls reword. reword precomputes the horizontal headers and
 * the three status tooltips, so data() and headerData() only look them up. The constructor also
 * calls reword, so an empty model still has its item header and tooltips.
 */
#include "translationmatrixmodel.h"

#include "core/l10n/s.h"
#include "core/utils/contentlanguages.h"
#include "translationlabels.h"

#include <QBrush>

namespace velko {

namespace {

// reword writes one tooltip for each of these statuses, stored at the index given by the status's
// underlying value.
constexpr std::array kStatuses{
    TranslationStatus::complete, TranslationStatus::partly, TranslationStatus::missing};

// The first line names the language, and the second gives the three counts after their marks. For
// example, tag "de" with name N and counts 3, 1, 0 gives "DE · N", then the complete mark and 3,
// the partly mark and 1, and the missing mark and 0; a tag without a name stays as given.
QString languageHeader(const QString &tag, const TranslationColumnCounts &counts)
{
    const QString name = getLanguageFromTag(tag).trimmed();
    return QStringLiteral("%1\n%2 %3  %4 %5  %6 %7")
        .arg(name.isEmpty() ? tag : tag.toUpper() + QStringLiteral(" \u00B7 ") + name)
        .arg(translationStatusMark(TranslationStatus::complete))
        .arg(counts.complete)
        .arg(translationStatusMark(TranslationStatus::partly))
        .arg(counts.partly)
        .arg(translationStatusMark(TranslationStatus::missing))
        .arg(counts.missing);
}

} // namespace

TranslationMatrixModel::TranslationMatrixModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    reword();
}

void TranslationMatrixModel::setMatrix(const TranslationMatrix &matrix)
{
    beginResetModel();
    // The matrix's lists are shared, not copied.
    m_matrix = matrix;
    // The headers must match the new column count before endResetModel, because views query
    // headerData right after the reset.
    reword();
    endResetModel();
}

void TranslationMatrixModel::reword()
{
    const S s;
    m_headers = QStringList{s.translationItem()};
    for (qsizetype c = 0; c < m_matrix.languages().size(); ++c)
        m_headers.append(languageHeader(m_matrix.languages().at(c), m_matrix.counts().value(c)));
    const QString openHint = QStringLiteral("\n") + s.translationOpenInEditor();
    for (const TranslationStatus status : kStatuses)
        m_toolTips.at(std::size_t(status)) = translationStatusText(status) + openHint;
}

int TranslationMatrixModel::rowCount(const QModelIndex &parent) const
{
    // This is a flat table: any valid parent has no children.
    return parent.isValid() ? 0 : int(m_matrix.rows().size());
}

int TranslationMatrixModel::columnCount(const QModelIndex &parent) const
{
    // The extra column is the item column ahead of the languages.
    return parent.isValid() ? 0 : int(m_matrix.languages().size()) + 1;
}

QVariant TranslationMatrixModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes that belong to another model, are out of range, or have a parent.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TranslationMatrixRow &row = m_matrix.rows().at(index.row());
    if (index.column() == 0)
        return role == Qt::DisplayRole ? QVariant(translationItemLabel(row.item)) : QVariant();
    // Column k reads cells[k-1]. A row with fewer cells than languages shows empty cells: with 3
    // languages and 2 cells, column 3 returns nothing.
    if (index.column() > row.cells.size())
        return {};
    const TranslationStatus status = row.cells.at(index.column() - 1);
    switch (role) {
    case Qt::DisplayRole:
        return translationStatusMark(status);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
        return QBrush(translationStatusColor(status));
    case Qt::ForegroundRole:
        return QBrush(Qt::white);
    case Qt::ToolTipRole:
        return m_toolTips.at(std::size_t(status));
    default:
        return {};
    }
}

Qt::ItemFlags TranslationMatrixModel::flags(const QModelIndex &index) const
{
    // Cells are enabled only, never selectable or editable.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QVariant TranslationMatrixModel::headerData(
    int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headers.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace velko
