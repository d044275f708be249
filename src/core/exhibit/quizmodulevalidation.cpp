/*
 * Checks and assembles a quiz module whose question, answers and correct-answer index are separate
 * form fields for each language. getQuizValidators makes the question and the first
 * kRequiredAnswers answers locally required, and lets the other answers pass. isValidQuizModule
 * uses those validators to demand one complete language, to flag answers that follow a gap, and to
 * flag a correct index that points outside the answers or at an empty one. getQuizModule keeps the
 * languages with a question and a readable index.
 */
#include "quizmodulevalidation.h"

#include "core/form/validators.h"
#include "core/models/fieldnames.h"
#include "core/models/localizedcontent.h"
#include "core/models/localizednames.h"
#include "core/models/localrequired.h"
#include "modulefields.h"

#include <algorithm>

namespace velko {

using namespace fieldnames;

namespace {

// Answers 0 and 1 must be there for a language to count.
constexpr int kRequiredAnswers = 2;

// The chosen index; a text of digits (as an older form may have left it) counts too.
std::optional<int> correctAnswerOf(const FormValue &value)
{
    // An integer value is taken as it is. Otherwise the trimmed text is parsed, so " 2 " gives 2,
    // while "two" or an empty text gives no index.
    if (value.isInteger())
        return int(value.integer());
    bool ok = false;
    const int index = value.text().trimmed().toInt(&ok);
    return ok ? std::optional(index) : std::nullopt;
}

bool isChosen(const FormFields &values, const FieldValidators &validators, const QString &language)
{
    const QString name = getQuizCorrectAnswerLocalized(language);
    // A filled field still counts as unchosen when its value cannot be read as an index.
    return isFilled(values, validators, name) && correctAnswerOf(values.constValue(name));
}

bool answerFilled(const FormFields &values, const FieldValidators &validators,
    const QString &language, int answer)
{
    // answer must be a slot index below kQuizAnswerCount; the callers in this file keep to that.
    return isFilled(values, validators, getQuizAnswersLocalized().at(answer)(language));
}

} // namespace

FieldValidators getQuizValidators(const S &messages, const QStringList &languages)
{
    const FormValidator localRequired
        = getLocalRequired(messages, FieldLocationType::additionalModuleField);
    // Never reports an error, so the optional answers are still registered by name.
    const FormValidator anything = [](const FormValue &) { return std::optional<QString>(); };
    FieldValidators validators;
    for (const QString &language : languages) {
        validators.insert(getQuizQuestionLocalized(language), localRequired);
        for (int answer = 0; answer < kQuizAnswerCount; ++answer)
            validators.insert(getQuizAnswersLocalized().at(answer)(language),
                answer < kRequiredAnswers ? localRequired : anything);
        validators.insert(
            getQuizCorrectAnswerLocalized(language), toFormValidator(validators::required()));
    }
    return validators;
}

QStringList isValidQuizModule(const FormFields &values, const QStringList &languages,
    const S &messages, const FieldValidators &validators)
{
    QStringList lines;
    const bool anyComplete
        = std::any_of(languages.cbegin(), languages.cend(), [&](const QString &language) {
              return isFilled(values, validators, getQuizQuestionLocalized(language))
                  && isChosen(values, validators, language)
                  && answerFilled(values, validators, language, 0)
                  && answerFilled(values, validators, language, 1);
          });
    if (!anyComplete)
        lines << messages.quizAtLeastOneLanguage(kRequiredAnswers);

    for (const QString &language : languages) {
        // gap turns true at the first empty answer and stays true, and each filled answer after it
        // adds one line. For answers filled, empty, filled, filled, that language gives two lines.
        bool gap = false;
        for (int answer = 0; answer < kQuizAnswerCount; ++answer) {
            const bool filled = answerFilled(values, validators, language, answer);
            if (filled && gap)
                lines << messages.quizAnswerMissing();
            gap = gap || !filled;
        }
    }

    for (const QString &language : languages) {
        if (!isChosen(values, validators, language))
            continue;
        const QString field = getQuizCorrectAnswerLocalized(language);
        // isChosen has just shown that the value parses, so the optional holds an index.
        const int chosen = *correctAnswerOf(values.constValue(field));
        // The range test comes first, so answerFilled is never asked for a slot outside the list.
        // An index of -1 is reported without looking up any answer field.
        if (chosen < 0 || chosen >= kQuizAnswerCount
            || !answerFilled(values, validators, language, chosen)) {
            lines << field + QLatin1Char(' ') + messages.chosenAnswerIsMissing();
            break;
        }
    }
    return lines;
}

ConstructorQuizModuleModel getQuizModule(const FormFields &values, const QStringList &languages)
{
    QList<Localization<LocFieldsQuizModuleModel>> quizzes;
    for (const QString &language : languages) {
        const std::optional<QString> question
            = nonEmptyText(values, getQuizQuestionLocalized(language));
        const FormValue &correct = values.constValue(getQuizCorrectAnswerLocalized(language));
        // Emptiness is read from the raw value here, not through the validators. A text that does
        // not parse as an index drops the language.
        const std::optional<int> chosen
            = correct.isNonEmpty() ? correctAnswerOf(correct) : std::nullopt;
        if (question && chosen)
            quizzes.append(Localization<LocFieldsQuizModuleModel>{
                language, {*question, collectQuizAnswers(values, language), *chosen}});
    }
    return ConstructorQuizModuleModel(quizzes);
}

} // namespace velko
