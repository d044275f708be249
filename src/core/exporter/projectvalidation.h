#pragma once

#include "core/complete/constructorcompleteexcursionmodel.h"
#include "core/complete/constructorcompleteexhibitmodel.h"
#include "core/complete/constructorcompletemuseummodel.h"
#include "core/complete/constructorcompleteroutemodel.h"
#include "core/complete/constructormodulemodel.h"
#include "core/documents/constructorpartialadditionalmodulemodel.h"
#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/documents/constructorpartialroutemodel.h"
#include "core/exporter/velkoerrordescription.h"

#include <QList>
#include <QStringList>

#include <unordered_map>

namespace velko {

class ConstructorExhibitRepository;
class ConstructorMuseumRepository;
class ConstructorRouteRepository;
class S;

// The whole project checked at once from its saved documents: every builder gathers all the
// problems it meets as descriptions and returns either the complete model or the problems,
// never both. Documents that exist but cannot be read throw DocumentReadError.

// The museum of the folder; "Museum" descriptions with the check's lines, or the one
// museum-not-found description when nothing was saved.
ValidationResult<ConstructorCompleteMuseumModel> createCompleteMuseum(
    const QString &folder, const S &s, const ConstructorMuseumRepository &museums);

// The chosen excursions, in the order given; the problems of every excursion, the first
// excursion's first. A missing exhibits or routes document counts as an empty list.
ValidationResult<QList<ConstructorCompleteExcursionModel>> createCompleteExcursions(
    const QString &folder, const QList<ConstructorPartialExcursionModel> &excursions, const S &s,
    const ConstructorExhibitRepository &exhibits, const ConstructorRouteRepository &routes);

// The exhibits and routes already checked for this publication, by position in their lists: one
// that several steps name is checked once, and each of those steps reports its problems again.
struct CheckedSteps
{
    std::unordered_map<int, ValidationResult<ExcursionStepPtr>> exhibits;
    std::unordered_map<int, ValidationResult<ExcursionStepPtr>> routes;
};

// One excursion, named in messages by its alias or else by its position among the chosen ones.
ValidationResult<ConstructorCompleteExcursionModel> createCompleteExcursion(
    const ConstructorPartialExcursionModel &excursion,
    const QList<ConstructorPartialExhibitModel> &exhibits, int index,
    const QList<ConstructorPartialRouteModel> &routes, const S &s, CheckedSteps &checked);

ValidationResult<ExcursionSteps> createCompleteExcursionStep(
    const QList<ConstructorPartialExcursionStep> &steps,
    const QList<ConstructorPartialExhibitModel> &exhibits,
    const QList<ConstructorPartialRouteModel> &routes, const S &s, CheckedSteps &checked);

ValidationResult<ConstructorCompleteRouteModel> createCompleteRoute(
    const ConstructorPartialRouteModel &route, const S &s);

// The exhibit at that position of the exhibit list, named by its alias or else the position.
ValidationResult<ConstructorCompleteExhibitModel> createCompleteExhibit(
    int index, const ConstructorPartialExhibitModel &exhibit, const S &s);

// The modules named by the order list, in its order; modules it does not name are left out.
ValidationResult<ModuleModels> createCompleteAdditionalModules(
    const QList<PartialModulePtr> &modules, const QList<int> &modulesOrder, const S &s,
    const QStringList &languages);

ValidationResult<ModuleModelPtr> createCompleteAdditionalModule(
    const ConstructorPartialAdditionalModuleModel &module, const S &s,
    const QStringList &languages);
ValidationResult<ModuleModelPtr> createCompleteFactModule(
    const FormFields &values, const S &s, const QStringList &languages);
ValidationResult<ModuleModelPtr> createCompleteParagraphModule(
    const FormFields &values, const S &s, const QStringList &languages);
ValidationResult<ModuleModelPtr> createCompletePhotoModule(
    const FormFields &values, const S &s, const QStringList &languages);
ValidationResult<ModuleModelPtr> createCompleteQuizModule(
    const FormFields &values, const S &s, const QStringList &languages);

// How messages name an excursion or an exhibit: its alias when the field holds a value (an
// empty text included), else the position written in decimal.
QString excursionNameForMessages(const FormFields &values, int index);
QString exhibitNameForMessages(const FormFields &values, int index);

} // namespace velko
