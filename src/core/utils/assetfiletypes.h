#pragma once

#include <QString>
#include <QStringList>

namespace velko {

// The audio files a museum has, by name ending (any case): mp3, m4a, aac, ogg, wav, flac.
const QStringList &audioFileSuffixes();
bool isAudioFile(const QString &path);
// A picture in one of the formats the program can read, by name ending (any case).
bool isPictureFile(const QString &path);

} // namespace velko
