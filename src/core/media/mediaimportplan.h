#pragma once

#include "core/documents/constructorpartialexhibitmodel.h"
#include "mediacopy.h"

#include <QList>
#include <QString>

#include <optional>

namespace velko {

class S;

// What importing a folder of photos and recordings would do to a project's exhibits, file by
// file, before anything changes: which exhibit field each file would fill (a picture the
// exhibit's photo, a recording its audio in the language the name gives), where in the project
// folder it would be copied, and which files cannot be placed and why. Files are those directly
// in the folder, in name order; hidden files are left out.
//
// A recording named without a language ("12a.mp3") goes to the exhibit's one language when it
// has exactly one; otherwise the name must say which.
class MediaImportPlan
{
public:
    enum class Status {
        // The field is empty: the file fills it.
        Match,
        // The field names another file: the file replaces it only when the author says so.
        Conflict,
        // The field names a file with these very bytes already: nothing to do.
        AlreadySet,
        Unmatched,
    };

    // Why a file is unmatched.
    enum class Reason {
        None,
        NotMedia,
        NoSuchNumber,
        // Several exhibits carry the number.
        SharedNumber,
        UnknownLanguage,
        // The exhibit does not have the language the name gives.
        LanguageMissing,
        // A recording without a language for an exhibit with no or several languages.
        LanguageNeeded,
        // A picture named with a language: the photo is one for every language.
        PictureWithLanguage,
        // Another file of the folder is for the same field.
        SameField,
    };

    struct Row
    {
        QString fileName;
        QString sourcePath;
        std::optional<MediaCopy::Kind> kind;
        Status status = Status::Unmatched;
        Reason reason = Reason::None;
        // The number and language as the name gives them.
        QString number;
        QString language;
        // The exhibit's position in the list, and the field the file fills; -1 and empty when
        // unmatched (except for SameField, which names them).
        int position = -1;
        QString field;
        // The field's value now.
        QString currentValue;
        // The stored path the field would get, after the copy the plan foresees.
        QString storedPath;
        // The other file of a SameField pair.
        QString otherFile;

        bool tickable() const { return status == Status::Match || status == Status::Conflict; }
        // A row the import takes unless the author says otherwise.
        bool tickedByDefault() const { return status == Status::Match; }
    };

    // Plans importing every file of sourceFolder into the project's exhibits (the list as the
    // editor holds it).
    static MediaImportPlan make(const QString &projectFolder,
        const QList<ConstructorPartialExhibitModel> &exhibits, const QString &sourceFolder);

    const QString &projectFolder() const { return m_projectFolder; }
    const QString &sourceFolder() const { return m_sourceFolder; }
    const QList<Row> &rows() const { return m_rows; }
    qsizetype count(Status status) const;

    // The row's status and reason as the author reads them ("Match", "No exhibit has the number
    // 12a").
    static QString statusText(const Row &row, const S &s);
    // The field as the author knows it ("Photo", "Audio (lv)"); empty without one.
    static QString fieldText(const Row &row, const S &s);

private:
    QString m_projectFolder;
    QString m_sourceFolder;
    QList<Row> m_rows;
};

} // namespace velko
