// The museum key when the keyring cannot be reached (no Secret Service on the session bus): the
// store says so with the keyring's message, the key stays usable for the run, and it is written
// nowhere in the clear.

#include "core/settings/constructorsettingsrepository.h"
#include "core/settings/settingsbox.h"
#include "core/store/projectstores.h"

#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velko;
using namespace Qt::StringLiterals;

using velko::test::fileContent;
using velko::test::filesHolding;
using velko::test::putFile;
using velko::test::settle;

namespace {

// Home, configuration and data of this process all lie below it, so anything the keyring library
// or the program might write as a fallback lands where the test looks.
QTemporaryDir *g_root = nullptr;

} // namespace

class TestMuseumKeyUnavailable : public QObject
{
    Q_OBJECT

private slots:
    void keyIsKeptInMemoryAndReported();
};

void TestMuseumKeyUnavailable::keyIsKeptInMemoryAndReported()
{
    const QString root = g_root->path();
    const QString folder = root + u"/project"_s;
    QVERIFY(QDir().mkpath(folder));
    SettingsBox box(root + u"/data/velko"_s);
    ConstructorSettingsRepository(box).setAssetDirectory(folder);
    const QString museumKey = u"Kx9"_s + QString(27, u'z');

    ProjectStores stores;
    DocumentWriter &writer = stores.writer();
    MuseumKeyStore &keys = stores.keys();
    ConstructorMuseumRepository &museums = stores.museum();
    QSignalSpy failed(&keys, &MuseumKeyStore::failed);

    museums.saveModel(ConstructorPartialMuseumModel(
                          {u"en"_s}, {{u"MuseumID"_s, u"5"_s}, {u"MuseumKey"_s, museumKey}}),
        folder);
    writer.waitForPendingWrites();
    keys.waitForPendingWrites();

    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed[0][0].toString(), folder);
    QVERIFY(!failed[0][1].toString().isEmpty());
    QCOMPARE(keys.lastError(), failed[0][1].toString());
    qInfo("The keyring said: %s", qPrintable(keys.lastError()));

    // The rest of the museum is saved; the key only in memory.
    QCOMPARE(fileContent(folder + u"/texts/museum.json"_s),
        R"({"localization":["en"],"formFields":{"MuseumID":"5"}})"_ba);
    const auto museum = museums.getModel(folder);
    QVERIFY(museum);
    QCOMPARE(museum->formFields().value(u"MuseumKey"_s), FormValue(museumKey));

    // Not in the project folder, not in the settings, not anywhere below the home folder.
    QCOMPARE(filesHolding(root, museumKey), QStringList());

    // A later run cannot get it back from the keyring, and says why.
    MuseumKeyStore laterKeys;
    QSignalSpy laterFailed(&laterKeys, &MuseumKeyStore::failed);
    const auto later = ConstructorMuseumRepository(writer, laterKeys).getModel(folder);
    QVERIFY(later);
    QVERIFY(!later->formFields().contains(u"MuseumKey"_s));
    QCOMPARE(laterFailed.size(), 1);
    QVERIFY(!laterKeys.lastError().isEmpty());
}

int main(int argc, char *argv[])
{
    // Before anything starts: a session bus address that leads nowhere, and a private home.
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    g_root = &root;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(root.path()) + "/no-bus");
    qputenv("HOME", QFile::encodeName(root.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.path() + u"/config"_s));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.path() + u"/data"_s));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root.path() + u"/cache"_s));

    QCoreApplication app(argc, argv);
    TestMuseumKeyUnavailable test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_museumkeyunavailable.moc"
