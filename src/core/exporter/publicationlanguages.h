#pragma once

#include "core/exporter/orderedtextset.h"
#include "core/models/localization.h"
#include "core/utils/contentlanguages.h"

#include <QList>

#include <stdexcept>

namespace velko {

class ConstructorCompleteExcursionModel;
class ConstructorCompleteMuseumModel;

// The languages of a list of per-language records, in list order.
template <typename T> LanguageSet getLocFieldLanguages(const QList<Localization<T>> &records)
{
    LanguageSet languages;
    for (const Localization<T> &record : records)
        languages.add(record.language);
    return languages;
}

// The record of the language, else the base-language record. Validation guarantees the base
// record wherever this is used, so finding neither is a programming error.
template <typename T>
const T &getLocFieldByLanguageOrDefault(
    const QList<Localization<T>> &records, const QString &language)
{
    for (const Localization<T> &record : records) {
        if (record.language == language)
            return record.field;
    }
    for (const Localization<T> &record : records) {
        if (record.language == kBaseLanguage)
            return record.field;
    }
    throw std::logic_error("no record in the language asked for nor in the base language");
}

// The languages in which every step of the excursion has content, in the first step's order;
// none for an excursion without steps. The excursion's own name languages play no part.
LanguageSet getPossibleExcursionLanguages(const ConstructorCompleteExcursionModel &excursion);
// One set per excursion, in excursion order.
QList<LanguageSet> getAvailableExcursionsLanguages(
    const QList<ConstructorCompleteExcursionModel> &excursions);
// The union of the excursions' sets, in first-seen order.
LanguageSet getAvailableMuseumLanguages(const QList<LanguageSet> &excursionsLanguages);
// The museum's name languages, then each excursion's name languages not yet present.
LanguageSet getPossibleMuseumPageLanguages(const ConstructorCompleteMuseumModel &museum,
    const QList<ConstructorCompleteExcursionModel> &excursions);
// The museum's name languages.
LanguageSet getPossibleMuseumDescriptionLanguages(const ConstructorCompleteMuseumModel &museum);

} // namespace velko
