#include "approot.h"
#include "suiteregistry.h"

#include "app/cards/cardgrid.h"
#include "app/cards/constructorcard.h"
#include "app/editor/emptylisthint.h"
#include "core/l10n/s.h"
#include "core/models/fieldnames.h"
#include "core/models/localizednames.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace velko;
using velko::test::AppRoot;
using velko::test::waitFor;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_cardgrid {

QList<CardGrid::Card> cardsNamed(int count)
{
    QList<CardGrid::Card> cards;
    for (int i = 0; i < count; ++i)
        cards << CardGrid::Card{u"Card %1"_s.arg(i), std::nullopt, {u"Card %1"_s.arg(i)}, {}};
    return cards;
}

// Named cards that show one picture, saved in the folder at the size given.
QList<CardGrid::Card> cardsWithPicture(const QTemporaryDir &folder, int count, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = folder.filePath(u"a.png"_s);
    if (!picture.save(path))
        qWarning("the picture could not be saved");
    QList<CardGrid::Card> cards = cardsNamed(count);
    for (CardGrid::Card &card : cards)
        card.picturePath = path;
    return cards;
}

// The position of the card with the focus, -1 if none has it.
int focusedCard(const CardGrid *grid)
{
    for (int position = 0; position < grid->cardCount(); ++position) {
        if (grid->card(position)->hasFocus())
            return position;
    }
    return -1;
}

class TestCardGrid : public QObject
{
    Q_OBJECT

private slots:
    // A card per document in list order, the last of a long list too; the hint only while
    // there is none.
    void cardsFillTheGrid_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("one batch") << 24;
        QTest::newRow("a batch and one") << 25;
        QTest::newRow("several batches") << 60;
    }

    void cardsFillTheGrid()
    {
        QFETCH(int, count);
        AppRoot app;
        QList<int> opened;
        auto *grid = app.put(new CardGrid(
            &S::noRoutesYet, &S::addRoute, [&opened](int position) { opened << position; }, [] {}));
        grid->setCards(cardsNamed(count));
        QTRY_VERIFY(grid->isFilled());
        QCOMPARE(grid->cardCount(), count);
        QCOMPARE(grid->emptyHint()->isVisible(), count == 0);
        if (count == 0)
            return;
        auto *last = qobject_cast<ConstructorCard *>(grid->card(count - 1));
        QVERIFY(last);
        QCOMPARE(last->shownTitle(), u"Card %1"_s.arg(count - 1));
        grid->scrollToCard(count - 1);
        QTRY_VERIFY(last->isVisible());
        QTest::mouseClick(last, Qt::LeftButton);
        QCOMPARE(opened, QList<int>{count - 1});
    }

    // A new list replaces the cards of one still filling; none of the old ones comes back.
    void newListStopsTheOldOne()
    {
        AppRoot app;
        auto *grid = app.put(new CardGrid(
            &S::noRoutesYet, &S::addRoute, [](int) {}, [] {}));
        grid->setCards(cardsNamed(60));
        QVERIFY(!grid->isFilled());
        grid->setCards(cardsNamed(2));
        QVERIFY(grid->isFilled());
        QTest::qWait(50);
        QCOMPARE(grid->cardCount(), 2);
        QVERIFY(!grid->emptyHint()->isVisible());
    }

    // A filter set while the list fills shows the matching cards, made before it or after, in
    // list order from the grid's first cell without gaps; a card opens its own position; an
    // empty filter brings every card back.
    void filterWhileFilling()
    {
        AppRoot app;
        QList<int> opened;
        auto *grid = app.put(new CardGrid(
            &S::noRoutesYet, &S::addRoute, [&opened](int position) { opened << position; }, [] {}));
        grid->setCards(cardsNamed(60));
        QVERIFY(!grid->isFilled());
        grid->setFilter(u" card 1"_s);
        QList<int> expected;
        for (int i = 0; i < 60; ++i) {
            if (QString::number(i).contains(u'1'))
                expected << i;
        }
        QCOMPARE(grid->matchCount(), expected.size());
        QTRY_VERIFY(grid->isFilled());
        QList<int> shown;
        for (int position = 0; position < grid->cardCount(); ++position) {
            QCOMPARE(grid->matches(position), expected.contains(position));
            QCOMPARE(grid->cellOf(position).isEmpty(), !expected.contains(position));
            if (grid->card(position)->isVisibleTo(grid))
                shown << position;
        }
        QCOMPARE(shown, expected);
        // Reading order is list order, row after row from the first cell.
        const auto inReadingOrder = [grid, &expected] {
            const QPoint first = grid->card(expected.first())->pos();
            if (first != QPoint(20, 20))
                return false;
            for (qsizetype i = 1; i < expected.size(); ++i) {
                const QPoint before = grid->card(expected.at(i - 1))->pos();
                const QPoint here = grid->card(expected.at(i))->pos();
                if (!(here.y() == before.y() && here.x() > before.x())
                    && !(here.y() > before.y() && here.x() == first.x()))
                    return false;
            }
            return true;
        };
        QTRY_VERIFY(inReadingOrder());
        QTest::mouseClick(grid->card(expected.at(2)), Qt::LeftButton);
        QCOMPARE(opened, QList<int>{expected.at(2)});

        grid->setFilter(QString());
        QCOMPARE(grid->matchCount(), 60);
        QTRY_VERIFY(grid->isFilled());
        QTRY_COMPARE(grid->card(0)->pos(), QPoint(20, 20));
        grid->scrollToCard(59);
        QTRY_VERIFY(grid->card(59)->isVisible());
    }

    // While no card matches, a hint says so in place of the cards; a list without any cards
    // keeps the hint that points to the add button; a new list is filtered as the old one was.
    void hintsWhileFiltered()
    {
        AppRoot app;
        auto *grid = app.put(new CardGrid(
            &S::noRoutesYet, &S::addRoute, [](int) {}, [] {}));
        grid->setCards(cardsNamed(3));
        grid->setFilter(u"nothing"_s);
        QTRY_VERIFY(grid->noMatchHint()->isVisible());
        QVERIFY(!grid->emptyHint()->isVisible());
        QVERIFY(grid->noMatchHint()->text() != grid->emptyHint()->text());
        grid->setCards({});
        QTRY_VERIFY(grid->emptyHint()->isVisible());
        QVERIFY(!grid->noMatchHint()->isVisible());
        grid->setCards(cardsNamed(3)
            << CardGrid::Card{u"Nothing here"_s, std::nullopt, {u"Nothing here"_s}, {}});
        QTRY_VERIFY(grid->isFilled());
        QVERIFY(!grid->noMatchHint()->isVisible());
        QCOMPARE(grid->matchCount(), 1);
        QVERIFY(!grid->card(0)->isVisibleTo(grid));
        QTRY_VERIFY(grid->card(3)->isVisibleTo(grid));
    }

    // Only the cards near the visible part of a long list are shown; a card far down is
    // placed in its cell and shown once the list scrolls to it, and the cards far up are
    // hidden then. Tab walks the matching cards in list order, scrolling along, down to the
    // last.
    void farCardsShowWhenReached_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::newRow("every card") << QString();
        QTest::newRow("filtered") << u"card 1"_s;
    }

    void farCardsShowWhenReached()
    {
        QFETCH(QString, filter);
        AppRoot app;
        QList<int> opened;
        auto *grid = app.put(new CardGrid(
            &S::noRoutesYet, &S::addRoute, [&opened](int position) { opened << position; }, [] {}));
        grid->setCards(cardsNamed(400));
        grid->setFilter(filter);
        QTRY_VERIFY(grid->isFilled());
        QList<int> expected;
        for (int position = 0; position < 400; ++position) {
            if (grid->matches(position))
                expected << position;
        }
        const int last = expected.last();
        auto *area = grid->findChild<QScrollArea *>();
        QTRY_VERIFY(grid->card(expected.first())->isVisible());
        QVERIFY(!grid->card(last)->isVisibleTo(grid));

        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QTRY_VERIFY(grid->card(last)->isVisible());
        QCOMPARE(grid->card(last)->geometry(), grid->cellOf(last));
        QVERIFY(area->viewport()->rect().contains(
            grid->card(last)->geometry().translated(area->widget()->pos())));
        QVERIFY(!grid->card(expected.first())->isVisibleTo(grid));
        QTest::mouseClick(grid->card(last), Qt::LeftButton);
        QCOMPARE(opened, QList<int>{last});

        area->verticalScrollBar()->setValue(0);
        QTRY_VERIFY(grid->card(expected.first())->isVisible());
        grid->card(expected.first())->setFocus(Qt::TabFocusReason);
        QList<int> walked{expected.first()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << focusedCard(grid);
            if (walked.last() != expected.at(i))
                break;
        }
        QCOMPARE(walked, expected);
        QVERIFY(area->viewport()->rect().contains(
            grid->card(last)->geometry().translated(area->widget()->pos())));
    }

    // Tab from the field before a scrolled list enters it at the first card in view and Shift+Tab
    // from the add button at the last; the list stays where it was scrolled to.
    void keyboardEntersTheListInView_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::newRow("Tab from before") << true;
        QTest::newRow("Shift+Tab from after") << false;
    }

    void keyboardEntersTheListInView()
    {
        QFETCH(bool, forward);
        AppRoot app;
        auto *page = new QWidget;
        auto *column = new QVBoxLayout(page);
        auto *field = new QLineEdit;
        column->addWidget(field);
        auto *grid = new CardGrid(
            &S::noRoutesYet, &S::addRoute, [](int) {}, [] {});
        column->addWidget(grid, 1);
        app.put(page);
        grid->setCards(cardsNamed(400));
        QTRY_VERIFY(grid->isFilled());
        auto *area = grid->findChild<QScrollArea *>();
        QScrollBar *bar = area->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        const int scrolled = bar->value();
        const QRect view(QPoint(0, scrolled), area->viewport()->size());
        QList<int> inView;
        for (int position = 0; position < grid->cardCount(); ++position) {
            if (view.contains(grid->cellOf(position)))
                inView << position;
        }
        QVERIFY(!inView.isEmpty());
        QVERIFY(inView.first() > 0);

        // The page keeps the add button after the cards once the focus has moved in it.
        field->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(field->hasFocus());
        QWidget *from = forward ? static_cast<QWidget *>(field) : grid->createButton();
        from->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(from->hasFocus());
        QTest::keyClick(from, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        const int expected = forward ? inView.first() : inView.last();
        QTRY_COMPARE(focusedCard(grid), expected);
        QCOMPARE(bar->value(), scrolled);

        // From there the keys walk the list as before.
        QTest::keyClick(
            QApplication::focusWidget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QCOMPARE(focusedCard(grid), forward ? expected + 1 : expected - 1);
    }

    // A new list shows the cards in view at once and those just below them a turn later, also
    // when every card was made in the first turn: the keyboard walks on to them.
    void cardsBelowTheViewFollow_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("made in one turn") << 8;
        QTest::newRow("made in several") << 60;
    }

    void cardsBelowTheViewFollow()
    {
        QFETCH(int, count);
        AppRoot app(std::nullopt, QSize(900, 120));
        auto *grid = app.put(new CardGrid(
            &S::noRoutesYet, &S::addRoute, [](int) {}, [] {}));
        QTRY_VERIFY(grid->isVisible());
        grid->setCards(cardsNamed(count));
        auto *area = grid->findChild<QScrollArea *>();
        int below = -1;
        for (int position = 0; position < grid->cardCount() && below < 0; ++position) {
            if (grid->cellOf(position).top() >= area->viewport()->height())
                below = position;
        }
        QVERIFY2(below > 0, "the view holds every card made");
        QVERIFY(grid->card(0)->isVisible());
        QTRY_VERIFY(grid->card(below)->isVisible());
        grid->card(below - 1)->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(grid->card(below - 1)->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedCard(grid), below);
    }

    // Under the application's style sheet, polishing costs some kilobytes a widget: the cards of
    // a long list are polished when first shown, not when made, and then look as styled.
    void farCardsArePolishedWhenShown()
    {
        AppRoot app;
        auto *grid = app.put(new CardGrid(
            &S::noRoutesYet, &S::addRoute, [](int) {}, [] {}));
        grid->setCards(cardsNamed(400));
        QTRY_VERIFY(grid->isFilled());
        QTRY_VERIFY(grid->card(0)->isVisible());
        const auto polished
            = [](const QWidget *widget) { return widget->testAttribute(Qt::WA_WState_Polished); };
        const auto title = [grid](int position) {
            return grid->card(position)->findChild<QLabel *>(u"cardTitle"_s);
        };
        QTest::qWait(50);
        QVERIFY(polished(grid->card(0)) && polished(title(0)));
        QVERIFY(!polished(grid->card(399)));
        QVERIFY(!polished(title(399)));

        auto *area = grid->findChild<QScrollArea *>();
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QTRY_VERIFY(grid->card(399)->isVisible());
        QVERIFY(polished(grid->card(399)) && polished(title(399)));
        QCOMPARE(title(399)->palette().color(QPalette::WindowText),
            title(0)->palette().color(QPalette::WindowText));
        QCOMPARE(title(399)->heightForWidth(300), title(0)->heightForWidth(300));
    }

    // Cards read their pictures when first shown and let them go when the grid puts them away,
    // keeping their room: a list of thousands holds only the pictures in view. A missing file
    // leaves no room from the start.
    void farCardsReadPicturesWhenShown()
    {
        QTemporaryDir folder;
        QList<CardGrid::Card> cards = cardsWithPicture(folder, 400, QSize(1200, 480));
        cards[1].picturePath = folder.filePath(u"missing.png"_s);
        AppRoot app;
        auto *grid = app.put(new CardGrid(
            &S::noRoutesYet, &S::addRoute, [](int) {}, [] {}));
        grid->setCards(cards);
        QTRY_VERIFY(grid->isFilled());
        const auto card = [grid](int position) {
            return qobject_cast<ConstructorCard *>(grid->card(position));
        };
        QTRY_VERIFY(card(0)->showsPicture());
        const int withRoom = card(0)->heightForWidth(300);
        QVERIFY(!card(1)->showsPicture());
        QVERIFY(card(1)->heightForWidth(300) < withRoom);
        QVERIFY(!card(399)->showsPicture());
        QCOMPARE(card(399)->heightForWidth(300), withRoom);

        auto *area = grid->findChild<QScrollArea *>();
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QTRY_VERIFY(card(399)->showsPicture());
        QTRY_VERIFY(!card(0)->isVisibleTo(grid));
        QVERIFY(!card(0)->showsPicture());
        QCOMPARE(card(0)->heightForWidth(300), withRoom);

        area->verticalScrollBar()->setValue(0);
        QTRY_VERIFY(card(0)->showsPicture());
    }

    // Cards with pictures grow with their width. A list about a screen high once flipped its
    // scroll bar on and off without end: with the bar the columns are narrower, the cards lower,
    // the list fits and the bar goes; without it they are taller again, and the window crashed
    // (the stack ran out). Every height and number of cards around that point must settle.
    void listAboutAScreenHighSettles()
    {
        QTemporaryDir folder;
        const QList<CardGrid::Card> cards = cardsWithPicture(folder, 12, QSize(1200, 800));
        AppRoot app;
        auto *grid = app.put(new CardGrid(
            &S::noRoutesYet, &S::addRoute, [](int) {}, [] {}));
        grid->setCards(cards);
        QTRY_VERIFY(grid->isFilled());
        QTRY_VERIFY(qobject_cast<ConstructorCard *>(grid->card(0))->showsPicture());
        for (const int width : {700, 815, 1000, 1195}) {
            for (int count = 1; count <= cards.size(); ++count) {
                grid->setCards(cards.mid(0, count));
                for (int height = 250; height <= 900; height += 5) {
                    app.root().resize(width, height);
                    QCoreApplication::processEvents();
                }
            }
        }
        QVERIFY(grid->isVisible());
    }

    // Typing from a list scrolled far down shows the first match, not the last few of them.
    void newFilterShowsFirstMatch()
    {
        AppRoot app;
        auto *grid = app.put(new CardGrid(
            &S::noRoutesYet, &S::addRoute, [](int) {}, [] {}));
        grid->setCards(cardsNamed(400));
        QTRY_VERIFY(grid->isFilled());
        auto *area = grid->findChild<QScrollArea *>();
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QTRY_VERIFY(grid->card(399)->isVisible());
        grid->setFilter(u"card 1"_s);
        QTRY_VERIFY(grid->card(1)->isVisible());
        QVERIFY(area->viewport()->rect().contains(
            grid->card(1)->geometry().translated(area->widget()->pos())));
    }

    // The add button makes a new document.
    void addButtonCreates()
    {
        AppRoot app;
        int created = 0;
        auto *grid = app.put(new CardGrid(
            &S::noRoutesYet, &S::addRoute, [](int) {}, [&created] { ++created; }));
        grid->setCards({});
        QTRY_VERIFY(grid->createButton()->isVisible());
        QTest::mouseClick(grid->createButton(), Qt::LeftButton);
        QCOMPARE(created, 1);
    }

    // A document's alias is its card's title and its photo a picture in the project folder;
    // without them the card has neither.
    void cardOfADocument_data()
    {
        // The values of the alias and photo fields; none where the field is missing.
        QTest::addColumn<std::optional<QString>>("alias");
        QTest::addColumn<std::optional<QString>>("photo");
        QTest::addColumn<std::optional<QString>>("title");
        QTest::addColumn<std::optional<QString>>("picture");
        const std::optional<QString> none;
        QTest::newRow("alias and photo")
            << std::optional(u"Vase"_s) << std::optional(u"/images/vase.png"_s)
            << std::optional(u"Vase"_s) << std::optional(u"/project/images/vase.png"_s);
        QTest::newRow("neither") << none << none << none << none;
        QTest::newRow("empty alias and photo")
            << std::optional(QString()) << std::optional(QString()) << none << none;
    }

    void cardOfADocument()
    {
        QFETCH(std::optional<QString>, alias);
        QFETCH(std::optional<QString>, photo);
        QFETCH(std::optional<QString>, title);
        QFETCH(std::optional<QString>, picture);
        FormFields values;
        if (alias)
            values.insert(fieldnames::kExhibitAlias, FormValue(*alias));
        if (photo)
            values.insert(fieldnames::kExhibitPhoto, FormValue(*photo));
        const CardGrid::Card card = CardGrid::cardOf(
            values, fieldnames::kExhibitAlias, fieldnames::kExhibitPhoto, u"/project"_s);
        QCOMPARE(card.title, title);
        QCOMPARE(card.picturePath, picture);
    }

    // A card is found by the fields named, and by the fields per language in the document's
    // languages only; empty values are left out.
    void searchKeysOfADocument()
    {
        const FormFields values{{fieldnames::kExhibitAlias, FormValue(u"Vase"_s)},
            {fieldnames::kExhibitNumber, FormValue(QString())},
            {u"ExhibitTitle en"_s, FormValue(u"Blue vase"_s)},
            {u"ExhibitTitle lv"_s, FormValue(u"Zilā vāze"_s)},
            {u"ExhibitTitle ru"_s, FormValue(u"Ваза"_s)},
            {u"ExhibitSubtitle en"_s, FormValue(u"Old"_s)}};
        const CardGrid::SearchFields search{{fieldnames::kExhibitAlias, fieldnames::kExhibitNumber},
            {getExhibitTitleNameLocalized}};
        QCOMPARE(CardGrid::searchKeysOf(values, {u"lv"_s, u"en"_s, u"de"_s}, search),
            (QStringList{u"Vase"_s, u"Zilā vāze"_s, u"Blue vase"_s}));
    }
};

VELKO_TEST_MAIN(TestCardGrid)

} // namespace tst_cardgrid
} // namespace
#include "tst_cardgrid.moc"
