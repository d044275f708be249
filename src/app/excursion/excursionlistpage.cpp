/*
 * Shows the excursions as a grid of cards under a create button, or an empty hint when there are
 * none. setExcursions rebuilds every card from the given list and forces a new layout. layOut
 * arranges the cards in rows according to the width available and runs again on each resize,
 * skipping the work when neither the column count nor the number of cards has changed. Tapping a
 * card reports its position to the open callback.
 */
#include "excursionlistpage.h"

#include "app/cards/constructorcard.h"
#include "app/editor/createfabwrapper.h"
#include "app/editor/emptylisthint.h"
#include "core/models/fieldnames.h"
#include "core/utils/paths.h"

#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace velko {

using namespace fieldnames;

ExcursionListPage::ExcursionListPage(
    std::function<void(int)> onOpen, std::function<void()> onCreate, QWidget *parent)
    : QWidget(parent)
    , m_onOpen(std::move(onOpen))
    , m_cards(new QWidget)
    , m_grid(new QGridLayout(m_cards))
    , m_scroll(new QScrollArea)
    , m_emptyHint(new EmptyListHint(&S::noExcursionsYet))
{
    setObjectName(QStringLiteral("excursionListPage"));
    m_grid->setSpacing(20);
    // The bottom margin of 90 leaves room under the last row of cards.
    m_grid->setContentsMargins(20, 20, 20, 90);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_cards);
    // The scroll area starts hidden; setExcursions decides whether it or the hint is shown.
    m_scroll->hide();
    auto *body = new QWidget;
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->addWidget(m_emptyHint, 1);
    bodyColumn->addWidget(m_scroll, 1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *wrapper = new CreateFABWrapper(body, &S::addExcursion, std::move(onCreate));
    m_fab = wrapper->button();
    column->addWidget(wrapper);
}

void ExcursionListPage::setExcursions(
    const QList<ConstructorPartialExcursionModel> &excursions, const QString &projectFolder)
{
    // Deleting the old cards also removes them from the grid. The grid's empty items are cleared
    // at the next layout.
    qDeleteAll(m_cardWidgets);
    m_cardWidgets.clear();
    for (int position = 0; position < excursions.size(); ++position) {
        const FormFields &values = excursions.at(position).formFields();
        // A missing or empty alias or photo gives nullopt.
        const auto alias = values.containsNonEmpty(kExcursionAlias)
            ? std::optional(values.value(kExcursionAlias).toText())
            : std::nullopt;
        const auto picture = values.containsNonEmpty(kExcursionPhoto)
            ? std::optional(fullAssetPath(projectFolder, values.value(kExcursionPhoto).toText()))
            : std::nullopt;
        // Each card captures its position, so opening it reports its index in the list just given.
        m_cardWidgets << new ConstructorCard(
            position, alias, picture, [this, position] { m_onOpen(position); });
    }
    m_emptyHint->setVisible(excursions.isEmpty());
    m_scroll->setVisible(!excursions.isEmpty());
    // Resetting the column count makes layOut rebuild the grid even at an unchanged width.
    m_columns = 0;
    layOut();
}

int ExcursionListPage::cardCount() const
{
    return int(m_cardWidgets.size());
}

QWidget *ExcursionListPage::card(int position) const
{
    return m_cardWidgets.value(position);
}

QWidget *ExcursionListPage::createButton() const
{
    return m_fab;
}

void ExcursionListPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void ExcursionListPage::layOut()
{
    // Cards about 360 wide, as many to a row as fit.
    const int columns = qMax(1, (width() - 40) / 380);
    // Nothing to do when the column count is unchanged and the grid already holds every card.
    if (columns == m_columns && m_grid->count() == m_cardWidgets.size())
        return;
    m_columns = columns;
    // Start from an empty grid: the stretch of a wider or longer arrangement must not linger.
    while (QLayoutItem *item = m_grid->takeAt(0))
        delete item;
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setColumnStretch(c, 0);
    for (int r = 0; r < m_grid->rowCount(); ++r)
        m_grid->setRowStretch(r, 0);
    for (int i = 0; i < m_cardWidgets.size(); ++i)
        m_grid->addWidget(m_cardWidgets[i], i / columns, i % columns);
    for (int c = 0; c < columns; ++c)
        m_grid->setColumnStretch(c, 1);
    // The room below the cards goes to an empty last row, so each row keeps the height its cards
    // need for their width.
    const int rows = int((m_cardWidgets.size() + columns - 1) / columns);
    // The row count is rounded up: 5 cards in 2 columns give 3 rows, so the stretch goes to row 3,
    // just below the last row.
    m_grid->setRowStretch(rows, 1);
}

} // namespace velko
