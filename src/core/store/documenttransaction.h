#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace velko {

// Replaces several documents of one folder together, so that a crash (a kill, a power cut after
// the data reached the disk) at any moment leaves either all of the old files or all of the new
// ones: an exhibit list and the excursions whose steps were renumbered with it never disagree.
//
// The scheme, a small redo journal:
// 1. Each new document is written whole beside its target, as "<name>.staged" (written to a
//    temporary file, synced and renamed, so a staged file is either whole or absent).
// 2. The journal "transaction.journal" in the same folder is written the same way; it lists the
//    renames to make (staged name → target name, relative to the folder). Its appearance is the
//    moment the transaction takes effect.
// 3. Each staged file is renamed over its target (an atomic replace).
// 4. The journal is removed.
// Whoever reads the folder first calls recover(): a journal found there means steps 3-4 were
// interrupted, and the renames still to make (those whose staged file is still there) are made,
// then the journal goes: the new documents. Without a journal the targets were never touched: the
// old documents; a staged file left from steps 1-2 is never read and the next transaction
// overwrites it.
class DocumentTransaction
{
public:
    struct File
    {
        QString path;
        QByteArray content;
    };
    // Called after each step, numbered from 1: the staged files, the journal, the renames, the
    // journal's removal (2 × files + 2 steps in all). Tests end the process there.
    using StepHook = std::function<void(int step)>;

    static inline const QString kJournalName = QStringLiteral("transaction.journal");
    static inline const QString kStagedSuffix = QStringLiteral(".staged");

    // Writes the files, all in one folder, together; the reason it failed, naming the file, or
    // none. A failure before the journal leaves the old files; one after it is finished by the
    // next recover().
    static std::optional<QString> commit(const QList<File> &files, const StepHook &afterStep = {});

    // Completes a transaction a crash interrupted in the folder (the folder holding the files).
    // The reason it could not, or none; the journal then stays for the next attempt.
    static std::optional<QString> recover(const QString &folder);

    // Whether the folder holds a journal to recover; cheap, for every read.
    static bool needsRecovery(const QString &folder);

    static QString journalPath(const QString &folder);

private:
    static std::optional<QString> writeWhole(const QString &path, const QByteArray &content);
    static bool replace(const QString &from, const QString &to);
};

} // namespace velko
