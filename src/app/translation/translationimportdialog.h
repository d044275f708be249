#pragma once

#include "app/widgets/dialogframe.h"
#include "core/translation/translationimportplan.h"
#include "core/translation/translationinventory.h"

#include <QSet>

#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace velko {

// Shows what a translated file will change before anything changes: added and changed texts;
// texts whose English source changed since the export (then and now) and texts changed both in
// the project and in the file (side by side, with the exported text) with an "Accept" box each,
// unticked; texts stored earlier that appear with the language; units that name nothing are
// listed as ignored.
class TranslationImportDialog : public DialogFrame
{
    Q_OBJECT

public:
    TranslationImportDialog(TranslationImportPlan plan, TranslationInventory inventory,
        QString fileName, QWidget *anyWidgetInWindow);

    // The ids of the held-back units the author accepted, or none when cancelled.
    static QCoro::Task<std::optional<QSet<QString>>> ask(QWidget *anyWidgetInWindow,
        const TranslationImportPlan &plan, const TranslationInventory &inventory,
        const QString &fileName);

    QSet<QString> acceptedIds() const;
    QTableWidget *table() const { return m_table; }
    QPushButton *applyButton() const { return m_apply; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void setItemText(int row, const QString &itemId, const QString &field);

    TranslationImportPlan m_plan;
    TranslationInventory m_inventory;
    QString m_fileName;
    QLabel *m_title;
    QLabel *m_summary;
    QTableWidget *m_table;
    QLabel *m_unknown;
    QPushButton *m_apply;
    QPushButton *m_cancel;
};

} // namespace velko
