/*
 * Tests that drive a SettingsBloc through its events and check the states it emits and what ends
 * up in the settings box. Each test builds a Fixture over a temporary folder, adds one event, then
 * waits for the next state through next(). A restart is simulated by building a second Fixture on
 * the same folder after the first is gone.
 */
#include "core/settings/applicationlanguagerepository.h"
#include "core/settings/constructorsettingsrepository.h"
#include "core/settings/settingsbloc.h"
#include "core/settings/settingsbox.h"
#include "suiteregistry.h"
#include "core/utils/contentlanguages.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_settingsbloc {

// One run of the settings: a box in a temporary data folder and a scripted folder chooser.
struct Fixture
{
    // Members are initialised in declaration order, so the box and both repositories exist before
    // the bloc that is handed references to them. The chooser lambda reads chooserAnswer when it
    // runs, not when it is built, so a test can set the answer after construction.
    explicit Fixture(const QString &dataDir)
        : box(dataDir)
        , settings(box)
        , languages(box)
        , bloc(parseLocaleFromTag(QStringLiteral("en_US")), settings, languages,
              [this]() -> QCoro::Task<std::optional<QString>> { co_return chooserAnswer; })
    { }

    // The spy is attached only after the event was added, so this relies on the state being
    // emitted while wait() runs the event loop. After 2 seconds without a signal it returns a
    // state whose directory is "<no state>", so the caller's comparisons fail instead of hanging.
    SettingsState next()
    {
        QSignalSpy spy(&bloc, &SettingsBloc::stateChanged);
        if (!spy.wait(2000))
            return SettingsState(AppLocale(QStringLiteral("none")), QStringLiteral("<no state>"));
        // The state is the first argument of the first emission.
        return spy.first().first().value<SettingsState>();
    }

    SettingsBox box;
    ConstructorSettingsRepository settings;
    ApplicationLanguageRepository languages;
    // Left empty, the chooser reports no folder, as when the user cancels.
    std::optional<QString> chooserAnswer;
    // Declared last because its constructor takes the members above.
    SettingsBloc bloc;
};

class SettingsBlocTest : public QObject
{
    Q_OBJECT

private slots:
    void firstRunEmitsEnglishWithoutFolder()
    {
        QTemporaryDir dir;
        Fixture f(dir.path());
        f.bloc.add(InitSettingsRequested{});
        // Emitted even though equal to the starting state: the frame must always see it.
        const SettingsState state = f.next();
        QCOMPARE(languageTagOf(state.language()), QStringLiteral("en"));
        QVERIFY(!state.assetsDirectory());
        QVERIFY(!f.box.contains(QStringLiteral("LANGUAGE")));
        QVERIFY(!f.box.contains(QStringLiteral("ASSET_DIRECTORY")));
    }

    void storedValuesAreLoaded_data()
    {
        QTest::addColumn<QString>("storedLanguage");
        QTest::addColumn<QString>("language");
        QTest::newRow("plain tag") << "lv"
                                   << "lv";
        // The stored "ru_RU" loads as the tag "ru": only the part before the underscore is
        // compared.
        QTest::newRow("country after underscore") << "ru_RU"
                                                  << "ru";
    }

    void storedValuesAreLoaded()
    {
        QFETCH(QString, storedLanguage);
        QFETCH(QString, language);
        QTemporaryDir dir;
        {
            SettingsBox box(dir.path());
            box.put(QStringLiteral("LANGUAGE"), storedLanguage);
            box.put(QStringLiteral("ASSET_DIRECTORY"), QStringLiteral("/museums/riga"));
        }
        Fixture f(dir.path());
        f.bloc.add(InitSettingsRequested{});
        const SettingsState state = f.next();
        QCOMPARE(languageTagOf(state.language()), language);
        QCOMPARE(state.assetsDirectory().value_or(QString()), QStringLiteral("/museums/riga"));
    }

    void languageChoiceIsStoredAndSurvivesARestart()
    {
        QTemporaryDir dir;
        {
            Fixture f(dir.path());
            f.bloc.add(ConstructorLanguageChangeRequsted{parseLocaleFromTag(QStringLiteral("lv"))});
            QCOMPARE(languageTagOf(f.next().language()), QStringLiteral("lv"));
            QCOMPARE(
                f.box.get(QStringLiteral("LANGUAGE")).value_or(QString()), QStringLiteral("lv"));
        }
        Fixture again(dir.path());
        again.bloc.add(InitSettingsRequested{});
        QCOMPARE(languageTagOf(again.next().language()), QStringLiteral("lv"));
    }

    void chosenFolderIsStoredWithForwardSlashes()
    {
        QTemporaryDir dir;
        Fixture f(dir.path());
        // Backslashes in the chosen path become forward slashes, both in the state and in the box.
        f.chooserAnswer = QStringLiteral("C:\\Users\\guide\\museum");
        f.bloc.add(AssetsDirectoryChangeRequested{});
        const SettingsState state = f.next();
        QCOMPARE(
            state.assetsDirectory().value_or(QString()), QStringLiteral("C:/Users/guide/museum"));
        QCOMPARE(f.box.get(QStringLiteral("ASSET_DIRECTORY")).value_or(QString()),
            QStringLiteral("C:/Users/guide/museum"));
    }

    void cancelledChooserChangesNothing()
    {
        QTemporaryDir dir;
        Fixture f(dir.path());
        QSignalSpy spy(&f.bloc, &SettingsBloc::stateChanged);
        f.bloc.add(AssetsDirectoryChangeRequested{});
        // A cancelled choice emits nothing within 300 ms and leaves both the box and the state
        // without a folder.
        QVERIFY(!spy.wait(300));
        QVERIFY(!f.box.contains(QStringLiteral("ASSET_DIRECTORY")));
        QVERIFY(!f.bloc.state().assetsDirectory());
    }

    void copyWithKeepsOmittedFields()
    {
        const SettingsState state(parseLocaleFromTag(QStringLiteral("ru")), QStringLiteral("/a"));
        QCOMPARE(state.copyWith(), state);
        // Passing nullopt keeps a field rather than clearing it, so the folder stays "/a".
        QCOMPARE(state.copyWith(std::nullopt, std::nullopt).assetsDirectory(),
            std::optional<QString>(QStringLiteral("/a")));
        QCOMPARE(languageTagOf(state.copyWith(std::nullopt, QStringLiteral("/b")).language()),
            QStringLiteral("ru"));
    }
};

VELKO_TEST_GUILESS_MAIN(SettingsBlocTest)

} // namespace tst_settingsbloc
} // namespace
#include "tst_settingsbloc.moc"
