#pragma once

#include "core/platform/binarymessenger.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace velko::test {

// A messenger that serves the standard-directories channel from a temporary data folder, as
// the host does from the real one.
class FakeHostMessenger : public BinaryMessenger
{
public:
    explicit FakeHostMessenger(QString dataDirectory);
    QByteArray send(const QString &channel, const QByteArray &message) override;
    QString dataDirectory() const { return m_dataDirectory; }

private:
    QString m_dataDirectory;
};

// Waits, processing events, until the predicate holds or the time runs out.
bool waitFor(const std::function<bool()> &predicate, int timeoutMs = 5000);

} // namespace velko::test

namespace velko::test {

// Lets queued events run a few rounds, so events handled "later" are handled now.
void settle();
// A file's bytes; empty when it cannot be read.
QByteArray fileContent(const QString &path);
// Writes a file, making its folders; a failure fails the calling test.
void putFile(const QString &path, const QByteArray &content);
// Every file below the folder (hidden ones too) whose bytes hold the text.
QStringList filesHolding(const QString &folder, const QString &text);
// The MD5 of the bytes as lower-case hex, as the service lists its files.
QString md5Hex(const QByteArray &bytes);

// The museum of a local guide service for tests that bring their own files, not a project.
constexpr qint64 kTestMuseumId = 12;
inline const QString kTestMuseumKey = QStringLiteral("q1w2e3r4t5y6u7i8o9p0a1s2d3f4g5");

} // namespace velko::test
