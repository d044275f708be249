/*
 * Builds a quiz module from a question, its answers and the index of the correct one. It writes
 * them with type "quiz", and compares them with other quiz modules member by member.
 */
#include "core/wire/quizmodel.h"

#include "core/documents/documentjson.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

QuizModel::QuizModel(std::optional<QString> question, QStringList answers, int correctAnswerIndex)
    : m_question(std::move(question))
    , m_answers(std::move(answers))
    , m_correctAnswerIndex(correctAnswerIndex)
{ }

void QuizModel::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("type");
    out.value(moduleTypeToJson(type()));
    out.key("question");
    writeTextOrNull(out, m_question);
    out.key("answers");
    // The answers go out through the shared documentjson list writer, in their stored order, which
    // the index refers to.
    documentjson::writeStringList(out, m_answers);
    out.key("correct_answer_index");
    // The int is widened to qint64 and written as given, without reference to the answers list.
    out.value(qint64(m_correctAnswerIndex));
    out.endObject();
}

bool QuizModel::equals(const Module &other) const
{
    const auto *quiz = dynamic_cast<const QuizModel *>(&other);
    return quiz && *this == *quiz;
}

bool QuizModel::operator==(const QuizModel &other) const
{
    // The answer lists must match in order as well as in text, so reordered answers with a
    // matching index still compare unequal.
    return m_question == other.m_question && m_answers == other.m_answers
        && m_correctAnswerIndex == other.m_correctAnswerIndex;
}

} // namespace velko::wire
