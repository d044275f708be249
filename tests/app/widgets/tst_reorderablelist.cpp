/*
 * Tests ReorderableList, the vertical list whose rows can be reordered by dragging a handle, by
 * arrow keys on the focused handle or by moveRow, and removed by a row's delete callback or by
 * deleting the row widget. Each test builds rows in an AppRoot, acts on them and checks the order
 * through the rows' titles and the index each row reports. When a drag or a key press changes the
 * order, it emits moved with the old and new positions. The helper drag sends real press, move and
 * release events to a row's handle, so it relies on the rows already being laid out.
 */
#include "approot.h"
#include "suiteregistry.h"

#include "app/widgets/reorderableexpansiontile.h"
#include "app/widgets/reorderablelist.h"
#include "app/widgets/reorderabletile.h"
#include "core/form/formmodel.h"
#include "app/form/formtextfield.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>

using namespace velko;
using velko::test::AppRoot;
using velko::test::waitFor;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_reorderablelist {

// "bca" is the order b, c, a.
QStringList letters(const char *order)
{
    QStringList result;
    for (const char *c = order; *c; ++c)
        result.append(QString(QLatin1Char(*c)));
    return result;
}

// Casts every row to ReorderableTile, so it only suits lists built from tiles, as every test here
// builds them.
QStringList titles(const ReorderableList &list)
{
    QStringList result;
    for (ReorderableRow *row : list.rows())
        result.append(static_cast<ReorderableTile *>(row)->title());
    return result;
}

// Drags the row's handle a little past the middle of the target row, as the mouse would.
void drag(ReorderableList &list, int from, int onto)
{
    // The press lands on the handle's centre in the handle's own coordinates; all later points are
    // converted back into those coordinates.
    QWidget *handle = list.row(from)->dragHandle();
    const QPoint start = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    const QRect ontoRect = list.row(onto)->geometry();
    // The drop point goes a quarter of a row past the target's centre, in the direction of the
    // move. For example, with a 40 px row and a drag from 0 onto 3, the point is 10 px below row
    // 3's centre. When the row is dropped on itself, the point is the centre.
    const int quarter = ontoRect.height() / 4;
    const int beyond = onto > from ? quarter : onto < from ? -quarter : 0;
    const QPoint target = ontoRect.center() + QPoint(0, beyond);
    // Two steps, so the row passes its neighbours one at a time.
    const QPoint first
        = handle->mapFromGlobal(list.mapToGlobal((handle->mapTo(&list, start) + target) / 2));
    // The move events carry NoButton as the button that changed and LeftButton as held, which is
    // how a drag with the button down is reported.
    QMouseEvent stepOne(
        QEvent::MouseMove, first, handle->mapToGlobal(first), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(handle, &stepOne);
    const QPoint last = handle->mapFromGlobal(list.mapToGlobal(target));
    QMouseEvent stepTwo(
        QEvent::MouseMove, last, handle->mapToGlobal(last), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(handle, &stepTwo);
    // Mapped again after the moves because the handle may have travelled with its row, so the same
    // list point can now lie elsewhere in handle coordinates.
    const QPoint end = handle->mapFromGlobal(list.mapToGlobal(target));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, end);
}

class TestReorderableList : public QObject
{
    Q_OBJECT

private slots:
    void dragsReportMoves_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("onto");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<bool>("reported");

        // Four rows a to d. Moving the first onto the last shifts b, c and d up, which gives bcda.
        QTest::newRow("first to last") << 0 << 3 << letters("bcda") << true;
        QTest::newRow("last to first") << 3 << 0 << letters("dabc") << true;
        QTest::newRow("one down") << 1 << 2 << letters("acbd") << true;
        // Dropping a row on itself leaves the order as it was and emits nothing.
        QTest::newRow("dropped in place") << 2 << 2 << letters("abcd") << false;
    }

    void dragsReportMoves()
    {
        QFETCH(int, from);
        QFETCH(int, onto);
        QFETCH(QStringList, order);
        QFETCH(bool, reported);

        AppRoot app;
        auto *list = app.put(new ReorderableList);
        for (const char *title : {"a", "b", "c", "d"})
            list->addRow(new ReorderableTile(QStringLiteral("drag"), QLatin1String(title), {}));
        // Waits until the layout has placed row 3 below row 2, because drag reads row geometry and
        // would aim at wrong points before layout.
        QVERIFY(waitFor([&] { return list->row(3)->y() > list->row(2)->y(); }));
        QSignalSpy moved(list, &ReorderableList::moved);

        drag(*list, from, onto);
        QCOMPARE(titles(*list), order);
        if (reported) {
            QCOMPARE(moved.count(), 1);
            // The signal's arguments are the position before the move and the position after it.
            QCOMPARE(moved.first().at(0).toInt(), from);
            QCOMPARE(moved.first().at(1).toInt(), onto);
        } else {
            QCOMPARE(moved.count(), 0);
        }
        // After any move, each row's own index must match its place in the list.
        for (int i = 0; i < list->count(); ++i)
            QCOMPARE(list->row(i)->index(), i);
        QVERIFY(!list->row(0)->isDragged());
    }

    void keysMoveTheFocusedHandle()
    {
        AppRoot app;
        auto *list = app.put(new ReorderableList);
        for (const char *title : {"a", "b", "c"})
            list->addRow(new ReorderableTile(QStringLiteral("drag"), QLatin1String(title), {}));
        QSignalSpy moved(list, &ReorderableList::moved);
        // Down on the first row's handle swaps it with the second row, and the signal reports 0 to
        // 1.
        QTest::keyClick(list->row(0)->dragHandle(), Qt::Key_Down);
        QCOMPARE(titles(*list), letters("bac"));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.first(), (QList<QVariant>{0, 1}));
        // The first row cannot go further up.
        QTest::keyClick(list->row(0)->dragHandle(), Qt::Key_Up);
        QCOMPARE(moved.count(), 1);
    }

    void deletePassesTheCurrentIndex()
    {
        AppRoot app;
        auto *list = app.put(new ReorderableList);
        QList<int> deleted;
        for (const char *title : {"a", "b", "c"}) {
            // Each tile's delete callback appends the index it is given, so the test can see which
            // index a click passes.
            list->addRow(new ReorderableTile(QStringLiteral("drag"), QLatin1String(title),
                [&deleted](int index) { deleted.append(index); }));
        }
        auto *c = static_cast<ReorderableTile *>(list->row(2));
        // Moving c from 2 to 0 makes the index it was added with stale; the callback must receive
        // 0, its position at click time.
        list->moveRow(2, 0);
        QTest::mouseClick(c->deleteButton(), Qt::LeftButton);
        QCOMPARE(deleted, QList<int>{0});

        // A row deleted from outside leaves the list and the others renumber.
        delete list->row(1);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->row(1)->index(), 1);
    }

    void expansionTileKeepsItsChildrenWhileCollapsed()
    {
        AppRoot app;
        auto *list = app.put(new ReorderableList);
        FormModel form;
        auto *field = new FormTextField(&form, QStringLiteral("ImageTitle lv"), {});
        // The tile holds one text field as its child and starts collapsed, so the field is hidden.
        auto *tile = new ReorderableExpansionTile(
            QStringLiteral("drag"), QStringLiteral("Foto"), {field}, {});
        list->addRow(tile);
        list->addRow(new ReorderableTile(QStringLiteral("drag"), QStringLiteral("x"), {}));
        // Waits for the tile to be shown, because the field's visibility is only meaningful once
        // its parent is on screen.
        QVERIFY(waitFor([tile] { return tile->isVisible(); }));
        QVERIFY(!tile->isExpanded());
        QVERIFY(!field->isVisible());

        tile->expandButton()->click();
        QVERIFY(tile->isExpanded());
        QVERIFY(field->isVisible());
        QTest::keyClicks(field->lineEdit(), QStringLiteral("Hall"));
        tile->expandButton()->click();
        QVERIFY(!field->isVisible());
        // Collapsing hides the field widget, yet the form still counts the field as shown.
        QVERIFY(form.isShown(QStringLiteral("ImageTitle lv")));

        // Moving the tile keeps the very same children.
        list->moveRow(0, 1);
        tile->setExpanded(true);
        QCOMPARE(field->lineEdit()->text(), QStringLiteral("Hall"));
        QCOMPARE(tile->index(), 1);
    }
};

VELKO_TEST_MAIN(TestReorderableList)

} // namespace tst_reorderablelist
} // namespace
#include "tst_reorderablelist.moc"
