#include "appfixture.h"
#include "suiteregistry.h"
#include "testsupport.h"

#include "app/root/velkoconstructor.h"
#include "app/settings/aboutdialog.h"
#include "app/settings/constructorsettingspage.h"
#include "core/about/buildversion.h"
#include "core/l10n/s.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace velko;
using velko::test::AppFixture;
using velko::test::waitFor;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_aboutdialog {

QString englishText(QString (S::*accessor)() const)
{
    const QString previous = S::currentLocale();
    S::load(QStringLiteral("en"));
    const QString text = (S().*accessor)();
    S::load(previous);
    return text;
}

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void opensFromSettings_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("Latvian") << QStringLiteral("lv");
        QTest::newRow("Russian") << QStringLiteral("ru");
    }

    // The button on the settings page opens the box with the version and every component the
    // program carries or links with, under its licence, in the interface language; Close closes.
    void opensFromSettings()
    {
        QFETCH(QString, language);
        AppFixture app({{QStringLiteral("LANGUAGE"), language}});
        auto *page = qobject_cast<ConstructorSettingsPage *>(app.tabs().widget(0));
        QVERIFY(page);
        QCOMPARE(page->aboutButton()->text(), S().about());
        QCOMPARE(page->aboutButton()->text() == englishText(&S::about), language == u"en");
        QTest::mouseClick(page->aboutButton(), Qt::LeftButton);

        QPointer<AboutDialog> dialog;
        QVERIFY(waitFor([&] {
            dialog = app.root().window()->findChild<AboutDialog *>();
            return dialog && dialog->isVisible();
        }));
        const QString version = dialog->versionLabel()->text();
        QCOMPARE(version, S().aboutVersion(BuildVersion::text()));
        QVERIFY2(
            version.contains(BuildVersion::number()) && version.contains(BuildVersion::commit()),
            qPrintable(version));
        QVERIFY(!BuildVersion::commit().isEmpty());

        const QMap<QString, QString> expected{
            {QStringLiteral("Qt 6"), QStringLiteral("LGPL-3.0-only")},
            {QStringLiteral("QtKeychain"), QStringLiteral("BSD-3-Clause")},
            {QStringLiteral("QCoro"), QStringLiteral("MIT")},
            {QStringLiteral("nlohmann/json"), QStringLiteral("MIT")},
            {QStringLiteral("FFmpeg"), QStringLiteral("LGPL-2.1-or-later")},
            {QStringLiteral("Noto fonts"), QStringLiteral("OFL-1.1")},
            {QStringLiteral("flag-icons"), QStringLiteral("MIT")},
            {QStringLiteral("Material Design Icons"), QStringLiteral("Apache-2.0")},
        };
        QTreeWidget *components = dialog->components();
        QMap<QString, QString> listed;
        for (int row = 0; row < components->topLevelItemCount(); ++row) {
            const QTreeWidgetItem *item = components->topLevelItem(row);
            listed.insert(item->text(0), item->text(1));
        }
        QCOMPARE(listed, expected);
        QCOMPARE(components->headerItem()->text(0), S().aboutComponentColumn());
        QCOMPARE(components->headerItem()->text(1), S().aboutLicenceColumn());

        auto *close = dialog->findChild<QPushButton *>(QStringLiteral("aboutClose"));
        QVERIFY(close);
        QCOMPARE(close->text(), S().aboutClose());
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(waitFor([&] { return dialog.isNull(); }));
    }

    void licenceFile_data()
    {
        QTest::addColumn<bool>("docFolder");
        QTest::addColumn<bool>("copyrightFile");
        QTest::addColumn<bool>("found");
        QTest::newRow("installed: the copyright file beside the assets") << true << true << true;
        QTest::newRow("build tree: no documentation folder") << false << false << false;
        QTest::newRow("documentation folder without the file") << true << false << false;
    }

    // The box names the file with the licence texts only where an installation holds it.
    void licenceFile()
    {
        QFETCH(bool, docFolder);
        QFETCH(bool, copyrightFile);
        QFETCH(bool, found);
        QTemporaryDir prefix;
        QDir root(prefix.path());
        QVERIFY(root.mkpath(QStringLiteral("share/velko/assets")));
        const QString doc = QStringLiteral("share/doc/velko-constructor");
        if (docFolder)
            QVERIFY(root.mkpath(doc));
        if (copyrightFile) {
            QFile file(root.filePath(doc + QStringLiteral("/copyright")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString result
            = AboutDialog::licenceFile(root.filePath(QStringLiteral("share/velko/assets")));
        QCOMPARE(result, found ? root.filePath(doc + QStringLiteral("/copyright")) : QString());
    }
};

VELKO_TEST_MAIN(TestAboutDialog)

} // namespace tst_aboutdialog
} // namespace
#include "tst_aboutdialog.moc"
