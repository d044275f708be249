// Validation and assembly of the publication document for a large project: 100 excursions of 40
// steps (20 exhibits with four modules each and 20 routes) in 5 languages. Timed: checking the
// saved documents into the publication plan (preparePublication, less the reading of the
// documents, which the open row measures), and building the FullMuseum document and its JSON
// value; against nlohmann's plain dump of that same JSON.
//
//   bench_assembly [excursions=100] [steps=40] [languages=5] [rounds=5]

#include "core/exporter/fullmuseumassembly.h"
#include "core/exporter/publicationplan.h"
#include "core/l10n/s.h"
#include "core/store/projectstores.h"
#include "core/utils/contentlanguages.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace velko;
using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

const std::string kKey = "k7Jq2mZx9PwL4tVn8RbC3hYd6FsG1e";
constexpr int kPictures = 50;

bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

std::string text(const char *words, int n)
{
    return words + std::to_string(n);
}

// The project documents, and one small file per asset they name.
bool writeProject(const QString &folder, int excursions, int steps, const QStringList &tags)
{
    std::vector<std::string> languages;
    for (const QString &tag : tags)
        languages.push_back(tag.toStdString());
    for (int i = 0; i < kPictures; ++i) {
        if (!write(folder + u"/images/%1.jpg"_s.arg(i), "jpeg"))
            return false;
    }
    for (const std::string &l : languages) {
        if (!write(folder + u"/audio/"_s + QString::fromStdString(l) + u".mp3"_s, "mp3"))
            return false;
    }
    const auto picture = [](int n) { return "/images/" + std::to_string(n % kPictures) + ".jpg"; };

    Json museum{{"localization", languages},
        {"formFields",
            {{"MuseumID", "7"}, {"MuseumKey", kKey}, {"Latitude", "56.9496"},
                {"Longtitude", "24.1"}, {"MuseumPhoto", picture(0)}}}};
    for (const std::string &l : languages)
        museum["formFields"]["MuseumName " + l] = "Amber Museum " + l;

    const int exhibitsPer = (steps + 1) / 2;
    const int routesPer = steps / 2;
    Json exhibits = Json::array();
    Json routes = Json::array();
    Json tours = Json::array();
    for (int e = 0; e < excursions; ++e) {
        Json tour{{"excursionID", e}, {"localizations", languages},
            {"formFields",
                {{"ExcursionAlias", text("Tour ", e)}, {"ExcursionDuration", "45"},
                    {"ExcursionPhoto", picture(e)}, {"ExcursionChildFriendlyMin", "6"},
                    {"ExcursionChildFriendlyMax", nullptr}}},
            {"excursionSteps", Json::array()}};
        for (const std::string &l : languages)
            tour["formFields"]["ExcursionName " + l] = text("Tour ", e) + " " + l;
        for (int s = 0; s < steps; ++s) {
            const bool exhibit = s % 2 == 0;
            const int index = exhibit ? e * exhibitsPer + s / 2 : e * routesPer + s / 2;
            tour["excursionSteps"].push_back(
                {{"excursionStepKind", exhibit ? "exhibit" : "route"}, {"excursionIndex", index}});
        }
        tours.push_back(tour);
        for (int n = 0; n < exhibitsPer; ++n) {
            const int number = e * exhibitsPer + n;
            Json fields{{"ExhibitAlias", text("Exhibit ", number)}, {"ExhibitPhoto", picture(n)},
                {"ExhibitNumber", std::to_string(number)}};
            Json photo{{"ImagePath", picture(n + 1)}};
            Json paragraph = Json::object();
            Json fact{{"InterestingFactType", "loupe"}};
            Json quiz = Json::object();
            for (const std::string &l : languages) {
                fields["ExhibitTitle " + l] = text("Exhibit ", number);
                fields["ExhibitSubtitle " + l] = "A sub-title";
                std::string description;
                for (int w = 0; w < 12; ++w)
                    description += "A description of a few sentences, as an author writes it. ";
                fields["ExhibitDescription " + l] = description;
                fields["ExhibitAudioPath " + l] = "/audio/" + l + ".mp3";
                photo["ImageTitle " + l] = "Detail";
                paragraph["ParagraphTitle " + l] = "History";
                paragraph["ParagrapText " + l] = description;
                fact["InterestingFactTitle " + l] = "Did you know?";
                fact["InterestingFactText " + l] = "Amber floats in salt water.";
                quiz["QuizQuestion " + l] = "How old is it?";
                for (int a = 0; a < 4; ++a)
                    quiz["QuizAnswer " + std::to_string(a) + " " + l] = std::to_string(10 << a);
                quiz["QuizCorrectAnswer " + l] = 1;
            }
            exhibits.push_back({{"localizations", languages}, {"formFields", fields},
                {"modules",
                    {{{"kind", "photo"}, {"formFields", photo}},
                        {{"kind", "paragraph"}, {"formFields", paragraph}},
                        {{"kind", "fact"}, {"formFields", fact}},
                        {{"kind", "quiz"}, {"formFields", quiz}}}},
                {"modulesOrder", {0, 1, 2, 3}}});
        }
        for (int n = 0; n < routesPer; ++n) {
            Json fields{
                {"RouteAlias", text("Route ", e * routesPer + n)}, {"RoutePhoto", picture(n + 2)}};
            for (const std::string &l : languages)
                fields["RouteText " + l] = "Turn left at the amber door.";
            routes.push_back({{"localizations", languages}, {"formFields", fields}});
        }
    }
    const auto bytes = [](const Json &json) { return QByteArray::fromStdString(json.dump(2)); };
    return write(folder + u"/texts/museum.json"_s, bytes(museum))
        && write(folder + u"/texts/exhibits.json"_s, bytes(exhibits))
        && write(folder + u"/texts/routes.json"_s, bytes(routes))
        && write(folder + u"/texts/excursion.json"_s, bytes(tours));
}

template <typename Run> double bestMs(int rounds, Run run)
{
    double best = 1e12;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        run();
        best = std::min(best, clock.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const auto arg = [&](int i, int fallback) {
        return argc > i ? QString::fromLocal8Bit(argv[i]).toInt() : fallback;
    };
    const int excursionCount = arg(1, 100);
    const int steps = arg(2, 40);
    const int languageCount = arg(3, 5);
    const int rounds = qMax(1, arg(4, 5));
    const S s = S::load(u"en"_s);

    QTemporaryDir dir;
    const QString folder = dir.filePath(u"project"_s);
    const QStringList languages = contentLanguageTags().mid(0, languageCount);
    if (!languages.contains(u"en"_s) || !writeProject(folder, excursionCount, steps, languages)) {
        std::fprintf(stderr, "bench_assembly: cannot write the project\n");
        return 2;
    }
    ProjectStores project(u"VelkoConstructorBench"_s);
    project.keys().remember(folder, QString::fromStdString(kKey));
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

    const double validation = bestMs(rounds, [&] {
        const auto result = preparePublication(folder, chosen, s, stores);
        if (!result.isSuccess())
            std::abort();
    });
    // Reading the documents is the stores' part (the open row); it is told apart here.
    const double reading = bestMs(rounds, [&] {
        if (!project.museum().getModel(folder) || !project.exhibits().getModel(folder)
            || !project.routes().getModel(folder))
            std::abort();
    });
    const double assembly = bestMs(rounds, [&] {
        const Json json
            = createFullMuseum(plan.museum, plan.excursions, plan.museumAvailableLanguages,
                plan.excursionsAvailableLanguages, plan.possibleMuseumPageLanguages)
                  .toJson();
        if (json.empty())
            std::abort();
    });
    const double dump = bestMs(rounds, [&] {
        if (document.dump().size() != size)
            std::abort();
    });
    const double checking = std::max(0.0, validation - reading);
    const double ours = checking + assembly;
    const double ratio = ours / dump;
    std::printf("%d excursions x %d steps in %lld languages; document %.1f MB; best of %d\n",
        excursionCount, steps, qsizetype(languages.size()), size / 1e6, rounds);
    std::printf("read and validate (preparePublication): %8.1f ms\n", validation);
    std::printf("  of which reading the documents:        %8.1f ms\n", reading);
    std::printf("  so validation alone:                   %8.1f ms\n", checking);
    std::printf("assemble FullMuseum and its JSON value:  %8.1f ms\n", assembly);
    std::printf("plain dump of that JSON (nlohmann):      %8.1f ms\n", dump);
    std::printf("BENCHROW\t6\tValidation and FullMuseum assembly, %d excursions × %d steps in "
                "%lld languages (documents already read)\t%.0f ms\tnlohmann dump of the resulting "
                "JSON: %.0f ms\t%.1f×\t≤ "
                "3×\t%s\n",
        excursionCount, steps, qsizetype(languages.size()), ours, dump, ratio,
        ratio <= 3.0 ? "yes" : "no");
    return 0;
}
