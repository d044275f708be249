// The progress line of the uploads: files and sizes as sent, and sizes that read alike only when
// every byte has gone, however small the remainder.

#include "exporter/transfertext.h"
#include "l10n/s.h"
#include "suiteregistry.h"

#include <QRegularExpression>
#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_transfertext {

class TestTransferText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { S::load(u"en"_s); }

    void sizesReadAlikeOnlyWhenAllIsSent_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<qint64>("sent");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all sent") << 11 << qint64(2745) << qint64(2745)
                                  << u"Sent 11 of 11 files (2.68 KiB of 2.68 KiB)"_s;
        QTest::newRow("half sent")
            << 5 << qint64(1372) << qint64(2745) << u"Sent 5 of 11 files (1.34 KiB of 2.68 KiB)"_s;
        QTest::newRow("nothing to send")
            << 11 << qint64(0) << qint64(0) << u"Sent 11 of 11 files (0 bytes of 0 bytes)"_s;
        // A small last file still on its way.
        QTest::newRow("a byte short of kibibytes")
            << 10 << qint64(2744) << qint64(2745) << QString();
        QTest::newRow("some bytes short of kibibytes")
            << 10 << qint64(2740) << qint64(2745) << QString();
        QTest::newRow("a byte short of mebibytes")
            << 10 << qint64(5 * 1024 * 1024 - 1) << qint64(5 * 1024 * 1024) << QString();
        QTest::newRow("a byte short of gibibytes") << 10 << qint64(3) * 1024 * 1024 * 1024 - 1
                                                   << qint64(3) * 1024 * 1024 * 1024 << QString();
    }

    void sizesReadAlikeOnlyWhenAllIsSent()
    {
        QFETCH(int, files);
        QFETCH(qint64, sent);
        QFETCH(qint64, total);
        QFETCH(QString, expected);
        const QString text = transferText(
            TransferProgress{files, 11, sent, total}, S(), QLocale(QLocale::English));
        if (!expected.isEmpty())
            QCOMPARE(text, expected);
        static const QRegularExpression line(u"^Sent (\\d+) of 11 files \\((.+) of (.+)\\)$"_s);
        const QRegularExpressionMatch match = line.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        QCOMPARE(match.captured(1).toInt(), files);
        QCOMPARE(match.captured(2) == match.captured(3), sent == total);
    }
};

VELKO_TEST_GUILESS_MAIN(TestTransferText)

} // namespace tst_transfertext
} // namespace
#include "tst_transfertext.moc"
