// Resident memory with the largest museum open in every tab of a whole offscreen window, against
// the documents' size on disk and the resident memory of the empty window (no project folder),
// each in a process of its own started by this one.
//
//   bench_memory                 # both windows, the row
//   bench_memory window [largest]  # one window; prints its resident set once every tab settled

#include "appfixture.h"
#include "benchproject.h"
#include "editordriver.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

namespace {

// The resident set of this process, in MiB.
double residentMb()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

int showWindow(bool largest)
{
    QTemporaryDir scratch;
    QMap<QString, QString> settings;
    if (largest) {
        const QString folder = bench::BenchProject::largestMuseum(scratch.path());
        if (folder.isEmpty())
            return 2;
        settings.insert(u"ASSET_DIRECTORY"_s, folder);
    }
    AppFixture app(settings, QSize(1600, 900));
    QTest::qWait(500);
    if (largest) {
        for (const EditorTab tab :
            {MuseumTab, ExcursionsTab, ExhibitsTab, RoutesTab, RoutePainterTab, TranslationsTab}) {
            openEditorTab(app, tab);
            QTest::qWait(3000);
            // Where the memory goes, tab by tab (stderr: the row reads only stdout).
            std::fprintf(stderr, "tab %d opened: resident %.1f MiB\n", int(tab), residentMb());
        }
    }
    QTest::qWait(2000);
    std::printf("resident %.1f\n", residentMb());
    return 0;
}

double windowResident(bool largest)
{
    QProcess process;
    QStringList arguments{u"window"_s};
    if (largest)
        arguments << u"largest"_s;
    process.start(QCoreApplication::applicationFilePath(), arguments);
    process.waitForFinished(600000);
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("resident "))
            return line.mid(9).toDouble();
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && qstrcmp(argv[1], "window") == 0) {
        QApplication application(argc, argv);
        return showWindow(argc > 2 && qstrcmp(argv[2], "largest") == 0);
    }
    QCoreApplication application(argc, argv);
    QTemporaryDir scratch;
    // Made once here, so that the window's figure holds no generating.
    const QString folder = bench::BenchProject::largestMuseum(scratch.path());
    if (folder.isEmpty())
        return 2;
    qputenv("VELKO_LARGEST_MUSEUM", QFile::encodeName(folder));
    const double documents = bench::BenchProject::documentsSize(folder) / (1024.0 * 1024.0);
    const double empty = windowResident(false);
    const double full = windowResident(true);
    if (empty <= 0 || full <= 0) {
        std::fprintf(stderr, "bench_memory: a window did not report its memory\n");
        return 1;
    }
    const double bound = 4 * documents + empty;
    std::printf("documents %.1f MiB; empty window %.1f MiB; largest museum in every tab %.1f "
                "MiB\n",
        documents, empty, full);
    std::printf("BENCHROW\t10\tResident memory, the largest museum open in every tab\t%.0f "
                "MiB\t4 × its documents (%.0f MiB) + the empty window (%.0f MiB): %.0f MiB\t"
                "%.2f×\t≤ 1×\t%s\n",
        full, documents, empty, bound, full / bound, full <= bound ? "yes" : "no");
    return 0;
}
