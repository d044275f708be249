#pragma once

#include "quizwithanswersstate.h"

#include <QObject>

namespace velko {

// One quiz of the preview: the first answer tapped is final.
class QuizWithAnswersBloc : public QObject
{
    Q_OBJECT

public:
    explicit QuizWithAnswersBloc(QObject *parent = nullptr);

    const QuizWithAnswersState &state() const { return m_state; }
    void add(const AnswerEntered &event);

signals:
    void stateChanged(const velko::QuizWithAnswersState &state);

private:
    QuizWithAnswersState m_state;
};

} // namespace velko
