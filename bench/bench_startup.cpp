// Start-up: the time from starting velko to its first painted frame, and its resident memory once
// idle, with a project of 500 exhibits (a photo each, five languages) chosen in the settings;
// against a bare Qt Widgets window (anchor_barewindow) started the same way. Both run on the
// offscreen platform; each is started a few times and the median is kept.
//
//   bench_startup [exhibits=500] [runs=5]

#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/utils/contentlanguages.h"

#include <QGuiApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

using namespace velko;
using namespace Qt::StringLiterals;

namespace {

struct Start
{
    qint64 firstFrameMs = -1;
    double idleMiB = -1;
};

void writeProject(const QString &folder, int count)
{
    QDir().mkpath(folder + u"/photos"_s);
    QDir().mkpath(folder + u"/texts"_s);
    const QStringList languages = contentLanguageTags().mid(0, 5);
    QList<ConstructorPartialExhibitModel> exhibits;
    for (int i = 0; i < count; ++i) {
        QImage photo(1200, 800, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv((i * 37) % 360, 120, 200));
        QPainter(&photo).drawText(photo.rect(), Qt::AlignCenter, QString::number(i));
        photo.save(folder + u"/photos/%1.jpg"_s.arg(i), "JPG", 85);
        FormFields values{{u"ExhibitAlias"_s, u"Exhibit %1"_s.arg(i)},
            {u"ExhibitPhoto"_s, u"/photos/%1.jpg"_s.arg(i)},
            {u"ExhibitNumber"_s, QString::number(i)}};
        for (const QString &l : languages) {
            values.insert(u"ExhibitTitle "_s + l, u"Exhibit %1"_s.arg(i));
            values.insert(u"ExhibitDescription "_s + l, u"About the exhibit. "_s.repeated(20));
        }
        exhibits << ConstructorPartialExhibitModel(languages, values, {}, {});
    }
    QFile file(folder + u"/texts/exhibits.json"_s);
    if (file.open(QIODevice::WriteOnly))
        file.write(ConstructorPartialExhibitModel::listToJson(exhibits));
}

// User and system CPU time of a process, in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which may hold blanks, start behind its closing bracket.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields.at(11).toLongLong() + fields.at(12).toLongLong() : -1;
}

double residentMiB(qint64 pid)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong() / 1024.0;
    }
    return -1;
}

// Starts the program, waits for its first frame, then until it has used no CPU for half a
// second, and reads its resident memory.
Start startOnce(const QString &program, const QProcessEnvironment &environment)
{
    Start start;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    QByteArray output;
    while (!output.contains("first-frame\n") && clock.elapsed() < 60000) {
        if (!process.waitForReadyRead(60000 - clock.elapsed()))
            break;
        output += process.readAllStandardOutput();
    }
    if (output.contains("first-frame\n")) {
        start.firstFrameMs = clock.elapsed();
        const qint64 pid = process.processId();
        qint64 ticks = cpuTicks(pid);
        int quiet = 0;
        QElapsedTimer idle;
        idle.start();
        while (quiet < 5 && idle.elapsed() < 30000) {
            QThread::msleep(100);
            const qint64 now = cpuTicks(pid);
            quiet = now == ticks ? quiet + 1 : 0;
            ticks = now;
        }
        start.idleMiB = residentMiB(pid);
    }
    process.kill();
    process.waitForFinished(5000);
    return start;
}

Start median(QList<Start> starts)
{
    std::sort(starts.begin(), starts.end(),
        [](const Start &a, const Start &b) { return a.firstFrameMs < b.firstFrameMs; });
    Start middle = starts.at(starts.size() / 2);
    std::sort(starts.begin(), starts.end(),
        [](const Start &a, const Start &b) { return a.idleMiB < b.idleMiB; });
    middle.idleMiB = starts.at(starts.size() / 2).idleMiB;
    return middle;
}

} // namespace

int main(int argc, char *argv[])
{
    // Pictures of the project are drawn with text, which needs the GUI's fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500;
    const int runs = qMax(1, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5);

    QTemporaryDir dir;
    const QString project = dir.filePath(u"project"_s);
    writeProject(project, count);
    // The settings box the program reads at start, in its own data folder.
    const QString dataHome = dir.filePath(u"data"_s);
    {
        QSettings box(
            dataHome + u"/Velko/VelkoConstructor/VelkoConstructorBox.ini"_s, QSettings::IniFormat);
        box.setValue(u"ASSET_DIRECTORY"_s, project);
        box.setValue(u"LANGUAGE"_s, u"en"_s);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"XDG_DATA_HOME"_s, dataHome);
    environment.insert(u"VELKO_BENCH_FIRST_FRAME"_s, u"1"_s);

    const QString bin = QCoreApplication::applicationDirPath();
    QList<Start> velko;
    QList<Start> bare;
    // One start of each first, so both find their libraries in the page cache.
    startOnce(bin + u"/velko"_s, environment);
    startOnce(bin + u"/anchor_barewindow"_s, environment);
    for (int i = 0; i < runs; ++i) {
        velko << startOnce(bin + u"/velko"_s, environment);
        bare << startOnce(bin + u"/anchor_barewindow"_s, environment);
    }
    const Start ours = median(velko);
    const Start anchor = median(bare);
    if (ours.firstFrameMs < 0 || anchor.firstFrameMs < 0) {
        std::fprintf(stderr,
            "bench_startup: a program never painted (are velko and "
            "anchor_barewindow built?)\n");
        return 2;
    }
    std::printf(
        "%d exhibits with photos in the chosen project; median of %d starts\n", count, runs);
    std::printf("velko:            first frame %5lld ms, idle resident %6.1f MiB\n",
        ours.firstFrameMs, ours.idleMiB);
    std::printf("bare Qt window:   first frame %5lld ms, idle resident %6.1f MiB\n",
        anchor.firstFrameMs, anchor.idleMiB);
    const double ratio = double(ours.firstFrameMs) / double(qMax<qint64>(1, anchor.firstFrameMs));
    const bool met = ratio <= 3.0 && ours.idleMiB <= 80.0;
    std::printf("BENCHROW\t3\tStart of velko to first painted frame; resident memory once idle "
                "(%d-exhibit project chosen)\t%lld ms; %.0f MiB\tbare Qt Widgets window: %lld "
                "ms; %.0f MiB\t%.1f×\t≤ 3× and ≤ 80 MiB\t%s\n",
        count, ours.firstFrameMs, ours.idleMiB, anchor.firstFrameMs, anchor.idleMiB, ratio,
        met ? "yes" : "no");
    return 0;
}
