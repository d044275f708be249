#pragma once

#include "app/widgets/dialogframe.h"
#include "core/media/mediaimportplan.h"

#include <optional>

class QLabel;
class QPushButton;
class QTableView;

namespace velko {

class MediaImportTableModel;

// Shows what importing a folder of media would do before anything changes: every file with the
// exhibit and field it is for, its status (match, conflict with the file the exhibit has, or why
// it cannot be placed) and a tick, matches ticked and conflicts not; the counts above; Import and
// Cancel below.
class MediaImportDialog : public DialogFrame
{
    Q_OBJECT

public:
    MediaImportDialog(const MediaImportPlan &plan,
        const QList<ConstructorPartialExhibitModel> &exhibits, QWidget *anyWidgetInWindow);

    // The ticks of the plan's rows, or none when cancelled.
    static QCoro::Task<std::optional<QList<bool>>> ask(QWidget *anyWidgetInWindow,
        const MediaImportPlan &plan, const QList<ConstructorPartialExhibitModel> &exhibits);

    MediaImportTableModel *model() const { return m_model; }
    QTableView *table() const { return m_table; }
    QLabel *countsLabel() const { return m_counts; }
    QPushButton *importButton() const { return m_import; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showCounts();

    MediaImportTableModel *m_model;
    QLabel *m_title;
    QLabel *m_counts;
    QTableView *m_table;
    QPushButton *m_import;
    QPushButton *m_cancel;
};

} // namespace velko
