// The museum key against a real keyring (gnome-keyring on a private D-Bus session; run under
// scripts/with-keyring.sh): it never reaches museum.json, comes back from getModel, and each
// project folder has an entry of its own.

#include "core/store/projectstores.h"
#include "suiteregistry.h"

#include "testkeyring.h"
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velko;
using namespace Qt::StringLiterals;

using velko::test::fileContent;
using velko::test::filesHolding;
using velko::test::putFile;
using velko::test::settle;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_museumkey {

const QString kService
    = u"VelkoConstructorTest-"_s + QString::number(QCoreApplication::applicationPid());

// A key of the required 30 characters.
QString key(QChar c)
{
    return QString(30, c);
}

class TestMuseumKey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keyLivesInTheKeyringNotInTheFile();
    void foldersHaveEntriesOfTheirOwn();
    void emptyKeyEmptiesTheEntry();
    void keyLeftInAnOlderFileIsUsedAndMoved();

private:
    // What a later run sees: new stores over the same folders.
    std::optional<ConstructorPartialMuseumModel> readInNewRun(const QString &folder);
    void save(const QString &folder, const FormFields &fields);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ProjectStores> m_stores;
    QStringList m_usedFolders;
};

void TestMuseumKey::initTestCase()
{
    VELKO_REQUIRE_KEYRING();
}

void TestMuseumKey::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_stores = std::make_unique<ProjectStores>(kService);
}

void TestMuseumKey::cleanup()
{
    // Leave no entries behind, even in a keyring that outlives the test.
    for (const QString &folder : std::as_const(m_usedFolders))
        m_stores->keys().set(folder, QString());
    m_stores->keys().waitForPendingWrites();
    m_usedFolders.clear();
    m_stores.reset();
    m_dir.reset();
}

void TestMuseumKey::save(const QString &folder, const FormFields &fields)
{
    m_usedFolders.append(folder);
    // The writer never creates the project folder itself (a missing one may be an unmounted disk).
    QVERIFY(QDir().mkpath(folder));
    QSignalSpy failed(&m_stores->keys(), &MuseumKeyStore::failed);
    m_stores->museum().saveModel(ConstructorPartialMuseumModel({u"en"_s}, fields), folder);
    m_stores->writer().waitForPendingWrites();
    m_stores->keys().waitForPendingWrites();
    QVERIFY2(failed.isEmpty(), qPrintable(m_stores->keys().lastError()));
}

std::optional<ConstructorPartialMuseumModel> TestMuseumKey::readInNewRun(const QString &folder)
{
    ProjectStores stores(kService);
    QSignalSpy failed(&stores.keys(), &MuseumKeyStore::failed);
    const auto museum = stores.museum().getModel(folder);
    if (!failed.isEmpty())
        QTest::qFail(
            qPrintable(u"the keyring failed: "_s + stores.keys().lastError()), __FILE__, __LINE__);
    return museum;
}

void TestMuseumKey::keyLivesInTheKeyringNotInTheFile()
{
    const QString folder = m_dir->path() + u"/museum"_s;
    const QString museumKey = u"Ab3"_s + key(u'k').mid(3);
    save(folder, {{u"MuseumID"_s, u"12"_s}, {u"MuseumKey"_s, museumKey}});
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(fileContent(folder + u"/texts/museum.json"_s),
        R"({"localization":["en"],"formFields":{"MuseumID":"12"}})"_ba);
    QCOMPARE(filesHolding(m_dir->path(), museumKey), QStringList());

    // The same run reads it back, and so does a later one, from the keyring.
    QCOMPARE(m_stores->museum().getModel(folder)->formFields().value(u"MuseumKey"_s),
        FormValue(museumKey));
    const auto later = readInNewRun(folder);
    QVERIFY(later);
    QCOMPARE(later->formFields().value(u"MuseumKey"_s), FormValue(museumKey));
    QCOMPARE(later->formFields().value(u"MuseumID"_s), FormValue(u"12"_s));

    // It is the keyring's own entry, as other programs see it.
    QProcess lookup;
    lookup.start(u"secret-tool"_s,
        {u"lookup"_s, u"server"_s, kService, u"user"_s, MuseumKeyStore::entryName(folder)});
    QVERIFY(lookup.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(lookup.readAllStandardOutput()).trimmed(), museumKey);
}

void TestMuseumKey::foldersHaveEntriesOfTheirOwn()
{
    // The second folder's path begins with the first's: still two entries.
    const QString first = m_dir->path() + u"/museum"_s;
    const QString second = m_dir->path() + u"/museum 2"_s;
    save(first, {{u"MuseumKey"_s, key(u'a')}});
    save(second, {{u"MuseumKey"_s, key(u'b')}});
    QVERIFY(MuseumKeyStore::entryName(first) != MuseumKeyStore::entryName(second));
    // Another spelling of the same folder finds the same entry.
    QCOMPARE(MuseumKeyStore::entryName(m_dir->path() + u"/museum/../museum/"_s),
        MuseumKeyStore::entryName(first));

    QCOMPARE(readInNewRun(first)->formFields().value(u"MuseumKey"_s), FormValue(key(u'a')));
    QCOMPARE(readInNewRun(second)->formFields().value(u"MuseumKey"_s), FormValue(key(u'b')));

    // Changing one leaves the other.
    save(first, {{u"MuseumKey"_s, key(u'c')}});
    QCOMPARE(readInNewRun(first)->formFields().value(u"MuseumKey"_s), FormValue(key(u'c')));
    QCOMPARE(readInNewRun(second)->formFields().value(u"MuseumKey"_s), FormValue(key(u'b')));
}

void TestMuseumKey::emptyKeyEmptiesTheEntry()
{
    const QString folder = m_dir->path() + u"/museum"_s;
    save(folder, {{u"MuseumKey"_s, key(u'x')}});
    save(folder, {{u"MuseumKey"_s, u""_s}});
    QVERIFY(!readInNewRun(folder)->formFields().contains(u"MuseumKey"_s));
    save(folder, {{u"MuseumKey"_s, key(u'y')}});
    save(folder, {{u"MuseumKey"_s, FormValue()}});
    QVERIFY(!readInNewRun(folder)->formFields().contains(u"MuseumKey"_s));
    QCOMPARE(filesHolding(m_dir->path(), key(u'x')), QStringList());
    QCOMPARE(filesHolding(m_dir->path(), key(u'y')), QStringList());
}

void TestMuseumKey::keyLeftInAnOlderFileIsUsedAndMoved()
{
    const QString folder = m_dir->path() + u"/museum"_s;
    m_usedFolders.append(folder);
    QVERIFY(QDir().mkpath(folder + u"/texts"_s));
    {
        QFile file(folder + u"/texts/museum.json"_s);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"localization":["en"],"formFields":{"MuseumKey":")" + key(u'o').toUtf8()
            + R"(","MuseumID":"3"}})");
    }
    // Nothing in the keyring yet: the file's key is used.
    QCOMPARE(readInNewRun(folder)->formFields().value(u"MuseumKey"_s), FormValue(key(u'o')));

    // Saving something else moves it into the keyring and out of the file.
    save(folder, {{u"MuseumID"_s, u"4"_s}});
    QCOMPARE(fileContent(folder + u"/texts/museum.json"_s),
        R"({"localization":["en"],"formFields":{"MuseumID":"4"}})"_ba);
    QCOMPARE(readInNewRun(folder)->formFields().value(u"MuseumKey"_s), FormValue(key(u'o')));
}

VELKO_TEST_GUILESS_MAIN(TestMuseumKey)

} // namespace tst_museumkey
} // namespace
#include "tst_museumkey.moc"
