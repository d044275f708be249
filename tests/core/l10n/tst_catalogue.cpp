/*
 * Checks the language catalogues that S reads: lv and ru must have the same keys in the same order
 * as en, and every English text must be translated with the same placeholders unless it is listed
 * in kAlikeInEnglish. It also checks that a few messages come out right with their arguments in
 * each language. S::load changes a current language that every S object reads, so init returns to
 * English before each slot. The later slots load other languages, locales with a country and an
 * unsupported language. catalogue reads the JSON straight from the program's resources, so the
 * translation check compares raw texts rather than what S makes of them.
 */
#include "core/l10n/s.h"
#include "suiteregistry.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

using velko::S;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_catalogue {

// The keys whose translation reads as the English text: units written alike, and a pattern
// of placeholders only.
const QHash<QString, QStringList> kAlikeInEnglish = {
    {QStringLiteral("lv"),
        {QStringLiteral("excursionDuration"), QStringLiteral("museumDistanceKm"),
            QStringLiteral("museumDistanceM"), QStringLiteral("missingLanguageSteps"),
            QStringLiteral("aboutLicenceColumn")}},
    {QStringLiteral("ru"), {QStringLiteral("missingLanguageSteps")}},
};

// The catalogue of a language as the program carries it, text by key.
QHash<QString, QString> catalogue(const QString &language)
{
    // The path points into the Qt resource system, so the test sees the catalogue built into the
    // program. A language with no such resource gives an empty hash, which everyKeyIsTranslated
    // then reports key by key as missing.
    QFile file(QStringLiteral(":/velko/l10n/%1.json").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A malformed document or one that is not an object gives an empty object here. A value that
    // is not a string becomes an empty string through toString, so it is reported as missing
    // rather than as wrong.
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    QHash<QString, QString> texts;
    for (auto it = json.begin(); it != json.end(); ++it)
        texts.insert(it.key(), it.value().toString());
    return texts;
}

// The argument placeholders a text holds ({0}, {1}...), each once, in order.
QStringList placeholders(const QString &text)
{
    // Only decimal digits between braces count, so text such as "{a}" or "{ 0 }" is taken as plain
    // text and is never compared.
    static const QRegularExpression placeholder(QStringLiteral("\\{[0-9]+\\}"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    // Sorting before removing duplicates makes the comparison ignore order and repetition: a
    // translation "{1} … {0} … {0}" gives "{0} {1}", as the English "{0} {1}" does, so translators
    // may reorder arguments.
    found.sort();
    found.removeDuplicates();
    return found;
}

class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    // init runs before every slot, and several slots leave lv, ru, de or a country locale loaded.
    void init() { S::load(QStringLiteral("en")); }

    void languagesHaveTheSameKeysInTheSameOrder()
    {
        const QStringList english = S::catalogueKeys(QStringLiteral("en"));
        // QCOMPARE on lists compares positions as well as contents, so a key that is present but
        // moved also fails.
        QCOMPARE(S::catalogueKeys(QStringLiteral("lv")), english);
        QCOMPARE(S::catalogueKeys(QStringLiteral("ru")), english);
    }

    void everyKeyIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("lv") << QStringLiteral("lv");
        QTest::newRow("ru") << QStringLiteral("ru");
    }

    // A translated text that reads as the English one has been forgotten, unless it is one of
    // the few that every language writes alike; a placeholder lost or added in translation
    // drops an argument or shows "{1}".
    void everyKeyIsTranslated()
    {
        QFETCH(QString, language);
        const QHash<QString, QString> english = catalogue(QStringLiteral("en"));
        const QHash<QString, QString> translated = catalogue(language);
        // This guards against a catalogue that failed to load: an empty English hash would make
        // the loop below find nothing and pass.
        QVERIFY(english.size() > 200);
        const QStringList alike = kAlikeInEnglish.value(language);
        QStringList problems;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString &key = it.key();
            const QString text = translated.value(key);
            // QHash::value gives an empty string both for an absent key and for an empty text, so
            // both are reported the same way.
            if (text.isEmpty())
                problems << key + QStringLiteral(": missing or empty");
            else if ((text == it.value()) != alike.contains(key))
                problems << key + QStringLiteral(": ") + text
                        + (alike.contains(key) ? QStringLiteral(" (no longer as in English)")
                                               : QStringLiteral(" (as in English)"));
            // This check also runs for missing texts. An English "{0}" with no translation is
            // therefore reported twice: once as missing, and once as "placeholders  instead of
            // {0}".
            if (placeholders(text) != placeholders(it.value()))
                problems << key + QStringLiteral(": placeholders ") + placeholders(text).join(u' ')
                        + QStringLiteral(" instead of ") + placeholders(it.value()).join(u' ');
        }
        // Without this reverse check, a key removed from the catalogue would stay in
        // kAlikeInEnglish unnoticed.
        for (const QString &key : alike)
            if (!english.contains(key))
                problems << key + QStringLiteral(": listed as alike, but not in the catalogue");
        // QHash iterates in no fixed order, so sorting keeps the failure message the same from one
        // run to the next.
        problems.sort();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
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
        // s was built before this load and still answers in Russian afterwards, so an S looks
        // texts up when it is called rather than when it is built.
        S::load(QStringLiteral("lv"));
        const QString latvian = s.settings();
        S::load(QStringLiteral("ru"));
        QVERIFY(s.settings() != latvian);
        QCOMPARE(S::currentLocale(), QStringLiteral("ru"));
    }

    void localeWithCountryAnswersFromItsLanguage()
    {
        // currentLocale keeps the country part while the texts come from the language alone.
        S::load(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(S::currentLocale(), QStringLiteral("en_US"));
        QCOMPARE(S().settings(), QStringLiteral("Settings"));
        // The hyphenated form is reported with an underscore, so the locale name is normalised on
        // load.
        S::load(QStringLiteral("lv-LV"));
        QCOMPARE(S::currentLocale(), QStringLiteral("lv_LV"));
        QVERIFY(S().settings() != QStringLiteral("Settings"));
    }

    void unsupportedLocaleFallsBackToEnglishDefaults()
    {
        // initializeMessages reports failure for a language without a catalogue, yet load still
        // records "de" as the current locale and S answers with its English defaults.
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
