#pragma once

#include "core/media/downloadsizes.h"

#include <QLocale>
#include <QWidget>

#include <optional>

class QLabel;
class QTableWidget;

namespace velko {

class S;

// What a visitor downloads, as a compact table: one row per content language (its flag and
// name), a column for the museum and one per chosen excursion, sizes in the interface
// language's units ("12.4 MB"). Files that could not be measured are named below it.
class DownloadSizesView : public QWidget
{
    Q_OBJECT

public:
    DownloadSizesView(
        const DownloadSizes &sizes, const QStringList &excursionNames, QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    // The files left out of the totals; hidden when every file was measured.
    QLabel *unmeasuredNote() const { return m_unmeasured; }

    // A cell's text: the size, "at least" the size when files were left out, or "not offered".
    static QString sizeText(
        const std::optional<DownloadSizes::Total> &total, const S &s, const QLocale &locale);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The table as tall as its rows, so that the page scrolls rather than the table.
    void fitHeight();

    QTableWidget *m_table;
    QLabel *m_unmeasured;
};

} // namespace velko
