#include "quiz/quizwithanswersbloc.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velko;

class QuizWithAnswersBlocTest : public QObject
{
    Q_OBJECT

private slots:
    void theFirstAnswerIsFinal()
    {
        QuizWithAnswersBloc bloc;
        QCOMPARE(bloc.state().chosen, std::nullopt);
        QSignalSpy changed(&bloc, &QuizWithAnswersBloc::stateChanged);
        bloc.add(AnswerEntered{2});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(bloc.state().chosen, std::optional(2));
        // A second tap, on another answer or the same, changes nothing.
        bloc.add(AnswerEntered{0});
        bloc.add(AnswerEntered{2});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(bloc.state().chosen, std::optional(2));
    }
};

QTEST_MAIN(QuizWithAnswersBlocTest)
#include "tst_quizwithanswersbloc.moc"
