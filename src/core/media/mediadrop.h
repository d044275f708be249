#pragma once

#include "mediacopy.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <optional>

class QMimeData;

namespace velko {

// What a drag brings for the media pickers and lists: the files it carries and their kind. Only
// files on this computer count; a drag that carries anything else as well (a web address, a
// folder) is no file drop at all, so that a picker never takes half of what was dragged.
class MediaDrop
{
public:
    // The full paths of the files the urls name, slashes forward; empty when any of them is not
    // an existing file on this computer.
    static QStringList localFiles(const QList<QUrl> &urls);
    static QStringList localFiles(const QMimeData *mime);

    // The kind of media a file is by its name ending; nothing for any other file.
    static std::optional<MediaCopy::Kind> kindOf(const QString &path);

    // The one file of the kind the drag carries; nothing when it carries another kind, more
    // than one file, or anything that is not a file.
    static std::optional<QString> singleFileOf(const QMimeData *mime, MediaCopy::Kind kind);
};

} // namespace velko
