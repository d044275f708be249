/*
 * Declares the quiz module: its question, answers and correct index are set once in the
 * constructor and only read afterwards.
 */
#pragma once

#include "core/documents/jsontextwriter.h"
#include "core/wire/module.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velko::wire {

// A question with its answers and the 0-based index of the correct one.
class QuizModel final : public Module
{
public:
    QuizModel(std::optional<QString> question, QStringList answers, int correctAnswerIndex);

    // Fixed, so writeJson always writes "quiz" under type.
    ModuleType type() const override { return ModuleType::quiz; }
    const std::optional<QString> &question() const { return m_question; }
    const QStringList &answers() const { return m_answers; }
    // For answers {"A", "B", "C"} and index 1, the correct answer is "B".
    int correctAnswerIndex() const { return m_correctAnswerIndex; }

    void writeJson(JsonTextWriter &out) const override;
    bool equals(const Module &other) const override;
    bool operator==(const QuizModel &other) const;

private:
    std::optional<QString> m_question;
    QStringList m_answers;
    // Has no default value; the constructor always sets it.
    int m_correctAnswerIndex;
};

} // namespace velko::wire
