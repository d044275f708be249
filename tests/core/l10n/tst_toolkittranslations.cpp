// Qt's own texts follow the interface language, from the translations Qt ships.

#include "core/l10n/toolkittranslations.h"
#include "suiteregistry.h"

#include <QCoreApplication>
#include <QtTest>

using namespace velko;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_toolkittranslations {

class ToolkitTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ToolkitTranslations::load(QStringLiteral("en")); }

    void qtTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("selectAll");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("lv") << QStringLiteral("lv") << QStringLiteral("&Kopēt")
                            << QStringLiteral("Izvēlēties visu") << QStringLiteral("Atcelt");
        QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("&Копировать")
                            << QStringLiteral("Выделить всё") << QStringLiteral("Отмена");
        QTest::newRow("ru with a country")
            << QStringLiteral("ru_RU") << QStringLiteral("&Копировать")
            << QStringLiteral("Выделить всё") << QStringLiteral("Отмена");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("&Copy")
                            << QStringLiteral("Select All") << QStringLiteral("Cancel");
    }
    void qtTextsFollowTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, copy);
        QFETCH(QString, selectAll);
        QFETCH(QString, cancel);
        // Another language first, so the change itself is what is seen.
        ToolkitTranslations::load(
            locale.startsWith(u"lv") ? QStringLiteral("ru") : QStringLiteral("lv"));
        QCOMPARE(ToolkitTranslations::load(locale), locale != u"en");
        // The text fields' context menu and the standard buttons, as Qt looks them up.
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"), copy);
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), copy);
        QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), selectAll);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    void unsupportedLanguageLeavesQtEnglish()
    {
        ToolkitTranslations::load(QStringLiteral("lv"));
        QVERIFY(!ToolkitTranslations::load(QStringLiteral("xx")));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));
    }
};

VELKO_TEST_GUILESS_MAIN(ToolkitTranslationsTest)

} // namespace tst_toolkittranslations
} // namespace
#include "tst_toolkittranslations.moc"
