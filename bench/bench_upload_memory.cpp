// Uploads a 1 GiB file to a local velko-guide-service and reports this process's peak resident
// memory (VmHWM). The upload streams from disk, so the peak must stay far below the file size;
// the program fails when it exceeds 100 MB. Run by hand: build/bin/bench_upload_memory

#include "guideserviceprocess.h"

#include "core/service/connectionsettings.h"
#include "core/service/constructorexporterrepository.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

using namespace velko;

namespace {

// 1 GiB, that is 2^30 bytes.
constexpr qint64 kFileSize = qint64(1) << 30;
// Compared directly with the kB figure `/proc` reports for VmHWM, giving 100,000 kB.
constexpr qint64 kLimitKiB = 100 * 1000;
// The same key is given to the service and to the upload, so the upload is accepted.
const QString kKey = QStringLiteral("k7Jq2mZx9PwL4tVn8RbC3hYd6FsG1e");

// Reads `/proc/<process>/status` and returns the first number after the field name. A line "VmHWM:
// 12345 kB" yields 12345. Returns -1 if the file cannot be opened or the field is absent.
qint64 statusKiB(const char *field, const QString &process = QStringLiteral("self"))
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').constFirst().toLongLong();
    }
    return -1;
}

// Exit code 2 for setup or upload failures, kept apart from 1, which means the memory limit was
// exceeded.
int fail(const char *message)
{
    std::fprintf(stderr, "bench_upload_memory: %s\n", message);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return fail("no temporary folder");

    // A sparse file: 1 GiB long, nearly nothing on disk, read back as zeros.
    const QString local = dir.filePath(QStringLiteral("big.bin"));
    {
        QFile file(local);
        // Resizing the empty file extends it without writing data, which makes the file sparse.
        if (!file.open(QIODevice::WriteOnly) || !file.resize(kFileSize))
            return fail("cannot make the 1 GiB file");
    }

    GuideServiceProcess service(7, kKey, dir.filePath(QStringLiteral("service")));
    if (!service.start())
        return fail(qPrintable(service.lastError()));
    const QString baseUrl = service.baseUrl();

    ConnectionSettings settings = ConnectionSettings::defaults();
    // Trusts the service's own certificate for the TLS connection.
    settings.extraCaCertificates = service.certificate();
    ConstructorExporterRepository repository(settings);

    // VmHWM is the peak so far, so this is the baseline before any upload buffering.
    const qint64 before = statusKiB("VmHWM:");
    QElapsedTimer timer;
    timer.start();
    std::optional<Result<QString, ResponseError>> result;
    QEventLoop loop;
    // The coroutine stores the result when `addAsset` completes, then ends the loop.
    auto upload = [&]() -> QCoro::Task<> {
        result.emplace(
            co_await repository.addAsset(QStringLiteral("/big.bin"), baseUrl, kKey, local, 7));
        loop.quit();
    };
    upload();
    // If the task finished without suspending, `quit` already ran before `exec`, and `exec` would
    // wait forever; checking `result` first avoids that.
    if (!result)
        loop.exec();
    const double seconds = timer.elapsed() / 1000.0;
    const qint64 peak = statusKiB("VmHWM:");
    // Read before `stop()`, because once the service process ends its `/proc` entry is gone.
    const qint64 servicePeak = statusKiB("VmHWM:", QString::number(service.processId()));
    service.stop();

    if (!result->isSuccess())
        return fail(qPrintable(
            QStringLiteral("upload failed: %1").arg(responseErrorName(*result->error()))));
    // 1 GiB is 1024 MiB, divided by the elapsed seconds.
    std::printf("uploaded 1 GiB in %.1f s (%.0f MiB/s)\n", seconds, 1024 / seconds);
    std::printf("peak RSS (VmHWM) before upload: %.1f MB\n", before / 1000.0);
    std::printf("peak RSS (VmHWM) after upload:  %.1f MB (limit %.0f MB)\n", peak / 1000.0,
        kLimitKiB / 1000.0);
    std::printf("velko-guide-service peak RSS:     %.1f MB\n", servicePeak / 1000.0);
    return peak < kLimitKiB ? 0 : 1;
}
