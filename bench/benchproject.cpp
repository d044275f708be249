/*
 * Generates a synthetic museum project on disk: shared small pictures, a few large photos, one
 * placeholder audio file per language, and four JSON documents (museum, exhibits, routes,
 * excursions) whose text fields repeat for every language. `write` builds everything from a
 * `Shape`; `largest` supplies the counts for the biggest case. `largestMuseum` reuses the folder
 * named by `VELKO_LARGEST_MUSEUM` when it already holds `exhibits.json`, and otherwise writes the
 * largest shape into the scratch folder. All prose comes from one seeded `Prose` generator, so the
 * order in which texts are drawn decides which sentences each field gets.
 */
#include "benchproject.h"

#include "core/utils/contentlanguages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <random>

namespace velko::bench {

namespace {

using Json = nlohmann::ordered_json;

// Number of small shared pictures. `picture(n)` wraps `n` modulo this, so exhibit 57 points at
// `/images/7.jpg`.
constexpr int kPictures = 50;

// Creates any missing parent folders first. Succeeds only when every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A picture the decoders accept: a gradient that differs from one number to the next. One already
// there is kept: it depends on nothing but its size and number.
bool writePicture(const QString &path, int width, int height, int n)
{
    // A non-empty file already at the path counts as done. Generating again into the same folder
    // therefore skips the costly large JPEG encodes.
    if (QFileInfo(path).size() > 0)
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 255 / width + n * 37) % 256, y * 255 / height, (n * 91) % 256);
    }
    // Saved as JPEG at quality 85. A failed save makes `write` give up.
    return picture.save(path, "JPG", 85);
}

// For example, `numbered("Exhibit ", 12)` gives "Exhibit 12".
std::string numbered(const char *words, int n)
{
    return words + std::to_string(n);
}

// Sentences of ordinary length, varied by the seed: an author's description or paragraph.
class Prose
{
public:
    explicit Prose(quint32 seed)
        : m_random(seed)
    { }

    // Draws a sentence count uniformly from fewest to most inclusive, then picks each sentence
    // uniformly from the six. Every call advances the one shared generator, so a call added
    // anywhere changes every text drawn after it.
    std::string text(int fewest, int most)
    {
        static const char *const kSentences[] = {
            "A description of a few sentences, as an author writes it. ",
            "The piece came to the museum from a private collection in 1931. ",
            "Look closely at the lower edge, where the maker left a mark. ",
            "Visitors often ask how it survived the fire of the old town hall. ",
            "Restorers cleaned it in the spring and found an older layer beneath. ",
            "It was used every day, which is why the handle is worn smooth. ",
        };
        std::uniform_int_distribution<int> count(fewest, most);
        std::uniform_int_distribution<int> pick(0, int(std::size(kSentences)) - 1);
        std::string text;
        for (int n = count(m_random); n > 0; --n)
            text += kSentences[pick(m_random)];
        return text;
    }

private:
    std::mt19937 m_random;
};

// Module kinds follow the index for the first four and are paragraphs after that. Five modules
// give photo, paragraph, fact, quiz, paragraph. A paragraph is drawn for every module, whatever
// its kind, and the same text is used in all languages.
Json exhibitModules(int count, int number, const std::vector<std::string> &languages,
    const std::string &picture, Prose &prose)
{
    Json modules = Json::array();
    for (int m = 0; m < count; ++m) {
        const int kind = m < 4 ? m : 1;
        Json fields = Json::object();
        if (kind == 0)
            fields["ImagePath"] = picture;
        if (kind == 2)
            fields["InterestingFactType"] = "loupe";
        const std::string paragraph = prose.text(2, 6);
        for (const std::string &l : languages) {
            switch (kind) {
            case 0:
                fields["ImageTitle " + l] = "Detail";
                break;
            case 1:
                fields["ParagraphTitle " + l] = numbered("History ", number);
                fields["ParagrapText " + l] = paragraph;
                break;
            case 2:
                fields["InterestingFactTitle " + l] = "Did you know?";
                fields["InterestingFactText " + l] = "Amber floats in salt water.";
                break;
            default:
                fields["QuizQuestion " + l] = "How old is it?";
                for (int a = 0; a < 4; ++a)
                    fields["QuizAnswer " + std::to_string(a) + " " + l] = std::to_string(10 << a);
                fields["QuizCorrectAnswer " + l] = 1;
                break;
            }
        }
        static const char *const kKinds[] = {"photo", "paragraph", "fact", "quiz"};
        // `kind` is always 0 to 3 here, so it indexes these four names directly.
        modules.push_back({{"kind", kKinds[kind]}, {"formFields", fields}});
    }
    return modules;
}

} // namespace

// Written into the museum document as `MuseumKey`.
const std::string BenchProject::kMuseumKey = "k7Jq2mZx9PwL4tVn8RbC3hYd6FsG1e";

BenchProject::Shape BenchProject::largest(quint32 seed)
{
    Shape shape;
    shape.languages = 22;
    shape.excursions = 100;
    shape.steps = 40;
    shape.exhibits = 2000;
    shape.routes = 200;
    shape.modules = 5;
    shape.largePhotoEvery = 10;
    shape.seed = seed;
    return shape;
}

bool BenchProject::write(const QString &folder, const Shape &shape)
{
    std::vector<std::string> languages;
    // Takes the first `shape.languages` content language tags. `mid` yields fewer if fewer tags
    // exist.
    for (const QString &tag : contentLanguageTags().mid(0, shape.languages))
        languages.push_back(tag.toStdString());
    // Even steps are exhibits and odd steps are routes. With 40 steps a tour has 20 of each; with
    // 41 it would have 21 exhibits and 20 routes.
    const int exhibitsPer = (shape.steps + 1) / 2;
    const int routesPer = shape.steps / 2;
    // A zero count means one distinct exhibit or route per tour step. The largest shape sets 2000
    // and 200 instead, so tour indices wrap around and tours share them.
    const int exhibitCount = shape.exhibits > 0 ? shape.exhibits : shape.excursions * exhibitsPer;
    const int routeCount = shape.routes > 0 ? shape.routes : shape.excursions * routesPer;
    Prose prose(shape.seed);

    for (int i = 0; i < kPictures; ++i) {
        if (!writePicture(folder + QStringLiteral("/images/%1.jpg").arg(i), 320, 240, i))
            return false;
    }
    for (const std::string &l : languages) {
        // Each language gets a tiny file holding just the bytes "mp3" as its audio.
        if (!writeFile(folder + QStringLiteral("/audio/") + QString::fromStdString(l)
                    + QStringLiteral(".mp3"),
                "mp3"))
            return false;
    }
    const auto picture = [](int n) { return "/images/" + std::to_string(n % kPictures) + ".jpg"; };

    Json museum{{"localization", languages},
        {"formFields",
            {{"MuseumID", "7"}, {"MuseumKey", kMuseumKey}, {"Latitude", "56.9496"},
                {"Longtitude", "24.1"}, {"MuseumPhoto", picture(0)}}}};
    for (const std::string &l : languages)
        museum["formFields"]["MuseumName " + l] = "Amber Museum " + l;

    Json tours = Json::array();
    for (int e = 0; e < shape.excursions; ++e) {
        Json tour{{"excursionID", e}, {"localizations", languages},
            {"formFields",
                {{"ExcursionAlias", numbered("Tour ", e)}, {"ExcursionDuration", "45"},
                    {"ExcursionPhoto", picture(e)}, {"ExcursionChildFriendlyMin", "6"},
                    {"ExcursionChildFriendlyMax", nullptr}}},
            {"excursionSteps", Json::array()}};
        for (const std::string &l : languages)
            tour["formFields"]["ExcursionName " + l] = numbered("Tour ", e) + " " + l;
        for (int s = 0; s < shape.steps; ++s) {
            const bool exhibit = s % 2 == 0;
            // Example: tour 3, step 4 is exhibit (3·20 + 2) % 2000 = 62; step 5 is route (3·20 +
            // 2) % 200 = 62.
            const int index = exhibit ? (e * exhibitsPer + s / 2) % exhibitCount
                                      : (e * routesPer + s / 2) % routeCount;
            tour["excursionSteps"].push_back(
                {{"excursionStepKind", exhibit ? "exhibit" : "route"}, {"excursionIndex", index}});
        }
        tours.push_back(tour);
    }

    Json exhibits = Json::array();
    for (int number = 0; number < exhibitCount; ++number) {
        std::string photo = picture(number);
        // Exhibits 0, 10, 20 and so on get their own 4000×3000 photo under `/photos/`. All others
        // reuse a shared small picture.
        if (shape.largePhotoEvery > 0 && number % shape.largePhotoEvery == 0) {
            photo = "/photos/" + std::to_string(number) + ".jpg";
            if (!writePicture(folder + QString::fromStdString(photo), 4000, 3000, number))
                return false;
        }
        Json fields{{"ExhibitAlias", numbered("Exhibit ", number)}, {"ExhibitPhoto", photo},
            {"ExhibitNumber", std::to_string(number)}};
        // One description per exhibit, shared by all languages. It is drawn before the module
        // paragraphs, which fixes the generator's order.
        const std::string description = prose.text(3, 7);
        for (const std::string &l : languages) {
            fields["ExhibitTitle " + l] = numbered("Exhibit ", number);
            fields["ExhibitSubtitle " + l] = "A sub-title";
            fields["ExhibitDescription " + l] = description;
            fields["ExhibitAudioPath " + l] = "/audio/" + l + ".mp3";
        }
        Json order = Json::array();
        for (int m = 0; m < shape.modules; ++m)
            order.push_back(m);
        exhibits.push_back({{"localizations", languages}, {"formFields", fields},
            {"modules",
                exhibitModules(shape.modules, number, languages, picture(number + 1), prose)},
            {"modulesOrder", order}});
    }

    Json routes = Json::array();
    for (int n = 0; n < routeCount; ++n) {
        Json fields{{"RouteAlias", numbered("Route ", n)}, {"RoutePhoto", picture(n + 2)}};
        for (const std::string &l : languages)
            fields["RouteText " + l] = "Turn left at the amber door.";
        routes.push_back({{"localizations", languages}, {"formFields", fields}});
    }

    // Dumped without indentation. `ordered_json` keeps keys in insertion order.
    const auto bytes = [](const Json &json) { return QByteArray::fromStdString(json.dump()); };
    // `&&` stops at the first failed write, and the documents after it are not written.
    return writeFile(folder + QStringLiteral("/texts/museum.json"), bytes(museum))
        && writeFile(folder + QStringLiteral("/texts/exhibits.json"), bytes(exhibits))
        && writeFile(folder + QStringLiteral("/texts/routes.json"), bytes(routes))
        && writeFile(folder + QStringLiteral("/texts/excursion.json"), bytes(tours));
}

QString BenchProject::largestMuseum(const QString &scratch)
{
    // The given folder is used only if its exhibits document exists. Otherwise the museum is
    // generated; existing pictures are kept, but the JSON documents are rewritten.
    const QString given = qEnvironmentVariable("VELKO_LARGEST_MUSEUM");
    if (!given.isEmpty() && QFileInfo::exists(given + QStringLiteral("/texts/exhibits.json")))
        return given;
    const QString folder = scratch + QStringLiteral("/largest");
    std::fprintf(stderr, "generating the largest museum in %s\n", qPrintable(folder));
    // An empty string signals failure, and callers check `isEmpty`.
    return write(folder, largest()) ? folder : QString();
}

qint64 BenchProject::documentsSize(const QString &folder)
{
    qint64 size = 0;
    // A missing document has size 0 in `QFileInfo`, so it adds nothing to the total.
    for (const char *name : {"museum.json", "exhibits.json", "routes.json", "excursion.json"})
        size += QFileInfo(folder + QStringLiteral("/texts/") + QLatin1StringView(name)).size();
    return size;
}

} // namespace velko::bench
