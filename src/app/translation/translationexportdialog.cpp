/*
 * Asks which translation file to export and returns the answer as a TranslationExportChoice. The
 * constructor fills a language box, a checkable list with one row per inventory item, the format
 * buttons and the fill option. It keeps a copy of the items so retranslate can relabel rows by
 * index. ask shows the dialog through DialogFrame::run and reads choice() on acceptance. Every
 * visible text is set in retranslate, which runs at the end of construction and again on each
 * LanguageChange.
 */
#include "translationexportdialog.h"

#include "core/l10n/s.h"
#include "translationlabels.h"
#include "core/utils/contentlanguages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velko {

// The widgets are created without a parent; the layout and setContent below place them in the
// dialog.
TranslationExportDialog::TranslationExportDialog(
    const TranslationInventory &inventory, QWidget *anyWidgetInWindow)
    : DialogFrame(anyWidgetInWindow)
    , m_title(new QLabel)
    , m_languageLabel(new QLabel)
    , m_language(new QComboBox)
    , m_itemsLabel(new QLabel)
    , m_all(new QCheckBox)
    , m_items(new QListWidget)
    , m_formatLabel(new QLabel)
    , m_xliff(new QRadioButton)
    , m_csv(new QRadioButton)
    , m_fillWithSource(new QCheckBox)
    , m_export(new QPushButton)
    , m_cancel(new QPushButton)
    , m_itemList(inventory.items())
{
    setObjectName(QStringLiteral("translationExportDialog"));
    setMaxBoxWidth(460);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(20);
    m_title->setFont(titleFont);

    // The project's languages first, then the others; English is the source.
    QStringList languages = inventory.languages();
    // contains keeps a tag from being added twice. For project languages lv, en and content tags
    // en, de, lv the list becomes lv, en, de, and then lv, de once "en" is removed wherever it
    // stands.
    for (const QString &tag : contentLanguageTags()) {
        if (!languages.contains(tag))
            languages.append(tag);
    }
    languages.removeAll(QStringLiteral("en"));
    // The box shows "tag – name" and stores the bare tag as its data, which choice() reads, so the
    // shown text can change freely.
    for (const QString &tag : languages)
        m_language->addItem(
            QStringLiteral("%1 \u2013 %2").arg(tag, getLanguageFromTag(tag).trimmed()), tag);
    m_language->setObjectName(QStringLiteral("translationLanguage"));

    m_items->setObjectName(QStringLiteral("translationItems"));
    m_items->setMinimumHeight(160);
    // Rows are added in m_itemList order, so row i and m_itemList[i] are the same item. Without
    // ItemIsSelectable a row can be ticked but not selected.
    for (const TranslatableItem &item : m_itemList) {
        auto *row = new QListWidgetItem(translationItemLabel(item), m_items);
        row->setData(Qt::UserRole, item.id);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Checked);
    }
    m_all->setChecked(true);
    // Each setCheckState emits itemChanged, so ticking or unticking the "all" box also reruns the
    // enable check below for every row.
    connect(m_all, &QCheckBox::toggled, this, [this](bool all) {
        for (int i = 0; i < m_items->count(); ++i)
            m_items->item(i)->setCheckState(all ? Qt::Checked : Qt::Unchecked);
    });
    // This is connected after the rows were filled, so their initial ticks do not run it. Export
    // stays enabled only while at least one row is ticked and a language exists.
    connect(m_items, &QListWidget::itemChanged, this, [this] {
        bool any = false;
        for (int i = 0; i < m_items->count(); ++i)
            any = any || m_items->item(i)->checkState() == Qt::Checked;
        m_export->setEnabled(any && m_language->count() > 0);
    });
    m_xliff->setChecked(true);
    m_fillWithSource->setObjectName(QStringLiteral("translationFillWithSource"));
    m_export->setObjectName(QStringLiteral("translationExportButton"));
    // As the default button, Export is pressed by Enter.
    m_export->setDefault(true);
    connect(m_export, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    column->addWidget(m_title);
    column->addSpacing(8);
    column->addWidget(m_languageLabel);
    column->addWidget(m_language);
    column->addSpacing(8);
    column->addWidget(m_itemsLabel);
    column->addWidget(m_all);
    column->addWidget(m_items, 1);
    column->addSpacing(8);
    column->addWidget(m_formatLabel);
    column->addWidget(m_xliff);
    column->addWidget(m_csv);
    column->addSpacing(8);
    column->addWidget(m_fillWithSource);
    column->addSpacing(12);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_export);
    column->addLayout(buttons);
    setContent(content);
    retranslate();
}

QCoro::Task<std::optional<TranslationExportChoice>> TranslationExportDialog::ask(
    QWidget *anyWidgetInWindow, const TranslationInventory &inventory)
{
    auto *dialog = new TranslationExportDialog(inventory, anyWidgetInWindow);
    // The choice is read when the dialog closes, before it deletes itself.
    std::optional<TranslationExportChoice> choice;
    // choice lives in the coroutine frame, so the reference the lambda captures stays valid while
    // the dialog runs. Its value is returned only when run reports Accepted; otherwise the result
    // is nullopt.
    connect(dialog, &QDialog::accepted, dialog, [dialog, &choice] { choice = dialog->choice(); });
    QCoro::Task<int> shown = dialog->run();
    const int result = co_await shown;
    co_return result == QDialog::Accepted ? choice : std::nullopt;
}

TranslationExportChoice TranslationExportDialog::choice() const
{
    // When the language box is empty, currentData is an invalid variant and the language comes out
    // as an empty string.
    TranslationExportChoice choice;
    choice.language = m_language->currentData().toString();
    choice.format = m_csv->isChecked() ? TranslationFileFormat::csv : TranslationFileFormat::xliff;
    choice.fillWithSource = m_fillWithSource->isChecked();
    bool all = true;
    for (int i = 0; i < m_items->count(); ++i) {
        if (m_items->item(i)->checkState() == Qt::Checked)
            choice.itemIds.insert(m_items->item(i)->data(Qt::UserRole).toString());
        else
            all = false;
    }
    // With every row ticked the id set is emptied, which means every item, so items added later
    // are included. With 3 rows and 2 ticked, the two ticked ids are kept. With no rows at all,
    // all stays true and the set is empty.
    if (all)
        choice.itemIds.clear();
    return choice;
}

void TranslationExportDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base handler still runs after retranslate, for the frame's own handling of the event.
    DialogFrame::changeEvent(event);
}

void TranslationExportDialog::retranslate()
{
    // The texts are read from S on every call, so a language change picks up the new catalogue.
    const S s;
    m_title->setText(s.translationExport());
    m_languageLabel->setText(s.translationTargetLanguage());
    m_itemsLabel->setText(s.translationItems());
    m_all->setText(s.translationAllItems());
    m_formatLabel->setText(s.translationFormat());
    m_xliff->setText(s.translationFormatXliff());
    m_csv->setText(s.translationFormatCsv());
    m_fillWithSource->setText(s.translationFillWithSource());
    m_export->setText(s.translationExportButton());
    m_cancel->setText(s.cancel());
    // Row labels are rebuilt by index from m_itemList. The bound on both sizes keeps the loop
    // inside the shorter of the two lists.
    for (int i = 0; i < m_items->count() && i < m_itemList.size(); ++i)
        m_items->item(i)->setText(translationItemLabel(m_itemList.at(i)));
}

} // namespace velko
