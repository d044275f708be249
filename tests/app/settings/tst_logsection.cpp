#include "appfixture.h"
#include "suiteregistry.h"

#include "app/pickers/pickerwidget.h"
#include "app/root/appcontext.h"
#include "app/root/velkoconstructor.h"
#include "app/settings/constructorsettingspage.h"
#include "app/settings/logsection.h"
#include "app/widgets/briefmessage.h"
#include "core/l10n/s.h"
#include "core/utils/logfile.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_logsection {

LogSection *logSection(AppFixture &app)
{
    auto *page = qobject_cast<ConstructorSettingsPage *>(app.tabs().widget(0));
    return page ? page->findChild<LogSection *>() : nullptr;
}

class LogSectionTest : public QObject
{
    Q_OBJECT

private slots:
    // The settings name the log of the data location: the file support asks for.
    void showsTheLogOfTheDataLocation()
    {
        AppFixture app;
        LogSection *section = logSection(app);
        QVERIFY(section);
        const QString path = QDir(app.dataDirectory()).filePath(LogFile::kFileName);
        QCOMPARE(AppContext::of(&app.root()).logFile()->path(), path);
        QCOMPARE(section->picker()->label(), QDir::toNativeSeparators(path));
        QCOMPARE(section->picker()->button()->text(), S().copyLastLogLines());
    }

    void copyLastLines_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("first"); // the first line copied; -1 when none is
        QTest::newRow("an empty log") << 0 << -1;
        QTest::newRow("fewer lines than copied") << 5 << 0;
        QTest::newRow("more lines than copied") << LogSection::kCopiedLines + 50 << 50;
    }

    // The button puts the log's last lines on the clipboard, in order and whole, and says so;
    // an empty log leaves the clipboard as it was.
    void copyLastLines()
    {
        QFETCH(int, written);
        QFETCH(int, first);
        AppFixture app;
        LogFile *log = AppContext::of(&app.root()).logFile();
        QVERIFY(log);
        for (int i = 0; i < written; ++i)
            LogFile::warning(u"test"_s, u"line %1"_s.arg(i));
        QGuiApplication::clipboard()->setText(u"before"_s);

        LogSection *section = logSection(app);
        QVERIFY(section);
        QTest::mouseClick(section->picker()->button(), Qt::LeftButton);
        QTRY_VERIFY(BriefMessage::current(section));
        const QString copied = QGuiApplication::clipboard()->text();
        if (first < 0) {
            QCOMPARE(copied, u"before"_s);
            QCOMPARE(BriefMessage::current(section)->text(), S().logEmpty());
            return;
        }
        const QStringList lines = copied.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), written - first);
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(lines.at(i).endsWith(u"WARNING velko test: line %1"_s.arg(first + i)),
                qPrintable(lines.at(i)));
        QCOMPARE(BriefMessage::current(section)->text(), S().logLinesCopied(int(lines.size())));
    }
};

VELKO_TEST_MAIN(LogSectionTest)

} // namespace tst_logsection
} // namespace
#include "tst_logsection.moc"
