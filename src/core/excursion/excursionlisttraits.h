#pragma once

#include "core/editor/languagerules.h"
#include "core/editor/listeditor.h"
#include "core/editor/projectlistedit.h"
#include "core/models/fieldnames.h"
#include "core/utils/contentlanguages.h"
#include "excursionevent.h"
#include "excursionstate.h"

#include <functional>

namespace velko {

class ConstructorExcursionRepository;

// The excursion editor's types and pages for its working list. A page opens with the exhibits
// and routes its steps may refer to, as stored at that moment.
struct ExcursionListTraits
    : ListEditorTypes<ConstructorPartialExcursionModel, ConstructorExcursionRepository,
          ExcursionListState, InitExcursionList, NewExcursionRequested, GoToExcursionListRequested,
          OpenExcursionRequested>
{
    // Every excursion needs its English title, so it keeps "en".
    static LanguageRules languageRules() { return LanguageRules(kBaseLanguage); }

    static Model created(int position) { return Model(position, {kBaseLanguage}, {}, {}); }
    // A copy is numbered as a new excursion would be.
    static Model duplicated(const Model &excursion, int position, int copyPosition)
    {
        return Model(copyPosition, excursion.localizations(),
            ProjectListEdit::copiedFields(
                excursion.formFields(), fieldnames::kExcursionAlias, position),
            excursion.excursionSteps());
    }
    ExcursionPageState createdPage(const Model &excursion, int position, int revision) const
    {
        return page(kBaseLanguage, excursion, position, revision);
    }
    ExcursionPageState openedPage(const Model &excursion, int position, int revision) const
    {
        return page(*languageRules().openingLanguage(excursion.localizations()), excursion,
            position, revision);
    }

    // The exhibits and routes as stored now.
    std::function<ExcursionStepsListModel()> stepSources;

private:
    ExcursionPageState page(
        const QString &selected, const Model &excursion, int position, int revision) const
    {
        ExcursionPageState page;
        page.selectedLanguage = selected;
        page.constructorPartialExcursionModel = excursion;
        page.position = position;
        page.formRevision = revision;
        page.savedLocalizations = excursion.localizations();
        page.savedSteps = excursion.excursionSteps();
        return page.copyWith(std::nullopt, std::nullopt, stepSources());
    }
};

} // namespace velko
