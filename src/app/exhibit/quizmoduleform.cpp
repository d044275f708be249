/*
 * Makes the quiz module's row. Its fields appear on the first expansion: the question,
 * kQuizAnswerCount answer fields and a drop-down for the correct answer, all named for the
 * selected language. The drop-down offers only the answers whose text is not blank; each is valued
 * by its zero-based index and shown by its one-based number. Watches on every answer field rebuild
 * those choices as the author types, and a stored correct answer that matches no choice is shown
 * with a message naming it.
 */
#include "quizmoduleform.h"

#include "app/form/fieldsspacer.h"
#include "app/form/localizedsection.h"
#include "core/exhibit/quizmodulevalidation.h"
#include "app/form/formdropdownfield.h"
#include "core/form/formmodel.h"
#include "app/form/formtextfield.h"
#include "core/models/fieldnames.h"
#include "core/models/localizednames.h"
#include "moduleformparts.h"

#include <QVBoxLayout>

#include <algorithm>

namespace velko {

using namespace fieldnames;

namespace {

// One choice per answer filled in the language, named by the answer's number.
QList<FormDropdownField::Item> answerChoices(const FormModel *form, const QString &language)
{
    // Blank or whitespace-only answers are skipped: with only answers 1 and 3 filled, the choices
    // are "1" (value 0) and "3" (value 2).
    QList<FormDropdownField::Item> choices;
    for (int answer = 0; answer < kQuizAnswerCount; ++answer) {
        const QString text = form->value(getQuizAnswersLocalized().at(answer)(language)).toString();
        if (text.trimmed().isEmpty())
            continue;
        const QString shown = QString::number(answer + 1);
        // The label is the number itself, the same in every interface language.
        choices.append({[shown](const S &) { return shown; }, answer});
    }
    return choices;
}

bool sameValues(const QList<FormDropdownField::Item> &a, const QList<FormDropdownField::Item> &b)
{
    // Only values are compared, and the lengths must match too; the labels come from the values,
    // so they need no check.
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
        [](const auto &x, const auto &y) { return x.value == y.value; });
}

} // namespace

QuizModuleForm::QuizModuleForm(
    FormModel *form, const QString &language, OnDelete onDelete, QWidget *parent)
    : ModuleForm(AdditionalModuleKind::quiz, form, language, std::move(onDelete), parent)
{
    setBuilder([this, form, language] {
        const FieldValidators validators = getQuizValidators(S(), {language});
        addChild(new FieldsSpacer);
        addChild(moduleTextSection(form, getQuizQuestionLocalized(language), &S::quizQuestion,
            &S::enterQuizQuestion, validators));

        auto *answers = new QWidget;
        auto *column = new QVBoxLayout(answers);
        column->setContentsMargins(0, 0, 0, 0);
        for (int answer = 0; answer < kQuizAnswerCount; ++answer) {
            const QString name = getQuizAnswersLocalized().at(answer)(language);
            const int number = answer + 1;
            // Every answer field is validated from the start; its label and hint carry the
            // one-based number.
            column->addWidget(new FormTextField(form, name,
                {.label = [number](const S &s) { return s.quizAnswer(number); },
                    .hint = [number](const S &s) { return s.enterQuizAnswer(number); },
                    .validator = toVariantValidator(validators.value(name)),
                    .validatedAtOnce = true}));
        }
        addChild(new LocalizedSection(&S::quizAnswers, answers));

        const QString correct = getQuizCorrectAnswerLocalized(language);
        auto *choice = new FormDropdownField(form, correct, answerChoices(form, language),
            toVariantValidator(validators.value(correct)));
        // A stored index such as 4 is reported as answer 5; a value that is not a number is shown
        // as it stands.
        choice->setUnmatchedMessage([](const S &s, const QVariant &value) {
            bool isNumber = false;
            const int index = value.toString().toInt(&isNumber);
            return s.correctAnswerIsNoAnswer(
                isNumber ? QString::number(index + 1) : value.toString());
        });
        // The choice offers the answers there are: it follows the answers as they are typed
        // or cleared.
        for (int answer = 0; answer < kQuizAnswerCount; ++answer) {
            // The items are replaced only when the set of values changes, so a keystroke that
            // leaves the same answers filled does not reset the drop-down. The second callback
            // does nothing.
            form->watchField(
                choice, getQuizAnswersLocalized().at(answer)(language),
                [form, language, choice] {
                    QList<FormDropdownField::Item> items = answerChoices(form, language);
                    if (!sameValues(items, choice->items()))
                        choice->setItems(std::move(items));
                },
                [] {});
        }
        addChild(new LocalizedSection(&S::correctAnswer, choice));
    });
}

} // namespace velko
