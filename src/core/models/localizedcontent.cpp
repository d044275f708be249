#include "localizedcontent.h"

#include "localizednames.h"

namespace velko {

std::optional<QString> nonEmptyText(const FormFields &values, const QString &key)
{
    // One look-up: a missing field's value is null, so not non-empty either.
    const FormValue &value = values.constValue(key);
    if (!value.isNonEmpty())
        return std::nullopt;
    return value.toText();
}

QStringList collectQuizAnswers(const FormFields &values, const QString &language)
{
    QStringList answers;
    for (const NameLocalizer &answerName : getQuizAnswersLocalized()) {
        const std::optional<QString> answer = nonEmptyText(values, answerName(language));
        if (!answer)
            break;
        answers.append(*answer);
    }
    return answers;
}

} // namespace velko
