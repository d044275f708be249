/*
 * Gives the list editor the exhibit's model, repository, list state and events, and the hooks that
 * build new, duplicated and opened exhibit pages. A duplicate copies its form fields through the
 * project-wide copy rule keyed on the alias field and the new position.
 */
#pragma once

#include "core/editor/languagerules.h"
#include "core/editor/listeditor.h"
#include "core/editor/projectlistedit.h"
#include "core/models/fieldnames.h"
#include "exhibitevent.h"
#include "exhibitstate.h"

namespace velko {

class ConstructorExhibitRepository;

// The exhibit editor's types and pages for its working list.
struct ExhibitListTraits : ListEditorTypes<ConstructorPartialExhibitModel,
                               ConstructorExhibitRepository, ExhibitsListState, InitExhibitsList,
                               NewExhibitRequested, GoToExhibitListRequested, OpenExhibitRequested>
{
    // Exhibits have no base language.
    static LanguageRules languageRules() { return LanguageRules(); }

    static constexpr std::optional<ExcursionStepKind> kStepKind = ExcursionStepKind::exhibit;

    static Model created(int) { return Model(); }
    static Model duplicated(const Model &exhibit, int position, int)
    {
        return exhibit.copyWith(std::nullopt,
            ProjectListEdit::copiedFields(
                exhibit.formFields(), fieldnames::kExhibitAlias, position));
    }
    static ExhibitPageState createdPage(const Model &exhibit, int position, int revision)
    {
        // A created page has no selected language and an empty saved structure, so any language or
        // module added to it counts as unsaved.
        return ExhibitPageState{std::nullopt, exhibit, position, revision};
    }
    // An opened exhibit's languages and modules count as saved.
    static ExhibitPageState openedPage(const Model &exhibit, int position, int revision)
    {
        // The opening language comes from the language rules applied to the exhibit's own
        // languages.
        return ExhibitPageState{
            languageRules().openingLanguage(exhibit.localizations()), exhibit, position, revision}
            .asSaved();
    }
};

} // namespace velko
