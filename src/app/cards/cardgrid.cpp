#include "cardgrid.h"

#include "app/editor/createfabwrapper.h"
#include "app/editor/emptylisthint.h"
#include "constructorcard.h"
#include "core/l10n/s.h"
#include "core/utils/paths.h"

#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace velko {

namespace {
// Cards made per turn of the event loop: a screenful and more.
constexpr int kBatch = 24;
} // namespace

CardGrid::CardGrid(LocalizedText emptyHint, LocalizedText addLabel, std::function<void(int)> onOpen,
    std::function<void()> onCreate, QWidget *parent)
    : QWidget(parent)
    , m_onOpen(std::move(onOpen))
    , m_gridWidget(new QWidget)
    , m_grid(new QGridLayout(m_gridWidget))
    , m_scroll(new QScrollArea)
    , m_emptyHint(new EmptyListHint(std::move(emptyHint)))
    , m_noMatchHint(new EmptyListHint(&S::listSearchNoMatch))
{
    m_noMatchHint->setObjectName(QStringLiteral("noMatchHint"));
    m_noMatchHint->hide();
    m_grid->setSpacing(20);
    m_grid->setContentsMargins(20, 20, 20, 90);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The cards take the focus; the area scrolls to them.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidget(m_gridWidget);
    auto *body = new QWidget;
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->addWidget(m_emptyHint, 1);
    bodyColumn->addWidget(m_noMatchHint, 1);
    bodyColumn->addWidget(m_scroll, 1);
    m_scroll->hide();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *wrapper = new CreateFABWrapper(body, std::move(addLabel), std::move(onCreate));
    m_createButton = wrapper->button();
    column->addWidget(wrapper);
}

CardGrid::Card CardGrid::cardOf(const FormFields &values, const QString &titleField,
    const QString &pictureField, const QString &projectFolder)
{
    Card card;
    if (values.containsNonEmpty(titleField))
        card.title = values.value(titleField).toText();
    if (values.containsNonEmpty(pictureField))
        card.picturePath = fullAssetPath(projectFolder, values.value(pictureField).toText());
    return card;
}

void CardGrid::setItemActions(
    std::function<void(int)> onDelete, std::function<void(int)> onDuplicate)
{
    m_onDelete = std::move(onDelete);
    m_onDuplicate = std::move(onDuplicate);
}

QStringList CardGrid::searchKeysOf(
    const FormFields &values, const QStringList &languages, const SearchFields &search)
{
    QStringList keys;
    const auto add = [&values, &keys](const QString &field) {
        if (values.containsNonEmpty(field))
            keys << values.value(field).toText();
    };
    for (const QString &field : search.fields)
        add(field);
    for (const QString &language : languages) {
        for (const NameLocalizer &name : search.perLanguage)
            add(name(language));
    }
    return keys;
}

void CardGrid::setCards(const QList<Card> &cards)
{
    // Out of the grid first: only the arrangement of this list may stay in it.
    while (QLayoutItem *item = m_grid->takeAt(0))
        delete item;
    m_placed.clear();
    qDeleteAll(m_cardWidgets);
    m_cardWidgets.clear();
    m_cards = cards;
    m_folded.clear();
    m_folded.reserve(cards.size());
    for (qsizetype position = 0; position < cards.size(); ++position) {
        const Card &card = cards.at(position);
        QString folded = SearchMatcher::foldAll(card.searchKeys);
        // A card without a title shows its number: it is found by it too.
        if (!card.title || card.title->isEmpty())
            folded += QLatin1Char('\n') + QString::number(position);
        m_folded << folded;
    }
    ++m_generation;
    m_columns = 0;
    match();
    showHints();
    addCards(kBatch);
}

void CardGrid::setFilter(const QString &query)
{
    SearchMatcher matcher(query);
    if (matcher.words() == m_matcher.words())
        return;
    m_matcher = std::move(matcher);
    const QList<bool> before = m_matches;
    match();
    // Only the made cards whose match changed; a card made a moment ago may still wait for the
    // grid to show it, so its own visibility says nothing yet.
    QList<int> changed;
    for (int position = 0; position < m_cardWidgets.size(); ++position) {
        if (before.at(position) != m_matches.at(position))
            changed << position;
    }
    if (!changed.isEmpty()) {
        // One paint once all have changed, not a region to repaint per card.
        m_gridWidget->setUpdatesEnabled(false);
        for (const int position : std::as_const(changed))
            m_cardWidgets.at(position)->setVisible(m_matches.at(position));
        layOut();
        m_gridWidget->setUpdatesEnabled(true);
    }
    showHints();
}

void CardGrid::match()
{
    m_matches.resize(m_folded.size());
    m_matchCount = 0;
    for (qsizetype position = 0; position < m_folded.size(); ++position) {
        const bool matches = m_matcher.matchesFolded(m_folded.at(position));
        m_matches[position] = matches;
        m_matchCount += matches;
    }
}

void CardGrid::showHints()
{
    m_emptyHint->setVisible(m_cards.isEmpty());
    m_noMatchHint->setVisible(!m_cards.isEmpty() && m_matchCount == 0);
    m_scroll->setVisible(m_matchCount > 0);
}

void CardGrid::addCards(int count)
{
    const int end = int(qMin<qsizetype>(m_cards.size(), m_cardWidgets.size() + count));
    for (int position = int(m_cardWidgets.size()); position < end; ++position) {
        const Card &card = m_cards.at(position);
        auto *widget = new ConstructorCard(
            position, card.title, card.picturePath, [this, position] { m_onOpen(position); },
            m_gridWidget);
        if (m_onDelete) {
            widget->setMenuActions([this, position] { m_onDelete(position); },
                [this, position] { m_onDuplicate(position); });
        }
        // One that does not match waits hidden, out of the grid, until a filter shows it.
        if (!m_matches.at(position))
            widget->hide();
        m_cardWidgets << widget;
    }
    layOut();
    if (!isFilled()) {
        QTimer::singleShot(0, this, [this, generation = m_generation] {
            if (generation == m_generation)
                addCards(kBatch);
        });
    }
}

int CardGrid::cardCount() const
{
    return int(m_cardWidgets.size());
}

QWidget *CardGrid::card(int position) const
{
    return m_cardWidgets.value(position);
}

void CardGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void CardGrid::layOut()
{
    // Cards about 360 wide, as many to a row as fit.
    const int columns = qMax(1, (width() - 40) / 380);
    const auto rowsFor
        = [columns](qsizetype cards) { return int((cards + columns - 1) / columns); };
    QList<int> placed;
    placed.reserve(m_matchCount);
    for (int position = 0; position < m_cardWidgets.size(); ++position) {
        if (m_matches.at(position))
            placed << position;
    }
    qsizetype kept = 0;
    if (columns == m_columns) {
        // The cards before the first that moves stay where they are.
        const qsizetype common = qMin(placed.size(), m_placed.size());
        while (kept < common && placed.at(kept) == m_placed.at(kept))
            ++kept;
        if (kept == placed.size() && kept == m_placed.size())
            return;
        m_grid->setRowStretch(rowsFor(m_placed.size()), 0);
    } else {
        m_columns = columns;
        // Start from an empty grid: the stretch of a wider or longer arrangement must not linger.
        for (int c = 0; c < m_grid->columnCount(); ++c)
            m_grid->setColumnStretch(c, 0);
        for (int r = 0; r < m_grid->rowCount(); ++r)
            m_grid->setRowStretch(r, 0);
        for (int c = 0; c < columns; ++c)
            m_grid->setColumnStretch(c, 1);
    }
    // The grid holds the placed cards in the order they were added: those from the first that
    // moves are its last items.
    while (m_grid->count() > kept)
        delete m_grid->takeAt(m_grid->count() - 1);
    for (qsizetype i = kept; i < placed.size(); ++i) {
        QWidget *card = m_cardWidgets.at(placed.at(i));
        m_grid->addWidget(card, int(i / columns), int(i % columns));
    }
    // The room below the cards goes to an empty last row, so each row keeps the height its cards
    // need for their width (a grid aligned to the top would give them their size hint's height
    // and cut the titles off).
    m_grid->setRowStretch(rowsFor(placed.size()), 1);
    m_placed = std::move(placed);
}

} // namespace velko
