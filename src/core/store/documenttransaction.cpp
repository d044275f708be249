#include "documenttransaction.h"

#include "core/utils/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace velko {

namespace {

const QString kFrom = QStringLiteral("from");
const QString kTo = QStringLiteral("to");

} // namespace

QString DocumentTransaction::journalPath(const QString &folder)
{
    return QDir(folder).filePath(kJournalName);
}

bool DocumentTransaction::needsRecovery(const QString &folder)
{
    return QFileInfo::exists(journalPath(folder));
}

std::optional<QString> DocumentTransaction::writeWhole(
    const QString &path, const QByteArray &content)
{
    // QSaveFile syncs the temporary file before renaming it into place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()
        || !file.commit()) {
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    }
    return std::nullopt;
}

bool DocumentTransaction::replace(const QString &from, const QString &to)
{
    // rename(2) (MoveFileEx on Windows) replaces the target in one step; QFile::rename refuses
    // an existing target.
    std::error_code error;
    std::filesystem::rename(filesystemPath(from), filesystemPath(to), error);
    return !error;
}

std::optional<QString> DocumentTransaction::commit(
    const QList<File> &files, const StepHook &afterStep)
{
    if (files.isEmpty())
        return std::nullopt;
    const QString folder = QFileInfo(files.first().path).absolutePath();
    int step = 0;
    const auto done = [&] {
        if (afterStep)
            afterStep(++step);
    };

    QJsonArray renames;
    for (const File &file : files) {
        const QString staged = file.path + kStagedSuffix;
        if (const auto failure = writeWhole(staged, file.content))
            return failure;
        renames.append(QJsonObject{
            {kFrom, QFileInfo(staged).fileName()}, {kTo, QFileInfo(file.path).fileName()}});
        done();
    }
    if (const auto failure
        = writeWhole(journalPath(folder), QJsonDocument(renames).toJson(QJsonDocument::Compact)))
        return failure;
    done();
    for (const File &file : files) {
        if (!replace(file.path + kStagedSuffix, file.path)) {
            // The journal stays: the next recover() makes the renames still to make.
            return QStringLiteral("%1 could not be replaced")
                .arg(QDir::toNativeSeparators(file.path));
        }
        done();
    }
    QFile::remove(journalPath(folder));
    done();
    return std::nullopt;
}

std::optional<QString> DocumentTransaction::recover(const QString &folder)
{
    const QString journal = journalPath(folder);
    QFile file(journal);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(journal), file.errorString());
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    file.close();
    // Written whole or not at all, so a journal that does not read was not written here: it
    // names nothing to finish.
    const QDir dir(folder);
    for (const QJsonValue &entry : document.array()) {
        const QString from = entry.toObject().value(kFrom).toString();
        const QString to = entry.toObject().value(kTo).toString();
        // Only names inside the folder, never a path elsewhere.
        if (from.isEmpty() || to.isEmpty() || from.contains(u'/') || to.contains(u'/')
            || from.contains(u'\\') || to.contains(u'\\') || !from.endsWith(kStagedSuffix))
            continue;
        // A staged file already gone was renamed before the crash.
        if (dir.exists(from) && !replace(dir.filePath(from), dir.filePath(to))) {
            return QStringLiteral("%1 could not be replaced")
                .arg(QDir::toNativeSeparators(dir.filePath(to)));
        }
    }
    if (!QFile::remove(journal))
        return QStringLiteral("%1 could not be removed").arg(QDir::toNativeSeparators(journal));
    return std::nullopt;
}

} // namespace velko
