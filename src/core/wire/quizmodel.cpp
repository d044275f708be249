#include "core/wire/quizmodel.h"

#include "core/wire/jsonobjectbuilder.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

QuizModel::QuizModel(std::optional<QString> question, QStringList answers, int correctAnswerIndex)
    : m_question(std::move(question))
    , m_answers(std::move(answers))
    , m_correctAnswerIndex(correctAnswerIndex)
{ }

nlohmann::ordered_json QuizModel::toJson() const
{
    return JsonObjectBuilder(4)
        .add("type", jsonText(moduleTypeToJson(type())))
        .add("question", jsonTextOrNull(m_question))
        .add("answers", jsonTextArray(m_answers))
        .add("correct_answer_index", m_correctAnswerIndex)
        .take();
}

bool QuizModel::equals(const Module &other) const
{
    const auto *quiz = dynamic_cast<const QuizModel *>(&other);
    return quiz && *this == *quiz;
}

bool QuizModel::operator==(const QuizModel &other) const
{
    return m_question == other.m_question && m_answers == other.m_answers
        && m_correctAnswerIndex == other.m_correctAnswerIndex;
}

} // namespace velko::wire
