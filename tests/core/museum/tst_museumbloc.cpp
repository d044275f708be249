// The museum editor's state holder over real stores: its language rules, loading, and saving
// through the museum store (the key goes to a private keyring: run under
// scripts/with-keyring.sh).

#include "core/museum/museumbloc.h"
#include "suiteregistry.h"

#include "testkeyring.h"
#include "blocrun.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

using velko::test::fileContent;
using velko::test::putFile;
using velko::test::settle;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_museumbloc {

// Keyring service name used by every run in this suite. It carries the process id so that two test
// processes running at once keep separate entries, and cleanup forgets the entries under this same
// name.
const QString kService
    = u"VelkoConstructorMuseumBlocTest-"_s + QString::number(QCoreApplication::applicationPid());

// One run of the museum editor: the settings box (with or without a project folder), the
// stores and the state holder.
struct Run : velko::test::BlocRun<MuseumBloc>
{
    // A null projectFolder builds settings with no project folder. The factory builds the
    // MuseumBloc on the run's museum store and settings.
    Run(const QString &dataDir, std::optional<QString> projectFolder)
        : BlocRun(
            dataDir, projectFolder,
            [](ProjectStores &stores, ConstructorSettingsRepository &settings) {
                return std::make_unique<MuseumBloc>(stores.museum(), settings);
            },
            kService)
    { }

    QStringList languages() const
    {
        // The language tags of the state's partial museum model, in the model's own order, which
        // the tests compare as lists.
        return bloc->state().constructorPartialMuseumModel().localizations();
    }
};

// A 30-character key, the length the museum validation suite accepts. The tests check that it
// reaches the keyring and never the museum file.
const QString kKey = QString(30, u'k');

class TestMuseumBloc : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Fresh folders for each slot, so no settings file or museum file from one slot reaches
        // the next.
        m_data = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_project->isValid());
    }

    void cleanup()
    {
        // Keyring entries for this project path are forgotten before the folder is deleted. They
        // outlive the temporary folders, so without this they would remain in the keyring.
        velko::test::forgetMuseumKeys({m_project->path()}, kService);
        m_project.reset();
        m_data.reset();
    }

    void startsWithEnglishOnly()
    {
        Run run(m_data->path(), std::nullopt);
        QCOMPARE(run.bloc->state().selectedLanguage(), u"en"_s);
        QCOMPARE(run.languages(), QStringList{u"en"_s});
        // A new bloc starts with English as both its only language and its selection, with no form
        // values.
        QVERIFY(run.bloc->state().constructorPartialMuseumModel().formFields().isEmpty());
    }

    // Steps: "+lv" adds, "-lv" removes, "=lv" selects a tab.
    void languageRules_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("selected");
        // emitted is the number of states the spy recorded. A step that changes nothing emits
        // none: "-en" emits 0, and the second "+lv" in "adding twice adds once" leaves the count
        // at 1.
        QTest::addColumn<int>("emitted");

        QTest::newRow("en is never removed")
            << QStringList{u"-en"_s} << QStringList{u"en"_s} << "en" << 0;
        QTest::newRow("en stays even when another is selected") << QStringList{u"+lv"_s, u"=lv"_s,
            u"-en"_s} << QStringList{u"en"_s, u"lv"_s} << "lv" << 2;
        QTest::newRow("adding keeps the selection")
            << QStringList{u"+lv"_s} << QStringList{u"en"_s, u"lv"_s} << "en" << 1;
        QTest::newRow("adding twice adds once")
            << QStringList{u"+lv"_s, u"+lv"_s} << QStringList{u"en"_s, u"lv"_s} << "en" << 1;
        QTest::newRow("added at the end") << QStringList{u"+ru"_s, u"+lv"_s}
                                          << QStringList{u"en"_s, u"ru"_s, u"lv"_s} << "en" << 2;
        QTest::newRow("removing the selected selects en")
            << QStringList{u"+lv"_s, u"=lv"_s, u"-lv"_s} << QStringList{u"en"_s} << "en" << 3;
        // After +lv, +ru and =ru, removing lv still moves the selection to en even though ru
        // remains. That is four steps and four emissions.
        QTest::newRow("removing another also selects en")
            << QStringList{u"+lv"_s, u"+ru"_s, u"=ru"_s, u"-lv"_s} << QStringList{u"en"_s, u"ru"_s}
            << "en" << 4;
        QTest::newRow("removing an absent tag is ignored")
            << QStringList{u"+lv"_s, u"=lv"_s, u"-ru"_s} << QStringList{u"en"_s, u"lv"_s} << "lv"
            << 2;
        QTest::newRow("selecting an absent tag is ignored")
            << QStringList{u"=lv"_s} << QStringList{u"en"_s} << "en" << 0;
    }

    void languageRules()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, languages);
        QFETCH(QString, selected);
        QFETCH(int, emitted);
        Run run(m_data->path(), std::nullopt);
        for (const QString &step : std::as_const(steps)) {
            // The tag is the step without its leading sign character.
            const QString tag = step.mid(1);
            if (step.startsWith(u'+'))
                run.send(LanguageLocalizationAdded{tag});
            else if (step.startsWith(u'-'))
                run.send(LanguageLocalizationRemoved{tag});
            else
                run.send(ChangeLocalizationRequested{tag});
        }
        QCOMPARE(run.languages(), languages);
        QCOMPARE(run.bloc->state().selectedLanguage(), selected);
        QCOMPARE(run.spy->count(), emitted);
        if (emitted > 0)
            QCOMPARE(run.spy->last().first().value<MuseumState>(), run.bloc->state());
    }

    void loadsTheStoredMuseumWithItsFirstLanguageSelected()
    {
        const QString file = m_project->path() + u"/texts/museum.json"_s;
        // The stored file lists lv before en. After loading, lv is selected, because the first
        // stored language is chosen rather than en.
        putFile(file,
            ConstructorPartialMuseumModel(
                {u"lv"_s, u"en"_s}, {{u"MuseumID"_s, u"7"_s}, {u"MuseumName lv"_s, u"Muzejs"_s}})
                .toJson());
        Run run(m_data->path(), m_project->path());
        run.send(InitializeMusemRequested{});
        QCOMPARE(run.spy->count(), 1);
        QCOMPARE(run.bloc->state().selectedLanguage(), u"lv"_s);
        QCOMPARE(run.languages(), (QStringList{u"lv"_s, u"en"_s}));
        const FormFields &values = run.bloc->state().constructorPartialMuseumModel().formFields();
        QCOMPARE(values.value(u"MuseumID"_s), FormValue(u"7"_s));
        QCOMPARE(values.value(u"MuseumName lv"_s), FormValue(u"Muzejs"_s));
        QVERIFY(!run.bloc->state().loadError());
    }

    void nothingStoredOrNoFolderKeepsTheStart_data()
    {
        QTest::addColumn<bool>("withFolder");
        QTest::newRow("no museum file") << true;
        QTest::newRow("no project folder") << false;
    }

    void nothingStoredOrNoFolderKeepsTheStart()
    {
        QFETCH(bool, withFolder);
        Run run(m_data->path(), withFolder ? std::optional(m_project->path()) : std::nullopt);
        run.send(InitializeMusemRequested{});
        QCOMPARE(run.spy->count(), 0);
        // Both with a folder but no museum file and with no folder at all, loading emits nothing
        // and the state stays equal to a default MuseumState.
        QCOMPARE(run.bloc->state(), MuseumState());
    }

    void unreadableMuseumStartsEmptyAndSaysWhichFile()
    {
        // Truncated JSON. Loading emits once, with a loadError naming the file, and falls back to
        // English only with no values.
        putFile(m_project->path() + u"/texts/museum.json"_s, "{\"localization\": [\"en\"");
        Run run(m_data->path(), m_project->path());
        run.send(InitializeMusemRequested{});
        QCOMPARE(run.spy->count(), 1);
        const auto error = run.bloc->state().loadError();
        QVERIFY(error);
        QVERIFY2(error->contains(u"texts/museum.json"_s), qPrintable(*error));
        QCOMPARE(run.languages(), QStringList{u"en"_s});
        QVERIFY(run.bloc->state().constructorPartialMuseumModel().formFields().isEmpty());
    }

    void saveWithoutFolderChangesNothing()
    {
        Run run(m_data->path(), std::nullopt);
        // Without a project folder, a save emits nothing and the state stays default; the sent
        // values are not copied into it.
        run.send(SaveMuseumRequested{{{u"MuseumID"_s, u"12"_s}}});
        QCOMPARE(run.spy->count(), 0);
        QCOMPARE(run.bloc->state(), MuseumState());
    }

    // The page sends every value typed, also the name of a language removed meanwhile: all of
    // it reaches the file, with the languages as they are now.
    void saveKeepsValuesOfARemovedLanguage()
    {
        VELKO_REQUIRE_KEYRING();
        {
            Run run(m_data->path(), m_project->path());
            run.send(LanguageLocalizationAdded{u"lv"_s});
            run.send(ChangeLocalizationRequested{u"lv"_s});
            // lv is added, selected and then removed, so the selection falls back to en before the
            // save arrives.
            run.send(LanguageLocalizationRemoved{u"lv"_s});
            const FormFields typed = {{u"MuseumID"_s, u"12"_s}, {u"MuseumKey"_s, kKey},
                {u"MuseumName en"_s, u"Museum"_s}, {u"MuseumName lv"_s, u"Muzejs"_s}};
            run.send(SaveMuseumRequested{typed});
            QCOMPARE(run.bloc->state().selectedLanguage(), u"en"_s);
            // The state keeps every typed value, including the lv name and the key, while its
            // language list holds only en.
            QCOMPARE(run.bloc->state().constructorPartialMuseumModel(),
                ConstructorPartialMuseumModel({u"en"_s}, typed));
        }
        const QByteArray file = fileContent(m_project->path() + u"/texts/museum.json"_s);
        QVERIFY2(file.contains("\"MuseumName lv\":\"Muzejs\""), file.constData());
        // The key is stored in the keyring, so its 30 characters must not appear anywhere in the
        // JSON text.
        QVERIFY2(!file.contains(kKey.toUtf8()), "the key must stay out of the file");

        // A later run finds all of it again, the key from the keyring.
        Run later(m_data->path(), m_project->path());
        later.send(InitializeMusemRequested{});
        const FormFields &values = later.bloc->state().constructorPartialMuseumModel().formFields();
        QCOMPARE(later.languages(), QStringList{u"en"_s});
        QCOMPARE(values.value(u"MuseumName lv"_s), FormValue(u"Muzejs"_s));
        // Loading reads the key back from the keyring, since the file does not hold it.
        QCOMPARE(values.value(u"MuseumKey"_s), FormValue(kKey));
    }

    // The state shows what the form sent; the file keeps stored values the form did not send.
    void saveMergesOverTheStoredValues()
    {
        VELKO_REQUIRE_KEYRING();
        // The stored museum holds MuseumID 1 and Latitude, and the save below sends only MuseumID
        // 2.
        putFile(m_project->path() + u"/texts/museum.json"_s,
            ConstructorPartialMuseumModel(
                {u"en"_s}, {{u"MuseumID"_s, u"1"_s}, {u"Latitude"_s, u"56.95"_s}})
                .toJson());
        Run run(m_data->path(), m_project->path());
        run.send(InitializeMusemRequested{});
        run.send(SaveMuseumRequested{{{u"MuseumID"_s, u"2"_s}}});
        // The state holds exactly the sent fields. Latitude is absent here, even though the file
        // keeps it.
        QCOMPARE(run.bloc->state().constructorPartialMuseumModel().formFields(),
            (FormFields{{u"MuseumID"_s, u"2"_s}}));
        // The read below could start before the write has finished, so the test waits for pending
        // writes first.
        run.stores.writer().waitForPendingWrites();
        const auto stored = ConstructorPartialMuseumModel::fromJson(
            fileContent(m_project->path() + u"/texts/museum.json"_s));
        QCOMPARE(stored.formFields().value(u"MuseumID"_s), FormValue(u"2"_s));
        QCOMPARE(stored.formFields().value(u"Latitude"_s), FormValue(u"56.95"_s));
    }

private:
    // Data folder for the settings, and the project folder holding texts/museum.json. Both are
    // reset in cleanup, which deletes them.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_project;
};

VELKO_TEST_GUILESS_MAIN(TestMuseumBloc)

} // namespace tst_museumbloc
} // namespace
#include "tst_museumbloc.moc"
