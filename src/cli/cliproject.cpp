/*
 * Opens a project folder for the command-line tool through the same stores as the window: chooses
 * saved excursions from a list, prepares the publication plan, prints problems, guards output
 * files against replacing documents and runs store saves to completion. chosenExcursions then
 * prepare, or preparePlan for both, each return either their result or an exit code after the
 * reason was printed. Commands that never send the key call tolerateMissingKeyring before
 * preparing.
 */
#include "cliproject.h"

#include "clioutput.h"

#include "core/documents/documentreaderror.h"
#include "core/exporter/errordescriptions.h"
#include "core/models/fieldnames.h"
#include "core/utils/paths.h"

#include <QDir>
#include <QMutex>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>

namespace velko::cli {

namespace {

// Passes the length check; stands for a key that the keyring could not give.
const QString kUncheckedKey(30, QLatin1Char('-'));

// True when writing PATH would write the file DOCUMENT: the same path once links and ".." are
// resolved (whether or not the document exists yet), or the same file under another name.
bool sameFile(const QString &path, const QString &document)
{
    namespace fs = std::filesystem;
    // First a plain comparison of the absolute, cleaned paths, which also works for a document
    // that does not exist yet.
    if (QDir::cleanPath(QFileInfo(path).absoluteFilePath())
        == QDir::cleanPath(QFileInfo(document).absoluteFilePath()))
        return true;
    const fs::path target = filesystemPath(path);
    const fs::path other = filesystemPath(document);
    std::error_code targetError;
    std::error_code otherError;
    // weakly_canonical resolves links and ".." over the existing part of a path and keeps the rest
    // as written, so a new output file is still compared; an error on either side skips this test.
    const fs::path resolvedTarget = fs::weakly_canonical(target, targetError);
    const fs::path resolvedOther = fs::weakly_canonical(other, otherError);
    if (!targetError && !otherError && resolvedTarget == resolvedOther)
        return true;
    std::error_code error;
    // Last, equivalent catches hard links and other names of one existing file; when either file
    // is missing it reports an error, which counts as not the same.
    return fs::equivalent(target, other, error) && !error;
}

} // namespace

void printProblems(const ErrorDescriptions &problems, bool toStandardOutput, bool json)
{
    // JSON goes only to standard output; problems meant for standard error are printed as text.
    if (json && toStandardOutput) {
        auto array = nlohmann::ordered_json::array();
        for (const VelkoErrorDescription &problem : problems)
            array.push_back(
                {{"title", problem.title.toStdString()}, {"text", problem.text.toStdString()}});
        printJson(array);
        return;
    }
    for (const VelkoErrorDescription &problem : problems) {
        const QString text = problem.title + QStringLiteral("\n  ") + problem.text;
        if (toStandardOutput)
            printOut(text);
        else
            printError(text);
    }
}

CliProject::CliProject(QString folder)
    : m_folder(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
{ }

void CliProject::useKey(const QString &key)
{
    m_stores.keys().remember(m_folder, key);
}

void CliProject::tolerateMissingKeyring()
{
    try {
        // The keyring error is looked at only after the museum is read; an empty error leaves
        // everything as it is.
        const auto museum = m_stores.museum().getModel(m_folder);
        if (m_stores.keys().lastError().isEmpty())
            return;
        // The warning is printed at most once per project object, however often this runs.
        if (!m_keyringWarned) {
            warn(QStringLiteral("the system keyring cannot be reached (%1); the museum key is not "
                                "checked")
                     .arg(m_stores.keys().lastError()));
            m_keyringWarned = true;
        }
        // The placeholder is remembered only when a museum was read and its key field is empty; a
        // document with its own key keeps it.
        if (museum && !museum->formFields().containsNonEmpty(fieldnames::kMuseumKey))
            m_stores.keys().remember(m_folder, kUncheckedKey);
    } catch (const DocumentReadError &) {
        // Reported when the project is checked.
    }
}

std::variant<QList<ConstructorPartialExcursionModel>, int> CliProject::chosenExcursions(
    const QString &list, const S &s, bool problemsOnStandardOutput, bool json)
{
    if (!QFileInfo(m_folder).isDir()) {
        complain(QStringLiteral("%1 is not a folder").arg(m_folder));
        return kUsageOrFileError;
    }
    std::optional<QList<ConstructorPartialExcursionModel>> saved;
    try {
        saved = m_stores.excursions().getModel(m_folder);
    } catch (const DocumentReadError &error) {
        complain(QString::fromStdString(error.what()));
        return kUsageOrFileError;
    }
    // A missing or empty excursion document is a content problem, exit code 1, printed like the
    // export's error.
    if (!saved || saved->isEmpty()) {
        printProblems({getExcursionsNotFound(s)}, problemsOnStandardOutput, json);
        return kProblems;
    }

    const qsizetype count = saved->size();
    if (list == u"all")
        return *saved;
    if (list == u"none")
        return QList<ConstructorPartialExcursionModel>();
    // Flags by position, so "2,0,2" chooses excursions 0 and 2 once each, in document order rather
    // than list order.
    QList<bool> chosen(count, false);
    for (const QString &entry : list.split(QLatin1Char(','))) {
        bool ok = false;
        // Spaces around entries are allowed ("0, 2"); an empty entry, as in "1,,", fails toInt and
        // is a usage error.
        const int position = entry.trimmed().toInt(&ok);
        if (!ok || position < 0 || position >= count) {
            complain(QStringLiteral("--excursions: \"%1\" is not a position in the excursion "
                                    "document (0 to %2), \"all\" or \"none\"")
                         .arg(entry)
                         .arg(count - 1));
            return kUsageOrFileError;
        }
        chosen[position] = true;
    }
    QList<ConstructorPartialExcursionModel> excursions;
    for (qsizetype i = 0; i < count; ++i) {
        if (chosen.at(i))
            excursions.append(saved->at(i));
    }
    return excursions;
}

std::variant<PublicationPlan, int> CliProject::prepare(
    const QList<ConstructorPartialExcursionModel> &chosen, const S &s,
    bool problemsOnStandardOutput, bool json)
{
    // On failure the plan holds every problem found; they are printed only after an unreadable
    // document has been ruled out.
    const auto plan = preparePublication(m_folder, chosen, s, PublicationStores::of(m_stores));
    if (!plan.isSuccess()) {
        // A document that cannot be read is a file error here, not a problem of the content.
        // Looked for only now: reading the documents once more would double the work of every
        // check that passes, and the exhibit document can be tens of megabytes.
        try {
            m_stores.museum().getModel(m_folder);
            m_stores.exhibits().getModel(m_folder);
            m_stores.routes().getModel(m_folder);
        } catch (const DocumentReadError &error) {
            complain(QString::fromStdString(error.what()));
            return kUsageOrFileError;
        }
        printProblems(*plan.error(), problemsOnStandardOutput, json);
        return kProblems;
    }
    return plan.value();
}

QStringList CliProject::documentPaths() const
{
    return m_stores.documentPaths(m_folder);
}

bool CliProject::writeOutputFile(const QString &path, const QByteArray &bytes) const
{
    for (const QString &document : documentPaths()) {
        if (sameFile(path, document)) {
            complain(QStringLiteral("%1 is the project's document %2; an output file never "
                                    "replaces a document of the project, choose another file")
                         .arg(path, QDir(m_folder).relativeFilePath(document)));
            return false;
        }
    }
    QSaveFile file(path);
    // Each of the three failures is reported with the file's error text, and the function returns
    // false.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        complain(QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

TranslationStores CliProject::translationStores()
{
    return TranslationStores::of(m_stores);
}

QStringList CliProject::saveTranslated(
    const TranslationDocuments &documents, TranslationDocuments::Changed changed)
{
    return saveAndWait(
        [&](ProjectStores &) { documents.save(translationStores(), m_folder, changed); });
}

QStringList CliProject::saveAndWait(const std::function<void(ProjectStores &)> &save)
{
    // The mutex orders the appends made by the writer's callbacks against the final read;
    // DirectConnection runs the lambda at emission, so no event loop is needed here.
    QMutex mutex;
    QStringList failures;
    // Reported from the writer's thread; nothing else runs meanwhile.
    const auto connection = QObject::connect(
        &m_stores.writer(), &DocumentWriter::writeFailed, &m_stores.writer(),
        [&](const QString &path, const QString &message) {
            const QMutexLocker lock(&mutex);
            failures.append(QStringLiteral("%1 could not be written: %2").arg(path, message));
        },
        Qt::DirectConnection);
    save(m_stores);
    // Waiting before disconnecting lets the failures of every pending write reach the list.
    m_stores.waitForPendingWrites();
    QObject::disconnect(connection);
    // The lock orders this read after the writer thread's last append.
    const QMutexLocker lock(&mutex);
    return failures;
}

std::variant<PublicationPlan, int> CliProject::preparePlan(const QString &list, const S &s)
{
    // Both steps use their defaults: problems go to standard error, as text.
    const auto chosen = chosenExcursions(list, s);
    if (const int *code = std::get_if<int>(&chosen))
        return *code;
    return prepare(std::get<QList<ConstructorPartialExcursionModel>>(chosen), s);
}

} // namespace velko::cli
