/*
 * Tests a modal delete confirmation. The dialog is built from a delete callback, a pointer to the
 * S member giving the question text, and the window it covers. Confirming runs the callback once.
 * Cancelling or clicking the barrier beside the box does not. Every answer emits finished once,
 * and the dialog then deletes itself. The dialog fills the whole window, its DialogFrame box
 * capped in width and set left of centre. The static boxGeometry placement is also checked
 * directly with numbers.
 */
#include "approot.h"
#include "suiteregistry.h"

#include "app/editor/deleteconfirmationdialog.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

using namespace velko;
using velko::test::AppRoot;
using velko::test::waitFor;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_deleteconfirmationdialog {

class TestDeleteConfirmationDialog : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QString>("press"); // "yes", "no" or "outside"
        QTest::addColumn<int>("deletions");
        QTest::newRow("yes, delete") << QStringLiteral("yes") << 1;
        QTest::newRow("no, don't delete") << QStringLiteral("no") << 0;
        // The point five pixels in from the top right corner lies on the barrier, away from the
        // box.
        QTest::newRow("click beside the box") << QStringLiteral("outside") << 0;
    }

    void answers()
    {
        QFETCH(QString, press);
        QFETCH(int, deletions);
        AppRoot app;
        int deleted = 0;
        // QPointer turns null when the dialog deletes itself, which the last check below waits
        // for.
        QPointer<DeleteConfirmationDialog> dialog = new DeleteConfirmationDialog(
            [&deleted] { ++deleted; }, &S::deleteRouteConfirmationQuestion, &app.root());
        QSignalSpy finished(dialog.data(), &QDialog::finished);
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->question()->text(), S().deleteRouteConfirmationQuestion());
        QCOMPARE(dialog->confirmButton()->text(), S().confirmDelete());
        QCOMPARE(dialog->cancelButton()->text(), S().cancelDelete());

        if (press == QStringLiteral("yes"))
            QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        else if (press == QStringLiteral("no"))
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        else
            QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(dialog->width() - 5, 5));

        QCOMPARE(deleted, deletions);
        // Whichever way it is answered, the dialog must finish exactly once.
        QCOMPARE(finished.count(), 1);
        // The dialog goes away by itself once closed.
        QVERIFY(waitFor([&] { return dialog.isNull(); }));
    }

    void frameSitsLeftOfCentre_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("wide window") << QSize(1600, 900);
        QTest::newRow("narrow window") << QSize(420, 700);
    }

    void frameSitsLeftOfCentre()
    {
        QFETCH(QSize, window);
        // The second argument sets the window size, so the box's placement is tested in both a
        // wide and a narrow window.
        AppRoot app(std::nullopt, window);
        auto *dialog
            = new DeleteConfirmationDialog({}, &S::deleteExhibitConfirmationQuestion, &app.root());
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The barrier covers the whole window.
        QCOMPARE(
            dialog->geometry(), QRect(app.root().mapToGlobal(QPoint(0, 0)), app.root().size()));
        const QRect box = dialog->box()->geometry();
        QVERIFY(box.width() <= DialogFrame::kMaxWidth);
        QVERIFY(box.height() > 0);
        // The box's layout keeps kMargin on all four sides.
        QCOMPARE(dialog->box()->layout()->contentsMargins(),
            QMargins(DialogFrame::kMargin, DialogFrame::kMargin, DialogFrame::kMargin,
                DialogFrame::kMargin));
        // Alignment -0.4: three tenths of the free width on the left, seven on the right.
        const int freeWidth = window.width() - box.width();
        QVERIFY(qAbs(box.left() - qRound(freeWidth * 0.3)) <= 1);
        // QRect::bottom() is inclusive, hence the minus one; the space below must equal the space
        // above within a pixel.
        QVERIFY(qAbs((window.height() - box.bottom() - 1) - box.top()) <= 1);
        // Rejecting closes the dialog so no modal window outlives the test row.
        dialog->reject();
    }

    void boxGeometry()
    {
        // 1400 - 400 leaves 1000 free, and three tenths gives left 300. 1000 - 200 leaves 800,
        // split evenly to give top 400.
        QCOMPARE(DialogFrame::boxGeometry(QSize(1400, 1000), QSize(400, 200)),
            QRect(300, 400, 400, 200));
        // A box as large as the window leaves no free space and sits at the origin.
        QCOMPARE(DialogFrame::boxGeometry(QSize(400, 300), QSize(400, 300)), QRect(0, 0, 400, 300));
    }
};

VELKO_TEST_MAIN(TestDeleteConfirmationDialog)

} // namespace tst_deleteconfirmationdialog
} // namespace
#include "tst_deleteconfirmationdialog.moc"
