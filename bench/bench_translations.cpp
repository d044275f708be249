// The Translations tab of the largest museum (22 languages, 2,000 exhibits with five modules, 200
// routes, 100 excursions) in a whole offscreen window: from choosing the tab to the matrix's
// first painted frame, the longest event-loop pause until the documents are read, and the
// slowest frame while the matrix is scrolled from top to bottom. The tab is opened twice, each
// time in a new window with new stores: first with nothing kept (the first opening ever, or after
// another program changed the documents), then as in every later session, with the matrix the
// first opening kept. The anchor is a plain QTableWidget of the same number of rows and columns,
// filled with the same texts, in a window of the same size: its time to a painted frame and its
// slowest scroll frame.
//
//   bench_translations

#include "appfixture.h"
#include "benchproject.h"
#include "editordriver.h"
#include "pausemeter.h"

#include "app/translation/translationpage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

namespace {

// Notes when a widget has painted.
class PaintSeen : public QObject
{
public:
    explicit PaintSeen(QWidget *widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// The slowest frame of a scroll through the table, half a page a step: each step's scroll and
// synchronous repaint, in milliseconds.
double slowestScrollFrame(QAbstractItemView *table)
{
    QScrollBar *bar = table->verticalScrollBar();
    const int step = std::max(1, bar->pageStep() / 2);
    double slowest = 0;
    for (int value = 0; value <= bar->maximum(); value += step) {
        QElapsedTimer frame;
        frame.start();
        bar->setValue(value);
        table->viewport()->repaint();
        slowest = std::max(slowest, frame.nsecsElapsed() / 1e6);
        QApplication::processEvents();
    }
    return slowest;
}

void row(const char *id, const QString &measure, const QString &ours, const QString &anchor,
    double ratio, const char *goal, bool met)
{
    std::printf("BENCHROW\t%s\t%s\t%s\t%s\t%.2f×\t%s\t%s\n", id, qPrintable(measure),
        qPrintable(ours), qPrintable(anchor), ratio, goal, met ? "yes" : "no");
}

QString ms(double value)
{
    return QString::number(value, 'f', 1) + u" ms"_s;
}

} // namespace

namespace {

struct Opening
{
    double open = 0;
    qint64 pause = 0;
    double scroll = 0;
    int rows = 0;
    int columns = 0;
    QStringList texts;
};

// Chooses the tab in a new window, waits for the matrix's first painted frame and then for the
// documents' reading to end; with scrolling, scrolls the matrix through afterwards.
std::optional<Opening> openTab(const QString &folder, bool scrolling)
{
    Opening opening;
    AppFixture app({{u"ASSET_DIRECTORY"_s, folder}}, QSize(1600, 900));
    QApplication::processEvents();
    bench::PauseMeter meter;
    QElapsedTimer clock;
    meter.start();
    clock.start();
    auto *page = qobject_cast<TranslationPage *>(openEditorTab(app, TranslationsTab));
    QTableView *matrix = page->matrix();
    const QAbstractItemModel *cells = matrix->model();
    PaintSeen seen(matrix->viewport());
    if (!QTest::qWaitFor(
            [&] {
                if (cells->rowCount() == 0)
                    seen.painted = false;
                return cells->rowCount() > 0 && seen.painted;
            },
            120000)) {
        std::fprintf(stderr, "bench_translations: the matrix was never shown\n");
        return std::nullopt;
    }
    opening.open = clock.nsecsElapsed() / 1e6;
    const QWidget *loading = page->findChild<QWidget *>(u"translationLoading"_s);
    if (!QTest::qWaitFor([&] { return loading->isHidden(); }, 120000)) {
        std::fprintf(stderr, "bench_translations: the documents were never read\n");
        return std::nullopt;
    }
    QTest::qWait(200);
    opening.pause = meter.stop();
    opening.rows = cells->rowCount();
    opening.columns = cells->columnCount();
    for (int c = 0; c < opening.columns; ++c)
        opening.texts << cells->index(0, c).data().toString();
    if (scrolling)
        opening.scroll = slowestScrollFrame(matrix);
    return opening;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the window keeps between sessions, kept apart from the user's and from other runs.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QApplication application(argc, argv);
    QTemporaryDir scratch;
    const QString folder = bench::BenchProject::largestMuseum(scratch.path());
    if (folder.isEmpty())
        return 2;

    const std::optional<Opening> first = openTab(folder, false);
    const std::optional<Opening> later = first ? openTab(folder, true) : std::nullopt;
    if (!later)
        return 1;
    const double open = later->open;
    const qint64 pause = std::max(first->pause, later->pause);
    const double scroll = later->scroll;
    const int rows = later->rows;
    const int columns = later->columns;
    const QStringList &texts = later->texts;

    // The anchor: the same number of cells of the same texts in a plain table.
    QWidget window;
    window.resize(1600, 900);
    QElapsedTimer clock;
    clock.start();
    auto *table = new QTableWidget(rows, columns, &window);
    table->resize(window.size());
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            table->setItem(r, c, new QTableWidgetItem(texts.value(c)));
    }
    PaintSeen seen(table->viewport());
    window.show();
    if (!QTest::qWaitFor([&] { return seen.painted; }, 60000))
        qFatal("the anchor table was never painted");
    const double anchorOpen = clock.nsecsElapsed() / 1e6;
    const double anchorScroll = slowestScrollFrame(table);

    std::printf("matrix of %d rows × %d columns\n", rows, columns);
    std::printf("open to first painted frame %8.1f ms (plain table %8.1f ms)\n", open, anchorOpen);
    std::printf("  the first opening, nothing kept: %8.1f ms\n", first->open);
    std::printf("longest event-loop pause    %8lld ms (first opening %lld ms, later %lld ms)\n",
        (long long)pause, (long long)first->pause, (long long)later->pause);
    std::printf(
        "slowest scroll frame        %8.1f ms (plain table %8.1f ms)\n", scroll, anchorScroll);
    const QString size = u"%1 rows × %2 languages"_s.arg(rows).arg(columns);
    row("9a",
        u"Translations tab of the largest museum (%1): choosing the tab to its first "
        u"painted frame, in a later session (the first opening ever: %2)"_s.arg(
            size, ms(first->open)),
        ms(open), u"plain QTableWidget of the same cells, made and painted: "_s + ms(anchorOpen),
        open / anchorOpen, "≤ 250 ms", open <= 250);
    row("9b",
        u"Translations tab of the largest museum: longest event-loop pause while it opens and "
        u"reads the documents, first and later openings"_s,
        QString::number(pause) + u" ms"_s, u"one frame at 60 Hz: 16 ms"_s, pause / 16.0, "≤ 50 ms",
        pause <= 50);
    row("9c", u"Translations tab of the largest museum: slowest frame scrolling the matrix"_s,
        ms(scroll), u"plain QTableWidget, same scroll: "_s + ms(anchorScroll),
        scroll / std::max(anchorScroll, 0.1), "≤ 16 ms", scroll <= 16);
    return 0;
}
