#pragma once

#include <QString>

namespace velko {

// Brings a picture or a recording from anywhere into the project folder, since the documents
// name their files by their path inside it ("/images/hall.jpg"). A copy keeps the file's name;
// a different file already holding that name is never replaced: "hall-2.jpg", "hall-3.jpg", …
// is used instead. The same bytes under the same name are the file already there, and copying
// it again would only make a twin.
class MediaCopy
{
public:
    enum class Kind { Picture, Audio };

    struct Target
    {
        // The stored form ("/images/hall.jpg") the pickers keep.
        QString storedPath;
        // The file it names in the project folder.
        QString fullPath;
        // Nothing to copy: the source lies inside the folder already, or the same bytes are
        // there under the chosen name.
        bool inPlace = false;

        bool operator==(const Target &) const = default;
    };

    struct Result
    {
        Target target;
        // Empty on success; otherwise what failed, naming the file.
        QString error;
    };

    // The folder below the project's that a kind of file goes to: "images" or "audio".
    static QString folderFor(Kind kind);

    // Both files hold the same bytes (read in blocks: recordings run to hundreds of megabytes).
    static bool sameContent(const QString &a, const QString &b);

    // Where the source would go, without touching the disk beyond reading it. `reserved` lists
    // stored paths already promised to other files of the same batch, so that two sources with
    // one name get two names.
    static Target plan(const QString &projectFolder, const QString &sourcePath, Kind kind,
        const QStringList &reserved = {});

    // Copies the source into the project folder as planned now (the plan is made again, so a
    // file that appeared since is not replaced). The copy is written beside its target under a
    // temporary name and renamed without replacing, so a failed copy leaves no part-file under
    // a real name.
    static Result copy(const QString &projectFolder, const QString &sourcePath, Kind kind,
        const QStringList &reserved = {});
};

} // namespace velko
