#include "quizmoduleform.h"

#include "common/fieldsspacer.h"
#include "common/localizedsection.h"
#include "exhibit/quizmodulevalidation.h"
#include "form/formdropdownfield.h"
#include "form/formtextfield.h"
#include "models/fieldnames.h"
#include "models/localizednames.h"
#include "moduleformparts.h"

#include <QVBoxLayout>

namespace velko {

using namespace fieldnames;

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
            column->addWidget(new FormTextField(form, name,
                {.label = [number](const S &s) { return s.quizAnswer(number); },
                    .hint = [number](const S &s) { return s.enterQuizAnswer(number); },
                    .validator = toVariantValidator(validators.value(name)),
                    .validatedAtOnce = true}));
        }
        addChild(new LocalizedSection(&S::quizAnswers, answers));

        QList<FormDropdownField::Item> choices;
        for (int answer = 0; answer < kQuizAnswerCount; ++answer) {
            const QString shown = QString::number(answer + 1);
            choices.append({[shown](const S &) { return shown; }, answer});
        }
        const QString correct = getQuizCorrectAnswerLocalized(language);
        addChild(new LocalizedSection(&S::correctAnswer,
            new FormDropdownField(
                form, correct, choices, toVariantValidator(validators.value(correct)))));
    });
}

} // namespace velko
