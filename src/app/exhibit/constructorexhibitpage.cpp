#include "constructorexhibitpage.h"

#include "additionalmoduledialog.h"
#include "additionalmoduleslist.h"
#include "app/theme/assets.h"
#include "app/editor/createfabwrapper.h"
#include "app/editor/deleteconfirmationdialog.h"
#include "app/editor/documentnotreadnotice.h"
#include "app/editor/localizationscaffold.h"
#include "core/exhibit/additionalmodulevalidation.h"
#include "core/exhibit/exhibitbloc.h"
#include "core/exhibit/exhibitvalidation.h"
#include "core/exhibit/factmodulevalidation.h"
#include "exhibitform.h"
#include "app/cards/cardgrid.h"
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

ConstructorExhibitPage::ConstructorExhibitPage(QWidget *parent)
    : EditorPage(parent)
    , m_bloc(AppContext::of(parent).exhibitBloc())
    , m_stack(new QStackedWidget)
    , m_page(new QWidget)
    , m_loadError(new DocumentNotReadNotice)
    , m_back(new QToolButton)
    , m_design(new QPushButton(S().render()))
    , m_save(new QPushButton(S().save()))
    , m_state(m_bloc.state())
{
    setObjectName(QStringLiteral("constructorExhibitPage"));
    m_list = new CardGrid(
        &S::noExhibitsYet, &S::addExhibit,
        [this](int position) { m_bloc.add(OpenExhibitRequested{position}); },
        [this] { m_bloc.add(NewExhibitRequested{}); });
    m_list->setObjectName(QStringLiteral("exhibitListPage"));
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setIcon(materialIcon(QStringLiteral("arrow-left"), Theme::onPrimary));
    m_back->setIconSize(QSize(28, 28));
    m_design->setObjectName(QStringLiteral("designButton"));
    m_save->setObjectName(QStringLiteral("saveButton"));
    setBackButton(m_back);
    connect(m_design, &QPushButton::clicked, this, &ConstructorExhibitPage::design);
    connect(m_save, &QPushButton::clicked, this, &ConstructorExhibitPage::save);
    setSaveButton(m_save);

    m_scaffold = new LocalizationScaffold(
        {}, nullptr,
        [this](int index) {
            if (const auto *page = std::get_if<ExhibitPageState>(&m_state)) {
                const QStringList languages = page->constructorPartialExhibitModel.localizations();
                if (index >= 0 && index < languages.size())
                    m_bloc.add(ChangeLocalizationRequested{languages.at(index)});
            }
        },
        [this](const QString &tag) { removeLanguage(tag); },
        [this](const QString &tag) { m_bloc.add(LanguageLocalizationAdded{tag}); }, {m_back},
        {m_design, m_save});
    m_addModule
        = new CreateFABWrapper(m_scaffold, &S::addAdditionalModule, [this] { openModuleDialog(); });
    m_addModule->button()->setObjectName(QStringLiteral("addModuleButton"));
    auto *pageColumn = new QVBoxLayout(m_page);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    pageColumn->addWidget(m_addModule);

    m_stack->addWidget(m_list);
    m_stack->addWidget(m_page);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_loadError);
    column->addWidget(m_stack, 1);

    auto *shortcut = new QShortcut(QKeySequence::Save, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &ConstructorExhibitPage::save);

    connect(&m_bloc, &ExhibitBloc::stateChanged, this, &ConstructorExhibitPage::onState);
    onState(m_state);
}

bool ConstructorExhibitPage::showsExhibit() const
{
    return m_stack->currentWidget() == m_page;
}

ExhibitForm *ConstructorExhibitPage::exhibitForm() const
{
    return qobject_cast<ExhibitForm *>(m_scaffold->body());
}

AdditionalModulesList *ConstructorExhibitPage::modulesList() const
{
    const ExhibitForm *form = exhibitForm();
    return form ? form->modulesList() : nullptr;
}

void ConstructorExhibitPage::onState(const ExhibitState &state)
{
    const ExhibitState previous = m_state;
    m_state = state;
    if (const auto *list = std::get_if<ExhibitsListState>(&state)) {
        closeDocument();
        dropModuleForms();
        const QString folder
            = AppContext::of(this).settingsBloc().state().assetsDirectory().value_or(QString());
        m_list->setCards(CardGrid::cardsOf(
            list->exhibits, fieldnames::kExhibitAlias, fieldnames::kExhibitPhoto, folder));
        m_loadError->setError(list->loadError);
        m_stack->setCurrentWidget(m_list);
        return;
    }
    const auto *before = std::get_if<ExhibitPageState>(&previous);
    showPage(std::get<ExhibitPageState>(state),
        before ? std::optional<ExhibitPageState>(*before) : std::nullopt);
}

void ConstructorExhibitPage::dropModuleForms()
{
    for (FormModel *form : std::as_const(m_moduleForms))
        form->deleteLater();
    m_moduleForms.clear();
}

void ConstructorExhibitPage::showPage(
    const ExhibitPageState &page, const std::optional<ExhibitPageState> &previous)
{
    m_loadError->setError(std::nullopt);
    const ConstructorPartialExhibitModel &exhibit = page.constructorPartialExhibitModel;
    const QStringList languages = exhibit.localizations();
    const bool rebuilt
        = followDocument(page.formRevision, exhibit.formFields(), page.hasUnsavedStructure());
    // The module forms follow the exhibit's form: made anew with it, kept as long as it is.
    if (rebuilt)
        dropModuleForms();
    for (qsizetype place = m_moduleForms.size(); place < exhibit.modules().size(); ++place) {
        auto *form = new FormModel(toVariantMap(exhibit.modules().at(place)->formFields()), this);
        connect(form, &FormModel::valueChanged, this, [this] { refreshUnsaved(); });
        m_moduleForms.append(form);
    }
    // Module values saved just now count as saved.
    refreshUnsaved();

    m_scaffold->setLanguages(
        languages, page.selectedLanguage ? int(languages.indexOf(*page.selectedLanguage)) : -1);
    m_addModule->button()->setVisible(!languages.isEmpty());
    if (rebuilt || !previous || previous->selectedLanguage != page.selectedLanguage
        || !exhibitForm())
        showBody(page);
    else if (AdditionalModulesList *modules = modulesList())
        modules->setModules(exhibit.modules(), m_moduleForms, exhibit.modulesOrder());
    m_stack->setCurrentWidget(m_page);
}

void ConstructorExhibitPage::showBody(const ExhibitPageState &page)
{
    if (!page.selectedLanguage || !form())
        return;
    const QString language = *page.selectedLanguage;
    auto *modules = new AdditionalModulesList(
        language,
        [this](int oldIndex, int newIndex) {
            m_bloc.add(ReorderAdditionalModuleRequested{oldIndex, newIndex});
        },
        [this](int position) { confirmDeletion(position); });
    // Rows the author had open stay open in the other language.
    if (const AdditionalModulesList *before = modulesList())
        modules->setExpandedPlaces(before->expandedPlaces());
    const ConstructorPartialExhibitModel &exhibit = page.constructorPartialExhibitModel;
    modules->setModules(exhibit.modules(), m_moduleForms, exhibit.modulesOrder());
    m_scaffold->setBody(
        new ExhibitForm(form(), language, getExhibitValidators(S(), {language}), modules));
}

void ConstructorExhibitPage::openModuleDialog()
{
    const auto *page = std::get_if<ExhibitPageState>(&m_state);
    if (!page || page->constructorPartialExhibitModel.localizations().isEmpty())
        return;
    auto *dialog = new AdditionalModuleDialog(
        [this](
            AdditionalModuleKind kind) { m_bloc.add(AdditionOfAdditionalModuleRequested{kind}); },
        this);
    dialog->open();
}

void ConstructorExhibitPage::confirmDeletion(int position)
{
    auto *dialog = new DeleteConfirmationDialog(
        [this, position] { m_bloc.add(DeleteAdditionalModuleRequested{position}); },
        &S::deleteModuleConfirmationQuestion, this);
    dialog->open();
}

void ConstructorExhibitPage::sendGoToList()
{
    m_bloc.add(GoToExhibitListRequested{});
}

void ConstructorExhibitPage::sendRemoveLanguage(const QString &tag)
{
    m_bloc.add(LanguageLocalizationRemoved{tag});
}

QString ConstructorExhibitPage::unsavedWorkName() const
{
    return S().exhibits();
}

QList<PartialModulePtr> ConstructorExhibitPage::currentModules(
    const ConstructorPartialExhibitModel &exhibit) const
{
    QList<PartialModulePtr> modules;
    for (int place = 0; place < exhibit.modules().size(); ++place) {
        const PartialModulePtr &stored = exhibit.modules().at(place);
        const FormModel *form = m_moduleForms.value(place);
        // A deleted module keeps the values it was saved with.
        if (!form || !exhibit.modulesOrder().contains(place)) {
            modules.append(stored);
            continue;
        }
        FormFields values = toFormFields(form->allValues());
        // The form hands a fact type over by name; the document holds the type.
        if (const auto type = factTypeOf(values.value(fieldnames::kInterestingFactType));
            type && stored->kind() == AdditionalModuleKind::fact)
            values.insert(fieldnames::kInterestingFactType, *type);
        modules.append(std::make_shared<const ConstructorPartialAdditionalModuleModel>(
            stored->kind(), values));
    }
    return modules;
}

bool ConstructorExhibitPage::anyShownModule(
    const std::function<bool(const FormFields &current, const FormFields &stored)> &test) const
{
    const auto *page = std::get_if<ExhibitPageState>(&m_state);
    if (!page)
        return false;
    const ConstructorPartialExhibitModel &exhibit = page->constructorPartialExhibitModel;
    const QList<PartialModulePtr> current = currentModules(exhibit);
    for (int place : exhibit.modulesOrder()) {
        if (place >= 0 && place < current.size()
            && test(current.at(place)->formFields(), exhibit.modules().at(place)->formFields()))
            return true;
    }
    return false;
}

bool ConstructorExhibitPage::hasOtherTextsIn(const QString &tag) const
{
    return anyShownModule([&tag](const FormFields &current, const FormFields &) {
        return hasTextsOfLanguage(current, tag);
    });
}

bool ConstructorExhibitPage::hasOtherUnsavedChanges() const
{
    return anyShownModule([](const FormFields &current, const FormFields &stored) {
        return !sameFormValues(current, stored);
    });
}

void ConstructorExhibitPage::sendSave(const FormFields &values)
{
    const auto *page = std::get_if<ExhibitPageState>(&m_state);
    if (page && showsExhibit())
        m_bloc.add(
            SaveExhibitRequested{values, currentModules(page->constructorPartialExhibitModel)});
}

void ConstructorExhibitPage::design()
{
    const auto *page = std::get_if<ExhibitPageState>(&m_state);
    if (!page || !form())
        return;
    const ConstructorPartialExhibitModel &exhibit = page->constructorPartialExhibitModel;
    const QStringList languages = exhibit.localizations();
    const S messages;
    // Modules that fail their check are left out of the preview without a word.
    const ModuleModels modules
        = getCompleteModules(currentModules(exhibit), exhibit.modulesOrder(), languages, messages);
    const FormFields values = toFormFields(form()->allValues());
    if (!page->selectedLanguage)
        return;
    const QStringList problems = isValidExhibitModel(values, languages);
    if (!problems.isEmpty()) {
        reportIncomplete(problems, [](const QString &) { return QString(); });
        return;
    }
    AppContext::of(this).rendererBloc().add(ExhibitRenderRequested{
        {getExhibitModel(values, languages, modules), *page->selectedLanguage}});
}

void ConstructorExhibitPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_design->setText(S().render());
        m_save->setText(S().save());
    }
    EditorPage::changeEvent(event);
}

} // namespace velko
