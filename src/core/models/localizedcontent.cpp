#include "localizedcontent.h"

#include "localizednames.h"

namespace velko {

std::optional<QString> nonEmptyText(const FormFields &values, const QString &key)
{
    if (!values.containsNonEmpty(key))
        return std::nullopt;
    return values.value(key).toText();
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
