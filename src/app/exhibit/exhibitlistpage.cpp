/*
 * Shows the exhibits as a grid of cards made in batches. setExhibits deletes the old cards, bumps
 * the generation and calls addCards, which makes up to kBatch more cards from each exhibit's alias
 * and photo, places them through layOut and, while cards are missing, schedules the next batch on
 * a zero timer that stops if a newer list has come in. layOut picks the number of columns from the
 * width: with the same number it only appends the new cards, otherwise it rebuilds the grid. The
 * empty hint shows for an empty list and the scroll area otherwise, and a card's tap calls onOpen
 * with its position.
 */
#include "exhibitlistpage.h"

#include "app/cards/constructorcard.h"
#include "app/editor/createfabwrapper.h"
#include "app/editor/emptylisthint.h"
#include "core/models/fieldnames.h"
#include "core/utils/paths.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace velko {

namespace {
// Cards made per turn of the event loop: a screenful and more.
constexpr int kBatch = 24;
} // namespace

ExhibitListPage::ExhibitListPage(
    std::function<void(int)> onOpen, std::function<void()> onCreate, QWidget *parent)
    : QWidget(parent)
    , m_onOpen(std::move(onOpen))
    , m_cards(new QWidget)
    , m_grid(new QGridLayout(m_cards))
    , m_scroll(new QScrollArea)
    , m_emptyHint(new EmptyListHint(&S::noExhibitsYet))
{
    setObjectName(QStringLiteral("exhibitListPage"));
    m_grid->setSpacing(20);
    // The larger bottom margin leaves extra room below the last row of cards.
    m_grid->setContentsMargins(20, 20, 20, 90);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_cards);
    auto *body = new QWidget;
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->addWidget(m_emptyHint, 1);
    bodyColumn->addWidget(m_scroll, 1);
    // Hidden until setExhibits is given a non-empty list; until then the empty hint fills the
    // body.
    m_scroll->hide();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new CreateFABWrapper(body, &S::addExhibit, std::move(onCreate)));
}

void ExhibitListPage::setExhibits(
    const QList<ConstructorPartialExhibitModel> &exhibits, const QString &projectFolder)
{
    // Deleting the cards also takes them out of the grid.
    qDeleteAll(m_cardWidgets);
    m_cardWidgets.clear();
    m_exhibits = exhibits;
    m_projectFolder = projectFolder;
    // A batch already scheduled for the old list sees another generation and does nothing.
    ++m_generation;
    m_laidOut = 0;
    m_emptyHint->setVisible(exhibits.isEmpty());
    m_scroll->setVisible(!exhibits.isEmpty());
    // No width gives 0 columns, so the next layOut rebuilds the grid from empty.
    m_columns = 0;
    addCards(kBatch);
}

void ExhibitListPage::addCards(int count)
{
    // For example, with 50 exhibits and 24 cards made, a batch of 24 stops at 48, and the next one
    // stops at 50.
    const int end = int(qMin<qsizetype>(m_exhibits.size(), m_cardWidgets.size() + count));
    for (int position = int(m_cardWidgets.size()); position < end; ++position) {
        // Without a non-empty alias or photo the card gets nullopt for it.
        const FormFields &values = m_exhibits.at(position).formFields();
        const auto alias = values.containsNonEmpty(fieldnames::kExhibitAlias)
            ? std::optional(values.value(fieldnames::kExhibitAlias).toText())
            : std::nullopt;
        const auto picture = values.containsNonEmpty(fieldnames::kExhibitPhoto)
            ? std::optional(
                fullAssetPath(m_projectFolder, values.value(fieldnames::kExhibitPhoto).toText()))
            : std::nullopt;
        // The position is captured by value, so each card reports its own list position.
        m_cardWidgets << new ConstructorCard(
            position, alias, picture, [this, position] { m_onOpen(position); });
    }
    layOut();
    if (!isFilled()) {
        // The page is the timer's context, so a pending batch is dropped if the page is deleted.
        QTimer::singleShot(0, this, [this, generation = m_generation] {
            if (generation == m_generation)
                addCards(kBatch);
        });
    }
}

int ExhibitListPage::cardCount() const
{
    return int(m_cardWidgets.size());
}

QWidget *ExhibitListPage::card(int position) const
{
    // Out of range gives nullptr.
    return m_cardWidgets.value(position);
}

void ExhibitListPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A new width can change how many cards fit in a row.
    layOut();
}

void ExhibitListPage::layOut()
{
    // Cards about 360 wide, as many to a row as fit.
    const int columns = qMax(1, (width() - 40) / 380);
    const int count = int(m_cardWidgets.size());
    // Rounds up: 7 cards in 3 columns need 3 rows.
    const auto rowsFor = [columns](int cards) { return (cards + columns - 1) / columns; };
    if (columns == m_columns && m_laidOut <= count) {
        // Same arrangement: only the cards made since are placed, below the others.
        if (m_laidOut == count)
            return;
        // The empty stretching row moves down: with 24 cards in 3 columns it was row 8; after 24
        // more, rows 8 to 15 hold cards and row 16 stretches.
        m_grid->setRowStretch(rowsFor(m_laidOut), 0);
        for (int i = m_laidOut; i < count; ++i)
            m_grid->addWidget(m_cardWidgets[i], i / columns, i % columns);
        m_grid->setRowStretch(rowsFor(count), 1);
        m_laidOut = count;
        return;
    }
    m_columns = columns;
    // Start from an empty grid: the stretch of a wider or longer arrangement must not linger.
    while (QLayoutItem *item = m_grid->takeAt(0))
        delete item;
    // A grid's row and column counts do not shrink, so every stretch ever set is cleared before
    // the new ones.
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setColumnStretch(c, 0);
    for (int r = 0; r < m_grid->rowCount(); ++r)
        m_grid->setRowStretch(r, 0);
    for (int i = 0; i < count; ++i)
        m_grid->addWidget(m_cardWidgets[i], i / columns, i % columns);
    for (int c = 0; c < columns; ++c)
        m_grid->setColumnStretch(c, 1);
    // The room below the cards goes to an empty last row, so each row keeps the height its cards
    // need for their width.
    m_grid->setRowStretch(rowsFor(count), 1);
    m_laidOut = count;
}

} // namespace velko
