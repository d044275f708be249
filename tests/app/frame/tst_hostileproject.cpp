// A project folder whose documents came from hostile or broken hands, opened in a whole window:
// each editor shows the notice naming the file and the reason, and the window stays usable.
// The inputs are made at run time.
#include "appfixture.h"
#include "editordriver.h"
#include "suiteregistry.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_hostileproject {

class TestHostileProject : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_project->isValid());
        QVERIFY(QDir().mkpath(m_project->path() + u"/texts"_s));
    }

    void cleanup()
    {
        m_project.reset();
        m_data.reset();
    }

    void editorShowsTheReadError_data();
    void editorShowsTheReadError()
    {
        QFETCH(int, tab);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        {
            QFile file(m_project->path() + u"/texts/"_s + fileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
        }
        AppFixture app(m_data->path(), {{u"ASSET_DIRECTORY"_s, m_project->path()}});
        QWidget *page = openEditorTab(app, EditorTab(tab));
        QVERIFY(page);
        auto *notice = page->findChild<QLabel *>(u"loadError"_s);
        auto *shownReason = page->findChild<QLabel *>(u"loadErrorReason"_s);
        QVERIFY(notice && shownReason);
        QTRY_VERIFY(notice->isVisible());
        QVERIFY2(notice->text().contains(u"texts/"_s + fileName), qPrintable(notice->text()));
        QCOMPARE(shownReason->text(), reason);
        // Still usable: another editor opens.
        QVERIFY(openEditorTab(app, EditorTab(tab) == RoutesTab ? MuseumTab : RoutesTab));
    }

private:
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_project;
};

void TestHostileProject::editorShowsTheReadError_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("exhibits nested 100,000 deep")
        << int(ExhibitsTab) << u"exhibits.json"_s
        << QByteArray(100000, '[') + QByteArray(100000, ']')
        << u"nested too deeply at byte 256 (more than 256 levels)"_s;
    QTest::newRow("routes with a 10 MB text")
        << int(RoutesTab) << u"routes.json"_s
        << R"([{"localizations":["en"],"formFields":{"RouteText en":")"
            + QByteArray(10 * 1024 * 1024, 'a') + R"("}}])"
        << u"a text at byte 55 is too long (10.0 MB, at most 1.0 MB)"_s;
    // This one ended the program before the readers caught every error of the JSON reader.
    QTest::newRow("museum with a number beyond a double")
        << int(MuseumTab) << u"museum.json"_s
        << R"({"localization":["en"],"formFields":{"MuseumID":1e400}})"_ba
        << u"not valid JSON (number overflow parsing '1e400')"_s;
    QTest::newRow("excursions nested 100,000 deep, never closed")
        << int(ExcursionsTab) << u"excursion.json"_s << QByteArray(100000, '{')
        << u"nested too deeply at byte 256 (more than 256 levels)"_s;
}

VELKO_TEST_MAIN(TestHostileProject)

} // namespace tst_hostileproject
} // namespace
#include "tst_hostileproject.moc"
