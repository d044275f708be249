// An asset file replaced or cut short by another program (a sync client) while its upload runs:
// the upload ends within the stall bound, with the whole file that was being sent at the service
// when it was replaced by a rename, or with the file named as changed while sent when it was cut
// short where it stands; never a mix, a crash or a hang.

#include "guideserviceprocess.h"
#include "runtask.h"
#include "suiteregistry.h"
#include "testsupport.h"

#include "core/exporter/assetupload.h"
#include "core/l10n/s.h"
#include "core/service/assetfileerror.h"
#include "core/service/constructorexporterrepository.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_assetreplacedduringupload {
using Json = nlohmann::json;

class TestAssetReplacedDuringUpload : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_project;
    std::unique_ptr<GuideServiceProcess> m_service;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_project = m_dir.filePath(u"project"_s);
        QVERIFY(QDir().mkpath(m_project + u"/audio"_s));
        m_service = std::make_unique<GuideServiceProcess>(
            kTestMuseumId, kTestMuseumKey, m_dir.filePath(u"service"_s));
        QVERIFY2(m_service->start(), qPrintable(m_service->lastError()));
    }

    void replacedWhileSent_data()
    {
        QTest::addColumn<bool>("inPlace");
        // A sync client writes the new version beside the file and renames it over: the open
        // file keeps its content, so the version that was being sent arrives whole.
        QTest::newRow("replaced by a rename") << false;
        // A script rewrites the file where it stands, shorter than it was: the upload stops and
        // names the file as changed while sent.
        QTest::newRow("cut short in place") << true;
    }

    void replacedWhileSent()
    {
        QFETCH(bool, inPlace);
        const QString path = m_project + u"/audio/long.mp3"_s;
        const QByteArray before(48 * 1024 * 1024, 'o');
        const QByteArray after = "the new, much shorter recording";
        putFile(path, before);

        ConstructorExporterRepository repository([this] {
            ConnectionSettings settings;
            settings.extraCaCertificates = m_service->certificate();
            settings.stallTimeout = std::chrono::seconds(5);
            return settings;
        }());
        // Replaced at the first report of bytes sent: far from the end of the body, which is
        // read from the file only as the request goes out.
        bool replaced = false;
        const auto replace = [&](const QString &, qint64 sent, qint64 size) {
            if (replaced || sent == 0)
                return;
            replaced = true;
            QVERIFY2(sent < size / 2, qPrintable(QString::number(sent)));
            if (inPlace) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(after);
            } else {
                QSaveFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(after);
                QVERIFY(file.commit());
            }
        };
        const int mark = m_service->logMark();
        QElapsedTimer clock;
        clock.start();
        std::optional<UploadResult> outcome;
        std::optional<AssetFileError> fileError;
        try {
            outcome = runTask(uploadAssets(AssetSet{u"/audio/long.mp3"_s}, repository,
                QString::number(kTestMuseumId), kTestMuseumKey, m_project, nullptr,
                m_service->baseUrl(), replace));
        } catch (const AssetFileError &error) {
            fileError = error;
        }
        QVERIFY(replaced);
        QVERIFY2(clock.elapsed() < 60'000, "the upload did not end within the stall bound");

        const QList<Json> uploads = m_service->logEntries(u"upload"_s, mark);
        if (inPlace) {
            // Named, with the reason, and nothing half-sent is kept.
            QVERIFY2(fileError,
                outcome && outcome->isSuccess() ? "the upload succeeded" : "the upload failed");
            QVERIFY2(fileError->path().endsWith(u"long.mp3"_s), qPrintable(fileError->path()));
            QCOMPARE(fileError->reason(), S().fileChangedWhileSent());
            QVERIFY(uploads.isEmpty());
        } else {
            QVERIFY2(!fileError, "the file was named as changed while sent");
            QVERIFY(outcome && outcome->isSuccess());
            QCOMPARE(uploads.size(), 1);
            QCOMPARE(QString::fromStdString(uploads.at(0)["md5"]), md5Hex(before));
        }
    }
};

VELKO_TEST_GUILESS_MAIN(TestAssetReplacedDuringUpload)

} // namespace tst_assetreplacedduringupload
} // namespace
#include "tst_assetreplacedduringupload.moc"
