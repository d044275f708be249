/*
 * Tests of the route painter page, driven through its buttons and picture area and checked through
 * its bloc's state and grabbed pixels. initTestCase() draws a floor plan to a file and routes
 * every native chooser through a lambda that records the request and returns the answer a test set
 * beforehand; std::nullopt plays the part of Cancel. init() builds a fresh page in a window for
 * each test and cleanup() deletes it. pinCentre(), solidPinCentre() and difference() find the pin
 * by its colour and compare a picture with a smooth scaling of the plan. FrameRun and the frame
 * tests build the whole window instead; they point m_page at that page and set it back to the
 * window's page before returning.
 */
#include "app/widgets/briefmessage.h"
#include "app/pickers/nativedialogs.h"
#include "app/editor/unsavedchangesdialog.h"
#include "editordriver.h"
#include "app/frame/lazypage.h"
#include "core/utils/assetfiletypes.h"
#include "core/l10n/s.h"
#include "app/root/velkoconstructor.h"
#include "app/routepainter/routedrawingarea.h"
#include "core/routepainter/routepainter.h"
#include "core/routepainter/routepainterbloc.h"
#include "app/routepainter/routepainterpage.h"
#include "core/settings/constructorsettingsrepository.h"
#include "core/settings/settingsbox.h"
#include "suiteregistry.h"
#include "testsupport.h"
#include "app/theme/theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QVBoxLayout>

using namespace velko;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_routepainterpage {

// pinCentre() counts a pixel as the pin's when each channel differs from this colour by 11 or
// less.
const QColor kPinColour(0x3F, 0x79, 0x85);

// The frame's tabs with a project folder (settings, five editors, translations); the route
// painter's is the sixth, the routes' before it.
constexpr int kTabsWithProject = 7;
// Indices count from 0, so the sixth tab is 5 and the fifth is 4; painter() waits for seven tabs
// before it switches.
constexpr int kPainterTab = 5;
constexpr int kRoutesTab = 4;

// Something like what museums mark: rooms of a floor plan with walls, doors and labels.
QImage floorPlan(int width, int height)
{
    // RGB32 has no alpha channel, so every pixel of the plan is opaque.
    QImage plan(width, height, QImage::Format_RGB32);
    plan.fill(QColor(0xF4, 0xF1, 0xEA));
    QPainter painter(&plan);
    painter.setRenderHint(QPainter::Antialiasing);
    // Rooms are laid out in units of a sixteenth of the width; the height plays no part. For 1600
    // × 1000, u is 100 and the lowest rooms end at 9.5 units, which is 950 px.
    const double u = width / 16.0;
    // Room rectangles are given in u units and are scaled to pixels in the loop below.
    const struct
    {
        QRectF rect;
        QColor fill;
        const char *label;
    } rooms[] = {
        {{1, 1, 5, 4}, QColor(0xE3, 0xD5, 0xB8), "Hall 1"},
        {{6, 1, 4, 4}, QColor(0xD5, 0xE1, 0xC8), "Hall 2"},
        {{10, 1, 5, 6}, QColor(0xCF, 0xDC, 0xE6), "Hall 3"},
        {{1, 5, 9, 2}, QColor(0xEC, 0xE6, 0xDA), "Corridor"},
        {{1, 7, 4, 2.5}, QColor(0xE8, 0xD0, 0xCF), "Shop"},
        {{5, 7, 10, 2.5}, QColor(0xDD, 0xD7, 0xEA), "Hall 4"},
    };
    QFont font(QStringLiteral("Noto Sans"));
    // At u = 100 the labels are 40 px high.
    font.setPixelSize(int(u * 0.4));
    painter.setFont(font);
    for (const auto &room : rooms) {
        // With u = 100, Hall 1's {1, 1, 5, 4} becomes the pixel rectangle (100, 100, 500, 400).
        const QRectF r(
            room.rect.x() * u, room.rect.y() * u, room.rect.width() * u, room.rect.height() * u);
        painter.fillRect(r, room.fill);
        // The walls are 0.12 u wide, which is 12 px at u = 100.
        painter.setPen(QPen(QColor(0x44, 0x44, 0x44), u * 0.12));
        painter.drawRect(r);
        painter.setPen(QColor(0x55, 0x55, 0x55));
        painter.drawText(r, Qt::AlignCenter, QString::fromLatin1(room.label));
    }
    // Doorways: gaps in the walls.
    painter.setPen(QPen(QColor(0xEC, 0xE6, 0xDA), u * 0.16));
    // The doors are drawn in the corridor's colour and, at 0.16 u, are wider than the 0.12 u
    // walls, so each one fully covers its stretch of wall line.
    for (const QLineF &door :
        {QLineF(2.5 * u, 5 * u, 3.5 * u, 5 * u), QLineF(7.5 * u, 5 * u, 8.5 * u, 5 * u),
            QLineF(10 * u, 5.5 * u, 10 * u, 6.5 * u), QLineF(7 * u, 7 * u, 8 * u, 7 * u)})
        painter.drawLine(door);
    return plan;
}

// The centre of the pixels that carry the pin's colour (a little darker or lighter allowed).
QPointF pinCentre(const QImage &image)
{
    // The image is converted first so that pixelColor() reads every input the same way, whatever
    // its format.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    // The box starts empty. Uniting it with the first matching pixel gives that 1 × 1 rectangle,
    // and later pixels grow it.
    QRect box;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QColor c = pixels.pixelColor(x, y);
            if (std::abs(c.red() - kPinColour.red()) < 12
                && std::abs(c.green() - kPinColour.green()) < 12
                && std::abs(c.blue() - kPinColour.blue()) < 12)
                box |= QRect(x, y, 1, 1);
        }
    // The result is the centre of the bounding box, not the mean of the matching pixels: pixels in
    // columns 10…19 give x = 15. When no pixel matches, the result is (-1, -1), which callers
    // reject with their x >= 0 and x > 0 checks.
    return box.isEmpty() ? QPointF(-1, -1) : QRectF(box).center();
}

// How far a picture shown on screen is from the one expected, outside the pin's rectangle, on
// every third pixel: the number of pixels off by a little (rounding) and by a lot (another
// filtering of thin lines, or another picture).
struct Difference
{
    // The number of pixels compared, that is, those on the three-pixel grid outside the pin's
    // rectangle.
    int sampled = 0;
    // A pixel off by more than 12 is counted here, and it is also counted here when it is off by
    // more than 60.
    int slightly = 0;
    int clearly = 0;

    QString text() const
    {
        return QStringLiteral("%1 of %2 pixels differ slightly, %3 clearly")
            .arg(slightly)
            .arg(sampled)
            .arg(clearly);
    }
};

// Both pictures are converted to RGB32 so that the same coordinates compare the same kind of
// values.
Difference difference(const QImage &shown, const QImage &expected, const QRect &pin)
{
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    Difference d;
    // Pictures of different sizes report one clear difference with nothing sampled. That fails the
    // at-once check (1 < 0 / 20 is false) and keeps the scaled check polling (clearly is not 0).
    if (a.size() != b.size()) {
        d.clearly = 1;
        return d;
    }
    // Only one pixel in nine is compared: every third column of every third row.
    for (int y = 0; y < a.height(); y += 3)
        for (int x = 0; x < a.width(); x += 3) {
            // The pin's rectangle is skipped because the expected picture has no pin.
            if (pin.contains(x, y))
                continue;
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            // The per-pixel difference is the sum of the three channel differences, from 0 to 765.
            // For example, (10, 3, 2) gives 15, which counts as slightly but not clearly.
            const int off = std::abs(p.red() - q.red()) + std::abs(p.green() - q.green())
                + std::abs(p.blue() - q.blue());
            ++d.sampled;
            d.slightly += off > 12;
            d.clearly += off > 60;
        }
    return d;
}

// Where pinCentre() finds a pin whose raster of the size is centred on the point: the solid
// drop spans 7…70 × 0.5…83 of the 79 × 91 view box, so its centre sits 1 unit left of and
// 3.75 units above the raster's centre.
QPointF solidPinCentre(QPointF rasterCentre, QSizeF raster)
{
    // The view box is fitted inside the raster keeping its shape, so the smaller ratio decides.
    // For an 800 × 500 raster, k = min(10.13, 5.49) = 5.49, and the centre (800, 500) moves to
    // about (794.5, 479.4).
    const double k = std::min(raster.width() / 79, raster.height() / 91);
    return rasterCentre + QPointF(-1, -3.75) * k;
}

// The whole window on a project folder, with the route painter's tab shown.
struct FrameRun
{
    // Members are built in declaration order, so store() writes the project folder into data's
    // settings before messenger and root read them. Moving stored after root would build the
    // window without a project.
    explicit FrameRun(const QString &projectFolder)
        : stored(store(data.path(), projectFolder))
        , messenger(data.path())
        , root(messenger)
    {
        // This is the same size as the frame window in inTheFrameTheTabStartsAfresh.
        root.resize(1280, 1080);
        root.show();
        // This is null when no child has that object name, and painter() would then dereference
        // it.
        tabs = root.findChild<QTabWidget *>(QStringLiteral("frameTabs"));
    }
    // The route painter's tab, once the project's tabs are there; none when they never come.
    RoutePainterPage *painter()
    {
        // qWaitFor() polls until its timeout, which is five seconds by default, and returns false
        // if seven tabs never appear.
        if (!QTest::qWaitFor([&] { return tabs->count() == kTabsWithProject; }))
            return nullptr;
        tabs->setCurrentIndex(kPainterTab);
        RoutePainterPage *page = nullptr;
        // The bloc only exists while the page is shown, so all three conditions are needed before
        // the helpers can read state().
        const bool shown = QTest::qWaitFor([&] {
            page = root.findChild<RoutePainterPage *>();
            return page && page->isVisible() && page->bloc();
        });
        return shown ? page : nullptr;
    }

    // Returns true only so that the write can initialise a member that comes before messenger and
    // root.
    static bool store(const QString &dataFolder, const QString &projectFolder)
    {
        SettingsBox(dataFolder)
            .put(ConstructorSettingsRepository::kAssetDirectoryKey, projectFolder);
        return true;
    }

    // Being the first member, the folder is destroyed last, after root and messenger are gone.
    QTemporaryDir data;
    bool stored;
    test::FakeHostMessenger messenger;
    VelkoConstructor root;
    QTabWidget *tabs = nullptr;
};

// The test functions share m_dir and its plan file, and each gets its own window and page from
// init().
class TestRoutePainterPage : public QObject
{
    Q_OBJECT

private:
    // Holds maps/floor1.png for the whole run, plus every file the tests write.
    QTemporaryDir m_dir;
    QString m_planPath;
    // Every chooser request the override received since init(), in order; tests read constLast()
    // to see the most recent one.
    QList<NativeDialogs::Request> m_requests;
    // What the override answers to the open chooser; nullopt acts as Cancel.
    std::optional<QString> m_openAnswer;
    // What the override answers to any request that is not OpenFile; nullopt acts as Cancel.
    std::optional<QString> m_saveAnswer;
    // Owned by the test and deleted in cleanup(), which also deletes the page inside it.
    QWidget *m_window = nullptr;
    // Usually the page in m_window. Frame tests point it at the frame's page for the helpers and
    // restore it before that page goes.
    RoutePainterPage *m_page = nullptr;

    QPushButton *button(const char *name)
    {
        return m_page->findChild<QPushButton *>(QLatin1String(name));
    }

    // Dereferences bloc() without a check, so it needs the page to be shown.
    const RoutePainterState &state() { return m_page->bloc()->state(); }

    bool drawing() { return std::holds_alternative<RoutePainterDrawing>(state()); }

    // The answer is set before the click because the override reads m_openAnswer when the page
    // asks its chooser.
    void pick(const std::optional<QString> &path)
    {
        m_openAnswer = path;
        QTest::mouseClick(button("pickAFile"), Qt::LeftButton);
    }

    // QVERIFY inside a helper only returns from the helper, so a failure here still lets the
    // calling test go on to its next line.
    void openPlan()
    {
        pick(m_planPath);
        QVERIFY(QTest::qWaitFor([&] { return drawing(); }));
        QVERIFY(QTest::qWaitFor([&] { return m_page->drawingArea()->isVisible(); }));
    }

private slots:
    // Runs once before all tests: the theme, a 1600 × 1000 plan (shape 1.6) and the chooser
    // override.
    void initTestCase()
    {
        Theme::apply(*qApp);
        QVERIFY(m_dir.isValid());
        m_planPath = m_dir.filePath(QStringLiteral("maps/floor1.png"));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("maps"))));
        QVERIFY(floorPlan(1600, 1000).save(m_planPath));
        // Open requests get m_openAnswer, and every other kind gets m_saveAnswer.
        NativeDialogs::setOverride([this](const NativeDialogs::Request &request) {
            m_requests << request;
            return request.kind == NativeDialogs::Request::OpenFile ? m_openAnswer : m_saveAnswer;
        });
    }

    void cleanupTestCase() { NativeDialogs::clearOverride(); }

    // Each test starts with no recorded requests and a newly built page in its Initial state.
    void init()
    {
        m_requests.clear();
        // The page as the frame's last tab holds it: a tab page of a 1280 × 1080 window.
        m_window = new QWidget;
        m_window->resize(853, 1000);
        auto *layout = new QVBoxLayout(m_window);
        // Zero margins let the page fill the window, which pickingAPictureShowsIt relies on when
        // it compares widths.
        layout->setContentsMargins(0, 0, 0, 0);
        m_page = new RoutePainterPage;
        layout->addWidget(m_page);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QVERIFY(m_page->bloc());
    }

    void cleanup()
    {
        // Resets the language that languageChangeRelabels switches to Latvian, so that later tests
        // compare English texts.
        S::load(QStringLiteral("en"));
        delete m_window;
        m_window = nullptr;
        m_page = nullptr;
    }

    void atFirstOnlyThePickButton()
    {
        QVERIFY(std::holds_alternative<RoutePainterInitial>(state()));
        QVERIFY(button("pickAFile")->isVisible());
        QCOMPARE(button("pickAFile")->text(), S().pickAFile());
        // The pick button sits 20 px below the page's top.
        QCOMPARE(button("pickAFile")->y(), 20);
        QVERIFY(!m_page->drawingArea()->isVisible());
        QVERIFY(!button("saveFile")->isVisible());
    }

    void pickingAPictureShowsIt()
    {
        openPlan();
        // Exactly one request, because init() cleared the list and openPlan() asks once.
        QCOMPARE(m_requests.size(), 1);
        QCOMPARE(m_requests.constFirst().kind, NativeDialogs::Request::OpenFile);
        QCOMPARE(m_requests.constFirst().title, S().pickAFile());
        QCOMPARE(m_requests.constFirst().nameFilters, pictureFileFilters());

        // The area keeps the picture's 16 : 10 shape, fills the page's width, sits between the
        // pick button and the row of buttons with the gaps, and the row ends 20 above the bottom.
        RouteDrawingArea *area = m_page->drawingArea();
        QCOMPARE(area->width(), m_page->width());
        // 1600 / 1000 = 1.6, within 1 %.
        QVERIFY(std::abs(area->width() / double(area->height()) - 1.6) < 0.01);
        // Mapping (0, height) gives the row just below the area.
        const int areaBottom = area->mapTo(m_page, QPoint(0, area->height())).y();
        const QPushButton *save = button("saveFile");
        QVERIFY(save->isVisible() && button("makeRouteSmaller")->isVisible());
        QVERIFY(
            area->mapTo(m_page, QPoint(0, 0)).y() >= button("pickAFile")->geometry().bottom() + 20);
        QVERIFY(save->mapTo(m_page, QPoint(0, 0)).y() >= areaBottom + 20);
        // The Save button's bottom edge lands exactly 20 px above the page's bottom.
        QCOMPARE(save->mapTo(m_page, QPoint(0, save->height())).y(), m_page->height() - 20);
        const QPushButton *smaller = button("makeRouteSmaller");
        // right() is x + width − 1, so this is the gap between the two buttons: Bigger.x −
        // (Smaller.x + Smaller.width) = 20.
        QCOMPARE(button("makeRouteBigger")->x() - smaller->geometry().right() - 1, 20);

        // The pin starts centred on the picture's top-left corner.
        const QImage shown = area->grab().toImage();
        const QPointF pin = pinCentre(shown);
        // A pin centred on the corner shows in the first eighth of the width and the first quarter
        // of the height, and pinCentre() must have found it (x ≥ 0).
        QVERIFY2(pin.x() >= 0 && pin.x() < shown.width() / 8.0 && pin.y() < shown.height() / 4.0,
            qPrintable(QStringLiteral("%1,%2").arg(pin.x()).arg(pin.y())));
    }

    void cancellingTheChooserChangesNothing()
    {
        pick(std::nullopt);
        // A cancelled chooser leaves nothing to wait for, so the test waits a fixed 50 ms before
        // checking.
        QTest::qWait(50);
        QVERIFY(std::holds_alternative<RoutePainterInitial>(state()));
        QVERIFY(!m_page->drawingArea()->isVisible());
    }

    void clickingMovesThePin_data()
    {
        QTest::addColumn<QPointF>("fraction");
        // Fractions of the area's size at which the click lands.
        QTest::newRow("middle") << QPointF(0.5, 0.5);
        QTest::newRow("lower right") << QPointF(0.8, 0.7);
    }
    void clickingMovesThePin()
    {
        QFETCH(QPointF, fraction);
        openPlan();
        RouteDrawingArea *area = m_page->drawingArea();
        // In an 800 × 500 area, the lower-right row would click at (640, 350) and expect the
        // offset (0.8, 0.7).
        const QPoint at(
            qRound(area->width() * fraction.x()), qRound(area->height() * fraction.y()));
        QTest::mouseClick(area, Qt::LeftButton, {}, at);
        // The offset starts at (0, 0), so any change shows the click has reached the bloc.
        QVERIFY(QTest::qWaitFor(
            [&] { return std::get<RoutePainterDrawing>(state()).routeOffset() != QPointF(0, 0); }));
        const QPointF offset = std::get<RoutePainterDrawing>(state()).routeOffset();
        QCOMPARE(offset, QPointF(double(at.x()) / area->width(), double(at.y()) / area->height()));

        // The pin raster, half the area's size, is centred on the click.
        const QPointF pin = pinCentre(area->grab().toImage());
        // The pin's raster is half the area's size and centred on the click; solidPinCentre()
        // moves that to where the drop's coloured pixels centre.
        const QPointF expected = solidPinCentre(at, QSizeF(area->size()) / 2);
        QVERIFY2(std::abs(pin.x() - expected.x()) <= 2 && std::abs(pin.y() - expected.y()) <= 2,
            qPrintable(QStringLiteral("pin at %1,%2, expected at %3,%4")
                           .arg(pin.x())
                           .arg(pin.y())
                           .arg(expected.x())
                           .arg(expected.y())));
    }

    // Large pictures are scaled for the screen on a worker; until then the picture itself is
    // drawn. Both show the picture as a smooth scaling of it to the area's size does (the pin
    // apart), and leaving the page while scaling is harmless.
    void aLargePictureLooksTheSameOnceScaledForTheScreen()
    {
        // Twice the plan's usual size, with u = 200.
        const QImage plan = floorPlan(3200, 2000);
        const QString large = m_dir.filePath(QStringLiteral("large-plan.png"));
        QVERIFY(plan.save(large));
        pick(large);
        QVERIFY(QTest::qWaitFor([&] { return drawing(); }));
        RouteDrawingArea *area = m_page->drawingArea();
        const QPoint click(area->width() / 3, area->height() / 3);
        QTest::mouseClick(area, Qt::LeftButton, {}, click);
        QVERIFY(QTest::qWaitFor(
            [&] { return std::get<RoutePainterDrawing>(state()).routeOffset() != QPointF(0, 0); }));
        const RoutePainterDrawing shown = std::get<RoutePainterDrawing>(state());
        // The pin's rectangle in area coordinates, worked out from the picture size, route size,
        // offset and area size.
        const QRectF pinRect = RoutePainter::routeRect(
            shown.picture()->size(), shown.route()->size(), shown.routeOffset(), area->size());
        // The rectangle is widened by 2 px on each side so the pin's edge pixels are also left out
        // of the comparison.
        const QRect pin = pinRect.toAlignedRect().adjusted(-2, -2, 2, 2);
        const QImage expected
            = plan.scaled(area->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

        // At once: the picture, filtered otherwise where lines are thin.
        const QImage early = area->grab().toImage();
        const Difference atOnce = difference(early, expected, pin);
        // Fewer than one sampled pixel in 20 may differ clearly.
        QVERIFY2(atOnce.clearly < atOnce.sampled / 20, qPrintable(atOnce.text()));
        // The pin must leave part of the area to compare, and more than 1000 samples must remain.
        QVERIFY2(
            pin.size().width() < area->width() && atOnce.sampled > 1000, qPrintable(atOnce.text()));
        // Then the worker's copy: the expected pixels, but for rounding.
        Difference scaled;
        // Grabs the area again and again until the worker's copy matches: nothing clear and under
        // 1 % slight.
        const bool arrived = QTest::qWaitFor([&] {
            scaled = difference(area->grab().toImage(), expected, pin);
            return scaled.clearly == 0 && scaled.slightly < scaled.sampled / 100;
        });
        qInfo("at once: %s; scaled: %s", qPrintable(atOnce.text()), qPrintable(scaled.text()));
        QVERIFY2(arrived, qPrintable(scaled.text()));
        // The pin, on both, centred on the click.
        const QPointF pinAt = solidPinCentre(click, pinRect.size());
        // The pin must sit in the same place before and after the scaled copy arrives.
        for (const QImage &picture : {early, area->grab().toImage()}) {
            const QPointF found = pinCentre(picture);
            QVERIFY2(std::abs(found.x() - pinAt.x()) <= 2 && std::abs(found.y() - pinAt.y()) <= 2,
                qPrintable(QStringLiteral("pin at %1,%2, expected at %3,%4")
                               .arg(found.x())
                               .arg(found.y())
                               .arg(pinAt.x())
                               .arg(pinAt.y())));
        }

        // Another size asks the worker for another copy; the page goes while it scales.
        const int wide = area->width();
        m_window->resize(700, 900);
        // Waits for the layout to shrink the area.
        QVERIFY(QTest::qWaitFor([&] { return area->width() < wide; }));
        // Painting at the new size is what asks the worker for another copy before the page is
        // hidden.
        area->repaint();
        // Hiding drops the bloc while that scaling may still be running.
        m_page->hide();
        QVERIFY(!m_page->bloc());
        // Waits up to 10 s for the global pool so that no scaling outlives this test.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        test::settle();
    }

    void sizeButtons()
    {
        openPlan();
        QTest::mouseClick(button("makeRouteBigger"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] {
            // 888 × 555 keeps the picture's 1.6 shape, and so does 720 × 450 after two steps down.
            return std::get<RoutePainterDrawing>(state()).route()->size() == QSize(888, 555);
        }));
        QTest::mouseClick(button("makeRouteSmaller"), Qt::LeftButton);
        QTest::mouseClick(button("makeRouteSmaller"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] {
            return std::get<RoutePainterDrawing>(state()).route()->size() == QSize(720, 450);
        }));
    }

    void savingWritesTheFile()
    {
        openPlan();
        RouteDrawingArea *area = m_page->drawingArea();
        QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(area->width() / 2, area->height() / 2));
        QVERIFY(QTest::qWaitFor(
            [&] { return std::get<RoutePainterDrawing>(state()).routeOffset() != QPointF(0, 0); }));
        // The out folder does not exist yet at this point.
        const QString target = m_dir.filePath(QStringLiteral("out/floor1_route.png"));
        m_saveAnswer = target;
        QTest::mouseClick(button("saveFile"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(target); }));

        const NativeDialogs::Request &request = m_requests.constLast();
        QCOMPARE(request.kind, NativeDialogs::Request::SaveFile);
        QCOMPARE(request.title, S().chooseWhereToSaveTheResult());
        // The suggested name is the picture's base name with _route added.
        QCOMPARE(request.suggestedName, u"floor1_route.png"_qs);
        const QImage saved(target);
        // The file is saved at the picture's own 1600 × 1000, not at the area's size.
        QCOMPARE(saved.size(), QSize(1600, 1000));
        const QPointF pin = pinCentre(saved);
        // A click in the area's middle is the picture's (800, 500), and the raster is half the
        // picture. The drop's centre should then be near (794.5, 479.4).
        const QPointF expected = solidPinCentre(QPointF(800, 500), QSizeF(800, 500));
        QVERIFY2(std::abs(pin.x() - expected.x()) <= 2 && std::abs(pin.y() - expected.y()) <= 2,
            qPrintable(QStringLiteral("%1,%2").arg(pin.x()).arg(pin.y())));
        // The same brief word as the editors' saves.
        QVERIFY(QTest::qWaitFor([&] { return BriefMessage::current(m_page) != nullptr; }));
        QCOMPARE(BriefMessage::current(m_page)->text(), S().saved());
    }

    void cancellingTheSaveDialogWritesNothing()
    {
        openPlan();
        // Lists only files directly in m_dir, so a cancelled save must add none there.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
        m_saveAnswer = std::nullopt;
        QTest::mouseClick(button("saveFile"), Qt::LeftButton);
        QTest::qWait(100);
        QCOMPARE(m_requests.constLast().kind, NativeDialogs::Request::SaveFile);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
    }

    void aFailedSaveSaysSo()
    {
        openPlan();
        const RoutePainterState before = state();
        // A path beneath an existing file, which the save cannot write.
        m_saveAnswer = m_planPath + QStringLiteral("/inside-a-file.png");
        QTest::mouseClick(button("saveFile"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return BriefMessage::current(m_page) != nullptr; }));
        QCOMPARE(BriefMessage::current(m_page)->text(), S().couldNotSaveFile());
        // A failed save leaves the bloc's state as it was.
        QVERIFY(state() == before);
    }

    void aFileThatIsNoPictureSaysSo_data()
    {
        QTest::addColumn<bool>("pictureOpenBefore");
        QTest::newRow("nothing open") << false;
        QTest::newRow("a picture open") << true;
    }
    void aFileThatIsNoPictureSaysSo()
    {
        QFETCH(bool, pictureOpenBefore);
        // A file whose name ends in .png but whose content is text.
        const QString notes = m_dir.filePath(QStringLiteral("notes.png"));
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Rooms 1 to 12, ground floor\n");
        file.close();
        if (pictureOpenBefore)
            openPlan();
        const RoutePainterState before = state();

        pick(notes);
        QVERIFY(QTest::qWaitFor([&] { return BriefMessage::current(m_page) != nullptr; }));
        QCOMPARE(BriefMessage::current(m_page)->text(), S().couldNotOpenPicture());
        QVERIFY(state() == before);
        // The area stays shown only if a picture was open before the failed pick.
        QCOMPARE(m_page->drawingArea()->isVisible(), pictureOpenBefore);
    }

    void leavingTheScreenDiscardsThePicture()
    {
        openPlan();
        // QPointer turns null when the bloc is destroyed, which the check after hide() relies on.
        const QPointer<RoutePainterBloc> first = m_page->bloc();
        m_page->hide();
        QVERIFY(!m_page->bloc());
        // The old bloc was destroyed, not just detached from the page.
        QVERIFY(!first);
        m_page->show();
        QVERIFY(m_page->bloc());
        QVERIFY(std::holds_alternative<RoutePainterInitial>(state()));
        QVERIFY(!m_page->drawingArea()->isVisible());
        QVERIFY(button("pickAFile")->isVisible());
    }

    // In the main frame the page is the last tab; moving to another tab and back starts afresh.
    void inTheFrameTheTabStartsAfresh()
    {
        QTemporaryDir data;
        // The project folder is stored before the window is built, so the frame opens with its
        // project tabs.
        SettingsBox(data.path())
            .put(ConstructorSettingsRepository::kAssetDirectoryKey, m_dir.path());
        test::FakeHostMessenger messenger(data.path());
        VelkoConstructor root(messenger);
        root.resize(1280, 1080);
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        auto *tabs = root.findChild<QTabWidget *>(QStringLiteral("frameTabs"));
        QVERIFY(QTest::qWaitFor([&] { return tabs->count() == kTabsWithProject; }));

        tabs->setCurrentIndex(kPainterTab);
        RoutePainterPage *page = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            page = root.findChild<RoutePainterPage *>();
            return page && page->isVisible() && page->bloc();
        }));
        // Pointed at the frame's page so that openPlan() and state() work on it.
        m_page = page;
        openPlan();

        tabs->setCurrentIndex(kRoutesTab);
        // The bloc goes at once, as soon as the tab changes.
        QVERIFY(!page->bloc());
        tabs->setCurrentIndex(kPainterTab);
        QVERIFY(QTest::qWaitFor([&] { return page->bloc() != nullptr; }));
        QVERIFY(std::holds_alternative<RoutePainterInitial>(state()));
        QVERIFY(!page->drawingArea()->isVisible());
        // root is destroyed when the function returns, so m_page is set back to the window's page
        // and does not dangle.
        m_page = m_window->findChild<RoutePainterPage *>();
    }

    // A brief message takes no click and stands above the page's buttons.
    void aBriefMessageLeavesTheButtonsFree()
    {
        openPlan();
        const QString notes = m_dir.filePath(QStringLiteral("notes.png"));
        test::putFile(notes, "Rooms 1 to 12\n");
        pick(notes);
        QVERIFY(QTest::qWaitFor([&] { return BriefMessage::current(m_page) != nullptr; }));
        BriefMessage *message = BriefMessage::current(m_page);
        QVERIFY(message->isVisible());
        // The message's rectangle, in window coordinates, so it can be compared with each
        // button's.
        const QRect shown(message->mapTo(m_window, QPoint()), message->size());
        for (const char *name : {"saveFile", "makeRouteSmaller", "makeRouteBigger", "pickAFile"}) {
            QPushButton *under = button(name);
            const QRect place(under->mapTo(m_window, QPoint()), under->size());
            QVERIFY2(!shown.intersects(place), name);
        }
        // The widget under the message's centre is not the message, so clicks pass through it.
        QVERIFY(m_window->childAt(shown.center()) != message);
        // A click on the Save button goes to it while the message shows.
        m_saveAnswer = std::nullopt;
        QTest::mouseClick(button("saveFile"), Qt::LeftButton);
        // The click reached the button while the message was still shown.
        QCOMPARE(m_requests.constLast().kind, NativeDialogs::Request::SaveFile);
    }

    // The choosers open in the project folder, then where they were last answered.
    void choosersStartInTheProjectFolderThenTheLastOne()
    {
        FrameRun run(m_dir.path());
        m_page = run.painter();
        QVERIFY(m_page);
        openPlan();
        // The first chooser starts in the project folder.
        QCOMPARE(m_requests.constLast().startDirectory, m_dir.path());
        pick(m_planPath);
        QTest::qWait(50);
        // After an answer in maps, the open chooser starts there.
        QCOMPARE(m_requests.constLast().startDirectory, m_dir.filePath(QStringLiteral("maps")));

        m_saveAnswer = m_dir.filePath(QStringLiteral("out/floor1_route.png"));
        // The out folder is made here, before the save is answered.
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("out"))));
        QTest::mouseClick(button("saveFile"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(*m_saveAnswer); }));
        QCOMPARE(m_requests.constLast().kind, NativeDialogs::Request::SaveFile);
        // The save chooser starts in the project folder even after opening from maps: it follows
        // its own last answer, not the open chooser's.
        QCOMPARE(m_requests.constLast().startDirectory, m_dir.path());
        m_saveAnswer = std::nullopt;
        QTest::mouseClick(button("saveFile"), Qt::LeftButton);
        QTest::qWait(50);
        // After answering out/, the next save starts in that folder.
        QCOMPARE(m_requests.constLast().startDirectory, m_dir.filePath(QStringLiteral("out")));
        m_page = m_window->findChild<RoutePainterPage *>();
    }

    // Leaving the tab with a pin not saved asks first: Cancel stays with the picture, Discard
    // leaves it behind.
    void leavingWithAPinNotSavedAsks()
    {
        FrameRun run(m_dir.path());
        RoutePainterPage *page = run.painter();
        QVERIFY(page);
        m_page = page;
        openPlan();
        RouteDrawingArea *area = page->drawingArea();
        QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(area->width() / 3, area->height() / 3));
        // A click that moves the pin counts as a change not yet saved.
        QVERIFY(page->hasUnsavedPin());

        run.tabs->setCurrentIndex(kRoutesTab);
        // Leaving the tab brings up the dialog, and this answers it with Cancel.
        QVERIFY(test::answerUnsavedChanges(UnsavedChangesDialog::Cancel));
        QTest::qWait(50);
        // After Cancel, the frame returns to the painter tab.
        QCOMPARE(run.tabs->currentIndex(), kPainterTab);
        QVERIFY(drawing());
        QVERIFY(page->drawingArea()->isVisible());

        run.tabs->setCurrentIndex(kRoutesTab);
        QVERIFY(test::answerUnsavedChanges(UnsavedChangesDialog::Discard));
        // Polls because the tab change after Discard may come later.
        QTRY_COMPARE(run.tabs->currentIndex(), kRoutesTab);
        run.tabs->setCurrentIndex(kPainterTab);
        QVERIFY(QTest::qWaitFor([&] { return page->bloc() != nullptr; }));
        QVERIFY(std::holds_alternative<RoutePainterInitial>(state()));
        // run's page goes when run is destroyed, so m_page is set back to the window's page.
        m_page = m_window->findChild<RoutePainterPage *>();
    }

    void languageChangeRelabels()
    {
        // The texts are loaded first; sending the event then makes the page take them up.
        S::load(QStringLiteral("lv"));
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_page, &change);
        const S s;
        QCOMPARE(button("pickAFile")->text(), s.pickAFile());
        QCOMPARE(button("makeRouteSmaller")->text(), s.makeRouteSmaller());
        QCOMPARE(button("makeRouteBigger")->text(), s.makeRouteBigger());
        QCOMPARE(button("saveFile")->text(), s.saveFile());
        // A literal is needed too: s would equal the button text even if the Latvian texts were
        // never loaded.
        QCOMPARE(button("saveFile")->text(), u"Saglabāt failu"_qs);
    }

    // Renders the page with a floor plan and the pin; VELKO_SCREENSHOT_DIR keeps the picture.
    void screenshot()
    {
        openPlan();
        RouteDrawingArea *area = m_page->drawingArea();
        // Clicks at 62 % across and 27 % down.
        QTest::mouseClick(
            area, Qt::LeftButton, {}, QPoint(area->width() * 0.62, area->height() * 0.27));
        QTest::mouseClick(button("makeRouteSmaller"), Qt::LeftButton);
        QTest::mouseClick(button("makeRouteSmaller"), Qt::LeftButton);
        // Two steps down make the multiplier fall below 0.45.
        QVERIFY(QTest::qWaitFor(
            [&] { return std::get<RoutePainterDrawing>(state()).sizeMultiplier() < 0.45; }));
        // The pointer is moved to the corner and focus is cleared, so no button is drawn hovered
        // or focused in the shot.
        QTest::mouseMove(m_page, QPoint(5, 5));
        if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        const QImage shot = m_window->grab().toImage();
        // The pin must show in the window's grab.
        QVERIFY(pinCentre(shot).x() > 0);
        const QString folder = qEnvironmentVariable("VELKO_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(shot.save(QDir(folder).filePath(QStringLiteral("route-painter.png"))));
    }
};

VELKO_TEST_MAIN(TestRoutePainterPage)

} // namespace tst_routepainterpage
} // namespace
#include "tst_routepainterpage.moc"
