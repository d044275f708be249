// Validation and assembly of the publication document for a large project: 100 excursions of 40
// steps (20 exhibits with four modules each and 20 routes) in 5 languages. Timed: checking the
// saved documents into the publication plan (preparePublication, less the reading of the
// documents, which the open row measures), and building the FullMuseum document and writing its
// text, as the service receives it; against nlohmann's plain dump of that same JSON. Every round
// times all of it; the row is the round with the median ratio.
//
//   bench_assembly [excursions=100] [steps=40] [languages=5] [rounds=7]
//   bench_assembly largest [rounds=7]    # the largest museum (BenchProject::largest)

#include "benchproject.h"

#include "core/exporter/fullmuseumassembly.h"
#include "core/exporter/publicationplan.h"
#include "core/l10n/s.h"
#include "core/store/projectstores.h"
#include "core/utils/contentlanguages.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velko;
using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

template <typename Run> double timeMs(Run run)
{
    QElapsedTimer clock;
    clock.start();
    run();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const bool largest = argc > 1 && qstrcmp(argv[1], "largest") == 0;
    const auto arg = [&](int i, int fallback) {
        return argc > i ? QString::fromLocal8Bit(argv[i]).toInt() : fallback;
    };
    bench::BenchProject::Shape shape = bench::BenchProject::largest();
    if (!largest) {
        shape = bench::BenchProject::Shape();
        shape.excursions = arg(1, 100);
        shape.steps = arg(2, 40);
        shape.languages = arg(3, 5);
    }
    const int excursionCount = shape.excursions;
    const int steps = shape.steps;
    const int rounds = qMax(1, arg(largest ? 2 : 4, 7));
    const S s = S::load(u"en"_s);

    QTemporaryDir dir;
    const QString folder
        = largest ? bench::BenchProject::largestMuseum(dir.path()) : dir.filePath(u"project"_s);
    const QStringList languages = contentLanguageTags().mid(0, shape.languages);
    if (folder.isEmpty() || !languages.contains(u"en"_s)
        || (!largest && !bench::BenchProject::write(folder, shape))) {
        std::fprintf(stderr, "bench_assembly: cannot write the project\n");
        return 2;
    }
    ProjectStores project(u"VelkoConstructorBench"_s);
    project.keys().remember(folder, QString::fromStdString(bench::BenchProject::kMuseumKey));
    const PublicationStores stores = PublicationStores::of(project);

    const QList<ConstructorPartialExcursionModel> chosen
        = project.excursions().getModel(folder).value();
    const auto checked = preparePublication(folder, chosen, s, stores);
    if (!checked.isSuccess()) {
        std::fprintf(stderr, "bench_assembly: the project does not validate:\n");
        for (const auto &problem : *checked.error())
            std::fprintf(stderr, "  %s: %s\n", qPrintable(problem.title), qPrintable(problem.text));
        return 2;
    }
    const PublicationPlan plan = checked.value();
    const Json document
        = createFullMuseum(plan.museum, plan.excursions, plan.museumAvailableLanguages,
            plan.excursionsAvailableLanguages, plan.possibleMuseumPageLanguages)
              .toJson();
    const std::size_t size = document.dump().size();

    // The four parts are timed one after another in every round, and the row is the round with
    // the median ratio: the machine's slow spells then weigh on a round's figure and its anchor
    // together, where timing each part in a block of its own let a spell fall on one of them.
    struct Round
    {
        double validation, reading, assembly, dump;
        double ours() const { return std::max(0.0, validation - reading) + assembly; }
        double ratio() const { return ours() / dump; }
    };
    std::vector<Round> measured;
    for (int i = 0; i < rounds; ++i) {
        Round round{};
        round.validation = timeMs([&] {
            const auto result = preparePublication(folder, chosen, s, stores);
            if (!result.isSuccess())
                std::abort();
        });
        // Reading the documents is the stores' part (the open row); it is told apart here.
        round.reading = timeMs([&] {
            if (!project.museum().getModel(folder) || !project.exhibits().getModel(folder)
                || !project.routes().getModel(folder))
                std::abort();
        });
        round.assembly = timeMs([&] {
            const QByteArray text
                = createFullMuseum(plan.museum, plan.excursions, plan.museumAvailableLanguages,
                    plan.excursionsAvailableLanguages, plan.possibleMuseumPageLanguages)
                      .toText();
            if (std::size_t(text.size()) != size)
                std::abort();
        });
        round.dump = timeMs([&] {
            if (document.dump().size() != size)
                std::abort();
        });
        measured.push_back(round);
    }
    std::sort(measured.begin(), measured.end(),
        [](const Round &a, const Round &b) { return a.ratio() < b.ratio(); });
    const Round median = measured.at(measured.size() / 2);
    const double validation = median.validation;
    const double reading = median.reading;
    const double assembly = median.assembly;
    const double dump = median.dump;
    const double checking = std::max(0.0, validation - reading);
    const double ours = median.ours();
    const double ratio = median.ratio();
    std::printf("%d excursions x %d steps in %lld languages; document %.1f MB; round of median "
                "ratio of %d\n",
        excursionCount, steps, qsizetype(languages.size()), size / 1e6, rounds);
    std::printf("read and validate (preparePublication): %8.1f ms\n", validation);
    std::printf("  of which reading the documents:        %8.1f ms\n", reading);
    std::printf("  so validation alone:                   %8.1f ms\n", checking);
    std::printf("assemble FullMuseum and write its text:  %8.1f ms\n", assembly);
    std::printf("plain dump of that JSON (nlohmann):      %8.1f ms\n", dump);
    const double goal = largest ? 1.5 : 3.0;
    const QString measure = largest
        ? u"Validation and FullMuseum assembly of the largest museum (%1 languages, %2 "
          u"exhibits, %3 excursions × %4 steps; documents already read)"_s.arg(shape.languages)
              .arg(shape.exhibits)
              .arg(excursionCount)
              .arg(steps)
        : u"Validation and FullMuseum assembly, %1 excursions × %2 steps in %3 languages "
          u"(documents already read)"_s.arg(excursionCount)
              .arg(steps)
              .arg(shape.languages);
    std::printf("BENCHROW\t%s\t%s\t%.0f ms\tnlohmann dump of the resulting JSON: %.0f ms\t%.1f×\t"
                "≤ %.1f×\t%s\n",
        largest ? "6b" : "6", qPrintable(measure), ours, dump, ratio, goal,
        ratio <= goal ? "yes" : "no");
    return 0;
}
