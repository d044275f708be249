#pragma once

#include "common/dialogframe.h"
#include "translation/translationimportplan.h"
#include "translation/translationinventory.h"

#include <QSet>

#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace velko {

// Shows what a translated file will change before anything changes: added and changed texts,
// and texts whose English source changed since the export side by side (then and now) with an
// "Accept" box each, unticked; units that name nothing are listed as ignored.
class TranslationImportDialog : public DialogFrame
{
    Q_OBJECT

public:
    TranslationImportDialog(TranslationImportPlan plan, TranslationInventory inventory,
        QString fileName, QWidget *anyWidgetInWindow);

    // The ids of the source-changed units the author accepted, or none when cancelled.
    static QCoro::Task<std::optional<QSet<QString>>> ask(QWidget *anyWidgetInWindow,
        const TranslationImportPlan &plan, const TranslationInventory &inventory,
        const QString &fileName);

    QSet<QString> acceptedSourceChanged() const;
    QTableWidget *table() const { return m_table; }
    QPushButton *applyButton() const { return m_apply; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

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
