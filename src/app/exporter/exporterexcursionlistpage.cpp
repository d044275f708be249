/*
 * Lets the author choose which excursions to publish: one checkable card per excursion, then a
 * start button. m_excursions, m_chosen and m_cards run in parallel by index, so position i names
 * the same excursion in all three. A card click calls toggle, which flips the flag, sets the
 * card's checked state to match and rewrites its label; the start button collects the flagged
 * excursions in their original order and hands them to onStart.
 */
#include "exporterexcursionlistpage.h"

#include "exporterlabel.h"

#include "app/scaling/velkoscreenutil.h"
#include "app/widgets/accessiblelabel.h"
#include "core/l10n/s.h"
#include "app/theme/theme.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace velko {

namespace {

// The name when it is present and not empty, else the zero-based index: the third card, unnamed or
// with an empty name, reads "2".
QString cardLabel(const ConstructorPartialExcursionModel &excursion, int position)
{
    const std::optional<QString> alias = excursion.getName();
    return alias && !alias->isEmpty() ? *alias : QString::number(position);
}

} // namespace

ExporterExcursionListPage::ExporterExcursionListPage(
    const ExporterExcursionsList &state, OnStart onStart, QWidget *parent)
    : QWidget(parent)
    , m_excursions(state.excursions)
    , m_chosen(state.excursions.size(), false)
    , m_start(new QPushButton(S().startUpload()))
{
    setObjectName(QStringLiteral("exporterExcursionListPage"));
    auto *column = new QVBoxLayout(this);
    column->addWidget(new ExporterLabel(S().chooseExcursionsToUpload(), 20,
        QStringLiteral("exporterChooseTitle"), Qt::AlignCenter));

    auto *cards = new QWidget;
    auto *cardColumn = new QVBoxLayout(cards);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    for (qsizetype i = 0; i < m_excursions.size(); ++i) {
        auto *card = new QPushButton(cardLabel(m_excursions.at(i), int(i)));
        card->setObjectName(QStringLiteral("exporterExcursionCard"));
        card->setCheckable(true);
        card->setCursor(Qt::PointingHandCursor);
        card->setStyleSheet(
            QStringLiteral("QPushButton { text-align: left; padding: 10px; border: 1px solid %1;"
                           " border-radius: 8px; }"
                           "QPushButton:checked { border: 2px solid %2; }")
                .arg(Theme::onPrimary.name(), Theme::secondary.name()));
        // i is captured by value. The click has already toggled the checkable button; toggle then
        // sets it from m_chosen, so the two agree.
        connect(card, &QPushButton::clicked, this, [this, i] { toggle(int(i)); });
        cardColumn->addWidget(card);
        m_cards.append(card);
    }
    cardColumn->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The cards inside take the focus; the area scrolls to them.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(cards);
    // The list scrolls, and so takes the focus: a screen reader names it as the page asks.
    AccessibleLabel::set(scroll, {&S::chooseExcursionsToUpload, nullptr, false});
    column->addWidget(scroll, 1);

    m_start->setObjectName(QStringLiteral("exporterStartUpload"));
    connect(m_start, &QPushButton::clicked, this, [this, onStart] {
        // Built fresh on each press in list order; it may be empty, and it is still sent.
        QList<ConstructorPartialExcursionModel> chosen;
        for (qsizetype i = 0; i < m_excursions.size(); ++i) {
            if (m_chosen.at(i))
                chosen.append(m_excursions.at(i));
        }
        // An empty callback makes the button do nothing.
        if (onStart)
            onStart(chosen);
    });
    column->addWidget(m_start, 0, Qt::AlignHCenter);
    VelkoScreenUtil::bind(this, [this, column](const ScreenUtilData &data) {
        const int gap = qRound(data.setRadius(20));
        column->setSpacing(gap);
        column->setContentsMargins(gap, gap, gap, gap);
        // The page is at least half the screen high.
        setMinimumHeight(qRound(data.setByScreenHeight(0.5)));
    });
}

void ExporterExcursionListPage::toggle(int position)
{
    // A position outside the list is ignored, so the three parallel lists are never indexed out of
    // range.
    if (position < 0 || position >= m_chosen.size())
        return;
    m_chosen[position] = !m_chosen.at(position);
    QPushButton *card = m_cards.at(position);
    card->setChecked(m_chosen.at(position));
    const QString label = cardLabel(m_excursions.at(position), position);
    // The label is rebuilt from the model each time, so the mark never piles up: "Hall" becomes "✓
    // Hall" when chosen and "Hall" again when unchosen.
    card->setText(m_chosen.at(position) ? QStringLiteral("✓  ") + label : label);
}

} // namespace velko
