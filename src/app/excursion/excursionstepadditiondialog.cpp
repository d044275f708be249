#include "excursionstepadditiondialog.h"

#include "app/scaling/velkoscreenutil.h"
#include "constructorexcursionstepselectioncard.h"
#include "core/excursion/excursionbloc.h"
#include "excursionsteptitle.h"
#include "core/l10n/s.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velko {

namespace {

// One tab's page: a scrolling column of cards.
QScrollArea *cardColumn(QVBoxLayout *&column)
{
    auto *cards = new QWidget;
    column = new QVBoxLayout(cards);
    column->setContentsMargins(4, 8, 4, 8);
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The cards inside take the focus; the area scrolls to them.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(cards);
    return scroll;
}

} // namespace

ExcursionStepAdditionDialog::ExcursionStepAdditionDialog(
    ExcursionBloc &bloc, QWidget *anyWidgetInWindow)
    : DialogFrame(anyWidgetInWindow, QSizeF(1920, 1080))
    , m_bloc(bloc)
    , m_tabs(new QTabWidget)
    , m_error(new QLabel)
    , m_add(new QPushButton)
{
    setObjectName(QStringLiteral("excursionStepAdditionDialog"));
    m_tabs->setObjectName(QStringLiteral("stepSourceTabs"));
    m_tabs->addTab(cardColumn(m_exhibitColumn), QString());
    m_tabs->addTab(cardColumn(m_routeColumn), QString());
    m_error->setObjectName(QStringLiteral("stepSourcesError"));
    m_error->setProperty("role", QStringLiteral("error"));
    m_error->setWordWrap(true);
    m_error->hide();
    m_add->setObjectName(QStringLiteral("addStepButton"));
    m_add->hide();
    connect(m_add, &QPushButton::clicked, this, &ExcursionStepAdditionDialog::add);

    // The tabs take a fixed share of the window's height; a tab widget would give the box only
    // the height its current page asks for, so it stands in a holder of that height.
    auto *tabsHolder = new QWidget;
    auto *holderColumn = new QVBoxLayout(tabsHolder);
    holderColumn->setContentsMargins(0, 0, 0, 0);
    holderColumn->addWidget(m_tabs);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->addWidget(tabsHolder);
    column->addWidget(m_error);
    column->addWidget(m_add);
    setContent(content);
    VelkoScreenUtil::bind(content, [this, column, tabsHolder](const ScreenUtilData &data) {
        const int gap = qRound(data.setRadius(16));
        column->setSpacing(gap);
        column->setContentsMargins(gap, gap, gap, gap);
        tabsHolder->setFixedHeight(qRound(data.setByScreenHeight(0.6)));
        refitBox();
    });
    retranslate();

    connect(&m_bloc, &ExcursionBloc::stateChanged, this, &ExcursionStepAdditionDialog::onState);
    onState(m_bloc.state());
    // What was saved since the excursion opened is offered too.
    m_bloc.add(UpdateExcursionStepsListRequested{});
}

void ExcursionStepAdditionDialog::onState(const ExcursionState &state)
{
    const auto *page = std::get_if<ExcursionPageState>(&state);
    if (!page) {
        reject();
        return;
    }
    // A reload that offers the same names keeps the cards (and the focus among them).
    if (m_shown && offered(*m_shown) == offered(*page)
        && m_shown->stepSourcesError == page->stepSourcesError)
        return;
    m_shown = *page;
    showSources(*page);
}

QList<QStringList> ExcursionStepAdditionDialog::offered(const ExcursionPageState &page)
{
    QList<QStringList> titles(2);
    for (int i = 0; i < page.constructorPartialExhibitModels.size(); ++i)
        titles[0] << excursionStepTitle(
            ExcursionStepKind::exhibit, i, page.constructorPartialExhibitModels, {});
    for (int i = 0; i < page.constructorPartialRouteModels.size(); ++i)
        titles[1] << excursionStepTitle(
            ExcursionStepKind::route, i, {}, page.constructorPartialRouteModels);
    return titles;
}

void ExcursionStepAdditionDialog::showSources(const ExcursionPageState &page)
{
    fill(m_exhibitColumn, m_exhibitCards, ExcursionStepKind::exhibit,
        int(page.constructorPartialExhibitModels.size()), page);
    fill(m_routeColumn, m_routeCards, ExcursionStepKind::route,
        int(page.constructorPartialRouteModels.size()), page);
    // A choice that is no longer offered is dropped.
    if (m_chosen) {
        const auto &cards = m_chosen->excursionStepKind() == ExcursionStepKind::exhibit
            ? m_exhibitCards
            : m_routeCards;
        if (m_chosen->excursionIndex() >= cards.size())
            m_chosen.reset();
    }
    m_add->setVisible(m_chosen.has_value());
    m_error->setVisible(page.stepSourcesError.has_value());
    if (page.stepSourcesError)
        m_error->setText(S().documentNotRead(*page.stepSourcesError));
}

void ExcursionStepAdditionDialog::fill(QVBoxLayout *column,
    QList<ConstructorExcursionStepSelectionCard *> &cards, ExcursionStepKind kind, int count,
    const ExcursionPageState &page)
{
    qDeleteAll(cards);
    cards.clear();
    for (int index = 0; index < count; ++index) {
        const ConstructorPartialExcursionStep step(kind, index);
        auto *card = new ConstructorExcursionStepSelectionCard(step, m_chosen == step,
            excursionStepTitle(kind, index, page.constructorPartialExhibitModels,
                page.constructorPartialRouteModels),
            [this, step] { choose(step); });
        // Before the stretch that keeps the cards at the top.
        column->insertWidget(column->count() - 1, card);
        cards << card;
    }
}

void ExcursionStepAdditionDialog::choose(const ConstructorPartialExcursionStep &step)
{
    m_chosen = step;
    for (auto *card : std::as_const(m_exhibitCards))
        card->setSelected(card->step() == step);
    for (auto *card : std::as_const(m_routeCards))
        card->setSelected(card->step() == step);
    m_add->show();
}

void ExcursionStepAdditionDialog::add()
{
    if (!m_chosen)
        return;
    // The dialog goes away on closing; the step is taken first.
    const ConstructorPartialExcursionStep step = *m_chosen;
    accept();
    m_bloc.add(ExcursionStepAdditionRequested{step});
}

void ExcursionStepAdditionDialog::showEvent(QShowEvent *event)
{
    DialogFrame::showEvent(event);
    refitBox();
}

void ExcursionStepAdditionDialog::refitBox()
{
    // The frame sizes its box when the box's layout asks; a height set on the content before
    // that layout first ran would otherwise leave the box at the height it had at construction.
    box()->layout()->invalidate();
    QCoreApplication::postEvent(box(), new QEvent(QEvent::LayoutRequest));
}

void ExcursionStepAdditionDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    DialogFrame::changeEvent(event);
}

void ExcursionStepAdditionDialog::retranslate()
{
    const S s;
    m_tabs->setTabText(0, s.exhibits());
    m_tabs->setTabText(1, s.routes());
    m_add->setText(s.add());
    if (m_shown && m_shown->stepSourcesError)
        m_error->setText(s.documentNotRead(*m_shown->stepSourcesError));
}

} // namespace velko
