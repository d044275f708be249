/*
 * Checks an exhibit's form and builds the complete exhibit from it. The validators cover the title
 * in each language, and the completeness check needs a title in at least one language. The builder
 * takes the photo, the number and each language's texts, and puts them together with modules that
 * are already complete. The title field's name is passed to localizePresent, and a lambda builds
 * each language's fields.
 */
#include "exhibitvalidation.h"

#include "core/models/fieldnames.h"
#include "core/models/localizedcontent.h"
#include "core/models/localizednames.h"
#include "core/models/localrequired.h"

#include <algorithm>

namespace velko {

using namespace fieldnames;

const QString kExhibitWithoutTitleLine
    = QStringLiteral("Экспонат должен иметь название на хотя бы одном языке");

FieldValidators getExhibitValidators(const S &messages, const QStringList &languages)
{
    FieldValidators validators;
    for (const QString &language : languages)
        validators.insert(getExhibitTitleNameLocalized(language),
            getLocalRequired(messages, FieldLocationType::exhibitField));
    return validators;
}

QStringList isValidExhibitModel(const FormFields &values, const QStringList &languages)
{
    // Example: languages {a, b} with only b's title filled passes; an empty language list never
    // passes, because any_of over nothing is false.
    const bool anyTitle = std::any_of(languages.cbegin(), languages.cend(),
        [&](const QString &l) { return values.containsNonEmpty(getExhibitTitleNameLocalized(l)); });
    if (!anyTitle)
        return {kExhibitWithoutTitleLine};
    return {};
}

ConstructorCompleteExhibitModel getExhibitModel(
    const FormFields &values, const QStringList &languages, const ModuleModels &modules)
{
    // The number is read once and copied into the fields of every language.
    const std::optional<QString> number = nonEmptyText(values, kExhibitNumber);
    return ConstructorCompleteExhibitModel(nonEmptyText(values, kExhibitPhoto),
        localizePresent<LocFieldsExhibitModel>(languages, values, &getExhibitTitleNameLocalized,
            [&](const QString &language) {
                return LocFieldsExhibitModel{
                    values.constValue(getExhibitTitleNameLocalized(language)).toText(),
                    nonEmptyText(values, getExhibitSubtitleNameLocalized(language)),
                    nonEmptyText(values, getExhibitDescriptionNameLocalized(language)),
                    nonEmptyText(values, getExhibitAudioPathNameLocalized(language)), number};
            }),
        modules);
}

} // namespace velko
