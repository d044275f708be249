// Writes the largest museum the editors are made for into a folder, for the benchmarks and for
// profiling by hand (velko-cli validate, the window): 22 content languages, 2,000 exhibits with
// five modules each and a 12-megapixel photo on one in ten, 200 routes, 100 excursions of 40
// steps. Not kept in the repository: made again from the seed.
//
//   largest_museum <folder> [seed=1]

#include "benchproject.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: largest_museum <folder> [seed]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const quint32 seed = argc > 2 ? QString::fromLocal8Bit(argv[2]).toUInt() : 1;
    if (!velko::bench::BenchProject::write(folder, velko::bench::BenchProject::largest(seed))) {
        std::fprintf(stderr, "largest_museum: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: documents %.1f MB\n", argv[1],
        velko::bench::BenchProject::documentsSize(folder) / 1e6);
    return 0;
}
