#include "l10n/s.h"
#include "suiteregistry.h"

#include <QtTest>

using velko::S;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_catalogue {

class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { S::load(QStringLiteral("en")); }

    void languagesHaveTheSameKeysInTheSameOrder()
    {
        const QStringList english = S::catalogueKeys(QStringLiteral("en"));
        QCOMPARE(S::catalogueKeys(QStringLiteral("lv")), english);
        QCOMPARE(S::catalogueKeys(QStringLiteral("ru")), english);
    }

    void everyKeyIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("lv") << QStringLiteral("lv");
        QTest::newRow("ru") << QStringLiteral("ru");
    }

    void everyKeyIsTranslated()
    {
        QFETCH(QString, language);
        // A translated catalogue that answers English for a button label has been forgotten.
        S::load(language);
        const S s;
        QVERIFY(s.settings() != QStringLiteral("Settings"));
        QVERIFY(s.save() != QStringLiteral("Save"));
        QVERIFY(s.enterRenderToSeeRender() != QStringLiteral(
                    "Click on Design to see the application widget layout here"));
    }

    void formattedMessages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("quizAnswer");
        QTest::addColumn<QString>("fromTo");
        QTest::addColumn<QString>("keyLength");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Enter 3. answer")
                            << QStringLiteral("6-12 years")
                            << QStringLiteral("The key length must be 30 characters");
        QTest::newRow("lv") << QStringLiteral("lv") << QStringLiteral("Ievadiet 3. atbildi")
                            << QStringLiteral("6-12 gadi")
                            << QStringLiteral("Atslēgas garumam jābūt 30 rakstzīmēm");
        QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("Введите 3. ответ")
                            << QStringLiteral("6-12 лет")
                            << QStringLiteral("Длина ключа должна быть 30 символов");
    }

    void formattedMessages()
    {
        QFETCH(QString, language);
        QFETCH(QString, quizAnswer);
        QFETCH(QString, fromTo);
        QFETCH(QString, keyLength);
        S::load(language);
        const S s;
        QCOMPARE(s.enterQuizAnswer(3), quizAnswer);
        QCOMPARE(s.childFriendlyFromToAge(6, 12), fromTo);
        QCOMPARE(s.museumKeyLengthRequired(30), keyLength);
    }

    void argumentsAreInsertedVerbatim()
    {
        // An argument that itself looks like a placeholder is not expanded again.
        QCOMPARE(S().filePath(QStringLiteral("/a/{0}.jpg")),
                 QStringLiteral("Selected path to the file: /a/{0}.jpg"));
        QCOMPARE(S().childFriendlyFromAge(1000), QStringLiteral("1000-∞ years"));
    }

    void oneObjectFollowsTheCurrentLocale()
    {
        const S s;
        S::load(QStringLiteral("lv"));
        const QString latvian = s.settings();
        S::load(QStringLiteral("ru"));
        QVERIFY(s.settings() != latvian);
        QCOMPARE(S::currentLocale(), QStringLiteral("ru"));
    }

    void localeWithCountryAnswersFromItsLanguage()
    {
        S::load(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(S::currentLocale(), QStringLiteral("en_US"));
        QCOMPARE(S().settings(), QStringLiteral("Settings"));
        S::load(QStringLiteral("lv-LV"));
        QCOMPARE(S::currentLocale(), QStringLiteral("lv_LV"));
        QVERIFY(S().settings() != QStringLiteral("Settings"));
    }

    void unsupportedLocaleFallsBackToEnglishDefaults()
    {
        QVERIFY(!S::initializeMessages(QStringLiteral("de")));
        S::load(QStringLiteral("de"));
        QCOMPARE(S::currentLocale(), QStringLiteral("de"));
        QCOMPARE(S().museum(), QStringLiteral("Museum"));
        QCOMPARE(S().savedMuseumNotFound(),
                 QStringLiteral("You have not saved data on the page \\\"Музей\\\". Save the "
                                "museum data and try again."));
    }
};

VELKO_TEST_GUILESS_MAIN(CatalogueTest)

} // namespace tst_catalogue
} // namespace
#include "tst_catalogue.moc"
