#include "cardgrid.h"

#include "app/editor/createfabwrapper.h"
#include "app/editor/emptylisthint.h"
#include "app/widgets/droptargetmark.h"
#include "constructorcard.h"
#include "core/l10n/s.h"
#include "core/media/mediadrop.h"
#include "core/utils/paths.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace velko {

namespace {
// Cards made per turn of the event loop: a screenful and more; in a new list's first turn, which
// also shows them, about a screenful.
constexpr int kBatch = 24;
constexpr int kFirstBatch = 12;
// Around the cards and between them; the room below them keeps the last row clear of the add
// button.
constexpr int kMargin = 20;
constexpr int kBottomMargin = 90;
constexpr int kSpacing = 20;
// Cards about 360 wide, as many to a row as fit.
constexpr int kColumnPitch = 380;
} // namespace

CardGrid::CardGrid(LocalizedText emptyHint, LocalizedText addLabel, std::function<void(int)> onOpen,
    std::function<void()> onCreate, QWidget *parent)
    : QWidget(parent)
    , m_onOpen(std::move(onOpen))
    , m_body(new QWidget)
    , m_gridWidget(new QWidget)
    , m_scroll(new QScrollArea)
    , m_emptyHint(new EmptyListHint(std::move(emptyHint)))
    , m_noMatchHint(new EmptyListHint(&S::listSearchNoMatch))
    , m_loadingHint(new EmptyListHint(&S::listLoading))
    , m_loadingHintDelay(new QTimer(this))
{
    m_noMatchHint->setObjectName(QStringLiteral("noMatchHint"));
    m_noMatchHint->hide();
    m_loadingHint->setObjectName(QStringLiteral("loadingHint"));
    m_loadingHint->hide();
    m_loadingHintDelay->setSingleShot(true);
    m_loadingHintDelay->setInterval(kLoadingHintDelayMs);
    connect(m_loadingHintDelay, &QTimer::timeout, this, &CardGrid::showHints);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The cards' height follows the columns' width: a scroll bar that came and went with the
    // list's height would change the width it depends on, and a list about a screen high would
    // flip it without end.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The cards take the focus; the area scrolls to them.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidget(m_gridWidget);
    // The list grows a batch of cards at a time below what is seen: only the room it gains need
    // be painted, not the cards in view again.
    m_gridWidget->setAttribute(Qt::WA_StaticContents);
    // The cards are placed anew as the list scrolls, its width changes or a card's height does.
    m_gridWidget->installEventFilter(this);
    m_scroll->viewport()->installEventFilter(this);
    connect(
        m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &CardGrid::placeVisible);
    // A card's focus-in event comes before this signal: what it holds then is where the focus
    // came from.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
        [this](QWidget *, QWidget *now) { m_focusBefore = now; });
    auto *body = m_body;
    body->setObjectName(QStringLiteral("cardGridBody"));
    // Draws the style sheet's mark of a drop target.
    body->setAttribute(Qt::WA_StyledBackground);
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->addWidget(m_emptyHint, 1);
    bodyColumn->addWidget(m_noMatchHint, 1);
    bodyColumn->addWidget(m_loadingHint, 1);
    bodyColumn->addWidget(m_scroll, 1);
    m_scroll->hide();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *wrapper = new CreateFABWrapper(body, std::move(addLabel), std::move(onCreate));
    m_createButton = wrapper->button();
    column->addWidget(wrapper);
}

CardGrid::~CardGrid()
{
    // Deleting the cards moves the focus: the signal would reach this grid after its members
    // are gone, before QObject disconnects it.
    disconnect(m_focusWatch);
}

CardGrid::Card CardGrid::cardOf(const FormFields &values, const QString &titleField,
    const QString &pictureField, const QString &projectFolder)
{
    // One look-up a field: a list of thousands is made in one turn.
    Card card;
    if (const FormValue &title = values.constValue(titleField); title.isNonEmpty())
        card.title = title.toText();
    if (const FormValue &picture = values.constValue(pictureField); picture.isNonEmpty())
        card.picturePath = fullAssetPath(projectFolder, picture.toText());
    return card;
}

void CardGrid::setFileDrop(std::function<bool(const QStringList &)> accepts,
    std::function<void(const QStringList &)> onDrop)
{
    m_dropAccepts = std::move(accepts);
    m_onDrop = std::move(onDrop);
    setAcceptDrops(m_dropAccepts && m_onDrop);
}

bool CardGrid::isDropTarget() const
{
    return DropTargetMark::isSet(m_body);
}

void CardGrid::dragEnterEvent(QDragEnterEvent *event)
{
    const QStringList files = MediaDrop::localFiles(event->mimeData());
    if (files.isEmpty() || !m_dropAccepts || !m_dropAccepts(files)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    DropTargetMark::set(m_body, true);
}

void CardGrid::dragMoveEvent(QDragMoveEvent *event)
{
    if (isDropTarget())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CardGrid::dragLeaveEvent(QDragLeaveEvent *event)
{
    DropTargetMark::set(m_body, false);
    QWidget::dragLeaveEvent(event);
}

void CardGrid::dropEvent(QDropEvent *event)
{
    DropTargetMark::set(m_body, false);
    const QStringList files = MediaDrop::localFiles(event->mimeData());
    if (files.isEmpty() || !m_dropAccepts || !m_dropAccepts(files) || !m_onDrop) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_onDrop(files);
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
    m_placed.clear();
    m_cellOf.clear();
    m_shown.clear();
    qDeleteAll(m_cardWidgets);
    m_cardWidgets.clear();
    m_cards = cards;
    m_folded = QStringList(cards.size());
    m_foldedCount = 0;
    ++m_generation;
    m_rowHeight = 0;
    m_measured = 0;
    match();
    showHints();
    // The first turn makes and shows the cards in view; the next ones make more and show those
    // a screen either side. Making and showing two screens of cards at once paused the window
    // for as long as a few frames.
    m_viewOnly = true;
    addCards(kFirstBatch);
}

void CardGrid::setFilter(const QString &query)
{
    SearchMatcher matcher(query);
    if (matcher.words() == m_matcher.words())
        return;
    m_matcher = std::move(matcher);
    const QList<bool> before = m_matches;
    match();
    const auto made = m_cardWidgets.size();
    if (!std::equal(before.cbegin(), before.cbegin() + made, m_matches.cbegin())) {
        // One paint once all have changed, not a region to repaint per card.
        m_gridWidget->setUpdatesEnabled(false);
        // Other cards now: the first of them is the one to see, not the place the list was
        // scrolled to, which could show only the last few matches.
        m_scroll->verticalScrollBar()->setValue(0);
        layOut();
        m_gridWidget->setUpdatesEnabled(true);
    }
    showHints();
}

void CardGrid::foldUpTo(qsizetype end)
{
    for (; m_foldedCount < end; ++m_foldedCount) {
        const Card &card = m_cards.at(m_foldedCount);
        QString folded = SearchMatcher::foldAll(
            card.searchKeysLater ? card.searchKeysLater() : card.searchKeys);
        // A card without a title shows its number: it is found by it too.
        if (!card.title || card.title->isEmpty())
            folded += QLatin1Char('\n') + QString::number(m_foldedCount);
        m_folded[m_foldedCount] = std::move(folded);
    }
}

void CardGrid::match()
{
    m_matches.resize(m_folded.size());
    // Without a query every card matches: nothing need be folded for that.
    if (m_matcher.isEmpty()) {
        m_matches.fill(true);
        m_matchCount = int(m_matches.size());
        return;
    }
    foldUpTo(m_cards.size());
    m_matchCount = 0;
    for (qsizetype position = 0; position < m_folded.size(); ++position) {
        const bool matches = m_matcher.matchesFolded(m_folded.at(position));
        m_matches[position] = matches;
        m_matchCount += matches;
    }
}

void CardGrid::setLoading(bool loading)
{
    if (loading && !m_loading)
        m_loadingHintDelay->start();
    else if (!loading)
        m_loadingHintDelay->stop();
    m_loading = loading;
    m_createButton->setEnabled(!loading);
    showHints();
}

void CardGrid::showHints()
{
    m_loadingHint->setVisible(m_loading && !m_loadingHintDelay->isActive());
    m_emptyHint->setVisible(!m_loading && m_cards.isEmpty());
    m_noMatchHint->setVisible(!m_loading && !m_cards.isEmpty() && m_matchCount == 0);
    m_scroll->setVisible(!m_loading && m_matchCount > 0);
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
        // Hidden until its cell comes near the visible part of the list.
        widget->hide();
        widget->installEventFilter(this);
        m_cardWidgets << widget;
    }
    layOut();
    // The search keys of as many cards are folded meanwhile: once the list is filled, the first
    // keystroke finds them all ready.
    foldUpTo(qMin<qsizetype>(m_cards.size(), m_foldedCount + count));
    const bool viewOnly = std::exchange(m_viewOnly, false);
    if (!isFilled()) {
        QTimer::singleShot(0, this, [this, generation = m_generation] {
            if (generation == m_generation)
                addCards(kBatch);
        });
    } else if (viewOnly) {
        // A list made in one turn still shows the cards a screen either side of the view.
        QTimer::singleShot(0, this, [this, generation = m_generation] {
            if (generation == m_generation)
                placeVisible();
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

QRect CardGrid::cellOf(int position) const
{
    const int cell = m_cellOf.value(position, -1);
    if (cell < 0)
        return {};
    return QRect(kMargin + (cell % m_columns) * (m_columnWidth + kSpacing),
        kMargin + (cell / m_columns) * (m_rowHeight + kSpacing), m_columnWidth, m_rowHeight);
}

void CardGrid::scrollToCard(int position)
{
    const QRect cell = cellOf(position);
    if (!cell.isEmpty())
        m_scroll->ensureVisible(
            cell.center().x(), cell.center().y(), 0, cell.height() / 2 + kSpacing);
}

bool CardGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_gridWidget || watched == m_scroll->viewport()) {
        if (event->type() == QEvent::Resize)
            layOut();
        else if (watched == m_gridWidget && event->type() == QEvent::LayoutRequest)
            growToShownCards();
    } else if (event->type() == QEvent::FocusIn) {
        auto *card = static_cast<QWidget *>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool keyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        // Tab from before the list enters it at the first card in view, Shift+Tab from after it
        // at the last: the next in the focus chain is a card kept shown a screen away, and the
        // list would jump there.
        if (keyboard && !m_gridWidget->isAncestorOf(m_focusBefore)) {
            QWidget *entry = cardInView(reason == Qt::TabFocusReason);
            if (entry && entry != card) {
                entry->setFocus(reason);
                return QWidget::eventFilter(watched, event);
            }
        }
        // Tab and Shift+Tab walk the cards in list order; the list scrolls along, which shows
        // the cards beyond.
        m_scroll->ensureWidgetVisible(card, 0, kSpacing);
    }
    return QWidget::eventFilter(watched, event);
}

QWidget *CardGrid::cardInView(bool first) const
{
    const QRect view(
        QPoint(0, m_scroll->verticalScrollBar()->value()), m_scroll->viewport()->size());
    // A card wholly in view, else one partly in view (a card taller than the view).
    for (const bool wholly : {true, false}) {
        for (qsizetype cell = 0; cell < m_placed.size(); ++cell) {
            const int position = m_placed.at(first ? cell : m_placed.size() - 1 - cell);
            const QRect rect = cellOf(position);
            if (wholly ? view.contains(rect) : view.intersects(rect))
                return m_cardWidgets.at(position);
        }
    }
    return nullptr;
}

void CardGrid::measure(int from)
{
    int height = from == 0 ? 0 : m_rowHeight;
    for (qsizetype position = from; position < m_cardWidgets.size(); ++position)
        height = qMax(height, m_cardWidgets.at(position)->heightForWidth(m_columnWidth));
    m_measured = int(m_cardWidgets.size());
    if (height == m_rowHeight)
        return;
    m_rowHeight = height;
    layOut();
}

void CardGrid::growToShownCards()
{
    // A shown card's height may have changed (the scale); the cards far off are measured again
    // with the next width.
    int height = m_rowHeight;
    for (const int position : std::as_const(m_shown))
        height = qMax(height, m_cardWidgets.at(position)->heightForWidth(m_columnWidth));
    if (height == m_rowHeight)
        return;
    m_rowHeight = height;
    layOut();
}

void CardGrid::layOut()
{
    const int width = m_scroll->viewport()->width();
    const int columns = qMax(1, (width - 2 * kMargin) / kColumnPitch);
    const int columnWidth = qMax(1, (width - 2 * kMargin - (columns - 1) * kSpacing) / columns);
    if (columns != m_columns || columnWidth != m_columnWidth) {
        m_columns = columns;
        m_columnWidth = columnWidth;
        m_measured = 0;
        m_rowHeight = 0;
    }
    if (m_measured < m_cardWidgets.size()) {
        // measure() lays out again only when the height changes.
        const int rowHeight = m_rowHeight;
        measure(m_measured);
        if (rowHeight != m_rowHeight)
            return;
    }
    m_placed.clear();
    m_cellOf.fill(-1, m_cardWidgets.size());
    for (int position = 0; position < m_cardWidgets.size(); ++position) {
        if (m_matches.at(position)) {
            m_cellOf[position] = int(m_placed.size());
            m_placed << position;
        }
    }
    const int rows = int((m_placed.size() + columns - 1) / columns);
    const int height = kMargin + rows * m_rowHeight + qMax(0, rows - 1) * kSpacing + kBottomMargin;
    m_gridWidget->setMinimumHeight(height);
    // A shorter list gives its room back at once.
    m_gridWidget->resize(width, qMax(height, m_scroll->viewport()->height()));
    placeVisible();
}

void CardGrid::placeVisible()
{
    // The visible part of the list and a screen either side of it (in a new list's first turn,
    // the visible part alone).
    const int screen = qMax(m_scroll->viewport()->height(), 1);
    const int top = m_scroll->verticalScrollBar()->value() - (m_viewOnly ? 0 : screen);
    const int bottom = top + (m_viewOnly ? 1 : 3) * screen;
    const int pitch = m_rowHeight + kSpacing;
    const int firstRow = qMax(0, (top - kMargin) / pitch);
    const int lastRow = qMax(0, (bottom - kMargin) / pitch);
    const int firstCell = firstRow * m_columns;
    const int endCell = int(qMin<qsizetype>(m_placed.size(), (lastRow + 1) * m_columns));
    QList<int> shown;
    shown.reserve(qMax(0, endCell - firstCell) + 1);
    for (int cell = firstCell; cell < endCell; ++cell)
        shown << m_placed.at(cell);
    // The focused card stays, wherever it is: hiding it would move the focus on and scroll the
    // list back to the next card.
    QWidget *focused = m_gridWidget->focusWidget();
    while (focused && focused->parentWidget() != m_gridWidget)
        focused = focused->parentWidget();
    const int focusedPosition = int(m_cardWidgets.indexOf(focused));
    if (m_cellOf.value(focusedPosition, -1) >= 0 && !shown.contains(focusedPosition))
        shown << focusedPosition;
    for (const int position : std::as_const(m_shown)) {
        if (!shown.contains(position))
            m_cardWidgets.at(position)->hide();
    }
    for (const int position : std::as_const(shown)) {
        QWidget *card = m_cardWidgets.at(position);
        card->setGeometry(cellOf(position));
        card->show();
    }
    m_shown = std::move(shown);
}

} // namespace velko
