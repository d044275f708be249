/*
 * Connects the excursion bloc's states to the generic editor. editorView turns a state into either
 * a card list or a document view, and openDocument gives the model that the history records.
 * ConstructorExcursionPage supplies the excursion's own parts: the body, the naming of step edits,
 * saving and the Design preview. showBody builds an ExcursionForm for the selected language and
 * refreshBody fills in its steps from the page state. Reorders and deletions from the form, and
 * additions from the step dialog, go back to the bloc as events.
 */
#include "constructorexcursionpage.h"

#include "app/editor/createfabwrapper.h"
#include "app/editor/localizationscaffold.h"
#include "app/root/appcontext.h"
#include "core/excursion/excursionvalidation.h"
#include "core/form/formmodel.h"
#include "core/models/fieldnames.h"
#include "core/models/localizednames.h"
#include "core/renderer/rendererbloc.h"
#include "excursionform.h"
#include "excursionstepslist.h"

#include <QPushButton>

namespace velko {

// What the editor shows of a state; BlocEditor finds it by the state's type.
EditorShell::View editorView(const ExcursionState &state, const QString &projectFolder)
{
    // A list state becomes cards keyed by alias and photo; the load error and the loading flag are
    // passed on as they stand.
    if (const auto *list = std::get_if<ExcursionListState>(&state)) {
        return EditorShell::ListView{
            CardGrid::cardsOf(list->excursions, fieldnames::kExcursionAlias,
                fieldnames::kExcursionPhoto, projectFolder,
                {{fieldnames::kExcursionAlias}, {getExcursionName}}),
            list->loadError, list->loading};
    }
    // Any state that is not the list is taken to be the page. The unsaved flag comes from
    // hasUnsavedLanguagesOrSteps, so language and step changes count alongside the form's own
    // edits.
    const auto &page = std::get<ExcursionPageState>(state);
    const ConstructorPartialExcursionModel &excursion = page.constructorPartialExcursionModel;
    return EditorShell::DocumentView{page.formRevision, excursion.formFields(),
        excursion.localizations(), page.selectedLanguage, page.hasUnsavedLanguagesOrSteps(),
        std::nullopt};
}

const ConstructorPartialExcursionModel *openDocument(const ExcursionState &state)
{
    const auto *page = std::get_if<ExcursionPageState>(&state);
    return page ? &page->constructorPartialExcursionModel : nullptr;
}

ConstructorExcursionPage::ConstructorExcursionPage(QWidget *parent)
    : BlocEditor(AppContext::of(parent).excursionBloc(), QStringLiteral("constructorExcursionPage"),
        &S::excursions,
        ListKind{QStringLiteral("excursionListPage"), &S::noExcursionsYet, &S::addExcursion,
            &S::deleteExcursionConfirmationQuestion, fieldnames::kExcursionAlias, std::nullopt},
        parent)
{
    // An excursion always has its English title, so the step button is always there.
    m_addStep
        = new CreateFABWrapper(scaffold(), &S::addExcursionStep, [this] { openStepDialog(); });
    setPageBody(m_addStep);
    start();
}

ExcursionForm *ConstructorExcursionPage::excursionForm() const
{
    return qobject_cast<ExcursionForm *>(scaffold()->body());
}

QPushButton *ConstructorExcursionPage::addStepButton() const
{
    return m_addStep->button();
}

void ConstructorExcursionPage::showBody(const std::optional<QString> &selected)
{
    // With no selected language an empty string is used, both for the form and for the validators.
    const QString language = selected.value_or(QString());
    // The form checks the ages only for being whole numbers; the comparison of the two shows
    // in the results of Design and of publication.
    scaffold()->setBody(new ExcursionForm(
        form(), language, getExcursionValidators(S(), {language}, {}),
        [this](int from, int to) {
            // The form does not reorder or delete steps itself. These are sent to the bloc as
            // events with the positions the steps list reports.
            bloc().add(ReorderExcursionStepsRequested{from, to});
        },
        [this](int position) { bloc().add(DeleteExcursionStepRequested{position}); }));
    // The new form gets its steps from the current state straight away.
    refreshBody();
}

void ConstructorExcursionPage::refreshBody()
{
    // Relies on the state being the page: std::get throws std::bad_variant_access on the list
    // state.
    const auto &page = std::get<ExcursionPageState>(state());
    // If the body is not an ExcursionForm, qobject_cast gives null and there is nothing to fill.
    if (ExcursionForm *form = excursionForm())
        form->stepsList()->setSteps(page.constructorPartialExcursionModel.excursionSteps(),
            page.constructorPartialExhibitModels, page.constructorPartialRouteModels);
}

void ConstructorExcursionPage::openStepDialog()
{
    // Nothing happens on the list or while an earlier dialog is still open. m_stepDialog is a
    // QPointer, so it turns null once that dialog is destroyed, and a new one can then be opened.
    if (!showsExcursion() || m_stepDialog)
        return;
    m_stepDialog = new ExcursionStepAdditionDialog(bloc(), this);
    m_stepDialog->open();
}

LocalizedText ConstructorExcursionPage::editName(
    const std::any &before, const std::any &after) const
{
    const auto *first = std::any_cast<ConstructorPartialExcursionModel>(&before);
    const auto *second = std::any_cast<ConstructorPartialExcursionModel>(&after);
    // Only a change in the steps is named from the step counts. For example, 3 steps before and 4
    // after pass (3, 4) to listEditName with the add, delete and move names. Any other change, or
    // a value of another type, gets the base name.
    if (first && second && first->excursionSteps() != second->excursionSteps())
        return listEditName(first->excursionSteps().size(), second->excursionSteps().size(),
            &S::editAddStep, &S::editDeleteStep, &S::editMoveStep);
    return BlocEditor::editName(before, after);
}

void ConstructorExcursionPage::saveDocument(const FormFields &values)
{
    bloc().add(SaveExcursionRequested{values});
}

void ConstructorExcursionPage::design()
{
    const auto *page = std::get_if<ExcursionPageState>(&state());
    // Design needs an open excursion and a form; otherwise it does nothing.
    if (!page || !form())
        return;
    // Every language of the excursion is validated, not only the one shown, and the validators
    // also get the current form values.
    const QStringList languages = page->constructorPartialExcursionModel.localizations();
    const FormFields values = toFormFields(form()->allValues());
    const S messages;
    const QStringList problems = isValidExcursionModel(
        values, messages, getExcursionValidators(messages, languages, values));
    // Problems are reported under the display names of their fields, and no preview is requested.
    if (!problems.isEmpty()) {
        using namespace fieldnames;
        reportProblems(problems,
            {{kExcursionDuration, &S::excursionDurationName}, {kExcursionPhoto, &S::excursionPhoto},
                {kExcursionNameBase, &S::excursionName},
                {kExcursionChildFriendlyMin, &S::childMinimumAge},
                {kExcursionChildFriendlyMax, &S::childMaximumAge}, {kExcursionAlias, &S::alias}});
        return;
    }
    // The preview shows the excursion itself, without its steps.
    AppContext::of(this).rendererBloc().add(ExcursionRenderRequested{
        {getExcursionModel(0, values, languages, {}), page->selectedLanguage}});
}

} // namespace velko
