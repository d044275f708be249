/*
 * Builds the preview dialog for a media import on top of a MediaImportTableModel, which holds the
 * plan's rows and their ticks; the dialog only lays out a title, the counts, the table and two
 * buttons, and reads from the model. ask() creates a dialog, runs it and, if it is accepted,
 * returns the ticks as the model held them at that moment. Each change of the ticks runs
 * showCounts, which refreshes the counts text and enables Import only while at least one row is
 * ticked. retranslate runs at the end of construction and on every language change; it resets the
 * texts and then the counts.
 */
#include "mediaimportdialog.h"

#include "core/l10n/s.h"
#include "core/media/mediaimporttablemodel.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace velko {

// The model is parented to the dialog. The labels, table and buttons get their parent when they
// are added to the layout of content below.
MediaImportDialog::MediaImportDialog(const MediaImportPlan &plan,
    const QList<ConstructorPartialExhibitModel> &exhibits, QWidget *anyWidgetInWindow)
    : DialogFrame(anyWidgetInWindow)
    , m_model(new MediaImportTableModel(plan, exhibits, this))
    , m_title(new QLabel)
    , m_counts(new QLabel)
    , m_table(new QTableView)
    , m_import(new QPushButton)
    , m_cancel(new QPushButton)
{
    setObjectName(QStringLiteral("mediaImportDialog"));
    setMaxBoxWidth(980);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(20);
    m_title->setFont(titleFont);
    m_title->setWordWrap(true);
    m_counts->setObjectName(QStringLiteral("mediaImportCounts"));
    m_counts->setWordWrap(true);

    m_table->setObjectName(QStringLiteral("mediaImportTable"));
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setWordWrap(true);
    m_table->setMinimumHeight(380);
    QHeaderView *header = m_table->horizontalHeader();
    // The short columns fit their contents, and Status takes whatever width is left, so the table
    // fills the box.
    for (const int column : {int(MediaImportTableModel::Take), int(MediaImportTableModel::File),
             int(MediaImportTableModel::Exhibit), int(MediaImportTableModel::Sets)})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(MediaImportTableModel::Status, QHeaderView::Stretch);

    m_import->setObjectName(QStringLiteral("mediaImportButton"));
    // Enter in the dialog presses Import.
    m_import->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("mediaImportCancel"));
    connect(m_import, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The counts and Import's enabled state follow every change of the ticks.
    connect(m_model, &MediaImportTableModel::ticksChanged, this, &MediaImportDialog::showCounts);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->addWidget(m_title);
    column->addWidget(m_counts);
    column->addWidget(m_table, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_import);
    column->addLayout(buttons);
    setContent(content);
    // retranslate ends with showCounts, so Import already starts disabled when no row is ticked.
    retranslate();
}

QCoro::Task<std::optional<QList<bool>>> MediaImportDialog::ask(QWidget *anyWidgetInWindow,
    const MediaImportPlan &plan, const QList<ConstructorPartialExhibitModel> &exhibits)
{
    auto *dialog = new MediaImportDialog(plan, exhibits, anyWidgetInWindow);
    std::optional<QList<bool>> ticks;
    // The slot writes into ticks, which lives in the coroutine frame while run() is awaited, so
    // the model's ticks are read at the moment of acceptance.
    connect(
        dialog, &QDialog::accepted, dialog, [dialog, &ticks] { ticks = dialog->model()->ticks(); });
    QCoro::Task<int> shown = dialog->run();
    const int result = co_await shown;
    // Any result other than Accepted, such as Rejected from Cancel, gives nullopt.
    co_return result == QDialog::Accepted ? ticks : std::nullopt;
}

void MediaImportDialog::showCounts()
{
    m_counts->setText(m_model->countsText());
    m_import->setEnabled(m_model->tickedCount() > 0);
}

void MediaImportDialog::retranslate()
{
    const S s;
    // The source folder is shown with the platform's separators, for example backslashes on
    // Windows.
    m_title->setText(s.mediaImportTitle(QDir::toNativeSeparators(m_model->plan().sourceFolder())));
    m_import->setText(s.mediaImportAccept());
    m_cancel->setText(s.cancel());
    // The model redoes its own texts before the counts are taken from it again.
    m_model->retranslate();
    showCounts();
}

void MediaImportDialog::changeEvent(QEvent *event)
{
    // The base class sees every event first; only a language change resets the texts.
    DialogFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace velko
