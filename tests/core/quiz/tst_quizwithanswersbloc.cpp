#include "core/quiz/quizwithanswersbloc.h"
#include "suiteregistry.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velko;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_quizwithanswersbloc {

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

VELKO_TEST_MAIN(QuizWithAnswersBlocTest)

} // namespace tst_quizwithanswersbloc
} // namespace
#include "tst_quizwithanswersbloc.moc"
