#include "routelist.h"

#include "app/cards/constructorcard.h"
#include "app/editor/createfabwrapper.h"
#include "app/editor/emptylisthint.h"
#include "core/models/fieldnames.h"
#include "core/utils/paths.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace velko {

RouteList::RouteList(
    std::function<void(int)> onOpen, std::function<void()> onCreate, QWidget *parent)
    : QWidget(parent)
    , m_onOpen(std::move(onOpen))
    , m_cards(new QWidget)
    , m_grid(new QGridLayout(m_cards))
    , m_scroll(new QScrollArea)
    , m_emptyHint(new EmptyListHint(&S::noRoutesYet))
{
    setObjectName(QStringLiteral("routeList"));
    m_grid->setSpacing(20);
    m_grid->setContentsMargins(20, 20, 20, 90);
    auto *scroll = m_scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_cards);
    auto *body = new QWidget;
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->addWidget(m_emptyHint, 1);
    bodyColumn->addWidget(scroll, 1);
    scroll->hide();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new CreateFABWrapper(body, &S::addRoute, std::move(onCreate)));
}

void RouteList::setRoutes(
    const QList<ConstructorPartialRouteModel> &routes, const QString &projectFolder)
{
    qDeleteAll(m_cardWidgets);
    m_cardWidgets.clear();
    for (int position = 0; position < routes.size(); ++position) {
        const FormFields &values = routes.at(position).formFields();
        const auto alias = values.containsNonEmpty(fieldnames::kRouteAlias)
            ? std::optional(values.value(fieldnames::kRouteAlias).toText())
            : std::nullopt;
        const auto picture = values.containsNonEmpty(fieldnames::kRoutePhoto)
            ? std::optional(
                fullAssetPath(projectFolder, values.value(fieldnames::kRoutePhoto).toText()))
            : std::nullopt;
        m_cardWidgets << new ConstructorCard(
            position, alias, picture, [this, position] { m_onOpen(position); });
    }
    m_emptyHint->setVisible(routes.isEmpty());
    m_scroll->setVisible(!routes.isEmpty());
    m_columns = 0;
    layOut();
}

int RouteList::cardCount() const
{
    return int(m_cardWidgets.size());
}

QWidget *RouteList::card(int position) const
{
    return m_cardWidgets.value(position);
}

void RouteList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void RouteList::layOut()
{
    // Cards about 360 wide, as many to a row as fit.
    const int columns = qMax(1, (width() - 40) / 380);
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
    // need for their width (a grid aligned to the top would give them their size hint's height
    // and cut the titles off).
    const int rows = int((m_cardWidgets.size() + columns - 1) / columns);
    m_grid->setRowStretch(rows, 1);
}

} // namespace velko
