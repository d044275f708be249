#pragma once

#include "mediaimportplan.h"

#include <QAbstractTableModel>

namespace velko {

// The review table of a media import: one row per file of the folder with its exhibit, the field
// it sets and its status, and a tick. Matches start ticked, conflicts unticked; the other rows
// cannot be ticked.
class MediaImportTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Take, File, Exhibit, Sets, Status, ColumnCount };

    MediaImportTableModel(MediaImportPlan plan, QList<ConstructorPartialExhibitModel> exhibits,
        QObject *parent = nullptr);

    const MediaImportPlan &plan() const { return m_plan; }
    // One tick per row of the plan.
    const QList<bool> &ticks() const { return m_ticks; }
    int tickedCount() const;
    // The counts line above the table, in the interface language.
    QString countsText() const;
    // The interface language changed: every text is shown anew.
    void retranslate();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void ticksChanged();

private:
    QString text(const MediaImportPlan::Row &row, int column) const;

    MediaImportPlan m_plan;
    QList<ConstructorPartialExhibitModel> m_exhibits;
    QList<bool> m_ticks;
};

} // namespace velko
