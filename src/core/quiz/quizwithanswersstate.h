#pragma once

#include <QMetaType>

#include <optional>

namespace velko {

// The visitor's one answer to a quiz, absent until given.
struct QuizWithAnswersState
{
    std::optional<int> chosen;

    QuizWithAnswersState copyWith(std::optional<int> chosenAnswer) const
    {
        return QuizWithAnswersState{chosenAnswer ? chosenAnswer : chosen};
    }
    bool operator==(const QuizWithAnswersState &) const = default;
};

// A tapped answer, by its index.
struct AnswerEntered
{
    int index = 0;
    bool operator==(const AnswerEntered &) const = default;
};

} // namespace velko

Q_DECLARE_METATYPE(velko::QuizWithAnswersState)
