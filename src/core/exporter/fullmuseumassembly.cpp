/*
 * Builds the publication document from checked models in three passes that must run in this order:
 * museum cards from the museum's name records, then museum pages for each possible page language
 * listing every excursion, then one copy per excursion and language whose header is read back from
 * those pages. Museum, excursion, exhibit and route texts fall back through
 * getLocFieldByLanguageOrDefault when a language has no record. An additional module needs a
 * record in exactly the language, or it is left out of that page. A kind outside its enumeration
 * stops the assembly with std::logic_error.
 */
#include "core/exporter/fullmuseumassembly.h"

#include "core/complete/constructorcompleteexcursionmodel.h"
#include "core/complete/constructorcompleteexhibitmodel.h"
#include "core/complete/constructorcompletemuseummodel.h"
#include "core/complete/constructorcompleteroutemodel.h"
#include "core/complete/constructorinterestingfactmodulemodel.h"
#include "core/complete/constructorparagraphmodulemodel.h"
#include "core/complete/constructorphotomodulemodel.h"
#include "core/complete/constructorquizmodulemodel.h"
#include "core/exporter/publicationlanguages.h"
#include "core/wire/coordinate.h"
#include "core/wire/interestingfactmodule.h"
#include "core/wire/paragraphmodule.h"
#include "core/wire/photomodule.h"
#include "core/wire/quizmodel.h"
#include "core/wire/routepage.h"

namespace velko {

namespace {

// The record of exactly this language; modules have no fallback.
template <typename T>
const T *recordIn(const QList<Localization<T>> &records, const QString &language)
{
    // Linear scan; when two records share a language the first wins. The pointer points into
    // records, so it is good only while that list lives.
    for (const Localization<T> &record : records) {
        if (record.language == language)
            return &record.field;
    }
    // No record in this language: wireModule answers nullptr and getExhibitPage leaves the module
    // out.
    return nullptr;
}

wire::InterestingFactModuleType wireFactType(InterestingFactType type)
{
    switch (type) {
    case InterestingFactType::fact:
        return wire::InterestingFactModuleType::fact;
    case InterestingFactType::question:
        return wire::InterestingFactModuleType::question;
    case InterestingFactType::loupe:
        return wire::InterestingFactModuleType::loupe;
    }
    // Reached only for a value outside the three enumerators, since every case returns.
    throw std::logic_error("unknown interesting fact type");
}

// The kind decides which concrete class the module is cast to, so kind() must agree with the
// module's real type. The answer is null when the module has no record in the language.
wire::ModulePtr wireModule(const ConstructorModuleModel &module, const QString &language)
{
    switch (module.kind()) {
    case AdditionalModuleKind::quiz: {
        const auto &quiz = static_cast<const ConstructorQuizModuleModel &>(module);
        const LocFieldsQuizModuleModel *record = recordIn(quiz.locFields(), language);
        if (!record)
            return nullptr;
        return std::make_shared<wire::QuizModel>(
            record->question, record->answers, record->correctAnswer);
    }
    case AdditionalModuleKind::paragraph: {
        const auto &paragraph = static_cast<const ConstructorParagraphModuleModel &>(module);
        const LocFieldsParagraphModuleModel *record = recordIn(paragraph.locFields(), language);
        if (!record)
            return nullptr;
        return std::make_shared<wire::ParagraphModule>(record->title, record->text);
    }
    case AdditionalModuleKind::photo: {
        const auto &photo = static_cast<const ConstructorPhotoModuleModel &>(module);
        const LocFieldsPhotoModuleModel *record = recordIn(photo.locFields(), language);
        if (!record)
            return nullptr;
        // Only the title is per language; the image path is the module's own and the same in every
        // copy.
        return std::make_shared<wire::PhotoModule>(record->title, photo.imagePath());
    }
    case AdditionalModuleKind::fact: {
        const auto &fact = static_cast<const ConstructorInterestingFactModuleModel &>(module);
        const LocFieldsInterestingFactModuleModel *record = recordIn(fact.locFields(), language);
        if (!record)
            return nullptr;
        // The fact's type is shared by all languages; only title and text come from the record.
        return std::make_shared<wire::InterestingFactModule>(
            wireFactType(fact.interestingFactType()), record->title, record->text);
    }
    }
    // Every case returns, so this runs only for a kind outside the enumeration.
    throw std::logic_error("unknown additional module kind");
}

// Exhibits go through getExhibitPage; a route takes its text from the language's record or the
// default one, with one image for all languages.
wire::PagePtr wirePage(const ConstructorExcursionStep &step, const QString &language)
{
    switch (step.kind()) {
    case ExcursionStepKind::exhibit:
        return getExhibitPage(static_cast<const ConstructorCompleteExhibitModel &>(step), language);
    case ExcursionStepKind::route: {
        const auto &route = static_cast<const ConstructorCompleteRouteModel &>(step);
        return std::make_shared<wire::RoutePage>(
            getLocFieldByLanguageOrDefault(route.locFields(), language).routeText,
            route.imagePath());
    }
    }
    throw std::logic_error("unknown excursion step kind");
}

// The museum page of exactly this language, first match; null when no page was made for it.
const wire::LocFieldMuseum *pageIn(
    const QList<wire::LocFieldMuseum> &pages, const QString &language)
{
    for (const wire::LocFieldMuseum &page : pages) {
        if (page.language == language)
            return &page;
    }
    return nullptr;
}

} // namespace

QList<wire::LocFieldMuseumDescription> getFullMuseumDescriptions(
    const ConstructorCompleteMuseumModel &museum, const LanguageSet &museumAvailableLanguages)
{
    // Formatted once and copied into every card.
    const wire::Location location{wire::formatCoordinate(museum.location().lat),
        wire::formatCoordinate(museum.location().lng)};
    QList<wire::LocFieldMuseumDescription> cards;
    cards.reserve(museum.locFields().size());
    // Cards follow the museum's name records, not museumAvailableLanguages: a museum named in en
    // and ru yields two cards, each listing the full available set.
    for (const auto &record : museum.locFields()) {
        cards.append({record.language,
            wire::MuseumDescription{museum.museumID(), record.field.museumName,
                museum.museumPhoto(), location, museumAvailableLanguages.toList()}});
    }
    return cards;
}

QList<wire::LocFieldMuseum> getFullMuseumMuseumPage(const ConstructorCompleteMuseumModel &museum,
    const QList<ConstructorCompleteExcursionModel> &excursions,
    const QList<LanguageSet> &excursionsAvailableLanguages,
    const LanguageSet &possibleMuseumPageLanguages)
{
    // Every list is made at its final size: the publication of a large project fills a
    // great many of them, and regrowing them costs more than filling them.
    QList<wire::LocFieldMuseum> pages;
    pages.reserve(possibleMuseumPageLanguages.size());
    for (const QString &language : possibleMuseumPageLanguages) {
        // Falls back to the default record when the museum has no name in this page's language.
        const auto &name = getLocFieldByLanguageOrDefault(museum.locFields(), language);
        QList<wire::ExcursionDescription> descriptions;
        descriptions.reserve(excursions.size());
        // Excursions and their language sets are paired by position. QList::value gives an empty
        // set past the end, so such an excursion is listed with no languages.
        for (qsizetype i = 0; i < excursions.size(); ++i) {
            const ConstructorCompleteExcursionModel &excursion = excursions.at(i);
            QList<wire::ExcursionLanguage> languages;
            languages.reserve(excursionsAvailableLanguages.value(i).size());
            for (const QString &tag : excursionsAvailableLanguages.value(i))
                languages.append(wire::ExcursionLanguage{tag, 1});
            std::optional<wire::ChildFriendly> childFriendly;
            // Left empty when the excursion records no age range.
            if (const auto &ages = excursion.childFriendly())
                childFriendly = wire::ChildFriendly{ages->fromAge, ages->toAge};
            descriptions.append(
                wire::ExcursionDescription{museum.museumID(), excursion.excursionId(),
                    getLocFieldByLanguageOrDefault(excursion.locFields(), language).excursionName,
                    int(excursion.excursionDuration().count()), excursion.imagePath(), languages,
                    childFriendly});
        }
        pages.append({language, wire::Museum{museum.museumID(), name.museumName, descriptions}});
    }
    return pages;
}

QList<QList<std::optional<wire::LocFieldExcursion>>> getFullMusemExcursions(
    const QList<ConstructorCompleteExcursionModel> &excursions,
    const QList<LanguageSet> &excursionsAvailableLanguages,
    const QList<wire::LocFieldMuseum> &museumPages)
{
    QList<QList<std::optional<wire::LocFieldExcursion>>> result;
    result.reserve(excursions.size());
    for (qsizetype i = 0; i < excursions.size(); ++i) {
        const ConstructorCompleteExcursionModel &excursion = excursions.at(i);
        // An empty set, or one missing past the end of the list, gives the excursion no copies at
        // all.
        const LanguageSet languages = excursionsAvailableLanguages.value(i);
        QList<std::optional<wire::LocFieldExcursion>> copies;
        copies.reserve(languages.size());
        for (const QString &language : languages) {
            QList<wire::PagePtr> pages;
            pages.reserve(excursion.excursionSteps().size());
            // Step pages are rebuilt for every language, so each copy holds its own pages even
            // when a step falls back to the same record.
            for (const ExcursionStepPtr &step : excursion.excursionSteps())
                pages.append(wirePage(*step, language));
            // The header is the excursion's description at index i on the page of this language,
            // or else on the base language's page. A copy in a language that has no page of its
            // own thus carries the base page's texts in its header.
            const wire::LocFieldMuseum *page = pageIn(museumPages, language);
            if (!page)
                page = pageIn(museumPages, kBaseLanguage);
            // Every page lists every excursion, so the index check fails only when museumPages was
            // made from another excursion list. Having no usable page at all is treated as a logic
            // error, not an author's fault.
            if (!page || i >= page->field.excursions.size())
                throw std::logic_error("no museum page to take an excursion header from");
            copies.append(wire::LocFieldExcursion{
                language, wire::Excursion{pages, language, page->field.excursions.at(i)}});
        }
        result.append(copies);
    }
    return result;
}

std::shared_ptr<const wire::ExhibitPage> getExhibitPage(
    const ConstructorCompleteExhibitModel &exhibit, const QString &language)
{
    const LocFieldsExhibitModel &record
        = getLocFieldByLanguageOrDefault(exhibit.locFields(), language);
    QList<wire::ModulePtr> modules;
    modules.reserve(exhibit.additionModules().size());
    for (const ModuleModelPtr &module : exhibit.additionModules()) {
        // Modules with no record in this exact language are skipped; the rest keep their order.
        if (wire::ModulePtr page = wireModule(*module, language))
            modules.append(std::move(page));
    }
    // Title, subtitle, description, audio and number all come from the chosen record; the image is
    // the exhibit's own.
    const wire::MainModule main{record.title, record.subtitle, record.description, record.audioPath,
        exhibit.imagePath(), record.number};
    return std::make_shared<wire::ExhibitPage>(main, modules);
}

wire::FullMuseum createFullMuseum(const ConstructorCompleteMuseumModel &museum,
    const QList<ConstructorCompleteExcursionModel> &excursions,
    const LanguageSet &museumAvailableLanguages,
    const QList<LanguageSet> &excursionsAvailableLanguages,
    const LanguageSet &possibleMuseumPageLanguages)
{
    wire::FullMuseum document;
    document.museumDescriptions = getFullMuseumDescriptions(museum, museumAvailableLanguages);
    document.museum = getFullMuseumMuseumPage(
        museum, excursions, excursionsAvailableLanguages, possibleMuseumPageLanguages);
    // Reads document.museum, so the pages must be assigned before this line.
    document.excursions
        = getFullMusemExcursions(excursions, excursionsAvailableLanguages, document.museum);
    return document;
}

} // namespace velko
