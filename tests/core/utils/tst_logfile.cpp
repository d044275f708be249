/*
 * Tests the log writer in five areas: redaction of registered secrets and their encodings, folding
 * multi-line text onto one line, size-bounded rotation, the process-wide current log and its
 * lifetime, and writes from several threads. initTestCase registers the secrets through
 * LogFile::secretKnown before any row writes, and every redaction row relies on that order. Each
 * test builds its own LogFile in a fresh temporary directory and reads it back through lastLines.
 */
#include "suiteregistry.h"
#include "testsupport.h"

#include "core/utils/logfile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_logfile {

// A key and a museum number no other suite of the program registers as secrets.
const QString kKey = u"LogKey-7f3a9c1e5b2d8046"_s;
// Joins the museum number 4711 and the key with a colon. The number alone is not a secret, as the
// row with the key twice and the number alone shows.
const QString kCredentials = u"4711:"_s + kKey;

class LogFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LogFile::secretKnown(kKey);
        LogFile::secretKnown(kCredentials);
    }

    void secretsAreRedacted_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logged");
        const QByteArray key = kKey.toUtf8();
        const QByteArray credentials = kCredentials.toUtf8();
        QTest::newRow("the key") << u"key is "_s + kKey << u"key is [redacted]"_s;
        // Encoded forms of a registered secret are redacted too: standard Base64 here, and
        // URL-safe Base64 without padding in the next row.
        QTest::newRow("its Base64")
            << u"body "_s + QString::fromLatin1(key.toBase64()) << u"body [redacted]"_s;
        QTest::newRow("its Base64url without padding")
            << QString::fromLatin1(
                   key.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals))
                + u" end"_s
            << u"[redacted] end"_s;
        QTest::newRow("the credentials' Base64")
            << u"sent "_s + QString::fromLatin1(credentials.toBase64()) << u"sent [redacted]"_s;
        // The value of an Authorization header is redacted even when it matches no registered
        // secret, and the header name is matched in any case. The word after the token is kept.
        QTest::newRow("an Authorization header of an unknown key")
            << u"header Authorization: Basic c29tZTpvdGhlcg== sent"_s
            << u"header Authorization: [redacted] sent"_s;
        QTest::newRow("a bearer token in another case")
            << u"authorization=Bearer abc.def-ghi"_s << u"authorization=[redacted]"_s;
        QTest::newRow("the key twice and the number alone")
            << kKey + u" 4711 "_s + kKey << u"[redacted] 4711 [redacted]"_s;
        QTest::newRow("nothing secret")
            << u"POST /assets: status 400"_s << u"POST /assets: status 400"_s;
    }

    // Redaction is done by the writer itself: what reaches the file holds no known secret.
    void secretsAreRedacted()
    {
        QFETCH(QString, text);
        QFETCH(QString, logged);
        QTemporaryDir dir;
        LogFile log(dir.path(), u"test"_s);
        log.write(LogFile::Level::Warning, u"area"_s, text);
        const QStringList lines = log.lastLines(10);
        QCOMPARE(lines.size(), 1);
        // The line must end with a space, the upper-case level, the log name given to the
        // constructor, the area, a colon and the text. Whatever comes before that is not checked.
        QVERIFY2(lines.constFirst().endsWith(u" WARNING test area: "_s + logged),
            qPrintable(lines.constFirst()));
        // Reads the raw bytes of the file, so a secret left on disk fails the test even if the
        // returned line looked redacted.
        QVERIFY(!fileContent(log.path()).contains(kKey.toUtf8()));
    }

    void aTextOfSeveralLinesStaysOnOne()
    {
        QTemporaryDir dir;
        LogFile log(dir.path(), u"test"_s);
        log.write(LogFile::Level::Error, u"documents"_s, u"first\nsecond\r\nthird"_s);
        log.write(LogFile::Level::Info, u"documents"_s, u"next"_s);
        const QStringList lines = log.lastLines(10);
        QCOMPARE(lines.size(), 2);
        // Line breaks, including \r\n, become " | ", so each write stays one line and lastLines
        // counts it once.
        QVERIFY(lines.at(0).endsWith(u"ERROR test documents: first | second | third"_s));
        QVERIFY(lines.at(1).endsWith(u"INFO test documents: next"_s));
    }

    void rotation_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("files");
        // Each line is about 50 bytes; a file takes six at most.
        QTest::newRow("under the limit") << 4 << QStringList{u"velko.log"_s};
        QTest::newRow("one rotation") << 7 << QStringList{u"velko.log"_s, u"velko.log.1"_s};
        // Sixty lines fill about ten files, yet only the current file and three old ones remain.
        QTest::newRow("old files beyond the kept ones are dropped")
            << 60
            << QStringList{u"velko.log"_s, u"velko.log.1"_s, u"velko.log.2"_s, u"velko.log.3"_s};
    }

    // The log never grows past its bound: the full file moves aside, the oldest goes, and the
    // newest lines are always in the current file, in order.
    void rotation()
    {
        QFETCH(int, lines);
        QFETCH(QStringList, files);
        QTemporaryDir dir;
        // The checks below treat 300 as the byte bound per file and 3 as the number of old files
        // kept.
        LogFile log(dir.path(), u"test"_s, 300, 3);
        for (int i = 0; i < lines; ++i)
            log.write(LogFile::Level::Info, u"run"_s, u"line %1"_s.arg(i, 3, 10, QLatin1Char('0')));
        QDir folder(dir.path());
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name), files);
        for (const QString &file : files)
            QVERIFY(QFileInfo(folder.filePath(file)).size() <= 300);
        const QStringList last = log.lastLines(6);
        QCOMPARE(last.size(), std::min(lines, 6));
        for (qsizetype i = 0; i < last.size(); ++i)
            QVERIFY2(last.at(i).endsWith(
                         u"line %1"_s.arg(lines - last.size() + i, 3, 10, QLatin1Char('0'))),
                qPrintable(last.at(i)));
    }

    void onlyTheCurrentLogTakesLinesAndOnlyWhileItLives()
    {
        QTemporaryDir dir;
        // With no current log, the static helpers write nowhere and do not fail.
        LogFile::info(u"before"_s, u"no log yet"_s);
        {
            LogFile log(dir.path(), u"test"_s);
            LogFile::warning(u"area"_s, u"not current yet"_s);
            log.makeCurrent();
            QCOMPARE(LogFile::current(), &log);
            LogFile::warning(u"area"_s, u"kept"_s);
            const QStringList lines = log.lastLines(10);
            QCOMPARE(lines.size(), 1);
            QVERIFY(lines.constFirst().endsWith(u"WARNING test area: kept"_s));
        }
        // Destroying the current log clears the current pointer, so later static writes go
        // nowhere.
        QCOMPARE(LogFile::current(), nullptr);
        LogFile::error(u"after"_s, u"nowhere"_s);
        // A fresh writer over the same folder reads the file back, which shows that only the kept
        // line reached the disk.
        QCOMPARE(LogFile(dir.path(), u"test"_s).lastLines(10).size(), 1);
    }

    // Lines written from several threads at once arrive whole, none lost.
    void linesFromSeveralThreads()
    {
        QTemporaryDir dir;
        LogFile log(dir.path(), u"test"_s);
        constexpr int kThreads = 4;
        constexpr int kLines = 200;
        QList<QThread *> threads;
        for (int t = 0; t < kThreads; ++t) {
            // The lambda captures log by reference, and each thread is waited for and deleted
            // before log leaves scope.
            threads.append(QThread::create([&log, t] {
                for (int i = 0; i < kLines; ++i)
                    log.write(LogFile::Level::Info, u"thread"_s, u"%1 %2 end"_s.arg(t).arg(i));
            }));
            threads.constLast()->start();
        }
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(30000));
            delete thread;
        }
        // Asks for more lines than were written, so all 800 should come back. Each must end with "
        // end", so none was cut or merged with another.
        const QStringList lines = log.lastLines(kThreads * kLines + 10);
        QCOMPARE(lines.size(), kThreads * kLines);
        for (const QString &line : lines)
            QVERIFY2(line.endsWith(u" end"_s), qPrintable(line));
    }
};

VELKO_TEST_GUILESS_MAIN(LogFileTest)

} // namespace tst_logfile
} // namespace
#include "tst_logfile.moc"
