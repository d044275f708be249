#pragma once

#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/exporter/publicationplan.h"
#include "core/store/projectstores.h"
#include "core/translation/translationdocuments.h"

#include <QString>

#include <functional>
#include <variant>

namespace velko {
class S;
}

namespace velko::cli {

// A project folder opened for reading: the same stores as the window, and the museum key from
// the keyring (or the museum document's own value), or one handed over for this run only.
// Nothing is written, except by the translation and media imports through saveAndWait.
class CliProject
{
public:
    explicit CliProject(QString folder);

    const QString &folder() const { return m_folder; }

    // Uses this key instead of the keyring's, for this run only.
    void useKey(const QString &key);
    // For commands that never send the key: when the keyring cannot be reached and the
    // document holds no key, the key is left unchecked (with one warning).
    void tolerateMissingKeyring();

    // The saved excursions chosen by LIST (positions from 0, "all" or "none"), in document
    // order; or the exit code after the reason was printed. A project without saved
    // excursions gives the problem the export would show.
    std::variant<QList<ConstructorPartialExcursionModel>, int> chosenExcursions(
        const QString &list, const S &s, bool problemsOnStandardOutput = false, bool json = false);

    // The checked project; or every problem (printed as the export shows them) and exit code 1;
    // or exit code 2 for a document that cannot be read.
    std::variant<PublicationPlan, int> prepare(
        const QList<ConstructorPartialExcursionModel> &chosen, const S &s,
        bool problemsOnStandardOutput = false, bool json = false);
    // Both steps for the excursions the list names, problems printed as the export shows them.
    std::variant<PublicationPlan, int> preparePlan(const QString &list, const S &s);

    // The paths of the project's documents, which no command but the translation import writes.
    QStringList documentPaths() const;
    // Writes a command's output file whole (beside it, then renamed over it). A path that names
    // one of the project's documents, however spelt or linked, is refused: an output never
    // replaces an author's document. False once the reason was printed.
    bool writeOutputFile(const QString &path, const QByteArray &bytes) const;

    TranslationStores translationStores();
    // The keyring's message of its latest failure, or the empty text.
    QString keyringError() const { return m_stores.keys().lastError(); }
    // Saves the changed documents through the stores and waits until they are on disk; the
    // messages of the writes that failed.
    QStringList saveTranslated(
        const TranslationDocuments &documents, TranslationDocuments::Changed changed);
    // Runs a save through the stores and waits until it is on disk; the messages of the writes
    // that failed.
    QStringList saveAndWait(const std::function<void(ProjectStores &)> &save);
    ProjectStores &stores() { return m_stores; }

private:
    QString m_folder;
    ProjectStores m_stores;
    bool m_keyringWarned = false;
};

// Problems as the export's error page lists them: the title, then the text indented; or as a
// JSON array of {"title", "text"}.
void printProblems(const ErrorDescriptions &problems, bool toStandardOutput, bool json);

} // namespace velko::cli
