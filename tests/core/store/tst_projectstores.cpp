// One set of project stores: every store saves through the set's one writer, so a read through
// any of them sees a save still on its way to the disk, and the set's wait covers every save;
// the paths it lists are the files those saves write.

#include "storefixture.h"
#include "suiteregistry.h"
#include "testsupport.h"

#include <QFile>
#include <QTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_projectstores {

// In the order the set lists their paths.
enum class Document { museum, exhibits, routes, excursions };

class TestProjectStores : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_store.setUp(u"project"_s)); }
    void cleanup() { m_store.tearDown(); }

    void savesGoThroughTheSharedWriter_data();
    void savesGoThroughTheSharedWriter();

private:
    // Saves one small document of the kind through its store of the set.
    void save(Document document);
    // Whether the store of the kind reads a saved document back.
    bool readsBack(Document document);

    StoreFixture m_store;
};

void TestProjectStores::savesGoThroughTheSharedWriter_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("museum") << int(Document::museum) << u"museum.json"_s;
    QTest::newRow("exhibits") << int(Document::exhibits) << u"exhibits.json"_s;
    QTest::newRow("routes") << int(Document::routes) << u"routes.json"_s;
    QTest::newRow("excursions") << int(Document::excursions) << u"excursion.json"_s;
}

void TestProjectStores::savesGoThroughTheSharedWriter()
{
    QFETCH(int, position);
    const auto document = Document(position);
    QFETCH(QString, fileName);
    const QString path = m_store.folder() + u"/texts/"_s + fileName;
    const QStringList paths = m_store.stores().documentPaths(m_store.folder());
    QCOMPARE(paths.size(), 4);
    QCOMPARE(paths.at(position), path);

    save(document);
    // The set's writer holds the save until it is on disk; reads through the set see it.
    QVERIFY(m_store.writer().pendingContent(path) || QFile::exists(path));
    QVERIFY(readsBack(document));
    m_store.stores().waitForPendingWrites();
    QVERIFY(!m_store.writer().pendingContent(path));
    QVERIFY(!fileContent(path).isEmpty());
}

void TestProjectStores::save(Document document)
{
    ProjectStores &stores = m_store.stores();
    const QString &folder = m_store.folder();
    switch (document) {
    case Document::museum:
        stores.museum().saveModel(
            ConstructorPartialMuseumModel({u"en"_s}, {{u"MuseumID"_s, u"7"_s}}), folder);
        break;
    case Document::exhibits:
        stores.exhibits().saveModel({{}}, folder);
        break;
    case Document::routes:
        stores.routes().saveModel({{}}, folder);
        break;
    case Document::excursions:
        stores.excursions().saveModel({{}}, folder);
        break;
    }
}

bool TestProjectStores::readsBack(Document document)
{
    ProjectStores &stores = m_store.stores();
    const QString &folder = m_store.folder();
    switch (document) {
    case Document::museum:
        return stores.museum().getModel(folder).has_value();
    case Document::exhibits:
        return stores.exhibits()
                   .getModel(folder)
                   .value_or(QList<ConstructorPartialExhibitModel>{})
                   .size()
            == 1;
    case Document::routes:
        return stores.routes()
                   .getModel(folder)
                   .value_or(QList<ConstructorPartialRouteModel>{})
                   .size()
            == 1;
    case Document::excursions:
        return stores.excursions()
                   .getModel(folder)
                   .value_or(QList<ConstructorPartialExcursionModel>{})
                   .size()
            == 1;
    }
    return false;
}

VELKO_TEST_GUILESS_MAIN(TestProjectStores)

} // namespace tst_projectstores
} // namespace
#include "tst_projectstores.moc"
