#pragma once

#include <QString>
#include <QStringList>

namespace velko::bench {

// A whole project folder for the benchmarks, made from a seed: the museum, exhibits with their
// modules, routes, and excursions whose steps alternate between exhibits and routes, with every
// file the documents name. The same shape and seed give the same bytes. The documents are
// written compact, as the editors write them.
class BenchProject
{
public:
    struct Shape
    {
        int languages = 5; // the first content-language tags, "en" first
        int excursions = 100;
        int steps = 40;
        // None (0): as many as the excursions' steps name, each excursion its own.
        int exhibits = 0;
        int routes = 0;
        int modules = 4; // per exhibit: photo, paragraph, fact, quiz, then paragraphs
        // Every n-th exhibit's photo is a 12-megapixel picture of its own; 0: none.
        int largePhotoEvery = 0;
        quint32 seed = 1;
    };

    // The largest museum the editors are made for: 22 content languages, 2,000 exhibits with
    // five modules each and a 12-megapixel photo on one in ten, 200 routes, 100 excursions of
    // 40 steps.
    static Shape largest(quint32 seed = 1);

    static const std::string kMuseumKey;

    // Writes the project into the folder (made when missing); false when a file cannot be
    // written.
    static bool write(const QString &folder, const Shape &shape);

    // The largest museum's folder: the one the environment variable VELKO_LARGEST_MUSEUM names
    // when it holds the documents (scripts/bench.sh makes it once for every benchmark), else one
    // written into the scratch folder now (a minute or two). Empty when it cannot be written.
    static QString largestMuseum(const QString &scratch);

    // The summed size of the four documents in the texts folder, in bytes.
    static qint64 documentsSize(const QString &folder);
};

} // namespace velko::bench
