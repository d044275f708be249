/*
 * Adapts the museum bloc to the generic BlocEditor. editorView and openDocument tell the editor
 * what to show and which document is open. showBody builds a MuseumForm for the chosen language,
 * and saveDocument hands the values to the bloc. design validates the form's values before asking
 * the renderer bloc to draw the museum.
 */
#include "constructormuseumpage.h"

#include "app/editor/localizationscaffold.h"
#include "app/exporter/exporterdialog.h"
#include "app/root/appcontext.h"
#include "core/exporter/exporterbloc.h"
#include "core/form/formmodel.h"
#include "core/models/fieldnames.h"
#include "core/museum/museumvalidation.h"
#include "core/renderer/rendererbloc.h"
#include "museumform.h"

namespace velko {

// What the editor shows of a state; BlocEditor finds it by the state's type.
EditorShell::View editorView(const MuseumState &state, const QString &)
{
    const ConstructorPartialMuseumModel &museum = state.constructorPartialMuseumModel();
    return EditorShell::DocumentView{state.formRevision(), museum.formFields(),
        museum.localizations(), state.selectedLanguage(), state.hasUnsavedLanguages(),
        state.loadError()};
}

const ConstructorPartialMuseumModel *openDocument(const MuseumState &state)
{
    // Returns the address of the model held in the given state, never null.
    return &state.constructorPartialMuseumModel();
}

ConstructorMuseumPage::ConstructorMuseumPage(QWidget *parent)
    : BlocEditor(AppContext::of(parent).museumBloc(), QStringLiteral("constructorMuseumPage"),
        &S::museum, std::nullopt, parent)
{
    // Called from the derived constructor body, so virtual calls made during start already reach
    // this class's showBody and saveDocument.
    start();
}

MuseumForm *ConstructorMuseumPage::museumForm() const
{
    return qobject_cast<MuseumForm *>(scaffold()->body());
}

void ConstructorMuseumPage::showBody(const std::optional<QString> &selected)
{
    // When no language is selected, an empty string is passed on to the form and its validators.
    const QString language = selected.value_or(QString());
    // These validators cover only the shown language. The upload callback opens the exporter
    // dialog over this page.
    scaffold()->setBody(new MuseumForm(form(), language, getMuseumValidators(S(), {language}),
        [this] { ExporterDialog::openFor(AppContext::of(this).exporterBloc(), this); }));
}

void ConstructorMuseumPage::saveDocument(const FormFields &values)
{
    bloc().add(SaveMuseumRequested{values});
}

void ConstructorMuseumPage::design()
{
    // Does nothing when no form is open.
    if (!form())
        return;
    // Validation here covers every localization in the model, not only the shown one, so a problem
    // in another language also blocks design.
    const QStringList languages = state().constructorPartialMuseumModel().localizations();
    const FormFields values = toFormFields(form()->allValues());
    const S messages;
    const QStringList problems
        = isValidMuseumModel(values, messages, getMuseumValidators(messages, languages));
    if (!problems.isEmpty()) {
        using namespace fieldnames;
        reportProblems(problems,
            {{kMuseumID, &S::museumID}, {kMuseumKey, &S::museumKey}, {kLatitude, &S::latitude},
                {kLongtitude, &S::longtitude}, {kMuseumPhoto, &S::museumPhoto},
                {kMuseumNameBase, &S::museumName}});
        // With any problem, nothing is sent to the renderer.
        return;
    }
    // The museum model is built from the same values and languages that were just validated, and
    // is sent with the selected language.
    AppContext::of(this).rendererBloc().add(
        MuseumRenderRequested{{getMuseumModel(values, languages), state().selectedLanguage()}});
}

} // namespace velko
