#include "translationpage.h"

#include "app/widgets/briefmessage.h"
#include "app/editor/editorpage.h"
#include "app/pickers/nativedialogs.h"
#include "core/l10n/s.h"
#include "app/root/appcontext.h"
#include "core/settings/constructorsettingsrepository.h"
#include "core/translation/translationbloc.h"
#include "translationexportdialog.h"
#include "translationimportdialog.h"
#include "translationlabels.h"
#include "core/utils/contentlanguages.h"
#include "translationmatrixmodel.h"
#include "core/utils/assetfiletypes.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace velko {

TranslationPage::TranslationPage(QWidget *parent)
    : QWidget(parent)
    , m_bloc(AppContext::of(parent).translationBloc())
    , m_title(new QLabel)
    , m_loadError(new QLabel)
    , m_loading(new QLabel)
    , m_matrixModel(new TranslationMatrixModel(this))
    , m_matrix(new QTableView)
    , m_legend(new QLabel)
    , m_export(new QPushButton)
    , m_import(new QPushButton)
{
    setObjectName(QStringLiteral("translationPage"));
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(24);
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    m_loadError->setWordWrap(true);
    m_loadError->setStyleSheet(QStringLiteral("color: #FF8A80;"));
    m_loading->setObjectName(QStringLiteral("translationLoading"));
    m_loading->hide();
    m_matrix->setObjectName(QStringLiteral("translationMatrix"));
    m_matrix->setModel(m_matrixModel);
    m_matrix->verticalHeader()->hide();
    m_matrix->setSelectionMode(QAbstractItemView::NoSelection);
    m_matrix->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_matrix->setMouseTracking(true);
    // The counts stand on a second line of the header.
    m_matrix->horizontalHeader()->setMinimumHeight(52);
    // The item column always exists and keeps its mode through the model's resets.
    // The languages' columns are as wide as their headers (render): squeezed into the page, 22 of
    // them showed a few letters of each name. A wider matrix scrolls sideways.
    m_matrix->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_matrix->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_matrix->horizontalHeader()->setStretchLastSection(true);
    // The item column fits the names of the rows in view and a few hundred around them: Qt's
    // thousand rows cost a visible moment at each resize of a large museum's matrix.
    m_matrix->horizontalHeader()->setResizeContentsPrecision(200);
    m_export->setObjectName(QStringLiteral("translationExport"));
    m_import->setObjectName(QStringLiteral("translationImport"));
    connect(m_export, &QPushButton::clicked, this, [this] { exportFile(); });
    connect(m_import, &QPushButton::clicked, this, [this] { importFile(); });
    connect(m_matrix, &QAbstractItemView::clicked, this,
        [this](const QModelIndex &index) { openCell(index.row(), index.column()); });

    auto *top = new QHBoxLayout;
    top->addWidget(m_title);
    top->addWidget(m_loading);
    top->addStretch();
    top->addWidget(m_export);
    top->addWidget(m_import);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);
    column->addLayout(top);
    column->addWidget(m_loadError);
    column->addWidget(m_matrix, 1);
    column->addWidget(m_legend);

    connect(&m_bloc, &TranslationBloc::stateChanged, this, &TranslationPage::render);
    connect(&m_bloc, &TranslationBloc::documentsChanged, this,
        [this] { AppContext::of(this).projectFolderChanged(); });
    retranslate();
    render(m_bloc.state());
}

void TranslationPage::showEvent(QShowEvent *event)
{
    // The headers name the languages in their own scripts; the fonts for them are found the
    // first time a text in each is measured, which took the matrix's first showing 30 ms. That
    // is done now, a language per event, while the documents are read.
    if (!m_fontsWarmed) {
        m_fontsWarmed = true;
        QTimer::singleShot(0, this, [this] { warmFonts(0); });
    }
    // The editors may have saved since: the matrix is read anew whenever the tab is shown.
    m_bloc.add(TranslationOverviewRequested{});
    QWidget::showEvent(event);
}

void TranslationPage::render(const TranslationState &state)
{
    // Rebuilding the matrix of a large museum costs a visible moment: only when it changed.
    const bool matrixChanged = !m_matrixShown || !(state.matrix == m_state.matrix);
    m_matrixShown = true;
    m_state = state;
    m_loading->setVisible(state.loading);
    // The matrix kept from an earlier session may show before the texts are read: exporting
    // chooses among the texts.
    m_export->setEnabled(!state.loading || !state.inventory.items().isEmpty());
    // The file is read off the window's thread; one import at a time.
    m_import->setEnabled(state.importReading.isEmpty());
    m_import->setText(state.importReading.isEmpty()
            ? S().translationImport()
            : S().translationReadingFile(state.importReading));
    m_loadError->setVisible(state.loadError.has_value());
    if (state.loadError)
        m_loadError->setText(S().documentNotRead(*state.loadError));

    if (matrixChanged) {
        m_matrixModel->setMatrix(state.matrix);
        QHeaderView *header = m_matrix->horizontalHeader();
        // The item column is fitted to its names once, not after each language's column: that
        // measured a few hundred rows 22 times over.
        header->setSectionResizeMode(0, QHeaderView::Interactive);
        for (int column = 1; column < m_matrixModel->columnCount(); ++column)
            header->resizeSection(column, header->sectionSizeHint(column));
        header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    }

    if (state.notice) {
        const S s;
        const TranslationNotice &notice = *state.notice;
        switch (notice.kind) {
        case TranslationNotice::exported:
            BriefMessage::show(this, s.translationExported(notice.count, notice.text));
            break;
        case TranslationNotice::imported:
            BriefMessage::show(this, s.translationImported(notice.count, notice.text));
            break;
        case TranslationNotice::failed:
            BriefMessage::show(this, s.translationFileRefused(notice.text));
            break;
        }
    }
    if (state.importPlan && !m_planShown)
        showPlan();
}

QCoro::Task<> TranslationPage::exportFile()
{
    const QPointer<TranslationPage> self(this);
    const TranslationInventory inventory = m_state.inventory;
    QCoro::Task<std::optional<TranslationExportChoice>> asking
        = TranslationExportDialog::ask(this, inventory);
    const std::optional<TranslationExportChoice> choice = co_await asking;
    if (!self || !choice)
        co_return;
    const QString folder
        = AppContext::of(this).settingsRepository().getAssetDirectory().value_or(QString());
    const QString suggested = QStringLiteral("translation-%1%2")
                                  .arg(choice->language, translationFileSuffix(choice->format));
    QCoro::Task<std::optional<QString>> saving
        = NativeDialogs::saveFile(this, S().translationExport(), suggested, folder);
    const std::optional<QString> path = co_await saving;
    if (!self || !path)
        co_return;
    m_bloc.add(TranslationExportRequested{
        choice->language, choice->itemIds, choice->format, *path, choice->fillWithSource});
}

QCoro::Task<> TranslationPage::importFile()
{
    const QPointer<TranslationPage> self(this);
    // Editors hold their own copies; importing under unsaved work would lose one or the other.
    if (EditorPage::hasUnsavedChangesIn(this)) {
        BriefMessage::show(this, S().translationSaveEditorsFirst());
        co_return;
    }
    const QString folder
        = AppContext::of(this).settingsRepository().getAssetDirectory().value_or(QString());
    QCoro::Task<std::optional<QString>> opening = NativeDialogs::openFile(
        this, S().translationChooseFile(), folder, translationFileFilters());
    const std::optional<QString> path = co_await opening;
    if (!self || !path)
        co_return;
    m_bloc.add(TranslationImportFileChosen{*path});
}

QCoro::Task<> TranslationPage::showPlan()
{
    const QPointer<TranslationPage> self(this);
    m_planShown = true;
    const TranslationImportPlan plan = *m_state.importPlan;
    const TranslationInventory inventory = m_state.inventory;
    const QString fileName = m_state.importFileName;
    QCoro::Task<std::optional<QSet<QString>>> asking
        = TranslationImportDialog::ask(this, plan, inventory, fileName);
    const std::optional<QSet<QString>> accepted = co_await asking;
    if (!self)
        co_return;
    m_planShown = false;
    if (!accepted) {
        m_bloc.add(TranslationImportCancelled{});
    } else if (EditorPage::hasUnsavedChangesIn(this)) {
        BriefMessage::show(this, S().translationSaveEditorsFirst());
        m_bloc.add(TranslationImportCancelled{});
    } else {
        m_bloc.add(TranslationImportConfirmed{*accepted});
    }
}

void TranslationPage::openCell(int row, int column)
{
    if (column < 1 || row < 0 || row >= m_state.matrix.rows().size())
        return;
    const TranslatableItem &item = m_state.matrix.rows().at(row).item;
    emit openItemRequested(item.kind, item.listPosition, m_state.matrix.languages().at(column - 1));
}

void TranslationPage::warmFonts(int step)
{
    // The header measures its sections in bold.
    QFont bold = m_matrix->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics header(bold);
    const QStringList tags = contentLanguageTags();
    if (step == 0) {
        const QFontMetrics cells(m_matrix->font());
        QString marks;
        for (const TranslationStatus status :
            {TranslationStatus::complete, TranslationStatus::partly, TranslationStatus::missing})
            marks += translationStatusMark(status);
        header.boundingRect(QRect(), Qt::AlignCenter, marks);
        cells.boundingRect(QRect(), Qt::AlignCenter, marks);
    } else {
        header.boundingRect(QRect(), Qt::AlignCenter, getLanguageFromTag(tags.at(step - 1)));
    }
    // A script's fonts take a few milliseconds to find: one at a time leaves the window free in
    // between.
    if (step < tags.size())
        QTimer::singleShot(1, this, [this, step] { warmFonts(step + 1); });
}

void TranslationPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The headers and tooltips are worded anew.
        m_matrixShown = false;
        render(m_state);
    }
    QWidget::changeEvent(event);
}

void TranslationPage::retranslate()
{
    const S s;
    m_title->setText(s.translations());
    m_loading->setText(s.translationLoading());
    m_export->setText(s.translationExport());
    m_legend->setText(
        QStringLiteral("%1 %2     %3 %4     %5 %6")
            .arg(translationStatusMark(TranslationStatus::complete), s.translationComplete(),
                translationStatusMark(TranslationStatus::partly), s.translationPartly(),
                translationStatusMark(TranslationStatus::missing), s.translationMissing()));
}

} // namespace velko
