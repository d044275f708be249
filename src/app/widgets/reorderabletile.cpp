/*
 * Builds the flat reorderable tile: handle, wrapping title and delete button in one row. Icon
 * sizes, gaps and type size are bound to the nearest scaling scope.
 */
#include "reorderabletile.h"

#include "app/theme/theme.h"
#include "app/scaling/velkoscreenutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace velko {

ReorderableTile::ReorderableTile(
    const QString &handleIcon, const QString &title, OnDelete onDelete, QWidget *parent)
    : ReorderableRow(parent)
    , m_title(new QLabel(title))
{
    setObjectName(QStringLiteral("reorderableTile"));
    // makeHandle also makes this button the row's drag handle.
    QToolButton *handle = makeHandle(handleIcon, Theme::onPrimary);
    m_delete = makeDeleteButton(std::move(onDelete));
    m_title->setObjectName(QStringLiteral("tileTitle"));
    m_title->setWordWrap(true);

    auto *row = new QHBoxLayout(this);
    row->addWidget(handle);
    row->addWidget(m_title, 1);
    row->addWidget(m_delete);
    scaleIcons(this, {handle, m_delete});
    VelkoScreenUtil::bind(this, [this, row](const ScreenUtilData &data) {
        const int gap = qRound(data.setRadius(12));
        // The margins are half the scaled gap. Example: a gap of 12 gives margins of 6 and spacing
        // of 12.
        row->setContentsMargins(gap / 2, gap / 2, gap / 2, gap / 2);
        row->setSpacing(gap);
        QFont font = m_title->font();
        // The title's type never drops below 11 pixels.
        font.setPixelSize(qMax(11, qRound(data.setRadius(20))));
        m_title->setFont(font);
    });
}

void ReorderableTile::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString ReorderableTile::title() const
{
    return m_title->text();
}

} // namespace velko
