/*
 * Shows a TranslationImportPlan as a table before anything is applied. Each change gets one row,
 * then each revealed stored text gets one more, over five columns. The constructor builds the rows
 * and the cells that do not depend on the interface language. retranslate fills in the status
 * texts, the item and field labels, the conflict context, the summary, the headers and the note on
 * unknown ids, and runs again on each LanguageChange. Held-back changes get an unticked box
 * carrying the unit id; acceptedIds collects the ticked ones, and ask returns them when the dialog
 * is accepted.
 */
#include "translationimportdialog.h"

#include "core/l10n/s.h"
#include "translationlabels.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velko {

namespace {

// The column order matches the header labels set in retranslate, and kColumnCount gives the
// table's width.
enum Column { kStatus, kItem, kEnglish, kCurrent, kNew, kColumnCount };

// With only ItemIsEnabled a cell is neither selectable nor editable. The tooltip repeats the text
// for cells too narrow to show all of it.
QTableWidgetItem *textCell(const QString &text)
{
    auto *cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled);
    cell->setToolTip(text);
    return cell;
}

} // namespace

TranslationImportDialog::TranslationImportDialog(TranslationImportPlan plan,
    TranslationInventory inventory, QString fileName, QWidget *anyWidgetInWindow)
    : DialogFrame(anyWidgetInWindow)
    , m_plan(std::move(plan))
    , m_inventory(std::move(inventory))
    , m_fileName(std::move(fileName))
    , m_title(new QLabel)
    , m_summary(new QLabel)
    , m_table(new QTableWidget(int(m_plan.changes.size() + m_plan.revealed.size()), kColumnCount))
    , m_unknown(new QLabel)
    , m_apply(new QPushButton)
    , m_cancel(new QPushButton)
{
    setObjectName(QStringLiteral("translationImportDialog"));
    setMaxBoxWidth(980);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(20);
    m_title->setFont(titleFont);
    m_summary->setWordWrap(true);
    m_unknown->setWordWrap(true);
    m_unknown->setObjectName(QStringLiteral("translationUnknown"));

    m_table->setObjectName(QStringLiteral("translationChanges"));
    m_table->verticalHeader()->hide();
    m_table->setWordWrap(true);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setMinimumHeight(380);
    QHeaderView *header = m_table->horizontalHeader();
    // Status and item columns size to their text; the three text columns below share the remaining
    // width.
    header->setSectionResizeMode(kStatus, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kItem, QHeaderView::ResizeToContents);
    for (const int column : {int(kEnglish), int(kCurrent), int(kNew)})
        header->setSectionResizeMode(column, QHeaderView::Stretch);

    for (int row = 0; row < m_plan.changes.size(); ++row) {
        const TranslationChange &change = m_plan.changes.at(row);
        auto *status = new QTableWidgetItem;
        // Only held-back changes get a checkbox, and it starts unticked, so those changes are
        // applied only when ticked. Other changes carry no box and never appear in acceptedIds.
        if (change.heldBack()) {
            // Applied only when the author ticks it.
            status->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            status->setCheckState(Qt::Unchecked);
        } else {
            status->setFlags(Qt::ItemIsEnabled);
        }
        status->setData(Qt::UserRole, change.unit.id);
        m_table->setItem(row, kStatus, status);
        // The item cell is left empty here because its label is translated; setItemText fills it
        // in retranslate.
        m_table->setItem(row, kItem, textCell(QString()));
        // For a source change the English cell shows the exported text, then an arrow, then the
        // current text, as "old\n→ new".
        m_table->setItem(row, kEnglish,
            textCell(change.kind == TranslationChangeKind::sourceChanged
                    ? change.exportedSource + QStringLiteral("\n\u2192 ") + change.unit.source
                    : change.unit.source));
        m_table->setItem(row, kCurrent, textCell(change.unit.target));
        m_table->setItem(row, kNew, textCell(change.newTarget));
    }
    // The texts that appear with the language: shown as they will be, nothing to tick.
    for (int i = 0; i < m_plan.revealed.size(); ++i) {
        const TranslationStoredText &stored = m_plan.revealed.at(i);
        const int row = int(m_plan.changes.size()) + i;
        // A revealed row's status cell has neither the checkable flag nor an id, so acceptedIds
        // passes over it.
        auto *status = new QTableWidgetItem;
        status->setFlags(Qt::ItemIsEnabled);
        m_table->setItem(row, kStatus, status);
        m_table->setItem(row, kItem, textCell(QString()));
        const TranslatableItem *item = m_inventory.item(stored.itemId);
        // When the item or the field is not in the inventory, the English cell stays empty instead
        // of failing.
        const TranslatableField *field = item ? item->field(stored.field) : nullptr;
        m_table->setItem(row, kEnglish,
            textCell(field ? item->text(field->key, QStringLiteral("en")) : QString()));
        m_table->setItem(row, kCurrent, textCell(QString()));
        m_table->setItem(row, kNew, textCell(stored.text));
    }
    m_apply->setObjectName(QStringLiteral("translationApplyButton"));
    m_apply->setDefault(true);
    // Apply is disabled when there are no changes, even when revealed texts are listed.
    m_apply->setEnabled(!m_plan.changes.isEmpty());
    connect(m_apply, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->addWidget(m_title);
    column->addWidget(m_summary);
    column->addWidget(m_table, 1);
    column->addWidget(m_unknown);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_apply);
    column->addLayout(buttons);
    setContent(content);
    retranslate();
}

QCoro::Task<std::optional<QSet<QString>>> TranslationImportDialog::ask(QWidget *anyWidgetInWindow,
    const TranslationImportPlan &plan, const TranslationInventory &inventory,
    const QString &fileName)
{
    auto *dialog = new TranslationImportDialog(plan, inventory, fileName, anyWidgetInWindow);
    // An accepted dialog with nothing ticked gives an empty set; only a cancelled one gives
    // nullopt, so callers must tell the two apart.
    std::optional<QSet<QString>> accepted;
    connect(dialog, &QDialog::accepted, dialog,
        [dialog, &accepted] { accepted = dialog->acceptedIds(); });
    QCoro::Task<int> shown = dialog->run();
    const int result = co_await shown;
    co_return result == QDialog::Accepted ? accepted : std::nullopt;
}

QSet<QString> TranslationImportDialog::acceptedIds() const
{
    QSet<QString> ids;
    // Every row has a status cell, set in the constructor, so item() is never null here.
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem *status = m_table->item(row, kStatus);
        if ((status->flags() & Qt::ItemIsUserCheckable) && status->checkState() == Qt::Checked)
            ids.insert(status->data(Qt::UserRole).toString());
    }
    return ids;
}

void TranslationImportDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    DialogFrame::changeEvent(event);
}

void TranslationImportDialog::setItemText(int row, const QString &itemId, const QString &field)
{
    const TranslatableItem *item = m_inventory.item(itemId);
    // A module is named with its exhibit here, where it does not stand under it.
    QString itemLabel = item ? translationItemLabel(*item).trimmed() : QString();
    // For a module whose name is "Bell" with the photo kind, the label reads "Bell · " followed by
    // the photo kind text, then the field label on the next line.
    if (item && item->kind == TranslatableItemKind::module && !item->name.isEmpty())
        itemLabel = item->name + QStringLiteral(" \u00B7 ") + itemLabel;
    const QString itemText = itemLabel + QStringLiteral("\n") + translationFieldLabel(field);
    m_table->item(row, kItem)->setText(itemText);
    m_table->item(row, kItem)->setToolTip(itemText);
}

void TranslationImportDialog::retranslate()
{
    const S s;
    m_title->setText(s.translationPreviewTitle(m_fileName));
    // The summary is built from its parts: either the no-changes text, or the added, changed and
    // source-changed counts; then conflicts when there are any; then revealed texts only when
    // there are changes too. With 3 added and 1 conflict, two parts are joined with ". ".
    QStringList summary{m_plan.changes.isEmpty()
            ? s.translationNoChanges()
            : s.translationSummary(m_plan.count(TranslationChangeKind::added),
                m_plan.count(TranslationChangeKind::changed),
                m_plan.count(TranslationChangeKind::sourceChanged))};
    if (const int conflicts = m_plan.count(TranslationChangeKind::conflict))
        summary.append(s.translationSummaryConflicts(conflicts));
    if (!m_plan.changes.isEmpty() && !m_plan.revealed.isEmpty())
        summary.append(s.translationSummaryRevealed(int(m_plan.revealed.size())));
    m_summary->setText(summary.join(QStringLiteral(". ")));
    // The last header names the plan's language in brackets, since the file's texts are in that
    // language.
    m_table->setHorizontalHeaderLabels(
        {QString(), s.translationItem(), s.translationEnglish(), s.translationCurrent(),
            s.translationFromFile() + QStringLiteral(" (") + m_plan.language + QLatin1Char(')')});
    for (int row = 0; row < m_plan.changes.size(); ++row) {
        QString status;
        const TranslationChange &change = m_plan.changes.at(row);
        // The two kinds that carry an Accept box lead with the Accept label and give their reason
        // in brackets underneath.
        switch (change.kind) {
        case TranslationChangeKind::added:
            status = s.translationAdded();
            break;
        case TranslationChangeKind::changed:
            status = s.translationChanged();
            break;
        case TranslationChangeKind::sourceChanged:
            status = s.translationAccept() + QStringLiteral("\n(") + s.translationSourceChanged()
                + QLatin1Char(')');
            break;
        case TranslationChangeKind::conflict:
            status = s.translationAccept() + QStringLiteral("\n(") + s.translationConflict()
                + QLatin1Char(')');
            break;
        }
        m_table->item(row, kStatus)->setText(status);
        setItemText(row, change.unit.itemId, change.unit.field);
        // The current cell of a conflict is rebuilt from unit.target on every call, so repeated
        // retranslations do not stack. An empty base means the text was not in the export and
        // shows the not-exported text.
        if (change.kind == TranslationChangeKind::conflict) {
            // Both sides of the change, with what the file was made from between them.
            const QString current = change.unit.target + QStringLiteral("\n\n(")
                + (change.base.isEmpty() ? s.translationNotExported()
                                         : s.translationExportedText(change.base))
                + QLatin1Char(')');
            m_table->item(row, kCurrent)->setText(current);
            m_table->item(row, kCurrent)->setToolTip(current);
        }
    }
    for (int i = 0; i < m_plan.revealed.size(); ++i) {
        const int row = int(m_plan.changes.size()) + i;
        m_table->item(row, kStatus)->setText(s.translationStoredAppears());
        setItemText(row, m_plan.revealed.at(i).itemId, m_plan.revealed.at(i).field);
    }
    // At most five ids are listed, with an ellipsis when there are more. For 7 ids, five are named
    // and the count reads 7. The text is set even while the label is hidden.
    m_unknown->setVisible(!m_plan.unknownIds.isEmpty());
    QStringList shown = m_plan.unknownIds.mid(0, 5);
    if (m_plan.unknownIds.size() > 5)
        shown.append(QStringLiteral("\u2026"));
    m_unknown->setText(
        s.translationUnknownUnits(int(m_plan.unknownIds.size()), shown.join(QStringLiteral(", "))));
    // Row heights depend on the wrapped texts set above, so the resize must come after them.
    m_table->resizeRowsToContents();
    m_apply->setText(s.translationApply());
    m_cancel->setText(s.cancel());
}

} // namespace velko
