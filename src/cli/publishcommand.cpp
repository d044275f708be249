/*
 * Publishes a project to the publication service, or in a dry run only asks the service which
 * files it would need. An optional key is read from standard input, the service address and
 * timeout come from the options, and the plan is prepared for the chosen excursions. The
 * asynchronous publication tasks are run to their end on a local event loop. Progress and the
 * final message go to standard error; a dry run lists the files to upload on standard output.
 */
#include "cliproject.h"
#include "clioutput.h"
#include "commands.h"

#include "core/exporter/assetfiles.h"
#include "core/exporter/publicationrun.h"
#include "core/exporter/transfertext.h"
#include "core/l10n/s.h"
#include "core/service/constructorexporterrepository.h"
#include "core/service/serviceaddress.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>
#include <iostream>
#include <string>

namespace velko::cli {

namespace {

constexpr qint64 kTransferLineIntervalMs = 1000;

// Runs the task to its end on a local event loop.
template <typename T> T runToEnd(QCoro::Task<T> task)
{
    // The result is filled in by the coroutine. If the task completes while runner() is first
    // called, quit() is called before exec(), where it would have no effect, so done keeps the
    // loop from being entered at all.
    std::optional<T> result;
    bool done = false;
    QEventLoop loop;
    auto runner = [&]() -> QCoro::Task<> {
        result.emplace(co_await task);
        done = true;
        loop.quit();
    };
    runner();
    if (!done)
        loop.exec();
    return std::move(*result);
}

// Reads one line; end of input gives nullopt, and a trailing carriage return is dropped, so
// "abc\r\n" yields "abc".
std::optional<QString> keyFromStandardInput()
{
    std::string key;
    if (!std::getline(std::cin, key))
        return std::nullopt;
    if (!key.empty() && key.back() == '\r')
        key.pop_back();
    return QString::fromStdString(key);
}

// Classifies a failure by comparing its title with texts from the same S: unreadable files or
// files outside the project folder give kUsageOrFileError, and anything else gives kProblems.
int failureCode(const VelkoErrorDescription &failure, const S &s)
{
    const bool fileError
        = failure.title == s.fileNotReadable() || failure.title == s.fileOutsideProjectFolder();
    return fileError ? kUsageOrFileError : kProblems;
}

// Step texts as they change; file and byte counts at most once a second.
class ProgressPrinter
{
public:
    explicit ProgressPrinter(const S &s)
        : m_s(s)
    {
        m_sinceTransferLine.start();
    }

    // The step text is printed only when it changes. A transfer line needs transfer progress that
    // differs from the last printed one.
    void operator()(const PublicationProgress &progress)
    {
        if (progress.processDetail != m_detail) {
            m_detail = progress.processDetail;
            printError(m_detail);
        }
        if (!progress.transfer || progress.transfer == m_transfer)
            return;
        const TransferProgress &transfer = *progress.transfer;
        const bool finished = transfer.filesSent == transfer.filesTotal;
        // Every byte gone while an empty file is still on its way: the closing line follows
        // at once, and a line of all bytes but not all files would read as a miscount.
        if (!finished && transfer.bytesSent == transfer.bytesTotal)
            return;
        // Unfinished updates are throttled: with updates at 200, 700 and 1200 ms after the last
        // line, only the 1200 ms one prints. A finished transfer prints at once.
        if (!finished && m_sinceTransferLine.elapsed() < kTransferLineIntervalMs)
            return;
        // Remembering the printed progress keeps a repeated final update from printing a second
        // closing line.
        m_transfer = progress.transfer;
        m_sinceTransferLine.restart();
        printError(QStringLiteral("  ") + transferText(transfer, m_s, QLocale(QLocale::English)));
    }

private:
    S m_s;
    QString m_detail;
    std::optional<TransferProgress> m_transfer;
    QElapsedTimer m_sinceTransferLine;
};

} // namespace

// The whole publication, as the export dialog runs it, with its progress on standard error.
int runPublish(const CommandLine &line)
{
    const S s = S::load(QStringLiteral("en"));
    CliProject project(line.folder);
    if (line.keyStdin) {
        const std::optional<QString> key = keyFromStandardInput();
        // An empty first line is rejected in the same way as no input.
        if (!key || key->isEmpty()) {
            complain(QStringLiteral("--key-stdin: no key on standard input"));
            return kUsageOrFileError;
        }
        project.useKey(*key);
    }

    const auto address = ServiceAddress::fromOptions(line.service, line.caFile);
    if (const QString *wrong = std::get_if<QString>(&address)) {
        complain(*wrong);
        return kUsageOrFileError;
    }
    const ServiceAddress &chosenService = std::get<ServiceAddress>(address);
    ConnectionSettings settings = chosenService.connectionSettings();
    // Only a positive value replaces the timeout; 0 keeps what the service's connection settings
    // hold.
    if (line.stallTimeoutSeconds > 0)
        settings.stallTimeout = std::chrono::seconds(line.stallTimeoutSeconds);

    const auto prepared = project.preparePlan(line.excursions, s);
    if (const int *code = std::get_if<int>(&prepared))
        return *code;
    const PublicationPlan &plan = std::get<PublicationPlan>(prepared);

    ConstructorExporterRepository repository(settings);
    const PublicationService service{repository, chosenService.baseUrl};
    const PublicationRequest request{plan.assets, plan.museum, plan.excursions,
        plan.museumAvailableLanguages, plan.excursionsAvailableLanguages,
        plan.possibleMuseumPageLanguages};
    ProgressPrinter printer(s);
    // The handler holds printer by reference; runToEnd blocks until the task ends, so printer
    // outlives every call.
    const PublicationProgressHandler onProgress
        = [&printer](const PublicationProgress &p) { printer(p); };

    if (line.dryRun) {
        const auto found
            = runToEnd(findAssetsToUpload(request, project.folder(), s, service, onProgress));
        if (!found.isSuccess()) {
            printProblems({*found.error()}, false, false);
            return failureCode(*found.error(), s);
        }
        for (const QString &name : found.value())
            printOut(QStringLiteral("%1\t%2").arg(name).arg(
                QFileInfo(assetfiles::localPath(project.folder(), name)).size()));
        printError(QStringLiteral("Dry run: asked the service which files it holds; %1 file(s) "
                                  "would be uploaded, then the document; nothing uploaded or "
                                  "published.")
                       .arg(found.value().size()));
        return kSuccess;
    }

    // Only an absent error means success; an error is printed as a problem and mapped to an exit
    // code by failureCode.
    const std::optional<VelkoErrorDescription> failure
        = runToEnd(runPublication(request, project.folder(), s, service, onProgress));
    if (failure) {
        printProblems({*failure}, false, false);
        return failureCode(*failure, s);
    }
    printError(QStringLiteral("Published."));
    return kSuccess;
}

} // namespace velko::cli
