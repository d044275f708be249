#pragma once

#include "core/exporter/orderedtextset.h"
#include "core/wire/exhibitpage.h"
#include "core/wire/fullmuseum.h"

#include <QList>

#include <memory>

namespace velko {

class ConstructorCompleteExcursionModel;
class ConstructorCompleteExhibitModel;
class ConstructorCompleteMuseumModel;

// The publication document of the museum and the chosen excursions, in the languages the author
// was shown: museum cards, museum pages, then the excursion copies (which take their headers
// from the pages).
wire::FullMuseum createFullMuseum(const ConstructorCompleteMuseumModel &museum,
    const QList<ConstructorCompleteExcursionModel> &excursions,
    const LanguageSet &museumAvailableLanguages,
    const QList<LanguageSet> &excursionsAvailableLanguages,
    const LanguageSet &possibleMuseumPageLanguages);

// One museum card per name language of the museum; each lists museumAvailableLanguages.
QList<wire::LocFieldMuseumDescription> getFullMuseumDescriptions(
    const ConstructorCompleteMuseumModel &museum, const LanguageSet &museumAvailableLanguages);

// One museum page per language of possibleMuseumPageLanguages, in its order; every page lists
// every excursion, named in the page's language or else in the base language.
QList<wire::LocFieldMuseum> getFullMuseumMuseumPage(const ConstructorCompleteMuseumModel &museum,
    const QList<ConstructorCompleteExcursionModel> &excursions,
    const QList<LanguageSet> &excursionsAvailableLanguages,
    const LanguageSet &possibleMuseumPageLanguages);

// One inner list per excursion with one copy per language of its set. A copy's header is the
// excursion's description on the museum page of its language, or of the base language.
QList<QList<std::optional<wire::LocFieldExcursion>>> getFullMusemExcursions(
    const QList<ConstructorCompleteExcursionModel> &excursions,
    const QList<LanguageSet> &excursionsAvailableLanguages,
    const QList<wire::LocFieldMuseum> &museumPages);

// The exhibit in one language: its own texts (or the base language's), and the modules that
// have a record in exactly that language.
std::shared_ptr<const wire::ExhibitPage> getExhibitPage(
    const ConstructorCompleteExhibitModel &exhibit, const QString &language);

} // namespace velko
