// bench_preview: time from a render request to the painted frame for an exhibit with a
// 24-megapixel photo and ten modules (first time and cached, and in another language), the
// longest pause of the event loop meanwhile, and the slowest frame while the page scrolls. The
// anchor of the first render is a plain QImage load of one of its photos at full size; the cached
// one has to fit in a frame at 60 Hz.
#include "core/complete/constructorcompleteexhibitmodel.h"
#include "core/complete/constructorphotomodulemodel.h"
#include "core/complete/constructorparagraphmodulemodel.h"
#include "app/guide/guidescrollpage.h"
#include "app/guide/velkofileimage.h"
#include "core/l10n/s.h"
#include "app/renderer/renderer.h"
#include "app/theme/theme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <limits>

using namespace velko;

namespace {

// Watches the event loop: the longest gap between two ticks of a 1 ms timer.
class PauseWatch : public QObject
{
public:
    // The 1 ms timer ticks as often as the event loop lets it, and each tick restarts the clock,
    // so a recorded gap is the time since the previous tick, or since start() for the first tick.
    PauseWatch()
    {
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this,
            [this] { m_longest = qMax(m_longest, m_clock.restart()); });
    }
    // This must be called before stop(). It clears the previous maximum, so one watch can be
    // reused for several measurements in turn.
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_timer.start();
    }
    qint64 stop()
    {
        m_timer.stop();
        // The time since the last tick is included, so a stall that lasts until stop() still
        // counts. For example, ticks every 1 ms followed by a 40 ms block before stop() return 40.
        return qMax(m_longest, m_clock.elapsed());
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

// The ten modules alternate between photo modules (even i) and paragraph modules (odd i). Photos
// at i = 0, 4 and 8 use big1.jpg, and those at i = 2 and 6 use big2.jpg. So five photo modules
// share two files with the exhibit's own big1.jpg, and each module carries an en and an lv text.
ConstructorCompleteExhibitModel exhibit()
{
    ModuleModels modules;
    for (int i = 0; i < 10; ++i) {
        if (i % 2 == 0)
            modules << std::make_shared<ConstructorPhotoModuleModel>(
                QStringLiteral("/images/big%1.jpg").arg(i % 4 == 0 ? 1 : 2),
                QList<Localization<LocFieldsPhotoModuleModel>>{
                    {QStringLiteral("en"), {QStringLiteral("Photo %1").arg(i)}},
                    {QStringLiteral("lv"), {QStringLiteral("Foto %1").arg(i)}}});
        else
            modules << std::make_shared<ConstructorParagraphModuleModel>(
                QList<Localization<LocFieldsParagraphModuleModel>>{
                    {QStringLiteral("en"),
                        {QStringLiteral("Paragraph %1").arg(i),
                            QStringLiteral("Merchants met in this hall for centuries. ")
                                .repeated(12)}},
                    {QStringLiteral("lv"),
                        {QStringLiteral("Rindkopa %1").arg(i),
                            QStringLiteral("Tirgotāji šeit pulcējās gadsimtiem. ").repeated(12)}}});
    }
    return ConstructorCompleteExhibitModel(QStringLiteral("/images/big1.jpg"),
        {{QStringLiteral("en"), {QStringLiteral("Hall"), {}, QStringLiteral("Text"), {}, {}}},
            {QStringLiteral("lv"), {QStringLiteral("Zāle"), {}, QStringLiteral("Teksts"), {}, {}}}},
        modules);
}

// Shows the state and waits until every picture of the page is drawn; milliseconds taken.
qint64 renderUntilPainted(Renderer &renderer, QWidget &window, const RendererState &state,
    const QString &folder, PauseWatch &watch, qint64 &pause)
{
    // The pause watch and the clock start before showState, so both figures cover the request
    // itself as well as any loading it causes.
    QElapsedTimer clock;
    watch.start();
    clock.start();
    renderer.showState(state, folder);
    for (;;) {
        // Events are processed for at most 5 ms per pass, so the check below runs often. The
        // watch's timer only ticks inside these calls.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const auto images = renderer.screenContent()->findChildren<VelkoFileImage *>();
        bool visibleShown = true;
        // Only images with a visible, non-empty region must show their picture. Images scrolled
        // out of view may still be loading when the frame is counted as painted.
        for (VelkoFileImage *image : images) {
            if (image->isVisible() && !image->visibleRegion().isEmpty() && !image->showsPicture())
                visibleShown = false;
        }
        // At least one image must be found. Otherwise an empty page right after showState would
        // pass the check at once.
        if (!images.isEmpty() && visibleShown)
            break;
    }
    // repaint() paints synchronously, so the elapsed time includes drawing the frame and not just
    // the loaded pictures.
    window.repaint();
    const qint64 elapsed = clock.elapsed();
    pause = watch.stop();
    return elapsed;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Strings and the theme are set before any widget is made, so the renderer is built with them.
    S::load(QStringLiteral("en"));
    Theme::apply(app);

    QTemporaryDir project;
    QDir(project.path()).mkpath(QStringLiteral("images"));
    // 6000 × 4000 is the 24-megapixel size the benchmark names.
    std::printf("writing two 6000 x 4000 JPEG photos...\n");
    for (int n = 1; n <= 2; ++n) {
        QImage photo(6000, 4000, QImage::Format_RGB32);
        QPainter painter(&photo);
        QLinearGradient gradient(0, 0, 6000, 4000);
        // The gradient's colours depend on n, so the two files hold different pictures.
        gradient.setColorAt(0, QColor(0x30 * n, 0x60, 0x90));
        gradient.setColorAt(1, QColor(0xE0, 0xC0, 0x30 * n));
        painter.fillRect(photo.rect(), gradient);
        painter.end();
        photo.save(project.filePath(QStringLiteral("images/big%1.jpg").arg(n)), "JPEG", 90);
    }

    QWidget window;
    auto *renderer = new Renderer(&window);
    window.resize(480, 853);
    renderer->setGeometry(window.rect());
    window.show();
    // The window is shown and laid out before any timing starts.
    QCoreApplication::processEvents();

    PauseWatch watch;
    qint64 pause = 0;
    const auto model = exhibit();
    const qint64 first = renderUntilPainted(*renderer, window,
        RenderExhibit{{model, QStringLiteral("en")}}, project.path(), watch, pause);
    std::printf("first render to painted frame:   %5lld ms, longest event-loop pause %lld ms\n",
        first, pause);
    const qint64 firstPause = pause;
    // The same model in lv reuses the photos already decoded for en.
    const qint64 other = renderUntilPainted(*renderer, window,
        RenderExhibit{{model, QStringLiteral("lv")}}, project.path(), watch, pause);
    std::printf("same exhibit, other language:    %5lld ms, longest event-loop pause %lld ms\n",
        other, pause);
    // Cached: the best of a few, as a frame is; the longest pause of them all.
    qint64 again = std::numeric_limits<qint64>::max();
    qint64 cachedPause = 0;
    // Runs i = 0 to 4 alternate en, lv, en, lv, en. The fastest time is kept as the cached figure,
    // and the slowest pause of all five is kept as the cached pause.
    for (int i = 0; i < 5; ++i) {
        again = qMin(again,
            renderUntilPainted(*renderer, window,
                RenderExhibit{{model, i % 2 ? QStringLiteral("lv") : QStringLiteral("en")}},
                project.path(), watch, pause));
        cachedPause = qMax(cachedPause, pause);
    }
    std::printf("same exhibit again (cached):     %5lld ms, longest event-loop pause %lld ms\n",
        again, cachedPause);
    QElapsedTimer decodeClock;
    decodeClock.start();
    // The anchor decode runs after the renders, so big1.jpg is already in the page cache, as it
    // was for the renders.
    const QImage decoded(project.filePath(QStringLiteral("images/big1.jpg")));
    const qint64 decode = decodeClock.elapsed();
    std::printf("anchor: QImage load of one 6000 x 4000 photo: %lld ms (%s)\n", decode,
        decoded.isNull() ? "FAILED" : "ok");

    // Scrolling is measured on the page the last render left, which is the en exhibit from i = 4.
    auto *page = qobject_cast<GuideScrollPage *>(renderer->screenContent());
    QScrollBar *bar = page->scrollArea()->verticalScrollBar();
    qint64 slowest = 0;
    qint64 total = 0;
    int frames = 0;
    watch.start();
    // The loop moves in steps of 40 px from 0 up to the maximum, inclusive. For example, a maximum
    // of 1000 gives 26 frames.
    for (int value = 0; value <= bar->maximum(); value += 40) {
        QElapsedTimer frame;
        frame.start();
        bar->setValue(value);
        QCoreApplication::processEvents();
        window.repaint();
        // Each frame's time covers the scroll, the queued events and a synchronous repaint.
        slowest = qMax(slowest, frame.elapsed());
        total += frame.elapsed();
        ++frames;
    }
    pause = watch.stop();
    std::printf("scrolling %d frames of 40 px:      slowest %lld ms, mean %.1f ms, longest pause "
                "%lld ms\n",
        frames, slowest, frames ? double(total) / frames : 0.0, pause);

    // The divisor is at least 1 ms, so a decode measured as 0 ms does not divide by zero.
    const double firstRatio = double(first) / double(qMax<qint64>(1, decode));
    std::printf("BENCHROW\t7\tPreview: render request to painted frame, exhibit with a "
                "24-megapixel photo and ten modules, first time\t%lld ms\tQImage load of the "
                "photo: %lld ms\t%.2f×\t≤ 1×\t%s\n",
        first, decode, firstRatio, firstRatio <= 1.0 ? "yes" : "no");
    // The ratio is against a 16 ms frame, so 8 ms reports 0.50×.
    std::printf("BENCHROW\t7b\tPreview: the same exhibit again (cached), request to painted "
                "frame\t%lld ms\tone frame at 60 Hz: 16 ms\t%.2f×\t≤ 16 ms\t%s\n",
        again, again / 16.0, again <= 16 ? "yes" : "no");
    // Only the first and cached pauses enter this row. The other-language pause and the scrolling
    // pause are printed above but are not part of it.
    const qint64 longest = qMax(firstPause, cachedPause);
    std::printf("BENCHROW\t7c\tPreview: longest event-loop pause while it renders (first and "
                "cached)\t%lld ms\tone frame at 60 Hz: 16 ms\t%.2f×\t≤ 50 ms\t%s\n",
        longest, longest / 16.0, longest <= 50 ? "yes" : "no");
    return 0;
}
