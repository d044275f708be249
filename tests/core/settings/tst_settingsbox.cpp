// The settings box when its data folder cannot be created or written. Tests run as root, for whom
// permissions do not stop a write, so the folders are made unusable for real: a regular file
// stands where a folder must be.

#include "core/settings/settingsbox.h"
#include "core/settings/settingsboxerror.h"
#include "suiteregistry.h"

#include "testsupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using velko::test::putFile;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_settingsbox {

class SettingsBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void unusableFolderStopsTheBox_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("dataDirectory");
        QTest::newRow("a file on the folder's path")
            << QStringLiteral("home/plain") << QStringLiteral("home/plain/velko");
        QTest::newRow("a file in the folder's place")
            << QStringLiteral("velko") << QStringLiteral("velko");
    }
    void unusableFolderStopsTheBox()
    {
        QFETCH(QString, file);
        QFETCH(QString, dataDirectory);
        QTemporaryDir root;
        putFile(root.filePath(file), "not a folder");
        const QString location = root.filePath(dataDirectory);
        try {
            SettingsBox box(location);
            QFAIL("the box opened in a folder that cannot exist");
        } catch (const SettingsBoxError &error) {
            QCOMPARE(error.location(), QDir::toNativeSeparators(location));
            // The system's own reason, as a reader would see it.
            QCOMPARE(error.reason(), QString::fromLocal8Bit(std::strerror(ENOTDIR)));
        }
    }

    void missingFoldersAreCreated()
    {
        QTemporaryDir root;
        const QString location = root.filePath(QStringLiteral("a/b/velko"));
        SettingsBox box(location);
        box.put(QStringLiteral("LANGUAGE"), QStringLiteral("lv"));
        QCOMPARE(SettingsBox(location).get(QStringLiteral("LANGUAGE")), QStringLiteral("lv"));
        // The write test leaves nothing behind.
        QCOMPARE(QDir(location).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("VelkoConstructorBox.ini")});
    }

    void laterFailedWriteIsReportedOnce()
    {
        QTemporaryDir root;
        const QString location = root.filePath(QStringLiteral("velko"));
        SettingsBox box(location);
        QSignalSpy failed(&box, &SettingsBox::writeFailed);
        box.put(QStringLiteral("LANGUAGE"), QStringLiteral("ru"));
        QCOMPARE(failed.size(), 0);

        // The folder is gone and a file has taken its place.
        QVERIFY(QDir(location).removeRecursively());
        putFile(location, "not a folder");
        box.put(QStringLiteral("LANGUAGE"), QStringLiteral("lv"));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed[0][0].toString(), QDir::toNativeSeparators(box.filePath()));
        QVERIFY(!failed[0][1].toString().isEmpty());
        // The choice holds for this run; later failures are not reported again.
        QCOMPARE(box.get(QStringLiteral("LANGUAGE")), QStringLiteral("lv"));
        box.put(QStringLiteral("ASSET_DIRECTORY"), QStringLiteral("/museum"));
        QCOMPARE(failed.size(), 1);
    }
};

VELKO_TEST_GUILESS_MAIN(SettingsBoxTest)

} // namespace tst_settingsbox
} // namespace
#include "tst_settingsbox.moc"
