/*
 * Presents a MediaImportPlan as a checkable Qt table. The plan and the exhibit list are held
 * unchanged; the only mutable state is m_ticks, one flag per plan row, starting from each row's
 * default. The Take column carries the check state, which setData changes only for tickable rows
 * and announces through dataChanged and ticksChanged. The other columns are text derived on each
 * request from the row and the exhibits, built with a fresh S, so retranslate only has to announce
 * that everything changed. ticks() has the form MediaImport::acceptedRows expects.
 */
#include "mediaimporttablemodel.h"

#include "core/l10n/s.h"
#include "core/models/fieldnames.h"

namespace velko {

MediaImportTableModel::MediaImportTableModel(
    MediaImportPlan plan, QList<ConstructorPartialExhibitModel> exhibits, QObject *parent)
    : QAbstractTableModel(parent)
    , m_plan(std::move(plan))
    , m_exhibits(std::move(exhibits))
{
    // m_ticks is built once here and never resized, so its indices always match the plan's rows.
    for (const MediaImportPlan::Row &row : m_plan.rows())
        m_ticks.append(row.tickedByDefault());
}

int MediaImportTableModel::tickedCount() const
{
    return int(m_ticks.count(true));
}

QString MediaImportTableModel::countsText() const
{
    const S s;
    if (m_plan.rows().isEmpty())
        return s.mediaImportEmpty();
    // The first figure is what will be imported, the ticked rows, so unticking a match or ticking
    // a conflict changes it; the other three figures come from the plan and stay fixed.
    return s.mediaImportCounts(tickedCount(), int(m_plan.count(MediaImportPlan::Status::Conflict)),
        int(m_plan.count(MediaImportPlan::Status::AlreadySet)),
        int(m_plan.count(MediaImportPlan::Status::Unmatched)));
}

void MediaImportTableModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // An empty role list marks every role changed; the call is skipped for an empty table, where
    // index(0, 0) would be invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int MediaImportTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_plan.rows().size());
}

int MediaImportTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString MediaImportTableModel::text(const MediaImportPlan::Row &row, int column) const
{
    const S s;
    switch (column) {
    case File:
        return row.fileName;
    case Exhibit: {
        // Rows refused before placement keep position -1 and show an empty exhibit cell.
        if (row.position < 0 || row.position >= m_exhibits.size())
            return {};
        const QString alias
            = m_exhibits.at(row.position).formFields().value(fieldnames::kExhibitAlias).text();
        const QString number
            = m_exhibits.at(row.position).formFields().value(fieldnames::kExhibitNumber).text();
        // For example, number 12a with alias Hall gives the combined text; without an alias the
        // cell shows only 12a.
        return alias.isEmpty() ? number : s.mediaImportExhibit(number, alias);
    }
    case Sets: {
        const QString field = MediaImportPlan::fieldText(row, s);
        // Unmatched rows show only the field name: a SameField row keeps its field but never
        // receives a stored path, and other unmatched rows have no field, so their cell is empty.
        return row.storedPath.isEmpty() || row.status == MediaImportPlan::Status::Unmatched
            ? field
            : s.mediaImportSets(field, row.storedPath);
    }
    case Status:
        return MediaImportPlan::statusText(row, s);
    default:
        return {};
    }
}

QVariant MediaImportTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_plan.rows().size())
        return {};
    const MediaImportPlan::Row &row = m_plan.rows().at(index.row());
    if (index.column() == Take) {
        // Untickable rows return no check state, so a standard view draws no check box for them.
        if (role == Qt::CheckStateRole && row.tickable())
            return m_ticks.at(index.row()) ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return S().mediaImportColumnTake();
        return {};
    }
    // The tooltip repeats the cell text, so a clipped cell can be read in full.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return text(row, index.column());
    return {};
}

bool MediaImportTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != Take || role != Qt::CheckStateRole
        || index.row() >= m_plan.rows().size() || !m_plan.rows().at(index.row()).tickable())
        return false;
    // Any state other than Checked, PartiallyChecked included, counts as unticked.
    const bool ticked = value.value<Qt::CheckState>() == Qt::Checked;
    // Setting the same state returns true without signals, so ticksChanged fires only on a real
    // change.
    if (m_ticks.at(index.row()) == ticked)
        return true;
    m_ticks[index.row()] = ticked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit ticksChanged();
    return true;
}

Qt::ItemFlags MediaImportTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid cell is enabled but neither selectable nor editable; only a tickable row's Take
    // cell is user-checkable, which lets views toggle it through setData.
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    if (index.column() == Take && m_plan.rows().at(index.row()).tickable())
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant MediaImportTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const S s;
    switch (section) {
    case Take:
        return s.mediaImportColumnTake();
    case File:
        return s.mediaImportColumnFile();
    case Exhibit:
        return s.mediaImportColumnExhibit();
    case Sets:
        return s.mediaImportColumnSets();
    case Status:
        return s.mediaImportColumnStatus();
    default:
        return {};
    }
}

} // namespace velko
