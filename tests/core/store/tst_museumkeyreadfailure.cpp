// The museum key when the keyring could not be read as the editor loaded, or museum.json could
// not be read: a later save of other values must leave the keyring entry as it is. Runs its own
// gnome-keyring on a private D-Bus session, so it can stop the keyring and start it again.

#include "museumkeyreadfailure_keyring.h"

#include "core/museum/museumbloc.h"
#include "core/settings/constructorsettingsrepository.h"
#include "core/settings/settingsbox.h"
#include "core/store/projectstores.h"

#include "testkeyring.h"
#include "testsupport.h"

#include <QDir>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(velko::FormValue)

using namespace velko;
using namespace Qt::StringLiterals;

using velko::test::fileContent;
using velko::test::putFile;
using velko::test::settle;

namespace {

PrivateKeyring *g_keyring = nullptr;
QString g_setupError;

const QString kService = u"VelkoConstructorTest"_s;

QString key(QChar c)
{
    return QString(30, c);
}

// One run of the program over a project folder: its stores and the museum editor's bloc.
struct EditorRun
{
    explicit EditorRun(const QString &root)
        : box(root + u"/settings"_s)
        , settings(box)
        , stores(kService)
        , bloc(stores.museum(), settings)
    { }

    // Loads as the editor does when its tab is first shown.
    void load()
    {
        bloc.add(InitializeMusemRequested{});
        settle();
    }
    // Saves what the form shows with one value changed, as the "Save" button does.
    void saveWith(const QString &field, const FormValue &value)
    {
        FormFields values = bloc.state().constructorPartialMuseumModel().formFields();
        if (!values.contains(u"MuseumKey"_s))
            values.insert(u"MuseumKey"_s, FormValue()); // an empty field is sent as null
        values.insert(field, value);
        bloc.add(SaveMuseumRequested{values});
        settle();
        stores.waitForPendingWrites();
    }

    SettingsBox box;
    ConstructorSettingsRepository settings;
    ProjectStores stores;
    MuseumBloc bloc;
};

} // namespace

class TestMuseumKeyReadFailure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void museumFileUnreadable();
    void keyChangesOnlyWhenTheAuthorChangesIt_data();
    void keyChangesOnlyWhenTheAuthorChangesIt();
    // Last: after the keyring restarts, this process's earlier keyring session is gone, so only
    // what this test itself does next is sure to reach the keyring.
    void keyringUnreadableAtLoad();

private:
    // Stores the key and a museum for the folder, as an earlier run did.
    void prepare(const QString &keyText);
    QString stored() const
    {
        return g_keyring->lookup(kService, MuseumKeyStore::entryName(m_folder));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

void TestMuseumKeyReadFailure::initTestCase()
{
    if (!g_keyring)
        VELKO_SKIP_WITHOUT_KEYRING(qPrintable(u"no private keyring: "_s + g_setupError));
}

void TestMuseumKeyReadFailure::init()
{
    QVERIFY2(g_keyring->startKeyring(), qPrintable(g_keyring->lastError()));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->path() + u"/project"_s;
    QVERIFY(QDir().mkpath(m_folder));
    SettingsBox box(m_dir->path() + u"/settings"_s);
    ConstructorSettingsRepository(box).setAssetDirectory(m_folder);
}

void TestMuseumKeyReadFailure::cleanup()
{
    QVERIFY(g_keyring->startKeyring());
    MuseumKeyStore keys(kService, nullptr);
    keys.set(m_folder, QString());
    keys.waitForPendingWrites();
    m_dir.reset();
}

void TestMuseumKeyReadFailure::prepare(const QString &keyText)
{
    ProjectStores stores(kService);
    stores.museum().saveModel(ConstructorPartialMuseumModel(
                                  {u"en"_s}, {{u"MuseumID"_s, u"12"_s}, {u"MuseumKey"_s, keyText}}),
        m_folder);
    stores.waitForPendingWrites();
    QCOMPARE(stored(), keyText);
}

void TestMuseumKeyReadFailure::keyringUnreadableAtLoad()
{
    prepare(key(u'a'));
    if (QTest::currentTestFailed())
        return;

    // The keyring is gone while the editor loads: the museum opens without its key, and says so.
    g_keyring->stopKeyring();
    EditorRun run(m_dir->path());
    QSignalSpy failed(&run.stores.keys(), &MuseumKeyStore::failed);
    run.load();
    QVERIFY(!failed.isEmpty());
    QCOMPARE(run.bloc.state().constructorPartialMuseumModel().formFields().value(u"MuseumID"_s),
        FormValue(u"12"_s));
    QVERIFY(!run.bloc.state().constructorPartialMuseumModel().formFields().containsNonEmpty(
        u"MuseumKey"_s));

    // It is back by the time the author saves a name change; the key field was never touched.
    QVERIFY2(g_keyring->startKeyring(), qPrintable(g_keyring->lastError()));
    run.saveWith(u"MuseumName en"_s, u"Amber Museum"_s);

    QVERIFY(fileContent(m_folder + u"/texts/museum.json"_s).contains("Amber Museum"));
    QCOMPARE(stored(), key(u'a'));
}

void TestMuseumKeyReadFailure::museumFileUnreadable()
{
    prepare(key(u'b'));
    if (QTest::currentTestFailed())
        return;
    putFile(m_folder + u"/texts/museum.json"_s, "[1,2");

    EditorRun run(m_dir->path());
    run.load();
    // The file's error is shown, and the key the keyring holds is in the form all the same.
    QVERIFY(run.bloc.state().loadError());
    QVERIFY(run.bloc.state().loadError()->contains(u"museum.json"_s));
    QCOMPARE(run.bloc.state().constructorPartialMuseumModel().formFields().value(u"MuseumKey"_s),
        FormValue(key(u'b')));

    run.saveWith(u"MuseumName en"_s, u"Amber Museum"_s);
    QCOMPARE(stored(), key(u'b'));
    QVERIFY(!fileContent(m_folder + u"/texts/museum.json"_s).contains(key(u'b').toUtf8()));

    // A later run finds both the new name and the key.
    EditorRun later(m_dir->path());
    later.load();
    const FormFields fields = later.bloc.state().constructorPartialMuseumModel().formFields();
    QCOMPARE(fields.value(u"MuseumName en"_s), FormValue(u"Amber Museum"_s));
    QCOMPARE(fields.value(u"MuseumKey"_s), FormValue(key(u'b')));
}

void TestMuseumKeyReadFailure::keyChangesOnlyWhenTheAuthorChangesIt_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<FormValue>("sent");
    QTest::addColumn<QString>("expected");
    const QString a = key(u'a');
    QTest::newRow("unchanged") << a << FormValue(a) << a;
    QTest::newRow("changed") << a << FormValue(key(u'c')) << key(u'c');
    QTest::newRow("emptied on purpose") << a << FormValue(u""_s) << QString();
    QTest::newRow("set to null on purpose") << a << FormValue() << QString();
    // What an editor that could not read the keyring sends back: an empty field, untouched.
    QTest::newRow("none shown, none sent") << QString() << FormValue() << a;
    QTest::newRow("none shown, one typed") << QString() << FormValue(key(u'd')) << key(u'd');
}

void TestMuseumKeyReadFailure::keyChangesOnlyWhenTheAuthorChangesIt()
{
    QFETCH(QString, loaded);
    QFETCH(FormValue, sent);
    QFETCH(QString, expected);
    prepare(key(u'a'));
    if (QTest::currentTestFailed())
        return;

    ProjectStores stores(kService);
    stores.museum().saveModel(ConstructorPartialMuseumModel(
                                  {u"en"_s}, {{u"MuseumID"_s, u"13"_s}, {u"MuseumKey"_s, sent}}),
        m_folder, loaded);
    stores.waitForPendingWrites();
    QCOMPARE(stored(), expected);
    QCOMPARE(fileContent(m_folder + u"/texts/museum.json"_s),
        R"({"localization":["en"],"formFields":{"MuseumID":"13"}})"_ba);
}

int main(int argc, char *argv[])
{
    // The private bus must be the session bus before anything in the process connects to one.
    PrivateKeyring keyring;
    if (keyring.startBus()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", keyring.busAddress().toUtf8());
        qunsetenv("GNOME_KEYRING_CONTROL");
        g_keyring = &keyring;
    } else {
        g_setupError = keyring.lastError();
    }
    QCoreApplication app(argc, argv);
    TestMuseumKeyReadFailure test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_museumkeyreadfailure.moc"
