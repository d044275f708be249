#pragma once

#include <QByteArray>
#include <QString>

namespace velko::test {

// Real pictures and recordings for the media tests, each named by a short spec:
//   "jpeg:640x480", "png:5000x100"   a picture of that size, made here;
//   "wav:1500"                       a WAV tone of that many milliseconds (wavTone);
//   "fixture:tone-1s.mp3"            a file of tests/data/media (made with Debian's ffmpeg);
//   "text:anything"                  the bytes of the text.
// Empty for a spec it does not know, which fails the test that asked.
QByteArray mediaSample(const QString &spec);

} // namespace velko::test
