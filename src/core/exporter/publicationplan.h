#pragma once

#include "core/complete/constructorcompleteexcursionmodel.h"
#include "core/complete/constructorcompletemuseummodel.h"
#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/exporter/missinglanguages.h"
#include "core/exporter/orderedtextset.h"
#include "core/exporter/velkoerrordescription.h"

#include <QList>
#include <QStringList>

namespace velko {

class ConstructorExhibitRepository;
class ConstructorMuseumRepository;
class ConstructorRouteRepository;
class ProjectStores;
class S;

// What a publication will send, known before anything is sent: the checked models, their asset
// files and the languages the author is shown for confirmation.
struct PublicationPlan
{
    ConstructorCompleteMuseumModel museum;
    QList<ConstructorCompleteExcursionModel> excursions;
    AssetSet assets;
    // One display name per chosen excursion: its alias, else its position among the chosen.
    QStringList excursionsAliases;
    QList<LanguageSet> excursionsAvailableLanguages;
    LanguageSet museumAvailableLanguages;
    LanguageSet possibleMuseumPageLanguages;
    LanguageSet possibleMuseumDescriptionLanguages;
    // Per chosen excursion, the project's languages it is not offered in and why.
    QList<QList<MissingLanguage>> missingLanguages;

    bool operator==(const PublicationPlan &) const = default;
};

// The stores the plan reads the saved documents through.
struct PublicationStores
{
    const ConstructorMuseumRepository &museum;
    const ConstructorExhibitRepository &exhibits;
    const ConstructorRouteRepository &routes;

    static PublicationStores of(const ProjectStores &stores);
};

// Checks the museum and the chosen excursions (in document order) and their asset files. On
// failure every problem at once: the museum's first, then the excursions', then the files'. A
// saved document that cannot be read is a problem naming the file.
ValidationResult<PublicationPlan> preparePublication(const QString &folder,
    const QList<ConstructorPartialExcursionModel> &chosen, const S &s,
    const PublicationStores &stores);

} // namespace velko
