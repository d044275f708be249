#include "mediawarningsview.h"

#include "exporterlabel.h"

#include "core/l10n/s.h"

#include <QVBoxLayout>

namespace velko {

// Lists the media warnings as labels under a heading, and hides itself when there are none. texts
// reads the warnings back from the labels rather than keeping its own copy.
MediaWarningsView::MediaWarningsView(const MediaWarnings &warnings, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mediaWarnings"));
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(
        new ExporterLabel(S().mediaWarningsTitle(), 14, QStringLiteral("mediaWarningsTitle")));
    for (const MediaWarning &warning : warnings)
        rows->addWidget(new ExporterLabel(
            QStringLiteral("⚠ ") + warning.text, 13, QStringLiteral("mediaWarning")));
    // Hidden, not left empty, so the confirmation page shows no heading without warnings below it.
    if (warnings.isEmpty())
        hide();
}

QStringList MediaWarningsView::texts() const
{
    QStringList shown;
    for (const QLabel *label :
        findChildren<QLabel *>(QStringLiteral("mediaWarning"), Qt::FindDirectChildrenOnly))
        shown.append(label->text().mid(2));
    return shown;
}

} // namespace velko
