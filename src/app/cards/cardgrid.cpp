#include "cardgrid.h"

#include "app/editor/createfabwrapper.h"
#include "app/editor/emptylisthint.h"
#include "constructorcard.h"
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
{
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

void CardGrid::setCards(const QList<Card> &cards)
{
    qDeleteAll(m_cardWidgets);
    m_cardWidgets.clear();
    m_cards = cards;
    ++m_generation;
    m_laidOut = 0;
    m_emptyHint->setVisible(cards.isEmpty());
    m_scroll->setVisible(!cards.isEmpty());
    m_columns = 0;
    addCards(kBatch);
}

void CardGrid::addCards(int count)
{
    const int end = int(qMin<qsizetype>(m_cards.size(), m_cardWidgets.size() + count));
    for (int position = int(m_cardWidgets.size()); position < end; ++position) {
        const Card &card = m_cards.at(position);
        auto *widget = new ConstructorCard(
            position, card.title, card.picturePath, [this, position] { m_onOpen(position); });
        if (m_onDelete) {
            widget->setMenuActions([this, position] { m_onDelete(position); },
                [this, position] { m_onDuplicate(position); });
        }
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
    const int count = int(m_cardWidgets.size());
    const auto rowsFor = [columns](int cards) { return (cards + columns - 1) / columns; };
    if (columns == m_columns && m_laidOut <= count) {
        // Same arrangement: only the cards made since are placed, below the others.
        if (m_laidOut == count)
            return;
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
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setColumnStretch(c, 0);
    for (int r = 0; r < m_grid->rowCount(); ++r)
        m_grid->setRowStretch(r, 0);
    for (int i = 0; i < count; ++i)
        m_grid->addWidget(m_cardWidgets[i], i / columns, i % columns);
    for (int c = 0; c < columns; ++c)
        m_grid->setColumnStretch(c, 1);
    // The room below the cards goes to an empty last row, so each row keeps the height its cards
    // need for their width (a grid aligned to the top would give them their size hint's height
    // and cut the titles off).
    m_grid->setRowStretch(rowsFor(count), 1);
    m_laidOut = count;
}

} // namespace velko
