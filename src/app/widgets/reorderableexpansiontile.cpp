/*
 * Builds the expandable tile: a header of handle, title, delete button and expand arrow, over a
 * box of children that is hidden while the tile is collapsed. setExpanded() is the one path that
 * changes the state. The arrow and clicks on the header or title (caught in eventFilter) all call
 * it, and it recolours the header through applyColours() and relabels the buttons through
 * nameButtons(). Gaps, margins and type size follow the nearest scaling scope.
 */
#include "reorderableexpansiontile.h"

#include "accessiblelabel.h"
#include "app/theme/assets.h"
#include "app/theme/theme.h"
#include "app/scaling/velkoscreenutil.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace velko {

ReorderableExpansionTile::ReorderableExpansionTile(const QString &handleIcon, const QString &title,
    QList<QWidget *> children, OnDelete onDelete, QWidget *parent)
    : ReorderableRow(parent)
    , m_handleIcon(handleIcon)
    , m_title(new QLabel(title))
    , m_header(new QWidget)
    , m_children(new QWidget)
    , m_childrenLayout(new QVBoxLayout(m_children))
{
    setObjectName(QStringLiteral("reorderableExpansionTile"));
    setAttribute(Qt::WA_StyledBackground);
    // The selector names the class, so the background does not cascade to the children.
    // WA_StyledBackground lets this QWidget subclass paint a style-sheet background.
    setStyleSheet(QStringLiteral("velko--ReorderableExpansionTile { background: %1; }")
                      .arg(Theme::primary.name()));
    // makeHandle also makes this button the row's drag handle, which the list filters once the row
    // is inserted.
    m_handle = makeHandle(handleIcon, Theme::onPrimary);
    m_delete = makeDeleteButton(std::move(onDelete));
    m_expand = new QToolButton;
    m_expand->setObjectName(QStringLiteral("expandButton"));
    m_expand->setAutoRaise(true);
    m_expand->setCursor(Qt::PointingHandCursor);
    connect(m_expand, &QToolButton::clicked, this, [this] { setExpanded(!m_expanded); });
    m_title->setObjectName(QStringLiteral("tileTitle"));
    m_title->setWordWrap(true);
    m_header->setObjectName(QStringLiteral("tileHeader"));
    m_header->setCursor(Qt::PointingHandCursor);
    // The header and title filters turn clicks into toggles. The expand and delete filters add
    // Enter as a key that presses them.
    m_header->installEventFilter(this);
    m_title->installEventFilter(this);
    m_expand->installEventFilter(this);
    m_delete->installEventFilter(this);

    auto *headerRow = new QHBoxLayout(m_header);
    headerRow->addWidget(m_handle);
    headerRow->addWidget(m_title, 1);
    headerRow->addWidget(m_delete);
    headerRow->addWidget(m_expand);

    m_childrenLayout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *child : children)
        m_childrenLayout->addWidget(child);
    m_children->setObjectName(QStringLiteral("tileChildren"));
    // The tile starts collapsed, which matches m_expanded starting false.
    m_children->setVisible(false);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(m_children);

    scaleIcons(this, {m_handle, m_delete, m_expand});
    nameButtons();
    VelkoScreenUtil::bind(this, [this, headerRow](const ScreenUtilData &data) {
        const int gap = qRound(data.setRadius(12));
        headerRow->setContentsMargins(gap / 2, gap / 2, gap / 2, gap / 2);
        headerRow->setSpacing(gap);
        // Children are indented twice the gap on the left. Example: a gap of 12 gives margins 24,
        // 6, 12, 12.
        m_childrenLayout->setContentsMargins(gap * 2, gap / 2, gap, gap);
        m_childrenLayout->setSpacing(gap);
        QFont font = m_title->font();
        font.setPixelSize(qMax(11, qRound(data.setRadius(20))));
        m_title->setFont(font);
    });
    // Sets the collapsed colours and the down-pointing arrow icon before the tile is first shown.
    applyColours();
}

void ReorderableExpansionTile::setTitle(const QString &title)
{
    m_title->setText(title);
    // The buttons are labelled again, so their labels carry the new title.
    nameButtons();
}

QString ReorderableExpansionTile::title() const
{
    return m_title->text();
}

void ReorderableExpansionTile::addChild(QWidget *child)
{
    m_childrenLayout->addWidget(child);
}

void ReorderableExpansionTile::setExpanded(bool expanded)
{
    // Returning early keeps expandedChanged from firing when nothing changed.
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    m_children->setVisible(expanded);
    applyColours();
    // The expand button's label switches between the collapse and expand wording.
    nameButtons();
    emit expandedChanged(expanded);
}

void ReorderableExpansionTile::nameButtons()
{
    // The row's title tells which row a button belongs to.
    const LocalizedText title = [this](const S &) { return m_title->text(); };
    AccessibleLabel::set(m_expand,
        {m_expanded ? LocalizedText(&S::collapseRow) : LocalizedText(&S::expandRow), title});
    AccessibleLabel::set(m_delete, {&S::delete_, title});
    AccessibleLabel::set(m_handle, {&S::dragToReorder, title});
}

bool ReorderableExpansionTile::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the title line, outside its buttons, opens or closes the tile.
    if ((watched == m_header || watched == m_title) && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        setExpanded(!m_expanded);
        // Consuming the release keeps the click from reaching anything else as well.
        return true;
    }
    // Enter presses the title line's buttons as Space does.
    if ((watched == m_expand || watched == m_delete) && event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        // Auto-repeat is ignored, so holding Enter presses the button only once.
        if ((press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter)
            && !press->isAutoRepeat()) {
            static_cast<QToolButton *>(watched)->click();
            return true;
        }
    }
    // Everything else goes to the base class filter.
    return ReorderableRow::eventFilter(watched, event);
}

void ReorderableExpansionTile::applyColours()
{
    // Expanded: icons and title in secondary; collapsed: in onPrimary.
    const QColor colour = m_expanded ? Theme::secondary : Theme::onPrimary;
    m_handle->setIcon(materialIcon(m_handleIcon, colour));
    m_expand->setIcon(materialIcon(
        m_expanded ? QStringLiteral("chevron-up") : QStringLiteral("chevron-down"), colour));
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_title->setPalette(palette);
    m_title->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}

} // namespace velko
