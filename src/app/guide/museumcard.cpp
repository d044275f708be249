/*
 * Builds the museum card by handing VelkoCard a flag list of the museum's languages, a text side
 * with the distance row and the name, the photo path and the tap callback. The outer column adds a
 * stretch under the card, so the card keeps its natural height and extra space goes below it.
 */
#include "museumcard.h"

#include "countrieslist.h"
#include "guidelabel.h"
#include "icontextrow.h"
#include "core/l10n/s.h"
#include "app/theme/theme.h"
#include "velkocard.h"

#include <QVBoxLayout>

namespace velko {

namespace {

// The stretch comes before the rows, which pushes the distance and the right-aligned name to the
// bottom of the side.
QWidget *generateTextSide(const MuseumDescriptionModel &model, double k)
{
    auto *side = new QWidget;
    side->setObjectName(QStringLiteral("textSide"));
    auto *column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);
    // The distance is formatted with one decimal, so 3.14 becomes "3.1" before the localized
    // string wraps it.
    auto *distance = new IconTextRow(QStringLiteral("map-marker-outline"),
        S().museumDistanceM(QString::number(model.distance, 'f', 1)), k);
    distance->setObjectName(QStringLiteral("distanceRow"));
    column->addWidget(distance);
    column->addSpacing(qRound(2 * k));
    auto *name = new GuideLabel(model.name, 24 * k, 400, Theme::onPrimary, Qt::AlignRight);
    name->setObjectName(QStringLiteral("cardName"));
    column->addWidget(name);
    return side;
}

QWidget *generateFlagsSide(const MuseumDescriptionModel &model, double k)
{
    return new CountriesList(model.languages, k);
}

} // namespace

// Both sides are generated before the card exists. The card receives them already built, together
// with the callback, which is moved in.
MuseumCard::MuseumCard(const MuseumDescriptionModel &model, std::function<void()> onTap,
    const QString &projectFolder, double k, QWidget *parent)
    : QWidget(parent)
    , m_card(new VelkoCard(model.imagePath, projectFolder, generateFlagsSide(model, k),
          generateTextSide(model, k), std::move(onTap), k))
{
    setObjectName(QStringLiteral("museumCard"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_card);
    layout->addStretch(1);
}

} // namespace velko
