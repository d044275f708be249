/*
 * Tests the route painter end to end: the pin raster and the SVG it is drawn from, the geometry
 * that places picture and pin on a canvas, the name suggested for a saved route, and
 * RoutePainterBloc, which opens a picture, resizes and moves the pin and saves the result. Test
 * pictures go into one temporary folder that serves the whole suite. The open helper puts a bloc
 * into its drawing state before most checks. Because the bloc answers through signals, run ends
 * with a save that cannot succeed, and the failure signal for that save shows that every event
 * added before it has been handled.
 */
#include "core/routepainter/routepainter.h"
#include "core/routepainter/routepainterbloc.h"
#include "core/routepainter/routepin.h"
#include "core/routepainter/suggestedroutefilename.h"
#include "suiteregistry.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velko;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_routepainter {

// The pin's solid colour, compared exactly against raster pixels and against saved pictures.
const QColor kPinColour(0x3F, 0x79, 0x85);

// The smallest rectangle holding every pixel the predicate picks (empty when none does).
QRect boundingBox(const QImage &image, const std::function<bool(QRgb)> &picked)
{
    // The box starts inverted, with left past the right edge and right at -1, so the first picked
    // pixel sets all four edges; if right is still -1 afterwards, no pixel was picked.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        // Reading a scan line as QRgb needs a 32-bit format, which is why opaqueBox converts to
        // ARGB32 before calling this.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!picked(line[x]))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // The two-corner QRect constructor is inclusive, so a single picked pixel at (3, 4) gives a 1
    // × 1 rectangle at (3, 4).
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Boxes every pixel with any alpha above zero, that is, every pixel the pin drew on.
QRect opaqueBox(const QImage &image)
{
    return boundingBox(
        image.convertToFormat(QImage::Format_ARGB32), [](QRgb pixel) { return qAlpha(pixel) > 0; });
}

// A picture with a different colour in every pixel, so any resampling shows.
QImage patternPicture(int width, int height)
{
    // Each channel stays between 200 and 249, so the background is light and distinct from the pin
    // colour, and changed pixels stand out in clickThenSave.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(200 + x % 50, 200 + y % 50, 200 + (x + y) % 50));
    return picture;
}

// Absolute difference, inclusive at the bound: near(3, 1, 2) holds.
bool near(double actual, double expected, double tolerance)
{
    return std::abs(actual - expected) <= tolerance;
}

class TestRoutePainter : public QObject
{
    Q_OBJECT

private:
    // Shared by every test, so fixed names such as marker, blocker and afolder are written again
    // by each test that uses them.
    QTemporaryDir m_dir;

    QString writePicture(const QString &name, const QImage &picture)
    {
        const QString path = m_dir.filePath(name);
        // qFatal ends the whole run, because no check can go on without its input picture.
        if (!picture.save(path))
            qFatal("could not write a test picture");
        return path;
    }

    QString writeBytes(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // A short write counts as a failure, just like a failed open.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("could not write a test file");
        return path;
    }

    // Adds the events and waits until the bloc, holding a picture, has handled them all: a
    // marker save into a folder that cannot exist answers last, since events run in order.
    void run(RoutePainterBloc &bloc, const QList<RoutePainterEvent> &events)
    {
        for (const auto &event : events)
            bloc.add(event);
        // The spy is created before the marker save is added, so that save's failure cannot arrive
        // unseen.
        QSignalSpy done(&bloc, &RoutePainterBloc::fileNotSaved);
        // The marker path puts x.png under a plain file named marker, for example
        // <dir>/marker/x.png, so no folder can be made there and the save has to fail.
        const QString marker = writeBytes(QStringLiteral("marker"), "x") + QStringLiteral("/x.png");
        bloc.add(SaveImageAsked{marker});
        // Matches on the marker path, so a failed save of the test's own does not end the wait
        // early.
        QVERIFY(QTest::qWaitFor([&] {
            return std::any_of(done.cbegin(), done.cend(), [&](const QList<QVariant> &args) {
                return args.constFirst().toString() == marker;
            });
        }));
    }

    RoutePainterDrawing open(RoutePainterBloc &bloc, const QString &path)
    {
        // Both spies exist before ImageChosen is added, so even a quick answer is caught; the wait
        // ends on whichever of the two signals comes first, up to 20 s.
        QSignalSpy changed(&bloc, &RoutePainterBloc::stateChanged);
        QSignalSpy notOpened(&bloc, &RoutePainterBloc::pictureNotOpened);
        bloc.add(ImageChosen{path});
        const bool answered
            = QTest::qWaitFor([&] { return !changed.isEmpty() || !notOpened.isEmpty(); }, 20000);
        // A refusal to open is fatal here; tests that expect a picture to fail to open use their
        // own spies instead of this helper.
        if (!answered || changed.isEmpty())
            qFatal("the picture did not open");
        return std::get<RoutePainterDrawing>(bloc.state());
    }

private slots:
    // Every helper writes into m_dir, so a folder that could not be created stops the suite at its
    // start.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void pinRaster_data()
    {
        QTest::addColumn<QSize>("size");
        // Opening a 1000 × 500 picture gives a 500 × 250 raster, half the size, which this row
        // reproduces.
        QTest::newRow("wide, as a 1000 × 500 picture at 0.5") << QSize(500, 250);
        QTest::newRow("the pin's own size") << QSize(79, 91);
        QTest::newRow("tall") << QSize(100, 400);
        QTest::newRow("large") << QSize(2000, 1000);
    }
    void pinRaster()
    {
        QFETCH(QSize, size);
        // The raster must have exactly the requested size, whatever the pin's shape, and it must
        // carry alpha so the picture can show through.
        const QImage raster = getImageRoute(size.width(), size.height());
        QCOMPARE(raster.size(), size);
        QVERIFY(raster.hasAlphaChannel());

        // The pin fills the raster's width or height, keeps its 79 : 91 shape and is centred.
        // Its drawn shapes span the whole view box but the half unit above the drop.
        const double k = std::min(size.width() / 79.0, size.height() / 91.0);
        // For 500 × 250, k = min(500 / 79, 250 / 91) ≈ min(6.33, 2.75) = 2.75, so the box should
        // be about 79 × 2.75 ≈ 217 wide and 90.5 × 2.75 ≈ 249 high.
        const QRect box = opaqueBox(raster);
        QVERIFY2(near(box.width(), 79 * k, 2), qPrintable(QString::number(box.width())));
        QVERIFY2(near(box.height(), 90.5 * k, 2), qPrintable(QString::number(box.height())));
        const QPointF centre = QRectF(box).center();
        QVERIFY(near(centre.x(), size.width() / 2.0, 1.5));
        // The shapes leave out the top half unit of the 91-unit view box, so the box's centre sits
        // 0.25 units, times k, below the raster's centre.
        QVERIFY(near(centre.y(), size.height() / 2.0 + 0.25 * k, 1.5));

        // The dot and the ring are solid pin colour; between them the picture shows through;
        // the shadow beside the tip is the pin colour at half strength.
        const QImage pixels = raster.convertToFormat(QImage::Format_ARGB32);
        // The top left of the 79 × 91 view box, scaled by k and centred in the raster; the at
        // lambda maps view-box units through it to pixels.
        const QPointF origin((size.width() - 79 * k) / 2, (size.height() - 91 * k) / 2);
        const auto at = [&](double x, double y) {
            return pixels.pixelColor((origin + QPointF(x, y) * k).toPoint());
        };
        QCOMPARE(at(38.5, 29.4), kPinColour);
        QCOMPARE(at(11.5, 29.4), kPinColour);
        QCOMPARE(at(38.5, 14).alpha(), 0);
        const QColor shadow = at(4, 82.5);
        // Half strength means an alpha near 128 of 255.
        QVERIFY2(near(shadow.alpha(), 128, 2), qPrintable(QString::number(shadow.alpha())));
        // Only red and blue are compared with the pin colour; green is not checked.
        QVERIFY(
            near(shadow.red(), kPinColour.red(), 3) && near(shadow.blue(), kPinColour.blue(), 3));
        // Both top corners lie outside the pin and must stay fully transparent.
        QCOMPARE(pixels.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(pixels.pixelColor(size.width() - 1, 0).alpha(), 0);
    }

    void pinRasterOfNoSizeIsNull()
    {
        // Any side that is zero or negative gives a null image instead of an empty raster.
        QVERIFY(getImageRoute(0, 10).isNull());
        QVERIFY(getImageRoute(10, 0).isNull());
        QVERIFY(getImageRoute(-1, -1).isNull());
    }

    void pinSvgHoldsTheTwoShapes()
    {
        // Only the number of elements, the view box, the fill rule and the order are checked, not
        // coordinates.
        const QString svg = QString::fromUtf8(routePinSvg());
        QCOMPARE(svg.count(QStringLiteral("<path")), 1);
        QCOMPARE(svg.count(QStringLiteral("<ellipse")), 1);
        QVERIFY(svg.contains(QStringLiteral("viewBox=\"0 0 79 91\"")));
        QVERIFY(svg.contains(QStringLiteral("fill-rule=\"evenodd\"")));
        // The path comes before the ellipse in the document, so the ellipse is painted over it.
        QVERIFY(svg.indexOf(QStringLiteral("<path")) < svg.indexOf(QStringLiteral("<ellipse")));
    }

    void painterGeometry_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("route");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QSizeF>("canvas");
        QTest::addColumn<QRectF>("pictureRect");
        QTest::addColumn<QRectF>("routeRect");
        // The offset is a fraction of the canvas size, and the pin's centre lands at that
        // fraction. In this row, 0.5 × (1000, 500) = (500, 250), so the 500 × 250 pin starts at
        // (250, 125).
        QTest::newRow("own size, centre")
            << QSize(1000, 500) << QSize(500, 250) << QPointF(0.5, 0.5) << QSizeF(1000, 500)
            << QRectF(0, 0, 1000, 500) << QRectF(250, 125, 500, 250);
        // The canvas is half the picture, so the scale is 0.5 and the pin shrinks to 250 × 125.
        // Its centre sits at (0, 0), which puts its top left at (-125, -62.5).
        QTest::newRow("half size, top left")
            << QSize(1000, 500) << QSize(500, 250) << QPointF(0, 0) << QSizeF(500, 250)
            << QRectF(0, 0, 500, 250) << QRectF(-125, -62.5, 250, 125);
        // A canvas taller than the picture's shape: the width decides the scale.
        QTest::newRow("taller canvas")
            << QSize(1000, 500) << QSize(500, 250) << QPointF(1, 1) << QSizeF(200, 400)
            << QRectF(0, 0, 200, 100) << QRectF(150, 375, 100, 50);
    }
    void painterGeometry()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, route);
        QFETCH(QPointF, offset);
        QFETCH(QSizeF, canvas);
        QFETCH(QRectF, pictureRect);
        QFETCH(QRectF, routeRect);
        // In the taller-canvas row the scale is min(200 / 1000, 400 / 500) = 0.2, so the picture
        // is 200 × 100 at the top. The pin's centre is at 1 × (200, 400), outside the picture,
        // with its 100 × 50 rectangle starting at (150, 375).
        QCOMPARE(RoutePainter::pictureRect(picture, canvas), pictureRect);
        QCOMPARE(RoutePainter::routeRect(picture, route, offset, canvas), routeRect);
    }

    void openingAPicture()
    {
        RoutePainterBloc bloc;
        QVERIFY(std::holds_alternative<RoutePainterInitial>(bloc.state()));
        const QString path = writePicture(QStringLiteral("floor.png"), patternPicture(1000, 500));
        const RoutePainterDrawing drawing = open(bloc, path);
        QCOMPARE(drawing.picture()->size(), QSize(1000, 500));
        // A newly opened picture gets a pin raster half its size, a multiplier of 0.5 and an
        // offset of (0, 0).
        QCOMPARE(drawing.route()->size(), QSize(500, 250));
        QCOMPARE(drawing.routeOffset(), QPointF(0, 0));
        QCOMPARE(drawing.sizeMultiplier(), 0.5);
        QCOMPARE(drawing.picturePath(), path);
        // The glyph is 250 high and about 217 wide, centred in the raster.
        const QRect glyph = opaqueBox(*drawing.route());
        // These are the pinRaster figures for 500 × 250: k ≈ 2.75, 79k ≈ 217 and 90.5k ≈ 249.
        QVERIFY(near(glyph.width(), 217, 1.5) && near(glyph.height(), 249, 1.5));
        QVERIFY(near(QRectF(glyph).center().x(), 250, 1));
    }

    void sizePresses_data()
    {
        QTest::addColumn<QString>("presses"); // B: bigger, S: smaller
        QTest::addColumn<QSize>("route");
        QTest::addColumn<double>("multiplier");
        // Each bigger press multiplies by about 1.111 and each smaller press by 0.9. The raster's
        // sides are the picture's sides times the multiplier, truncated: 1000 × 0.5556 = 555.6
        // becomes 555, and 500 × 0.5556 = 277.8 becomes 277.
        QTest::newRow("one bigger") << u"B"_qs << QSize(555, 277) << 0.5 * 1.1111111111111112;
        QTest::newRow("two bigger, in order")
            << u"BB"_qs << QSize(617, 308) << 0.5 * 1.1111111111111112 * 1.1111111111111112;
        QTest::newRow("one smaller") << u"S"_qs << QSize(450, 225) << 0.5 * 0.9;
        QTest::newRow("three smaller") << u"SSS"_qs << QSize(364, 182) << 0.5 * 0.9 * 0.9 * 0.9;
        QTest::newRow("bigger then smaller gives the size back")
            << u"BS"_qs << QSize(500, 250) << 0.5 * 1.1111111111111112 * 0.9;
        // Seven steps would pass the picture's own size; the seventh stops at it.
        QTest::newRow("bigger stops at the picture's size")
            << u"BBBBBBB"_qs << QSize(1000, 500) << 1.0;
        // After six bigger presses the multiplier is 0.5 × 1.111^6 ≈ 0.94; a seventh would reach
        // about 1.05, so it is clamped to exactly 1.0, and later presses leave it there.
        QTest::newRow("more bigger presses change nothing")
            << u"BBBBBBBBBBBB"_qs << QSize(1000, 500) << 1.0;
        // A smaller press from the clamped 1.0 gives 0.9, which makes the raster 900 × 450.
        QTest::newRow("smaller from the largest") << u"BBBBBBBS"_qs << QSize(900, 450) << 0.9;
    }
    void sizePresses()
    {
        QFETCH(QString, presses);
        QFETCH(QSize, route);
        QFETCH(double, multiplier);
        RoutePainterBloc bloc;
        open(bloc, writePicture(QStringLiteral("presses.png"), patternPicture(1000, 500)));
        QList<RoutePainterEvent> events;
        // Each press becomes one event, and all of them are added before run waits for the marker.
        for (const QChar press : presses) {
            if (press == u'B')
                events << MakeLocationBigger{};
            else
                events << MakeLocationSmaller{};
        }
        // run returns only after the marker save has failed, so every press has been handled by
        // then.
        run(bloc, events);
        const auto &drawing = std::get<RoutePainterDrawing>(bloc.state());
        QCOMPARE(drawing.route()->size(), route);
        // The comparison is exact, so the bloc must apply the factors in the same order as the
        // expected product.
        QCOMPARE(drawing.sizeMultiplier(), multiplier);
        QVERIFY(drawing.sizeMultiplier() <= 1.0);
    }

    void smallerAtATinyPinChangesNothing_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("route");
        // Opening gives half-size pins: 2 × 2 becomes 1 × 1 and 1000 × 2 becomes 500 × 1. In the
        // second row the width could still shrink, yet the press is refused because the one-pixel
        // height cannot.
        QTest::newRow("2 × 2") << QSize(2, 2) << QSize(1, 1);
        QTest::newRow("one direction, 1000 × 2") << QSize(1000, 2) << QSize(500, 1);
        // Half of one pixel is none; the pin still gets one.
        QTest::newRow("1 × 1") << QSize(1, 1) << QSize(1, 1);
    }
    void smallerAtATinyPinChangesNothing()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, route);
        RoutePainterBloc bloc;
        const RoutePainterDrawing opened = open(bloc,
            writePicture(
                QStringLiteral("tiny.png"), patternPicture(picture.width(), picture.height())));
        QCOMPARE(opened.route()->size(), route);
        QSignalSpy changed(&bloc, &RoutePainterBloc::stateChanged);
        run(bloc, {MakeLocationSmaller{}, MakeLocationSmaller{}});
        // Refused presses emit no state.
        QCOMPARE(changed.count(), 0);
        // States compare images by identity, so equality here means the very same raster object
        // was kept.
        QVERIFY(std::get<RoutePainterDrawing>(bloc.state()) == opened);
    }

    void clickThenSave_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<QRectF>("glyph"); // where the pin's shapes land on the 1000 × 500 PNG
        // The 500 × 250 raster's glyph is 217 × 250 wide, its shapes from 1.4 below its top.
        QTest::newRow("middle") << QPointF(200, 100) << QSizeF(400, 200)
                                << QRectF(391.5, 126.4, 217, 248.6);
        // A click maps to an offset: (200, 100) in a 400 × 200 area is (0.5, 0.5), which puts the
        // pin's centre at (500, 250). The glyph then starts at 500 − 108.5 = 391.5 and 125 + 1.4 =
        // 126.4. In this row (600, 100) in 800 × 400 is (0.75, 0.25), which gives a centre of
        // (750, 125).
        QTest::newRow("right upper quarter, other area size")
            << QPointF(600, 100) << QSizeF(800, 400) << QRectF(641.5, 1.4, 217, 248.6);
        // Fresh pictures keep the raster's centre on their top-left corner.
        QTest::newRow("not clicked") << QPointF(0, 0) << QSizeF(0, 0) << QRectF(0, 0, 108.5, 125);
    }
    void clickThenSave()
    {
        QFETCH(QPointF, position);
        QFETCH(QSizeF, area);
        QFETCH(QRectF, glyph);
        const QImage picture = patternPicture(1000, 500);
        RoutePainterBloc bloc;
        open(bloc, writePicture(QStringLiteral("click.png"), picture));
        // An empty area means no click, so the offset stays at (0, 0).
        if (!area.isEmpty())
            bloc.add(OffsetAskedForChange{position, area});
        const QString target = m_dir.filePath(QStringLiteral("click_route.png"));
        QSignalSpy saved(&bloc, &RoutePainterBloc::fileSaved);
        bloc.add(SaveImageAsked{target});
        QVERIFY(saved.wait(20000));
        QCOMPARE(saved.constFirst().constFirst().toString(), target);

        // The saved picture is converted to RGB32, so only colours are compared with the source,
        // not alpha.
        const QImage result = QImage(target).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(result.size(), QSize(1000, 500));
        // This is the union of all pixels that changed. Transparent parts of the pin leave pixels
        // as they were, so the box is the glyph's footprint clipped to the picture.
        QRect changed;
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 1000; ++x)
                if (result.pixel(x, y) != picture.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        const auto describe = [&] {
            return qPrintable(QStringLiteral("pin at %1,%2 %3×%4")
                                  .arg(changed.x())
                                  .arg(changed.y())
                                  .arg(changed.width())
                                  .arg(changed.height()));
        };
        QVERIFY2(near(changed.left(), glyph.left(), 2), describe());
        QVERIFY2(near(changed.top(), glyph.top(), 2), describe());
        // QRect's right and bottom edges are inclusive, hence the +1 when comparing with QRectF's
        // exclusive edges.
        QVERIFY2(near(changed.right() + 1, glyph.right(), 2), describe());
        QVERIFY2(near(changed.bottom() + 1, glyph.bottom(), 2), describe());
        // The pin's dot is the pin colour over the picture.
        const QPointF dot = QRectF(glyph.right() - 217, glyph.bottom() - 250, 217, 250).topLeft()
            + QPointF(38.5, 29.4) * (250 / 91.0);
        // The dot is located from the glyph's bottom right, because the glyph may be clipped at
        // the top left. 250 / 91 scales view-box units to the 250-pixel raster height. The dot is
        // checked only when it falls inside the picture.
        if (QRectF(0, 0, 1000, 500).contains(dot))
            QCOMPARE(result.pixelColor(dot.toPoint()), kPinColour);
    }

    void suggestedName_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("suggested");
        // The folders and only the last extension are dropped, and _route.png is appended. A name
        // with a leading dot, such as .plan, keeps that dot.
        QTest::newRow("only the last extension goes")
            << u"/plans/floor.plan.png"_qs << u"floor.plan_route.png"_qs;
        QTest::newRow("folders are dropped") << u"/maps/floor1.jpg"_qs << u"floor1_route.png"_qs;
        QTest::newRow("no extension") << u"/maps/floor1"_qs << u"floor1_route.png"_qs;
        QTest::newRow("dots in folders only") << u"/my.maps/v1.2/floor"_qs << u"floor_route.png"_qs;
        QTest::newRow("bare name") << u"hall.webp"_qs << u"hall_route.png"_qs;
        QTest::newRow("hidden file") << u"/maps/.plan"_qs << u".plan_route.png"_qs;
    }
    void suggestedName()
    {
        QFETCH(QString, picture);
        QFETCH(QString, suggested);
        QCOMPARE(suggestedRouteFileName(picture), suggested);
    }

    void savingReplacesAnEarlierFile()
    {
        RoutePainterBloc bloc;
        open(bloc, writePicture(QStringLiteral("replace.png"), patternPicture(300, 200)));
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("replace_route.png"));
        QFile earlier(target);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write(QByteArray(100000, 'x')); // longer than the PNG: no tail may survive
        earlier.close();

        QSignalSpy saved(&bloc, &RoutePainterBloc::fileSaved);
        bloc.add(SaveImageAsked{target});
        QVERIFY(saved.wait(20000));
        QImage written;
        QVERIFY(written.load(target, "PNG"));
        QCOMPARE(written.size(), QSize(300, 200));
        // The new file is shorter than the earlier 100000 bytes, so the earlier file was replaced,
        // not overwritten in place.
        QVERIFY(QFileInfo(target).size() < 100000);
        // Hidden files are listed too, so any temporary or backup file left beside the target
        // would show up here.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{u"replace_route.png"_qs});
    }

    void savingIntoANewFolderCreatesIt()
    {
        RoutePainterBloc bloc;
        open(bloc, writePicture(QStringLiteral("nested.png"), patternPicture(300, 200)));
        // Neither new nor deeper exists beforehand, so the save has to create both levels.
        const QString target = m_dir.filePath(QStringLiteral("new/deeper/nested_route.png"));
        QSignalSpy saved(&bloc, &RoutePainterBloc::fileSaved);
        bloc.add(SaveImageAsked{target});
        QVERIFY(saved.wait(20000));
        QCOMPARE(QImage(target).size(), QSize(300, 200));
    }

    void aFailedSaveKeepsTheStateAndSaysSo_data()
    {
        QTest::addColumn<QString>("target");
        // A plain file where a folder would have to be.
        QTest::newRow("folder is a file") << u"blocker/out.png"_qs;
        QTest::newRow("deeper under a file") << u"blocker/sub/out.png"_qs;
        // The target is an existing folder, so no file can be written at that path.
        QTest::newRow("the path is a folder") << u"afolder"_qs;
    }
    void aFailedSaveKeepsTheStateAndSaysSo()
    {
        QFETCH(QString, target);
        // Every row writes blocker and makes afolder again, since m_dir is shared across rows.
        writeBytes(QStringLiteral("blocker"), "not a folder");
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("afolder")));
        RoutePainterBloc bloc;
        open(bloc, writePicture(QStringLiteral("fail.png"), patternPicture(300, 200)));
        bloc.add(MakeLocationBigger{});
        QSignalSpy changed(&bloc, &RoutePainterBloc::stateChanged);
        QVERIFY(changed.wait(20000));
        const RoutePainterState before = bloc.state();

        QSignalSpy failed(&bloc, &RoutePainterBloc::fileNotSaved);
        QSignalSpy saved(&bloc, &RoutePainterBloc::fileSaved);
        const QString path = m_dir.filePath(target);
        bloc.add(SaveImageAsked{path});
        QVERIFY(failed.wait(20000));
        QCOMPARE(failed.constFirst().constFirst().toString(), path);
        QCOMPARE(saved.count(), 0);
        // The single change is still the one from the bigger press: a failed save emits no state.
        QCOMPARE(changed.count(), 1);
        QVERIFY(bloc.state() == before);
        // The failed save must leave the blocking file in place as a file.
        QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("blocker"))).isFile());
    }

    void aFileThatIsNoPictureKeepsTheState_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // empty name: no file at all
        QTest::addColumn<bool>("pictureOpenBefore");
        const QByteArray text = "Ground floor: rooms 1 to 12\n";
        QByteArray brokenPng = "\x89PNG\r\n\x1a\n";
        brokenPng += QByteArray(64, '\0');
        for (const bool open : {false, true}) {
            const char *state = open ? "drawing" : "initial";
            QTest::addRow("%s, text named .png", state) << u"notes.png"_qs << text << open;
            QTest::addRow("%s, empty file", state) << u"empty.jpg"_qs << QByteArray() << open;
            QTest::addRow("%s, broken PNG", state) << u"broken.png"_qs << brokenPng << open;
            QTest::addRow("%s, missing file", state) << QString() << QByteArray() << open;
        }
    }
    void aFileThatIsNoPictureKeepsTheState()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, pictureOpenBefore);
        // An empty name stands for a path in m_dir that is never written.
        const QString path = name.isEmpty() ? m_dir.filePath(QStringLiteral("missing.png"))
                                            : writeBytes(name, bytes);
        RoutePainterBloc bloc;
        // With a picture open, the offset change is the state that the failed open has to leave
        // alone.
        if (pictureOpenBefore) {
            open(bloc, writePicture(QStringLiteral("good.png"), patternPicture(400, 300)));
            bloc.add(OffsetAskedForChange{QPointF(10, 20), QSizeF(100, 100)});
        }
        QSignalSpy changed(&bloc, &RoutePainterBloc::stateChanged);
        QSignalSpy notOpened(&bloc, &RoutePainterBloc::pictureNotOpened);
        // Without an open picture nothing is pending, and the state stays initial.
        if (pictureOpenBefore)
            QVERIFY(changed.wait(20000));
        const RoutePainterState before = bloc.state();

        bloc.add(ImageChosen{path});
        QVERIFY(notOpened.wait(20000));
        QCOMPARE(notOpened.constFirst().constFirst().toString(), path);
        // When a picture was open, the only counted change is the offset change from before.
        QCOMPARE(changed.count(), pictureOpenBefore ? 1 : 0);
        QVERIFY(bloc.state() == before);
    }

    // 9000 × 8000 pixels decode to 288 MB, past Qt's default limit of 256 MB.
    void aLargePhotoOpens()
    {
        QString path;
        {
            // The inner scope frees the 9000 × 8000 image once it has been saved, before the bloc
            // decodes the file.
            QImage photo(9000, 8000, QImage::Format_RGB888);
            photo.fill(QColor(90, 140, 60));
            path = m_dir.filePath(QStringLiteral("large.jpg"));
            QVERIFY(photo.save(path, "JPEG", 60));
        }
        RoutePainterBloc bloc;
        const RoutePainterDrawing drawing = open(bloc, path);
        QCOMPARE(drawing.picture()->size(), QSize(9000, 8000));
        // Even a large picture gets a half-size raster, 4500 × 4000.
        QCOMPARE(drawing.route()->size(), QSize(4500, 4000));
    }

    void aNewPictureReplacesTheOpenOne()
    {
        RoutePainterBloc bloc;
        open(bloc, writePicture(QStringLiteral("first.png"), patternPicture(1000, 500)));
        run(bloc, {MakeLocationBigger{}, OffsetAskedForChange{QPointF(30, 40), QSizeF(100, 100)}});
        // The click (30, 40) in a 100 × 100 area gives the offset (0.3, 0.4).
        QCOMPARE(std::get<RoutePainterDrawing>(bloc.state()).routeOffset(), QPointF(0.3, 0.4));

        const QString second = writePicture(QStringLiteral("second.jpg"), patternPicture(640, 480));
        // A second picture resets the raster, offset, multiplier and path as if it were opened
        // first.
        const RoutePainterDrawing drawing = open(bloc, second);
        QCOMPARE(drawing.picture()->size(), QSize(640, 480));
        QCOMPARE(drawing.route()->size(), QSize(320, 240));
        QCOMPARE(drawing.routeOffset(), QPointF(0, 0));
        QCOMPARE(drawing.sizeMultiplier(), 0.5);
        QCOMPARE(drawing.picturePath(), second);
    }

    void withoutAPictureOnlyOpeningDoesAnything()
    {
        RoutePainterBloc bloc;
        QSignalSpy changed(&bloc, &RoutePainterBloc::stateChanged);
        QSignalSpy saved(&bloc, &RoutePainterBloc::fileSaved);
        const QString target = m_dir.filePath(QStringLiteral("nothing.png"));
        for (const RoutePainterEvent &event :
            {RoutePainterEvent(MakeLocationBigger{}), RoutePainterEvent(MakeLocationSmaller{}),
                RoutePainterEvent(OffsetAskedForChange{QPointF(1, 1), QSizeF(2, 2)}),
                RoutePainterEvent(SaveImageAsked{target})})
            bloc.add(event);
        // The events after these run once these have; the picture's state is the first change.
        const RoutePainterDrawing drawing
            = open(bloc, writePicture(QStringLiteral("later.png"), patternPicture(100, 100)));
        // Exactly one change, the open: none of the four earlier events changed the state.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(drawing.routeOffset(), QPointF(0, 0));
        QCOMPARE(saved.count(), 0);
        // The save asked for before any picture wrote no file.
        QVERIFY(!QFile::exists(target));
    }

    void statesCompareImagesByIdentity()
    {
        // Two images with equal pixels, held as separate objects.
        const auto image = std::make_shared<const QImage>(patternPicture(4, 4));
        const auto sameLooking = std::make_shared<const QImage>(patternPicture(4, 4));
        const RoutePainterDrawing drawing(image, image, QPointF(0.5, 0.5), 0.5, u"/a.png"_qs);
        // copyWith with no arguments keeps the same shared images and values, so the copy is
        // equal.
        QVERIFY(drawing == drawing.copyWith());
        // An image with the same pixels still makes the states differ, because only the pointers
        // are compared.
        QVERIFY(!(drawing == drawing.copyWith(sameLooking)));
        // Offsets are compared exactly, so a difference of 0.0000001 counts.
        QVERIFY(!(drawing == drawing.copyWith(std::nullopt, QPointF(0.5, 0.5000001))));
        QVERIFY(!(drawing == drawing.copyWith(std::nullopt, std::nullopt, 0.55)));
        // The copyWith arguments are picture, offset and multiplier in that order; std::nullopt
        // keeps the current value.
        const RoutePainterDrawing moved = drawing.copyWith(std::nullopt, QPointF(1, 0));
        QCOMPARE(moved.routeOffset(), QPointF(1, 0));
        // The picture pointer is carried over unchanged.
        QCOMPARE(moved.picture(), image);
        QCOMPARE(moved.sizeMultiplier(), 0.5);
        QCOMPARE(moved.picturePath(), u"/a.png"_qs);
    }
};

VELKO_TEST_GUILESS_MAIN(TestRoutePainter)

} // namespace tst_routepainter
} // namespace
#include "tst_routepainter.moc"
