#pragma once

#include "core/translation/translationmatrix.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <array>

namespace velko {

// The translation overview as a table: the item's name, then one cell per content language with
// the item's status there; the column headers name the language and count its statuses. Cells
// are worded when the view asks for them, so a museum of hundreds of thousands of cells shows at
// once. Read-only: a cell is enabled and nothing more.
class TranslationMatrixModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TranslationMatrixModel(QObject *parent = nullptr);

    const TranslationMatrix &matrix() const { return m_matrix; }
    // Shows the matrix in one reset, worded in the current interface language; set the same
    // matrix again after the language changed.
    void setMatrix(const TranslationMatrix &matrix);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void reword();

    TranslationMatrix m_matrix;
    // Column 0 "Item", then per language its name and counts on two lines.
    QStringList m_headers;
    // Per status, in the order of TranslationStatus.
    std::array<QString, 3> m_toolTips;
};

} // namespace velko
