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
#include "core/models/localizednames.h"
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

// What the editor shows of a state; BlocEditor finds it by the state's type.
EditorShell::View editorView(const ExhibitState &state, const QString &projectFolder)
{
    if (const auto *list = std::get_if<ExhibitsListState>(&state)) {
        return EditorShell::ListView{CardGrid::cardsOf(list->exhibits, fieldnames::kExhibitAlias,
                                         fieldnames::kExhibitPhoto, projectFolder,
                                         {{fieldnames::kExhibitAlias, fieldnames::kExhibitNumber},
                                             {getExhibitTitleNameLocalized}}),
            list->loadError};
    }
    const auto &page = std::get<ExhibitPageState>(state);
    const ConstructorPartialExhibitModel &exhibit = page.constructorPartialExhibitModel;
    return EditorShell::DocumentView{page.formRevision, exhibit.formFields(),
        exhibit.localizations(), page.selectedLanguage, page.hasUnsavedStructure(), std::nullopt};
}

ConstructorExhibitPage::ConstructorExhibitPage(QWidget *parent)
    : BlocEditor(AppContext::of(parent).exhibitBloc(), QStringLiteral("constructorExhibitPage"),
        &S::exhibits,
        ListKind{QStringLiteral("exhibitListPage"), &S::noExhibitsYet, &S::addExhibit,
            &S::deleteExhibitConfirmationQuestion, fieldnames::kExhibitAlias,
            ExcursionStepKind::exhibit},
        parent)
{
    m_addModule
        = new CreateFABWrapper(scaffold(), &S::addAdditionalModule, [this] { openModuleDialog(); });
    m_addModule->button()->setObjectName(QStringLiteral("addModuleButton"));
    setPageBody(m_addModule);
    start();
}

ExhibitForm *ConstructorExhibitPage::exhibitForm() const
{
    return qobject_cast<ExhibitForm *>(scaffold()->body());
}

AdditionalModulesList *ConstructorExhibitPage::modulesList() const
{
    const ExhibitForm *form = exhibitForm();
    return form ? form->modulesList() : nullptr;
}

void ConstructorExhibitPage::documentClosed()
{
    dropModuleForms();
}

void ConstructorExhibitPage::dropModuleForms()
{
    for (FormModel *form : std::as_const(m_moduleForms))
        form->deleteLater();
    m_moduleForms.clear();
}

void ConstructorExhibitPage::documentFollowed(bool rebuilt)
{
    const ConstructorPartialExhibitModel &exhibit
        = std::get<ExhibitPageState>(state()).constructorPartialExhibitModel;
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
    m_addModule->button()->setVisible(!exhibit.localizations().isEmpty());
}

void ConstructorExhibitPage::refreshBody()
{
    const ConstructorPartialExhibitModel &exhibit
        = std::get<ExhibitPageState>(state()).constructorPartialExhibitModel;
    if (AdditionalModulesList *modules = modulesList())
        modules->setModules(exhibit.modules(), m_moduleForms, exhibit.modulesOrder());
}

void ConstructorExhibitPage::showBody(const std::optional<QString> &selected)
{
    if (!selected || !form())
        return;
    const QString language = *selected;
    auto *modules = new AdditionalModulesList(
        language,
        [this](int oldIndex, int newIndex) {
            bloc().add(ReorderAdditionalModuleRequested{oldIndex, newIndex});
        },
        [this](int position) { confirmDeletion(position); });
    // Rows the author had open stay open in the other language.
    if (const AdditionalModulesList *before = modulesList())
        modules->setExpandedPlaces(before->expandedPlaces());
    const ConstructorPartialExhibitModel &exhibit
        = std::get<ExhibitPageState>(state()).constructorPartialExhibitModel;
    modules->setModules(exhibit.modules(), m_moduleForms, exhibit.modulesOrder());
    scaffold()->setBody(
        new ExhibitForm(form(), language, getExhibitValidators(S(), {language}), modules));
}

void ConstructorExhibitPage::openModuleDialog()
{
    const auto *page = std::get_if<ExhibitPageState>(&state());
    if (!page || page->constructorPartialExhibitModel.localizations().isEmpty())
        return;
    auto *dialog = new AdditionalModuleDialog(
        [this](
            AdditionalModuleKind kind) { bloc().add(AdditionOfAdditionalModuleRequested{kind}); },
        this);
    dialog->open();
}

void ConstructorExhibitPage::confirmDeletion(int position)
{
    auto *dialog = new DeleteConfirmationDialog(
        [this, position] { bloc().add(DeleteAdditionalModuleRequested{position}); },
        &S::deleteModuleConfirmationQuestion, this);
    dialog->open();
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
    const auto *page = std::get_if<ExhibitPageState>(&state());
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

void ConstructorExhibitPage::saveDocument(const FormFields &values)
{
    if (const auto *page = std::get_if<ExhibitPageState>(&state()))
        bloc().add(
            SaveExhibitRequested{values, currentModules(page->constructorPartialExhibitModel)});
}

void ConstructorExhibitPage::design()
{
    const auto *page = std::get_if<ExhibitPageState>(&state());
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
        reportProblems(problems, {});
        return;
    }
    AppContext::of(this).rendererBloc().add(ExhibitRenderRequested{
        {getExhibitModel(values, languages, modules), *page->selectedLanguage}});
}

} // namespace velko
