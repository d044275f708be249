/*
 * Builds a quiz: the question, then the answers two to a row, each button adding AnswerEntered
 * with its index to a bloc owned by this widget. The bloc's stateChanged signal drives showState,
 * which colours every button from the chosen answer and the model's correct one. The model is
 * copied into m_model because showState needs the correct index later.
 */
#include "quizwithanswers.h"

#include "answerbutton.h"
#include "guidetext.h"
#include "core/quiz/quizwithanswersbloc.h"
#include "app/theme/theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velko {

QuizWithAnswers::QuizWithAnswers(const QuizWithAnswersModuleModel &model, double k, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_bloc(new QuizWithAnswersBloc(this))
{
    setObjectName(QStringLiteral("quizWithAnswers"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(qRound(20 * k), 0, qRound(20 * k), 0);
    column->setSpacing(0);
    auto *question = new GuideText(model.question, 18 * k, 400, Theme::onPrimary, Qt::AlignLeft);
    question->setObjectName(QStringLiteral("quizQuestion"));
    column->addWidget(question);
    column->addSpacing(qRound(10 * k));

    const int vertical = qRound(5 * k);
    const int inner = qRound(12 * k);
    // With n = 5 answers there are (5 + 1) / 2 = 3 rows. The last row has index 4 and an empty
    // half for index 5.
    const qsizetype n = model.answers.size();
    for (qsizetype r = 0; r < (n + 1) / 2; ++r) {
        auto *row = new QHBoxLayout;
        row->setSpacing(0);
        QList<QWidget *> halves;
        for (qsizetype index : {2 * r, 2 * r + 1}) {
            auto *half = new QWidget;
            auto *box = new QVBoxLayout(half);
            // 12 on the side facing the other column, none on the outer side.
            const bool left = index % 2 == 0;
            // Each half has 12·k of margin on the side facing the other column, so the two columns
            // are 24·k apart. Both halves take 5·k above and below.
            box->setContentsMargins(left ? 0 : inner, vertical, left ? inner : 0, vertical);
            if (index < n) {
                auto *button = new AnswerButton(model.answers.at(index), k);
                // The index is captured by value, so each button reports its own position in the
                // model's answer list.
                connect(button, &QAbstractButton::clicked, m_bloc,
                    [this, index] { m_bloc->add(AnswerEntered{int(index)}); });
                box->addWidget(button);
                m_buttons << button;
                half->setObjectName(QStringLiteral("answerHalf"));
            } else {
                half->setObjectName(QStringLiteral("emptyHalf"));
                // The empty half is filled with the primary colour, so it matches the page behind
                // it.
                half->setAutoFillBackground(true);
                half->setStyleSheet(QStringLiteral("background: %1;").arg(Theme::primary.name()));
            }
            row->addWidget(half, 1);
            halves << half;
        }
        m_rows << halves;
        column->addLayout(row);
    }
    connect(m_bloc, &QuizWithAnswersBloc::stateChanged, this, &QuizWithAnswers::showState);
    showState(m_bloc->state());
}

void QuizWithAnswers::showState(const QuizWithAnswersState &state)
{
    for (int index = 0; index < m_buttons.size(); ++index) {
        QColor fill = Theme::onPrimary;
        // Once anything is chosen, the correct answer turns green, whichever button was pressed. A
        // wrong choice turns red, and every other button keeps the onPrimary fill.
        if (state.chosen && index == m_model.correctAnswer)
            fill = kCorrect;
        else if (state.chosen == index)
            fill = kWrong;
        m_buttons.at(index)->setFill(fill);
    }
}

} // namespace velko
