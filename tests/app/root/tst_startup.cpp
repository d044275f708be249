// Start-up when the settings cannot be kept: the author reads where and why in a message box and
// the window is not built; a write that fails later is told once, briefly.

#include "appfixture.h"
#include "suiteregistry.h"

#include "app/widgets/briefmessage.h"
#include "core/l10n/s.h"
#include "app/root/appcontext.h"
#include "app/root/velkoconstructor.h"
#include "core/settings/settingsbloc.h"
#include "core/settings/settingsbox.h"
#include "core/utils/contentlanguages.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace velko;
using velko::test::AppFixture;
using velko::test::FakeHostMessenger;
using velko::test::putFile;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_startup {

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void unusableDataLocationIsExplained()
    {
        QTemporaryDir root;
        putFile(root.filePath(QStringLiteral("plain")), "a file, not a folder");
        const QString location = root.filePath(QStringLiteral("plain/velko"));
        FakeHostMessenger messenger(location);
        QWidget host;
        host.resize(1000, 700);
        host.show();

        QWidget *content = velko_app_create(&messenger, &host);
        QVERIFY(content);
        QVERIFY(!qobject_cast<VelkoConstructor *>(content));
        QVERIFY(!host.findChild<VelkoConstructor *>());

        auto *box = host.findChild<QMessageBox *>(QStringLiteral("settingsLocationUnusable"));
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->windowTitle(), S().settingsLocationUnusableTitle());
        QVERIFY2(box->text().contains(QDir::toNativeSeparators(location)), qPrintable(box->text()));
        QVERIFY2(box->text().contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))),
            qPrintable(box->text()));
        if (qEnvironmentVariableIsSet("VELKO_SCREENSHOTS"))
            box->grab().save(
                qEnvironmentVariable("VELKO_SCREENSHOTS") + QStringLiteral("/startup-error.png"));
    }

    void laterFailedWriteIsToldOnce()
    {
        QTemporaryDir data;
        const QString location = data.filePath(QStringLiteral("velko"));
        AppFixture app(location, {});
        SettingsBloc &settings = app.root().context().settingsBloc();

        // The data folder is gone and a file has taken its place.
        QVERIFY(QDir(location).removeRecursively());
        putFile(location, "a file, not a folder");
        settings.add(ConstructorLanguageChangeRequsted{parseLocaleFromTag(QStringLiteral("lv"))});
        QTRY_VERIFY(BriefMessage::current(&app.root()));
        BriefMessage *message = BriefMessage::current(&app.root());
        // Shown in the language just chosen, naming the settings file.
        QVERIFY2(message->text().contains(QDir::toNativeSeparators(
                     location + QStringLiteral("/VelkoConstructorBox.ini"))),
            qPrintable(message->text()));
        QVERIFY(message->text().startsWith(QStringLiteral("Iestatījumus neizdevās saglabāt")));
        // The choice still applies for this run.
        QTRY_COMPARE(S::currentLocale(), QStringLiteral("lv"));

        delete message;
        settings.add(ConstructorLanguageChangeRequsted{parseLocaleFromTag(QStringLiteral("ru"))});
        QTRY_COMPARE(S::currentLocale(), QStringLiteral("ru"));
        QTest::qWait(50);
        QVERIFY(!BriefMessage::current(&app.root()));
    }

    // Qt's own texts (here a text field's context menu) follow the interface language.
    void qtTextsFollowTheInterfaceLanguage()
    {
        AppFixture app({{QStringLiteral("LANGUAGE"), QStringLiteral("ru")}});
        const auto menuTexts = [] {
            QLineEdit field(QStringLiteral("text"));
            std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
            QStringList texts;
            for (const QAction *action : menu->actions())
                texts << action->text().section(u'\t', 0, 0); // without the shortcut
            return texts;
        };
        QTRY_COMPARE(S::currentLocale(), QStringLiteral("ru"));
        QVERIFY2(menuTexts().contains(QStringLiteral("&Копировать")),
            qPrintable(menuTexts().join(u'|')));

        SettingsBloc &settings = app.root().context().settingsBloc();
        settings.add(ConstructorLanguageChangeRequsted{parseLocaleFromTag(QStringLiteral("lv"))});
        QTRY_COMPARE(S::currentLocale(), QStringLiteral("lv"));
        QVERIFY2(
            menuTexts().contains(QStringLiteral("&Kopēt")), qPrintable(menuTexts().join(u'|')));

        settings.add(ConstructorLanguageChangeRequsted{parseLocaleFromTag(QStringLiteral("en"))});
        QTRY_COMPARE(S::currentLocale(), QStringLiteral("en"));
        QVERIFY2(menuTexts().contains(QStringLiteral("&Copy")), qPrintable(menuTexts().join(u'|')));
    }
};

VELKO_TEST_MAIN(StartupTest)

} // namespace tst_startup
} // namespace
#include "tst_startup.moc"
