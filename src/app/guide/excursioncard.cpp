/*
 * Builds an excursion card by handing a VelkoCard two columns made from the model: flags of its
 * languages, and a text column with the ages, the duration and the name. The outer widget only
 * holds the card at the top with space below.
 */
#include "excursioncard.h"

#include "countrieslist.h"
#include "guidelabel.h"
#include "icontextrow.h"
#include "core/l10n/s.h"
#include "app/theme/theme.h"
#include "velkocard.h"

#include <QVBoxLayout>

namespace velko {

namespace {

QWidget *generateTextSide(const ExcursionDescriptionModel &model, double k)
{
    auto *side = new QWidget;
    side->setObjectName(QStringLiteral("textSide"));
    auto *column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The stretch on top pushes the rows to the bottom of the column.
    column->addStretch(1);
    // The age row appears only when the model holds a range.
    if (model.childFriendly) {
        auto *ages = new IconTextRow(QStringLiteral("human-handsup"),
            ExcursionCard::getChildFriendly(*model.childFriendly), k);
        ages->setObjectName(QStringLiteral("ageRow"));
        column->addWidget(ages);
    }
    column->addSpacing(qRound(5 * k));
    auto *duration = new IconTextRow(QStringLiteral("clock-outline"),
        S().excursionDuration(QString::number(model.duration.count())), k);
    duration->setObjectName(QStringLiteral("durationRow"));
    column->addWidget(duration);
    column->addSpacing(qRound(2 * k));
    auto *name = new GuideLabel(model.name, 24 * k, 400, Theme::onPrimary, Qt::AlignRight);
    name->setObjectName(QStringLiteral("cardName"));
    column->addWidget(name);
    return side;
}

QWidget *generateFlagsSide(const ExcursionDescriptionModel &model, double k)
{
    auto *side = new QWidget;
    auto *column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Space of 8 times k above the flags.
    column->addSpacing(qRound(8 * k));
    column->addWidget(new CountriesList(model.languages, k));
    return side;
}

} // namespace

QString ExcursionCard::getChildFriendly(const ChildFriendly &range)
{
    const S s;
    // Both ends give the from-to text, only an upper end gives the up-to text, otherwise the from
    // text: from 6 alone gives the from text with 6, and no ends at all give it with 0.
    if (range.fromAge && range.toAge)
        return s.childFriendlyFromToAge(*range.fromAge, *range.toAge);
    if (range.toAge)
        return s.childFriendlyToAge(*range.toAge);
    return s.childFriendlyFromAge(range.fromAge.value_or(0));
}

ExcursionCard::ExcursionCard(const ExcursionDescriptionModel &model, std::function<void()> onTap,
    const QString &projectFolder, double k, QWidget *parent)
    : QWidget(parent)
    , m_card(new VelkoCard(model.imagePath, projectFolder, generateFlagsSide(model, k),
          generateTextSide(model, k), std::move(onTap), k))
{
    setObjectName(QStringLiteral("excursionCard"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_card);
    // The stretch keeps the card at its own height at the top.
    layout->addStretch(1);
}

} // namespace velko
