/*
 * Tests two widgets used for constructor cards: the card itself, and a wrapper that floats a
 * create button over a body widget. The card is built from a number, an optional title, an
 * optional picture path and a tap callback. It shows the title, or the number when the title is
 * absent or empty. It reads its picture in the background and leaves it out when the file is
 * missing or not an image. It repaints with a quick scaling first and a smooth one after. Each
 * test hosts its widget in its own AppRoot and polls with waitFor.
 */
#include "approot.h"
#include "suiteregistry.h"

#include "app/cards/constructorcard.h"
#include "app/editor/createfabwrapper.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velko;
using velko::test::AppRoot;
using velko::test::waitFor;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_constructorcard {

class TestConstructorCard : public QObject
{
    Q_OBJECT

private slots:
    void titleOrNumber_data()
    {
        QTest::addColumn<std::optional<QString>>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("title") << std::optional<QString>(QStringLiteral("Uz zāli")) << "Uz zāli";
        QTest::newRow("no title") << std::optional<QString>() << "4";
        // An empty title counts as no title, so both rows fall back to the number 4 that the card
        // is built with.
        QTest::newRow("empty title") << std::optional<QString>(QString()) << "4";
    }

    void titleOrNumber()
    {
        QFETCH(std::optional<QString>, title);
        QFETCH(QString, shown);
        AppRoot app;
        int taps = 0;
        // The callback captures taps by reference; std::nullopt as the picture path means no
        // picture is read.
        auto *card = app.put(new ConstructorCard(4, title, std::nullopt, [&taps] { ++taps; }));
        QCOMPARE(card->shownTitle(), shown);
        QTest::mouseClick(card, Qt::LeftButton);
        // A single left click on any part of the card must call the callback exactly once.
        QCOMPARE(taps, 1);
    }

    void pictureIsReadInTheBackground_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("picture");
        QTest::newRow("a picture") << QStringLiteral("hall.png") << true;
        QTest::newRow("missing file") << QStringLiteral("gone.png") << false;
        // This file has an image extension but holds plain text, so a failed decode, not a wrong
        // name, must leave the card without a picture.
        QTest::newRow("not a picture") << QStringLiteral("notes.png") << false;
    }

    void pictureIsReadInTheBackground()
    {
        QFETCH(QString, file);
        QFETCH(bool, picture);
        QTemporaryDir folder;
        // 1000 by 400 is already 2.5 : 1, the ratio the card gives its picture.
        QImage image(1000, 400, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(folder.filePath(QStringLiteral("hall.png"))));
        QFile notes(folder.filePath(QStringLiteral("notes.png")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture");
        notes.close();

        AppRoot app;
        auto *card
            = app.put(new ConstructorCard(0, QStringLiteral("Route"), folder.filePath(file), {}));
        if (picture) {
            QVERIFY(waitFor([card] { return card->showsPicture(); }));
            // The picture takes the card's width at 2.5 : 1, the title below it.
            const int width = 500;
            // For a width of 500: 500 / 2.5 = 200 for the picture, plus at least 20 for the title,
            // so at least 220.
            QVERIFY(card->heightForWidth(width) >= width / 2.5 + 20);
        } else {
            // A failed read sends no signal to wait for, so a fixed 100 ms gives the background
            // read time to finish before the check.
            QTest::qWait(100);
            QVERIFY(!card->showsPicture());
        }
        // Painting works either way.
        card->resize(500, card->heightForWidth(500));
        // grab() paints the card off screen; a non-null result shows that painting went through
        // with or without a picture.
        QVERIFY(!card->grab().isNull());
    }

    // A card scales its picture smoothly off the window's thread: its first paint at a size shows
    // a quick scaling, and the smooth one follows, at every size the card takes. A picture of
    // one-pixel squares tells them apart: quick scaling keeps black and white, smooth gives grey.
    void pictureIsScaledSmoothlyOffTheWindowThread()
    {
        QTemporaryDir folder;
        QImage squares(800, 320, QImage::Format_RGB32);
        // Colour flips on each step of x + y, so every pixel differs from its four neighbours. 800
        // by 320 keeps the 2.5 : 1 ratio.
        for (int y = 0; y < squares.height(); ++y) {
            for (int x = 0; x < squares.width(); ++x)
                squares.setPixel(x, y, (x + y) % 2 ? 0xffffffff : 0xff000000);
        }
        const QString path = folder.filePath(QStringLiteral("squares.png"));
        QVERIFY(squares.save(path));
        AppRoot app;
        auto *card = app.put(new ConstructorCard(0, QStringLiteral("Hall"), path, {}));
        QVERIFY(waitFor([card] { return card->showsPicture(); }));
        const auto greys = [card] {
            const QImage shown = card->grab().toImage();
            int grey = 0;
            // Samples every seventh pixel across the middle half of one row at width / 5. At width
            // 500 that is x from 125 to 374 on row 100, inside the 200 pixel high picture.
            for (int x = shown.width() / 4; x < shown.width() * 3 / 4; x += 7) {
                const int value = qGray(shown.pixel(x, shown.width() / 5));
                // Only values strictly between 40 and 215 count as grey; pure black (0) and white
                // (255) never do.
                grey += value > 40 && value < 215;
            }
            return grey;
        };
        // Each width differs from the one before, so every resize forces a fresh quick scaling.
        for (const int width : {500, 380, 610}) {
            card->resize(width, card->heightForWidth(width));
            // Checked right after the resize, before any event runs, so only the quick scaling can
            // be on screen.
            QCOMPARE(greys(), 0);
            // More than 20 grey samples means the smooth scaling has arrived; the width is named
            // if it never does.
            QVERIFY2(
                waitFor([&greys] { return greys() > 20; }), qPrintable(QString::number(width)));
        }
    }

    void floatingButtonStandsBottomRight()
    {
        AppRoot app;
        int pressed = 0;
        auto *body = new QLabel(QStringLiteral("cards"));
        auto *wrapper
            = app.put(new CreateFABWrapper(body, &S::addRoute, [&pressed] { ++pressed; }));
        // Geometry is only meaningful once layout has given the wrapper a real width.
        QVERIFY(waitFor([wrapper] { return wrapper->width() > 300; }));
        QPushButton *button = wrapper->button();
        QCOMPARE(button->text(), S().addRoute());
        QVERIFY(!button->icon().isNull());
        // The button's right and bottom edges must lie within 60 pixels of the wrapper's own
        // edges.
        QVERIFY(button->geometry().right() > wrapper->width() - 60);
        QVERIFY(button->geometry().bottom() > wrapper->height() - 60);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(pressed, 1);
    }
};

VELKO_TEST_MAIN(TestConstructorCard)

} // namespace tst_constructorcard
} // namespace
#include "tst_constructorcard.moc"
