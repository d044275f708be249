/*
 * Builds a read-only table of download sizes with a row per language in DownloadSizes and a column
 * for the museum plus one per excursion; sizeText formats each cell. Row headers show the
 * language's name, or its tag when there is no name, and a flag drawn at a size tied to the font.
 * The screen-scaling callback sets the font and flag size and then calls fitHeight, which also
 * runs on every resize. fitHeight fixes the table's height to its header and rows, plus a
 * horizontal scroll bar when the columns overflow.
 */
#include "downloadsizesview.h"

#include "exporterlabel.h"

#include "app/flags/circlecountry.h"
#include "app/scaling/velkoscreenutil.h"
#include "core/l10n/s.h"
#include "core/utils/contentlanguages.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velko {

namespace {

// Paints the language's flag into a transparent square pixmap of size pixels, so that it can serve
// as a header icon.
QIcon flagIcon(const QString &language, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    CircleCountry::paintFlag(painter, getFlagTag(language), QRectF(0, 0, size, size));
    return QIcon(pixmap);
}

// Cells are only enabled, so they can be neither selected nor edited.
QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

// The table has one row per language and 1 + excursionCount columns; column 0 is the museum.
DownloadSizesView::DownloadSizesView(
    const DownloadSizes &sizes, const QStringList &excursionNames, QWidget *parent)
    : QWidget(parent)
    , m_table(new QTableWidget(int(sizes.languages().size()), 1 + sizes.excursionCount()))
    , m_unmeasured(new ExporterLabel(QString(), 13, QStringLiteral("downloadSizesUnmeasured")))
{
    const S s;
    const QLocale locale(S::currentLocale());
    setObjectName(QStringLiteral("downloadSizes"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *title
        = new ExporterLabel(s.downloadSizesTitle(), 14, QStringLiteral("exportConfirmationText"));
    column->addWidget(title);

    m_table->setObjectName(QStringLiteral("downloadSizesTable"));
    m_table->setAccessibleName(s.downloadSizesTitle());
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setWordWrap(false);
    QStringList headers{s.museum()};
    for (int i = 0; i < sizes.excursionCount(); ++i)
        headers.append(excursionNames.value(i, QString::number(i)));
    m_table->setHorizontalHeaderLabels(headers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QStringList languageNames;
    for (qsizetype row = 0; row < sizes.languages().size(); ++row) {
        const DownloadSizes::Language &language = sizes.languages().at(row);
        const QString name = getLanguageFromTag(language.language);
        // A tag with no known language name keeps the tag itself as the row's name.
        languageNames.append(name.isEmpty() ? language.language : name);
        m_table->setItem(int(row), 0, cell(sizeText(language.museum, s, locale), Qt::AlignRight));
        for (int i = 0; i < sizes.excursionCount(); ++i)
            m_table->setItem(int(row), 1 + i,
                cell(sizeText(language.excursions.value(i), s, locale), Qt::AlignRight));
    }
    m_table->setVerticalHeaderLabels(languageNames);
    column->addWidget(m_table);

    auto *explanation = new ExporterLabel(
        s.downloadSizesExplanation(), 12, QStringLiteral("downloadSizesExplanation"));
    column->addWidget(explanation);
    m_unmeasured->setText(s.downloadSizesUnmeasured(sizes.unmeasured().join(u", ")));
    // The note stays hidden when the unmeasured list is empty.
    m_unmeasured->setVisible(!sizes.unmeasured().isEmpty());
    column->addWidget(m_unmeasured);

    // The languages are copied for the callback, which outlives the constructor's reference to
    // sizes.
    const QList<DownloadSizes::Language> languages = sizes.languages();
    VelkoScreenUtil::bind(this, [this, languages](const ScreenUtilData &data) {
        QFont font = m_table->font();
        // The font scales with the screen but never drops below 9 pixels. Flags are 1.3 times the
        // font size, so a 13-pixel font gives 17-pixel flags.
        font.setPixelSize(qMax(9, qRound(data.setRadius(13))));
        m_table->setFont(font);
        const int flag = qRound(font.pixelSize() * 1.3);
        m_table->verticalHeader()->setIconSize(QSize(flag, flag));
        for (qsizetype row = 0; row < languages.size(); ++row) {
            QTableWidgetItem *header = m_table->verticalHeaderItem(int(row));
            if (header)
                header->setIcon(flagIcon(languages.at(row).language, flag));
        }
        // The new font changes the row and column sizes, so the height is fitted again.
        fitHeight();
    });
}

QString DownloadSizesView::sizeText(
    const std::optional<DownloadSizes::Total> &total, const S &s, const QLocale &locale)
{
    // No total means the language offers nothing in that column.
    if (!total)
        return s.downloadSizeNotOffered();
    // Decimal units, as phone plans count data.
    const QString size = locale.formattedDataSize(total->bytes, 1, QLocale::DataSizeSIFormat);
    // With 12,400,000 bytes and one unmeasured file, the cell reads as at least "12.4 MB".
    return total->unmeasuredFiles > 0 ? s.downloadSizeAtLeast(size) : size;
}

void DownloadSizesView::resizeEvent(QResizeEvent *event)
{
    // A new width can add or remove the horizontal scroll bar, so the height is fitted after each
    // resize.
    QWidget::resizeEvent(event);
    fitHeight();
}

void DownloadSizesView::fitHeight()
{
    // Rows and columns are sized to their contents first, so the header lengths read below are
    // current.
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    const int frame = 2 * m_table->frameWidth();
    // The width the cells need is all the columns plus the row headers; with the frame added, it
    // is compared with the table's width.
    const int columns
        = m_table->horizontalHeader()->length() + m_table->verticalHeader()->sizeHint().width();
    // Many excursions scroll sideways: the scroll bar then needs its room below the rows.
    const bool sideways = columns + frame > m_table->width();
    // For example, a 30-pixel header, four 24-pixel rows and a 1-pixel frame give 30 + 96 + 2 =
    // 128 pixels, plus the scroll bar's height when the table scrolls sideways.
    m_table->setFixedHeight(m_table->horizontalHeader()->sizeHint().height()
        + m_table->verticalHeader()->length() + frame
        + (sideways ? m_table->horizontalScrollBar()->sizeHint().height() : 0));
}

} // namespace velko
