// velko-cli validate of the largest museum as a whole process (start, read, check, exit), against
// a whole process that only parses the same documents with a plain JSON parser
// (anchor_jsonparse). Each is run several times; the medians of the wall time and the peak
// resident set are the figures.
//
//   bench_validate [runs=5]
// The museum is the one VELKO_LARGEST_MUSEUM names, else generated into a temporary folder.

#include "benchproject.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

// Passed to `posix_spawn` so each child inherits this process's environment.
extern char **environ;

using namespace velko::bench;
using namespace Qt::StringLiterals;

namespace {

// `status` stays -1 when the spawn or wait failed, or when the child did not exit normally.
struct Run
{
    double ms = 0;
    double peakMb = 0; // resident set at its largest
    int status = -1;
};

// Runs the program to its end with its output discarded.
Run runProcess(const QString &program, const QStringList &arguments)
{
    // These byte arrays own the argument strings, so the `char*` pointers in `argv` stay valid
    // through the spawn. The first entry is the program path itself.
    std::vector<QByteArray> owned{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        owned.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &each : owned)
        argv.push_back(each.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output is discarded; standard error still reaches the terminal.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    Run run;
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    // `posix_spawn`, unlike `posix_spawnp`, does not search `PATH`, so `program` must be a full
    // path.
    if (posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage = {};
        // `wait4` returns the child's resource usage. On Linux `ru_maxrss` is in kilobytes, so
        // dividing by 1024 gives MB.
        if (wait4(pid, &status, 0, &usage) == pid) {
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            run.peakMb = usage.ru_maxrss / 1024.0;
        }
    }
    // The wall time covers spawning, running and reaping. It is taken even when spawning failed.
    run.ms = clock.nsecsElapsed() / 1e6;
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// Takes its argument by value, so sorting leaves the caller's vector untouched. An even count
// averages the middle two: {1, 3, 4, 9} gives 3.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Figures
{
    double ms = 0;
    double spreadMs = 0;
    double peakMb = 0;
    bool ok = true;
};

// `ok` turns false if any run exits non-zero. The spread is the slowest time minus the fastest,
// and the peak is the median of the runs' peaks.
Figures measure(int runs, const QString &program, const QStringList &arguments)
{
    std::vector<double> times;
    std::vector<double> peaks;
    Figures figures;
    for (int i = 0; i < runs; ++i) {
        const Run run = runProcess(program, arguments);
        figures.ok = figures.ok && run.status == 0;
        times.push_back(run.ms);
        peaks.push_back(run.peakMb);
    }
    figures.ms = median(times);
    figures.spreadMs = *std::max_element(times.begin(), times.end())
        - *std::min_element(times.begin(), times.end());
    figures.peakMb = median(peaks);
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    // At least one run. A non-numeric argument converts to 0 and becomes 1.
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    const QString folder = BenchProject::largestMuseum(dir.path());
    if (folder.isEmpty()) {
        std::fprintf(stderr, "bench_validate: cannot write the project\n");
        return 2;
    }
    // Both programs are expected in the same folder as this benchmark.
    const QString bin = QCoreApplication::applicationDirPath();
    QStringList documents;
    // The same four documents whose sizes `documentsSize` adds up.
    for (const char *name : {"museum.json", "exhibits.json", "routes.json", "excursion.json"})
        documents << folder + u"/texts/"_s + QLatin1StringView(name);
    const double size = BenchProject::documentsSize(folder) / 1e6;

    const Figures validate = measure(runs, bin + u"/velko-cli"_s, {u"validate"_s, folder});
    const Figures parse = measure(runs, bin + u"/anchor_jsonparse"_s, documents);
    // Figures are printed only if every run of both programs succeeded.
    if (!validate.ok || !parse.ok) {
        std::fprintf(stderr, "bench_validate: velko-cli validate or the anchor failed\n");
        return 1;
    }
    std::printf("documents %.1f MB; medians of %d runs (spread max - min)\n", size, runs);
    std::printf("velko-cli validate       %8.0f ms (%.0f ms)  peak %6.0f MB\n", validate.ms,
        validate.spreadMs, validate.peakMb);
    std::printf("anchor_jsonparse         %8.0f ms (%.0f ms)  peak %6.0f MB\n", parse.ms,
        parse.spreadMs, parse.peakMb);
    // The goal row reports "yes" when validation takes at most twice the plain parse.
    const double ratio = validate.ms / parse.ms;
    std::printf("BENCHROW\t11\tvelko-cli validate of the largest museum (%.0f MB of documents), "
                "whole process, median of %d\t%.0f ms, peak %.0f MB\tplain nlohmann parse of "
                "the documents, whole process: %.0f ms, peak %.0f MB\t%.2f×\t≤ 2×\t%s\n",
        size, runs, validate.ms, validate.peakMb, parse.ms, parse.peakMb, ratio,
        ratio <= 2.0 ? "yes" : "no");
    return 0;
}
