#include "wire/quizmodel.h"

#include "wire/jsonvalues.h"

namespace velko::wire {

QuizModel::QuizModel(std::optional<QString> question, QStringList answers,
                     int correctAnswerIndex)
    : m_question(std::move(question))
    , m_answers(std::move(answers))
    , m_correctAnswerIndex(correctAnswerIndex)
{
}

nlohmann::ordered_json QuizModel::toJson() const
{
    nlohmann::ordered_json json;
    json["type"] = jsonText(moduleTypeToJson(type()));
    json["question"] = jsonTextOrNull(m_question);
    json["answers"] = jsonTextArray(m_answers);
    json["correct_answer_index"] = m_correctAnswerIndex;
    return json;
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
