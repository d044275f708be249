#pragma once

#include <QString>
#include <QStringList>

namespace velko {

// The audio files a museum has, by name ending (any case): mp3, m4a, aac, ogg, wav, flac.
const QStringList &audioFileSuffixes();
bool isAudioFile(const QString &path);
// A picture in one of the formats the program can read, by name ending (any case).
bool isPictureFile(const QString &path);

// A file chooser's filters for the kind of file, each "Name (*.a *.A ...)" in the interface
// language, ending with "All files (*)". Both cases of each ending are listed, as the chooser
// matches them exactly on some systems.
QStringList pictureFileFilters();
QStringList audioFileFilters();
QStringList translationFileFilters();

} // namespace velko
