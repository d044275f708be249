/*
 * A dialog with one selection card per kind in kShownKinds and an Add button that closes it and
 * hands the selected kind to the callback. Card i always stands for kShownKinds[i]. select and
 * retranslate rely on this to pair each card with its kind. Sizes follow the screen scaling bound
 * to the content, and the texts are set again on each language change.
 */
#include "additionalmoduledialog.h"

#include "app/theme/assets.h"
#include "app/scaling/velkoscreenutil.h"
#include "app/cards/constructorselectioncard.h"
#include "modulekindlook.h"
#include "app/theme/theme.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velko {

namespace {

// Adding a kind here adds a card, and a kind's index in this list is its card's index in m_cards.
const QList<AdditionalModuleKind> kShownKinds = {AdditionalModuleKind::quiz,
    AdditionalModuleKind::photo, AdditionalModuleKind::paragraph, AdditionalModuleKind::fact};

} // namespace

AdditionalModuleDialog::AdditionalModuleDialog(OnChosen onChosen, QWidget *anyWidgetInWindow)
    : DialogFrame(anyWidgetInWindow, QSizeF(1920, 1080))
    , m_onChosen(std::move(onChosen))
    , m_title(new QLabel)
    , m_add(new QPushButton)
{
    setObjectName(QStringLiteral("additionalModuleDialog"));
    m_title->setObjectName(QStringLiteral("additionalModuleDialogTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    m_add->setObjectName(QStringLiteral("additionalModuleDialogButton"));
    connect(m_add, &QPushButton::clicked, this, &AdditionalModuleDialog::choose);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->addWidget(m_title);
    for (AdditionalModuleKind kind : kShownKinds) {
        // The first highlight compares each kind with m_selected, so the card of the default kind
        // starts selected.
        auto *card = new ConstructorSelectionCard(kind == m_selected,
            localized(moduleKindTitle(kind)), moduleKindIcon(kind), [this, kind] { select(kind); });
        card->setObjectName(QStringLiteral("moduleCard_") + additionalModuleKindName(kind));
        m_cards.append(card);
        column->addWidget(card);
    }
    column->addWidget(m_add);
    setContent(content);

    // Runs on each scaling change. Spacing and margins follow a radius of 16 design units. The
    // title follows 28 units, with a floor of 12 pixels, so a small window never shrinks it below
    // that.
    VelkoScreenUtil::bind(content, [this, column](const ScreenUtilData &data) {
        const int gap = qRound(data.setRadius(16));
        column->setSpacing(gap);
        column->setContentsMargins(gap, gap, gap, gap);
        QFont font = m_title->font();
        font.setPixelSize(qMax(12, qRound(data.setRadius(28))));
        m_title->setFont(font);
    });
    retranslate();
}

void AdditionalModuleDialog::select(AdditionalModuleKind kind)
{
    m_selected = kind;
    // One card ends highlighted for a shown kind; a kind not in kShownKinds leaves none
    // highlighted.
    for (int i = 0; i < m_cards.size(); ++i)
        m_cards.at(i)->setSelected(kShownKinds.at(i) == kind);
}

void AdditionalModuleDialog::choose()
{
    // The dialog may go away with the page's rebuild; the kind is taken first.
    const AdditionalModuleKind kind = m_selected;
    accept();
    if (m_onChosen)
        m_onChosen(kind);
}

void AdditionalModuleDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    DialogFrame::changeEvent(event);
}

void AdditionalModuleDialog::retranslate()
{
    const S s;
    m_title->setText(s.chooseAdditionalModule());
    m_add->setText(s.add());
    for (int i = 0; i < m_cards.size(); ++i)
        m_cards.at(i)->setText(localized(moduleKindTitle(kShownKinds.at(i))));
}

} // namespace velko
