#include "constructorexcursionpage.h"

#include "app/theme/assets.h"
#include "app/editor/createfabwrapper.h"
#include "app/editor/documentnotreadnotice.h"
#include "app/editor/localizationscaffold.h"
#include "core/excursion/excursionbloc.h"
#include "core/excursion/excursionvalidation.h"
#include "excursionform.h"
#include "app/cards/cardgrid.h"
#include "excursionstepadditiondialog.h"
#include "excursionstepslist.h"
#include "core/form/formmodel.h"
#include "core/models/fieldnames.h"
#include "core/renderer/rendererbloc.h"
#include "app/root/appcontext.h"
#include "core/settings/settingsbloc.h"
#include "app/theme/theme.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace velko {

ConstructorExcursionPage::ConstructorExcursionPage(QWidget *parent)
    : EditorPage(parent)
    , m_bloc(AppContext::of(parent).excursionBloc())
    , m_stack(new QStackedWidget)
    , m_loadError(new DocumentNotReadNotice)
    , m_back(new QToolButton)
    , m_design(new QPushButton(S().render()))
    , m_save(new QPushButton(S().save()))
    , m_state(m_bloc.state())
{
    setObjectName(QStringLiteral("constructorExcursionPage"));
    m_list = new CardGrid(
        &S::noExcursionsYet, &S::addExcursion,
        [this](int position) { m_bloc.add(OpenExcursionRequested{position}); },
        [this] { m_bloc.add(NewExcursionRequested{}); });
    m_list->setObjectName(QStringLiteral("excursionListPage"));
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setIcon(materialIcon(QStringLiteral("arrow-left"), Theme::onPrimary));
    m_back->setIconSize(QSize(28, 28));
    m_design->setObjectName(QStringLiteral("designButton"));
    m_save->setObjectName(QStringLiteral("saveButton"));
    setBackButton(m_back);
    connect(m_design, &QPushButton::clicked, this, &ConstructorExcursionPage::design);
    connect(m_save, &QPushButton::clicked, this, &ConstructorExcursionPage::save);
    setSaveButton(m_save);

    m_scaffold = new LocalizationScaffold(
        {}, nullptr,
        [this](int index) {
            if (const auto *page = std::get_if<ExcursionPageState>(&m_state)) {
                const QStringList languages
                    = page->constructorPartialExcursionModel.localizations();
                if (index >= 0 && index < languages.size())
                    m_bloc.add(ChangeLocalizationRequested{languages.at(index)});
            }
        },
        [this](const QString &tag) { removeLanguage(tag); },
        [this](const QString &tag) { m_bloc.add(LanguageLocalizationAdded{tag}); }, {m_back},
        {m_design, m_save});
    // An excursion always has its English title, so the step button is always there.
    m_page = new CreateFABWrapper(m_scaffold, &S::addExcursionStep, [this] { openStepDialog(); });

    m_stack->addWidget(m_list);
    m_stack->addWidget(m_page);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_loadError);
    column->addWidget(m_stack, 1);

    auto *shortcut = new QShortcut(QKeySequence::Save, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &ConstructorExcursionPage::save);

    connect(&m_bloc, &ExcursionBloc::stateChanged, this, &ConstructorExcursionPage::onState);
    onState(m_state);
}

bool ConstructorExcursionPage::showsExcursion() const
{
    return m_stack->currentWidget() == m_page;
}

ExcursionForm *ConstructorExcursionPage::excursionForm() const
{
    return qobject_cast<ExcursionForm *>(m_scaffold->body());
}

QPushButton *ConstructorExcursionPage::addStepButton() const
{
    return m_page->button();
}

void ConstructorExcursionPage::onState(const ExcursionState &state)
{
    const ExcursionState previous = m_state;
    m_state = state;
    if (const auto *list = std::get_if<ExcursionListState>(&state)) {
        closeDocument();
        const QString folder
            = AppContext::of(this).settingsBloc().state().assetsDirectory().value_or(QString());
        m_list->setCards(CardGrid::cardsOf(
            list->excursions, fieldnames::kExcursionAlias, fieldnames::kExcursionPhoto, folder));
        m_loadError->setError(list->loadError);
        m_stack->setCurrentWidget(m_list);
        return;
    }
    const auto *before = std::get_if<ExcursionPageState>(&previous);
    showPage(std::get<ExcursionPageState>(state),
        before ? std::optional<ExcursionPageState>(*before) : std::nullopt);
}

void ConstructorExcursionPage::showPage(
    const ExcursionPageState &page, const std::optional<ExcursionPageState> &previous)
{
    m_loadError->setError(std::nullopt);
    const QStringList languages = page.constructorPartialExcursionModel.localizations();
    const bool rebuilt = followDocument(page.formRevision,
        page.constructorPartialExcursionModel.formFields(), page.hasUnsavedLanguagesOrSteps());
    m_scaffold->setLanguages(languages, int(languages.indexOf(page.selectedLanguage)));
    if (rebuilt || !previous || previous->selectedLanguage != page.selectedLanguage
        || !excursionForm())
        showBody(page);
    else
        showSteps(page);
    m_stack->setCurrentWidget(m_page);
}

void ConstructorExcursionPage::showBody(const ExcursionPageState &page)
{
    const QString &language = page.selectedLanguage;
    // The form checks the ages only for being whole numbers; the comparison of the two shows
    // in the results of Design and of publication.
    m_scaffold->setBody(new ExcursionForm(
        form(), language, getExcursionValidators(S(), {language}, {}),
        [this](int from, int to) {
            m_bloc.add(ReorderExcursionStepsRequested{from, to});
        },
        [this](int position) { m_bloc.add(DeleteExcursionStepRequested{position}); }));
    showSteps(page);
}

void ConstructorExcursionPage::showSteps(const ExcursionPageState &page)
{
    if (ExcursionForm *form = excursionForm())
        form->stepsList()->setSteps(page.constructorPartialExcursionModel.excursionSteps(),
            page.constructorPartialExhibitModels, page.constructorPartialRouteModels);
}

void ConstructorExcursionPage::openStepDialog()
{
    if (!showsExcursion() || m_stepDialog)
        return;
    m_stepDialog = new ExcursionStepAdditionDialog(m_bloc, this);
    m_stepDialog->open();
}

void ConstructorExcursionPage::sendSave(const FormFields &values)
{
    if (showsExcursion())
        m_bloc.add(SaveExcursionRequested{values});
}

void ConstructorExcursionPage::sendGoToList()
{
    m_bloc.add(GoToExcursionListRequested{});
}

void ConstructorExcursionPage::sendRemoveLanguage(const QString &tag)
{
    m_bloc.add(LanguageLocalizationRemoved{tag});
}

QString ConstructorExcursionPage::unsavedWorkName() const
{
    return S().excursions();
}

void ConstructorExcursionPage::design()
{
    const auto *page = std::get_if<ExcursionPageState>(&m_state);
    if (!page || !form())
        return;
    const QStringList languages = page->constructorPartialExcursionModel.localizations();
    const FormFields values = toFormFields(form()->allValues());
    const S messages;
    const QStringList problems = isValidExcursionModel(
        values, messages, getExcursionValidators(messages, languages, values));
    if (!problems.isEmpty()) {
        const auto label = [](const QString &name) {
            using namespace fieldnames;
            const S s;
            if (name == kExcursionDuration)
                return s.excursionDurationName();
            if (name == kExcursionPhoto)
                return s.excursionPhoto();
            if (name == kExcursionNameBase)
                return s.excursionName();
            if (name == kExcursionChildFriendlyMin)
                return s.childMinimumAge();
            if (name == kExcursionChildFriendlyMax)
                return s.childMaximumAge();
            if (name == kExcursionAlias)
                return s.alias();
            return QString();
        };
        const std::optional<QString> language = reportIncomplete(problems, label);
        if (language && language != page->selectedLanguage)
            m_bloc.add(ChangeLocalizationRequested{*language});
        return;
    }
    // The preview shows the excursion itself, without its steps.
    AppContext::of(this).rendererBloc().add(ExcursionRenderRequested{
        {getExcursionModel(0, values, languages, {}), page->selectedLanguage}});
}

void ConstructorExcursionPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_design->setText(S().render());
        m_save->setText(S().save());
    }
    EditorPage::changeEvent(event);
}

} // namespace velko
