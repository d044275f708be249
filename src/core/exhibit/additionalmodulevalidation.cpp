/*
 * Sends a partial additional module, by its kind, to the matching photo, paragraph, fact or quiz
 * check and builder, and assembles an exhibit's complete modules. getCompleteModules walks the
 * shown order and builds a module only when isValidAdditionalModule gives it no lines. The check
 * and the build therefore run with the same languages, and a module is never built without being
 * checked first.
 */
#include "additionalmodulevalidation.h"

#include "factmodulevalidation.h"
#include "paragraphmodulevalidation.h"
#include "photomodulevalidation.h"
#include "quizmodulevalidation.h"

namespace velko {

QStringList isValidAdditionalModule(const ConstructorPartialAdditionalModuleModel &module,
    const QStringList &languages, const S &messages)
{
    const FormFields &values = module.formFields();
    // Each call builds the kind's validators afresh from the messages; the photo validators take
    // no languages, while the three text kinds also take the exhibit's languages.
    switch (module.kind()) {
    case AdditionalModuleKind::photo:
        return isValidPhotoModule(values, messages, getPhotoValidators(messages));
    case AdditionalModuleKind::paragraph:
        return isValidParagraphModule(
            values, languages, messages, getParagraphValidators(messages, languages));
    case AdditionalModuleKind::fact:
        return isValidFactModule(
            values, languages, messages, getFactValidators(messages, languages));
    case AdditionalModuleKind::quiz:
        return isValidQuizModule(
            values, languages, messages, getQuizValidators(messages, languages));
    }
    // Each of the four kinds returns above, so the return after the marker only gives the function
    // a value on every path.
    Q_UNREACHABLE();
    return {};
}

ModuleModelPtr getAdditionalModule(
    const ConstructorPartialAdditionalModuleModel &module, const QStringList &languages)
{
    const FormFields &values = module.formFields();
    switch (module.kind()) {
    case AdditionalModuleKind::photo:
        return std::make_shared<const ConstructorPhotoModuleModel>(
            getPhotoModule(values, languages));
    case AdditionalModuleKind::paragraph:
        return std::make_shared<const ConstructorParagraphModuleModel>(
            getParagraphModule(values, languages));
    case AdditionalModuleKind::fact:
        return std::make_shared<const ConstructorInterestingFactModuleModel>(
            getFactModule(values, languages));
    case AdditionalModuleKind::quiz:
        return std::make_shared<const ConstructorQuizModuleModel>(getQuizModule(values, languages));
    }
    Q_UNREACHABLE();
    return nullptr;
}

ModuleModels getCompleteModules(const QList<PartialModulePtr> &modules, const QList<int> &order,
    const QStringList &languages, const S &messages)
{
    ModuleModels complete;
    // The order can hold fewer places than the module list; a module whose place was removed stays
    // in the list but is never built. Example: three modules with order {2, 0} give module 2 and
    // then module 0, each only if its check is clean.
    for (int place : order) {
        if (place < 0 || place >= modules.size() || !modules.at(place))
            continue;
        const ConstructorPartialAdditionalModuleModel &module = *modules.at(place);
        if (isValidAdditionalModule(module, languages, messages).isEmpty())
            complete.append(getAdditionalModule(module, languages));
    }
    return complete;
}

} // namespace velko
