/*
 * Turns a preview state's document into the models the guide's views take, using the entry in the
 * state's language. Each GuideContent method looks that entry up with entryOf and returns nothing
 * when it is missing; otherwise it copies the localized texts and the document's other fields,
 * such as pictures, duration and the list of languages, into the view model. For an exhibit,
 * moduleOf converts each additional module by its concrete type; modules without an entry in the
 * language, or of a type it does not know, are left out.
 */
#include "guidecontent.h"

#include "core/complete/constructorinterestingfactmodulemodel.h"
#include "core/complete/constructorparagraphmodulemodel.h"
#include "core/complete/constructorphotomodulemodel.h"
#include "core/complete/constructorquizmodulemodel.h"

namespace velko {

namespace {

// The first entry of the list in the language.
template <typename T>
const T *entryOf(const QList<Localization<T>> &entries, const QString &languageTag)
{
    // List order decides: when a language appears twice, the first entry is used.
    for (const Localization<T> &entry : entries) {
        if (entry.language == languageTag)
            return &entry.field;
    }
    return nullptr;
}

// Tags in list order with duplicates kept; the museum and excursion models receive them as the
// document's languages.
template <typename T> QStringList languagesOf(const QList<Localization<T>> &entries)
{
    QStringList tags;
    for (const Localization<T> &entry : entries)
        tags << entry.language;
    return tags;
}

std::optional<Module> moduleOf(const ConstructorModuleModel &module, const QString &tag)
{
    // Types are tried in this fixed order; once a cast matches, a missing language falls through
    // to nullopt without trying the other types.
    if (const auto *quiz = dynamic_cast<const ConstructorQuizModuleModel *>(&module)) {
        if (const auto *entry = entryOf(quiz->locFields(), tag))
            return QuizWithAnswersModuleModel{
                entry->question, entry->answers, entry->correctAnswer};
    } else if (const auto *photo = dynamic_cast<const ConstructorPhotoModuleModel *>(&module)) {
        if (const auto *entry = entryOf(photo->locFields(), tag))
            return PhotoModuleModel{entry->title, photo->imagePath()};
    } else if (const auto *fact
        = dynamic_cast<const ConstructorInterestingFactModuleModel *>(&module)) {
        if (const auto *entry = entryOf(fact->locFields(), tag))
            return InterestingFactModuleModel{
                entry->title, entry->text, fact->interestingFactType()};
    } else if (const auto *paragraph
        = dynamic_cast<const ConstructorParagraphModuleModel *>(&module)) {
        if (const auto *entry = entryOf(paragraph->locFields(), tag))
            return ParagraphModuleModel{entry->title, entry->text};
    }
    return std::nullopt;
}

} // namespace

std::optional<MuseumDescriptionModel> GuideContent::museum(const RenderMuseum &state)
{
    const auto *entry = entryOf(state.model.locFields(), state.languageTag);
    if (!entry)
        return std::nullopt;
    // The museum's name comes from the entry, while the photo and the language list belong to the
    // document as a whole.
    return MuseumDescriptionModel{
        entry->museumName, state.model.museumPhoto(), languagesOf(state.model.locFields()), 0};
}

std::optional<ExcursionDescriptionModel> GuideContent::excursion(const RenderExcursion &state)
{
    const auto *entry = entryOf(state.model.locFields(), state.languageTag);
    if (!entry)
        return std::nullopt;
    // Duration and the child-friendly flag are not localized, so they come from the model rather
    // than the entry.
    return ExcursionDescriptionModel{entry->excursionName, state.model.imagePath(),
        state.model.excursionDuration(), state.model.childFriendly(),
        languagesOf(state.model.locFields())};
}

std::optional<ExhibitModel> GuideContent::exhibit(const RenderExhibit &state)
{
    const auto *entry = entryOf(state.model.locFields(), state.languageTag);
    if (!entry)
        return std::nullopt;
    ExhibitModel model{MainModuleModel{entry->title, entry->subtitle, state.model.imagePath(),
                           entry->description, entry->number},
        {}};
    // Modules keep their order, and a skipped module leaves no gap in the list.
    for (const ModuleModelPtr &module : state.model.additionModules()) {
        if (auto shown = moduleOf(*module, state.languageTag))
            model.modules << *shown;
    }
    return model;
}

std::optional<QString> GuideContent::exhibitAudio(const RenderExhibit &state)
{
    const auto *entry = entryOf(state.model.locFields(), state.languageTag);
    // audioPath is itself optional, so an entry without a track also gives nothing.
    return entry ? entry->audioPath : std::nullopt;
}

std::optional<QString> GuideContent::exhibitTitle(const RenderExhibit &state)
{
    const auto *entry = entryOf(state.model.locFields(), state.languageTag);
    // Same lookup as exhibit; lets the caller build an app-bar title without building the whole
    // exhibit model.
    return entry ? std::optional(entry->title) : std::nullopt;
}

std::optional<RouteModel> GuideContent::route(const RenderRoute &state)
{
    const auto *entry = entryOf(state.model.locFields(), state.languageTag);
    if (!entry)
        return std::nullopt;
    // The route's text is localized, while its image is shared by all languages.
    return RouteModel{entry->routeText, state.model.imagePath()};
}

} // namespace velko
