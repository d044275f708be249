// The exhibit editor with a large project, in a whole offscreen window: opening the list page of
// many exhibits with photos (pictures are read off the UI thread), scrolling it, and opening,
// switching the language of, saving and designing the largest exhibit. Alongside, the longest
// pause of the event loop, measured by a timer that should fire every millisecond.
//
//   bench_exhibits [exhibits=500] [modules=30] [languages=5]
//   bench_exhibits largest    # the largest museum (BenchProject::largest): 2,000 exhibits

#include "appfixture.h"
#include "benchproject.h"
#include "editordriver.h"
#include "pausemeter.h"

#include "app/cards/constructorcard.h"
#include "app/editor/localizationappbar.h"
#include "app/editor/localizationscaffold.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "app/exhibit/additionalmoduleslist.h"
#include "app/exhibit/constructorexhibitpage.h"
#include "core/exhibit/exhibitbloc.h"
#include "app/exhibit/exhibitform.h"
#include "app/cards/cardgrid.h"
#include "core/renderer/rendererbloc.h"
#include "app/root/appcontext.h"
#include "core/utils/contentlanguages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

namespace {

// Builds the fields of one module of the given kind, with each text keyed as its field name, a
// space and the language tag, so every language gets its own copy; the photo's path and the fact's
// type are the only fields without a language.
FormFields moduleValues(AdditionalModuleKind kind, const QStringList &languages, int n)
{
    FormFields values;
    for (const QString &l : languages) {
        switch (kind) {
        case AdditionalModuleKind::photo:
            values.insert(u"ImageTitle "_s + l, u"Caption %1"_s.arg(n));
            break;
        case AdditionalModuleKind::paragraph:
            values.insert(u"ParagraphTitle "_s + l, u"Paragraph %1"_s.arg(n));
            values.insert(u"ParagrapText "_s + l, u"A paragraph of some length. "_s.repeated(12));
            break;
        case AdditionalModuleKind::fact:
            values.insert(u"InterestingFactTitle "_s + l, u"Fact %1"_s.arg(n));
            values.insert(u"InterestingFactText "_s + l, u"Something surprising. "_s.repeated(6));
            break;
        case AdditionalModuleKind::quiz:
            values.insert(u"QuizQuestion "_s + l, u"Question %1?"_s.arg(n));
            for (int a = 0; a < 4; ++a)
                values.insert(u"QuizAnswer %1 "_s.arg(a) + l, u"Answer %1"_s.arg(a + 1));
            values.insert(u"QuizCorrectAnswer "_s + l, 2);
            break;
        }
    }
    // Added once after the loop, outside the per-language keys, so a photo module has one image
    // path shared by all its languages.
    if (kind == AdditionalModuleKind::photo)
        values.insert(u"ImagePath"_s, u"/photos/0.jpg"_s);
    if (kind == AdditionalModuleKind::fact)
        values.insert(u"InterestingFactType"_s, InterestingFactType::loupe);
    return values;
}

// The project: count exhibits with a photo each; the first one has the modules in every
// language.
void writeProject(const QString &folder, int count, int moduleCount, int languageCount)
{
    // Each photo gets its own hue, (i * 37) % 360, so neighbouring cards differ: exhibit 10 gets
    // hue 370 % 360 = 10. Its number is drawn in the middle.
    QDir().mkpath(folder + u"/photos"_s);
    for (int i = 0; i < count; ++i) {
        QImage photo(1200, 800, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv((i * 37) % 360, 120, 200));
        QPainter(&photo).drawText(photo.rect(), Qt::AlignCenter, QString::number(i));
        photo.save(folder + u"/photos/%1.jpg"_s.arg(i), "JPG", 85);
    }
    // The first languageCount content languages; a count larger than the list yields every
    // language it has.
    const QStringList languages = contentLanguageTags().mid(0, languageCount);
    QList<ConstructorPartialExhibitModel> exhibits;
    for (int i = 0; i < count; ++i) {
        FormFields values{{u"ExhibitAlias"_s, u"Exhibit %1"_s.arg(i)},
            {u"ExhibitPhoto"_s, u"/photos/%1.jpg"_s.arg(i)},
            {u"ExhibitNumber"_s, QString::number(i)}};
        for (const QString &l : languages) {
            values.insert(u"ExhibitTitle "_s + l, u"Exhibit %1"_s.arg(i));
            values.insert(u"ExhibitDescription "_s + l, u"About the exhibit. "_s.repeated(20));
        }
        QList<PartialModulePtr> modules;
        QList<int> order;
        // Only exhibit 0 carries modules, which makes it the largest exhibit the later steps open;
        // the order lists the modules as made, 0 to moduleCount − 1.
        if (i == 0) {
            for (int m = 0; m < moduleCount; ++m) {
                // The kind cycles with m % 4, so the default 30 modules split 8, 8, 7 and 7 over
                // the first four kinds.
                const auto kind = AdditionalModuleKind(m % 4);
                modules << std::make_shared<const ConstructorPartialAdditionalModuleModel>(
                    kind, moduleValues(kind, languages, m));
                order << m;
            }
        }
        exhibits << ConstructorPartialExhibitModel(languages, values, modules, order);
    }
    QDir().mkpath(folder + u"/texts"_s);
    // The whole list is written as one JSON document at texts/exhibits.json; the file is closed
    // when it goes out of scope.
    QFile file(folder + u"/texts/exhibits.json"_s);
    file.open(QIODevice::WriteOnly);
    file.write(ConstructorPartialExhibitModel::listToJson(exhibits));
}

// Waits, processing events, until the condition holds; a step that never ends spoils the figures.
void waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    // On a timeout the benchmark still goes on, so that step's time then includes the whole wait.
    if (!QTest::qWaitFor(condition, timeoutMs))
        std::fprintf(stderr, "a step did not finish within %d ms\n", timeoutMs);
}

void report(const char *what, qint64 ms, qint64 pause)
{
    std::printf("%-46s %7lld ms   longest pause %5lld ms\n", what, (long long)ms, (long long)pause);
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before the QApplication is made, because the platform plugin is chosen when it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Checked first, so "largest" in argv[1] is never read as a count; in that mode all three
    // sizes come from the shape and the other arguments are ignored.
    const bool largest = argc > 1 && qstrcmp(argv[1], "largest") == 0;
    const bench::BenchProject::Shape shape = bench::BenchProject::largest();
    const int count
        = largest ? shape.exhibits : (argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500);
    const int moduleCount
        = largest ? shape.modules : (argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 30);
    const int languageCount
        = largest ? shape.languages : (argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 5);

    QTemporaryDir project;
    QString folder = project.path();
    if (largest)
        folder = bench::BenchProject::largestMuseum(project.path());
    else
        writeProject(folder, count, moduleCount, languageCount);
    std::printf("%d exhibits with photos; the first with %d modules in %d languages\n", count,
        moduleCount, languageCount);

    AppFixture app({{u"ASSET_DIRECTORY"_s, folder}}, QSize(1600, 900));
    bench::PauseMeter meter;
    QElapsedTimer clock;

    // Every step follows one pattern: start the meter and the clock, act, wait for the result,
    // then stop the meter, which gives that step's longest pause.
    meter.start();
    clock.start();
    auto *page = qobject_cast<ConstructorExhibitPage *>(openEditorTab(app, ExhibitsTab));
    waitUntil([&] { return page->list()->cardCount() > 0; }, 60000);
    // listPause keeps the largest pause of the list's four steps (open, fill, photos, scroll); it
    // alone becomes the BENCHROW figure, while the exhibit steps are only printed.
    qint64 listPause = meter.stop();
    report("list page open (first cards shown)", clock.elapsed(), listPause);
    meter.start();
    clock.start();
    waitUntil([&] { return page->list()->isFilled(); }, 60000);
    const qint64 fillPause = meter.stop();
    listPause = std::max(listPause, fillPause);
    report("list filled (every card made)", clock.elapsed(), fillPause);

    meter.start();
    clock.start();
    // Cards read their photos when shown: every card in view shows its photo.
    const auto photosInView = [&] {
        for (int i = 0; i < count; ++i) {
            auto *card = qobject_cast<ConstructorCard *>(page->list()->card(i));
            if (card->isVisible() && !card->showsPicture())
                return false;
        }
        return true;
    };
    waitUntil(photosInView, 120000);
    const qint64 photoPause = meter.stop();
    listPause = std::max(listPause, photoPause);
    report("photos in view decoded and shown", clock.elapsed(), photoPause);

    auto *scroll = page->list()->findChild<QScrollArea *>();
    meter.start();
    clock.start();
    // Each step moves half a viewport, so every card passes through view: with an 800-pixel
    // viewport the value goes 0, 400, 800, … up to the maximum. The 5 ms wait lets cards react
    // between steps.
    for (int value = 0; value <= scroll->verticalScrollBar()->maximum();
         value += scroll->viewport()->height() / 2) {
        scroll->verticalScrollBar()->setValue(value);
        QTest::qWait(5);
    }
    // Cards coming into view read their photos now: the scroll counts for the list's pause.
    const qint64 scrollPause = meter.stop();
    listPause = std::max(listPause, scrollPause);
    report("list scrolled from top to bottom", clock.elapsed(), scrollPause);

    meter.start();
    clock.start();
    // Card 0 is the exhibit with every module; it counts as open once the modules list exists and
    // holds all moduleCount rows.
    QTest::mouseClick(page->list()->card(0), Qt::LeftButton);
    waitUntil(
        [&] { return page->modulesList() && page->modulesList()->count() == moduleCount; }, 60000);
    // Events still queued after the condition holds are processed before the clock is read, so
    // their cost counts for the step.
    QApplication::processEvents();
    report("largest exhibit open", clock.elapsed(), meter.stop());

    meter.start();
    clock.start();
    // The second language tab; the switch counts as done when the form shows a language other than
    // en and the modules list is whole again.
    QTest::mouseClick(page->scaffold()->appBar()->tab(1), Qt::LeftButton);
    waitUntil(
        [&] {
            return page->exhibitForm() && page->exhibitForm()->language() != u"en"_s
                && page->modulesList()->count() == moduleCount;
        },
        60000);
    QApplication::processEvents();
    report("its language switched", clock.elapsed(), meter.stop());

    ExhibitBloc &bloc = AppContext::of(page).exhibitBloc();
    meter.start();
    clock.start();
    // A pointer to the first module as it was; the save counts as done when the working list holds
    // a different module object in that place.
    const auto before = bloc.workingList().first().modules().first();
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    waitUntil([&] { return bloc.workingList().first().modules().first() != before; }, 60000);
    QApplication::processEvents();
    report("saved", clock.elapsed(), meter.stop());

    RendererBloc &renderer = AppContext::of(page).rendererBloc();
    meter.start();
    clock.start();
    QTest::mouseClick(page->designButton(), Qt::LeftButton);
    // The design step ends when the renderer's state holds the RenderExhibit alternative, whose
    // model is then read for the module count.
    waitUntil([&] { return std::holds_alternative<RenderExhibit>(renderer.state()); }, 60000);
    QApplication::processEvents();
    report("designed (preview shown)", clock.elapsed(), meter.stop());
    const auto &shown = std::get<RenderExhibit>(renderer.state());
    std::printf("preview holds %lld modules\n", (long long)shown.model.additionModules().size());
    // Lets the writes of the save finish before the program ends and the temporary project folder
    // is removed.
    AppContext::of(page).finishPendingWrites();
    // The row is 8c for the largest museum and 8a otherwise; the ratio is against one 16 ms frame
    // and the goal is 50 ms, so a 40 ms pause prints 2.5× and yes.
    std::printf("BENCHROW\t%s\tExhibit list of %d with photos: longest event-loop pause while "
                "it opens, fills and shows its photos\t%lld ms\tone frame at 60 Hz: 16 ms\t"
                "%.1f×\t≤ 50 ms\t%s\n",
        largest ? "8c" : "8a", count, (long long)listPause, listPause / 16.0,
        listPause <= 50 ? "yes" : "no");
    return 0;
}
