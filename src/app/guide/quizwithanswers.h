#pragma once

#include "guidemodels.h"
#include "core/quiz/quizwithanswersstate.h"

#include <QWidget>

namespace velko {

class AnswerButton;
class QuizWithAnswersBloc;

// A quiz of the exhibit page: the question and its answers two to a row. The visitor has one
// try; then the correct answer turns green and a wrong choice red.
class QuizWithAnswers : public QWidget
{
    Q_OBJECT

public:
    static inline const QColor kCorrect = QColor(0x00, 0xFF, 0x66);
    static inline const QColor kWrong = QColor(0xD7, 0x0D, 0x0D);

    QuizWithAnswers(const QuizWithAnswersModuleModel &model, double k, QWidget *parent = nullptr);

    QList<AnswerButton *> buttons() const { return m_buttons; }
    QuizWithAnswersBloc &bloc() const { return *m_bloc; }
    // The rows of answers, each two halves (an empty half after an odd last answer).
    QList<QList<QWidget *>> rows() const { return m_rows; }

private:
    void showState(const QuizWithAnswersState &state);

    QuizWithAnswersModuleModel m_model;
    QuizWithAnswersBloc *m_bloc;
    QList<AnswerButton *> m_buttons;
    QList<QList<QWidget *>> m_rows;
};

} // namespace velko
