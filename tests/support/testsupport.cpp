/*
 * Helpers shared by the suites: a fake host messenger that answers the standard-directories
 * request with a test folder, waiting while events run, and small file utilities for fixtures.
 */
#include "testsupport.h"

#include "core/platform/standarddirectories.h"

#include <QCryptographicHash>
#include <QCborMap>
#include <QCborValue>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace velko::test {

FakeHostMessenger::FakeHostMessenger(QString dataDirectory)
    : m_dataDirectory(std::move(dataDirectory))
{ }

// Other channels get empty bytes. On the directories channel the reply is a CBOR map holding
// "result" only for the application-support method, and an empty map otherwise.
QByteArray FakeHostMessenger::send(const QString &channel, const QByteArray &message)
{
    if (channel != StandardDirectories::kChannel)
        return {};
    const QCborMap request = QCborValue::fromCbor(message).toMap();
    QCborMap reply;
    if (request.value(QStringLiteral("method")).toString()
        == StandardDirectories::kApplicationSupport)
        reply.insert(QStringLiteral("result"), m_dataDirectory);
    return reply.toCborValue().toCbor();
}

bool waitFor(const std::function<bool()> &predicate, int timeoutMs)
{
    return QTest::qWaitFor(predicate, timeoutMs);
}

} // namespace velko::test

namespace velko::test {

void settle()
{
    // Five rounds let events posted while earlier ones were handled run as well; chains deeper
    // than five still wait.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString &path, const QByteArray &content)
{
    // On failure QVERIFY marks the test failed and returns from putFile, so nothing is written.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QStringList filesHolding(const QString &folder, const QString &text)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Each file is read whole and matched against the text's UTF-8 bytes.
        if (fileContent(path).contains(text.toUtf8()))
            found.append(path);
    }
    return found;
}

QString md5Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace velko::test
