/*
 * Stores the first answer entered and emits it; once an answer is chosen, every later event is
 * ignored.
 */
#include "quizwithanswersbloc.h"

namespace velko {

QuizWithAnswersBloc::QuizWithAnswersBloc(QObject *parent)
    : QObject(parent)
{ }

void QuizWithAnswersBloc::add(const AnswerEntered &event)
{
    if (m_state.chosen)
        return;
    m_state = m_state.copyWith(event.index);
    emit stateChanged(m_state);
}

} // namespace velko
