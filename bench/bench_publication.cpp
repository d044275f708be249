// The publication's two heavy steps against their command-line yardsticks, in one run, on an
// asset set of 1 GiB in files of 5 to 50 MB:
//   digest: the streamed MD5 of the asset set (digestFile) against md5sum over the same files,
//     and how much the resident memory grows meanwhile (goals: >= 0.9 x md5sum, memory flat);
//   upload: uploadAssets to a local velko-guide-service against curl posting the same files to
//     the same service (goal: >= 0.8 x curl),
// then a 1 GiB asset is digested and uploaded and the peak resident memory is checked (goal:
// under 100 MB). Run by hand: build/bin/bench_publication [MiB of assets, default 1024]

#include "guideserviceprocess.h"

#include "core/exporter/assetdigest.h"
#include "core/exporter/assetupload.h"
#include "core/service/connectionsettings.h"
#include "core/service/constructorexporterrepository.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

using namespace velko;

namespace {

constexpr int kMuseum = 7;
const QString kKey = QStringLiteral("k7Jq2mZx9PwL4tVn8RbC3hYd6FsG1e");
constexpr qint64 kLimitKiB = 100 * 1000;
// Memory counts as flat while the digest grows the resident set by less than this.
constexpr qint64 kFlatKiB = 8 * 1024;

// A field of this process's status in KiB: VmHWM (peak resident) or VmRSS (resident now).
qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').constFirst().toLongLong();
    }
    return -1;
}

qint64 peakKiB()
{
    return statusKiB("VmHWM:");
}

// Resets the peak resident figure to the current one, so a later VmHWM is the peak since.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

int fail(const QString &message)
{
    std::fprintf(stderr, "bench_publication: %s\n", qPrintable(message));
    return 2;
}

bool writeFile(const QString &path, qint64 size, quint32 seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    quint32 state = seed;
    for (qint64 written = 0; written < size; written += block.size()) {
        for (qsizetype i = 0; i < block.size(); i += 4) {
            state = state * 1664525u + 1013904223u;
            std::memcpy(block.data() + i, &state, 4);
        }
        file.write(block.constData(), std::min<qint64>(block.size(), size - written));
    }
    return true;
}

// The best of a few runs, in seconds.
template <typename Run> double best(int times, Run run)
{
    double fastest = 1e9;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!run())
            return -1;
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e9);
    }
    return fastest;
}

template <typename T> T runToEnd(QCoro::Task<T> task)
{
    std::optional<T> result;
    QEventLoop loop;
    auto runner = [&]() -> QCoro::Task<> {
        result.emplace(co_await task);
        loop.quit();
    };
    runner();
    if (!result)
        loop.exec();
    return std::move(*result);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 totalMiB = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1024;
    QTemporaryDir dir;
    if (!dir.isValid() || totalMiB <= 0)
        return fail(QStringLiteral("no temporary folder, or a bad size"));
    const QString project = dir.filePath(QStringLiteral("project"));
    QDir().mkpath(project + QStringLiteral("/assets"));
    AssetSet assets;
    QStringList paths;
    // Files of 5 to 50 MB, in a fixed mixed order, until the total is reached.
    const qint64 total = totalMiB << 20;
    for (qint64 written = 0, i = 0; written < total; ++i) {
        const qint64 size = std::min<qint64>((5 + (i * 17) % 46) * 1000 * 1000, total - written);
        const QString name = QStringLiteral("/assets/file%1.bin").arg(i);
        if (!writeFile(project + name, size, 17u + quint32(i)))
            return fail(QStringLiteral("cannot write the assets"));
        assets.add(name);
        paths.append(project + name);
        written += size;
    }
    const int files = int(paths.size());

    // Digest: files are in the page cache for both after the first round.
    const qint64 residentBefore = statusKiB("VmRSS:");
    resetPeak();
    const double ours = best(3, [&] {
        for (const QString &path : paths) {
            if (!digestFile(path).error.isEmpty())
                return false;
        }
        return true;
    });
    const double md5sum = best(3, [&] {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(QStringLiteral("md5sum"), paths);
        return process.waitForFinished(-1) && process.exitCode() == 0;
    });
    const qint64 digestGrowthKiB = std::max<qint64>(0, peakKiB() - residentBefore);
    if (ours < 0 || md5sum < 0)
        return fail(QStringLiteral("a digest failed (is md5sum installed?)"));
    const double digestRatio = md5sum / ours;
    std::printf("digest  %lld MiB in %d files: velko %.2f s (%.0f MiB/s), md5sum %.2f s (%.0f "
                "MiB/s): ratio %.2f (goal >= 0.90); resident memory grew %.1f MiB\n",
        totalMiB, files, ours, totalMiB / ours, md5sum, totalMiB / md5sum, digestRatio,
        digestGrowthKiB / 1024.0);
    const bool digestMet = digestRatio >= 0.9 && digestGrowthKiB < kFlatKiB;
    std::printf("BENCHROW\t4\tStreamed MD5 of the asset set (%lld MiB in %d files of 5–50 MB); "
                "growth of resident memory\t%.0f MiB/s; +%.1f MiB\tmd5sum: %.0f MiB/s\t%.2f×\t"
                "≥ 0.9×; memory flat (< %lld MiB)\t%s\n",
        totalMiB, files, totalMiB / ours, digestGrowthKiB / 1024.0, totalMiB / md5sum, digestRatio,
        kFlatKiB / 1024, digestMet ? "yes" : "no");
    std::fflush(stdout);

    GuideServiceProcess service(kMuseum, kKey, dir.filePath(QStringLiteral("service")));
    if (!service.start())
        return fail(service.lastError());
    const QString baseUrl = service.baseUrl();
    const QString certificate = dir.filePath(QStringLiteral("service-ca.pem"));
    if (!service.writeCaFile(certificate))
        return fail(QStringLiteral("cannot write the service's certificate"));
    ConnectionSettings settings = ConnectionSettings::defaults();
    settings.extraCaCertificates = service.certificate();
    ConstructorExporterRepository repository(settings);

    const double upload = best(2, [&] {
        const UploadResult result = runToEnd(uploadAssets(
            assets, repository, QString::number(kMuseum), kKey, project, nullptr, baseUrl));
        return result.isSuccess();
    });
    const double curl = best(2, [&] {
        for (const QString &name : assets) {
            QProcess process;
            process.setStandardOutputFile(QProcess::nullDevice());
            process.start(QStringLiteral("curl"),
                {QStringLiteral("-sS"), QStringLiteral("--fail"), QStringLiteral("--cacert"),
                    certificate, QStringLiteral("-u"),
                    QStringLiteral("%1:%2").arg(kMuseum).arg(kKey), QStringLiteral("-F"),
                    QStringLiteral("asset=@") + project + name,
                    baseUrl + QStringLiteral("/admin/add_asset?path=") + name});
            if (!process.waitForFinished(-1) || process.exitCode() != 0)
                return false;
        }
        return true;
    });
    if (upload < 0 || curl < 0) {
        service.stop();
        return fail(QStringLiteral("an upload failed (is curl installed?)"));
    }
    const double uploadRatio = curl / upload;
    std::printf("upload  %lld MiB in %d files: velko %.2f s (%.0f MiB/s), curl %.2f s (%.0f "
                "MiB/s): ratio %.2f (goal >= 0.80)\n",
        totalMiB, files, upload, totalMiB / upload, curl, totalMiB / curl, uploadRatio);

    // One 1 GiB asset (sparse) digested and uploaded: memory stays flat.
    const QString big = QStringLiteral("/assets/big.bin");
    {
        QFile file(project + big);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(1) << 30))
            return fail(QStringLiteral("cannot make the 1 GiB file"));
    }
    const bool bigDigest = digestFile(project + big).error.isEmpty();
    const UploadResult bigUpload = runToEnd(uploadAssets(
        AssetSet{big}, repository, QString::number(kMuseum), kKey, project, nullptr, baseUrl));
    service.stop();
    const qint64 peak = peakKiB();
    std::printf("1 GiB asset digested and uploaded (%s); peak RSS %.1f MB (goal < %.0f MB)\n",
        bigDigest && bigUpload.isSuccess() ? "ok" : "FAILED", peak / 1000.0, kLimitKiB / 1000.0);
    const bool uploadMet = uploadRatio >= 0.8 && peak < kLimitKiB && bigUpload.isSuccess();
    std::printf("BENCHROW\t5\tUpload of the asset set to velko-guide-service (%lld MiB in %d "
                "files); peak resident memory (with a 1 GiB file)\t%.0f MiB/s; peak %.0f MB\t"
                "curl, same files and service: %.0f MiB/s\t%.2f×\t≥ 0.8×; peak < 100 MB\t%s\n",
        totalMiB, files, totalMiB / upload, peak / 1000.0, totalMiB / curl, uploadRatio,
        uploadMet ? "yes" : "no");
    return digestMet && uploadMet && bigDigest ? 0 : 1;
}
