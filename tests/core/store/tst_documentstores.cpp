// The document stores over a real project folder: paths, reading, saving, write order, and what
// happens to files that cannot be read or written.

#include "storefixture.h"
#include "suiteregistry.h"
#include "testsupport.h"

#include "core/store/constructorexcursionrepository.h"
#include "core/store/constructorexhibitrepository.h"
#include "core/store/constructormuseumrepository.h"
#include "core/store/constructorrouterepository.h"
#include "core/documents/documentjson.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_documentstores {

QStringList backupsIn(const QString &folder)
{
    return QDir(folder + u"/texts"_s).entryList({u"*.unreadable-*"_s}, QDir::Files, QDir::Name);
}

ConstructorPartialRouteModel route(const QString &alias)
{
    return ConstructorPartialRouteModel({u"en"_s}, {{u"RouteAlias"_s, alias}});
}

class TestDocumentStores : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listStores_data();
    void firstSaveCreatesTheTextsFolder_data() { listStores_data(); }
    void firstSaveCreatesTheTextsFolder();
    void missingFileGivesNone_data() { listStores_data(); }
    void missingFileGivesNone();
    void emptyArrayGivesAnEmptyList_data() { listStores_data(); }
    void emptyArrayGivesAnEmptyList();
    void listsComeBackInFileOrder();
    void readsOfTheSameTextShareOneList();

    void readErrorsNameTheFile_data();
    void readErrorsNameTheFile();

    void museumSaveMergesOverTheStoredValues();
    void museumSaveRightAfterAnotherMergesOverIt();
    void twoQuickSavesLeaveTheSecond();

    void unreadableFileIsKeptAside_data();
    void unreadableFileIsKeptAside();
    void unreadableMuseumIsKeptAside();
    void validFilesAreReplacedWithoutACopy();
    void failedWriteIsReported();

    void fileChangedByAnotherProgram_data();
    void fileChangedByAnotherProgram();
    void ownSavesAreNotTakenForChanges();
    void changedMuseumIsKeptAside();
    void removedProjectFolderIsNotRecreated();

    void everyDocumentHearsHowItsWriteEnded_data();
    void everyDocumentHearsHowItsWriteEnded();

private:
    StoreFixture m_store;
    QString m_folder;
};

void TestDocumentStores::init()
{
    QVERIFY(m_store.setUp(u"Project folder"_s));
    m_folder = m_store.folder();
}

void TestDocumentStores::cleanup()
{
    m_store.tearDown();
}

void TestDocumentStores::listStores_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("routes") << u"routes.json"_s;
    QTest::newRow("exhibits") << u"exhibits.json"_s;
    QTest::newRow("excursions") << u"excursion.json"_s;
}

void TestDocumentStores::firstSaveCreatesTheTextsFolder()
{
    QFETCH(QString, fileName);
    QByteArray expected;
    if (fileName == u"routes.json") {
        m_store.stores().routes().saveModel({route(u"A"_s)}, m_folder);
        expected = R"([{"localizations":["en"],"formFields":{"RouteAlias":"A"}}])"_ba;
    } else if (fileName == u"exhibits.json") {
        m_store.stores().exhibits().saveModel({{}}, m_folder);
        expected = R"([{"localizations":[],"formFields":{},"modules":[],"modulesOrder":[]}])"_ba;
    } else {
        m_store.stores().excursions().saveModel({{}}, m_folder);
        expected
            = R"([{"excursionID":0,"localizations":[],"formFields":{},"excursionSteps":[]}])"_ba;
    }
    m_store.writer().waitForPendingWrites();
    QCOMPARE(fileContent(m_folder + u"/texts/"_s + fileName), expected);
}

void TestDocumentStores::missingFileGivesNone()
{
    QFETCH(QString, fileName);
    if (fileName == u"routes.json")
        QVERIFY(!m_store.stores().routes().getModel(m_folder));
    else if (fileName == u"exhibits.json")
        QVERIFY(!m_store.stores().exhibits().getModel(m_folder));
    else
        QVERIFY(!m_store.stores().excursions().getModel(m_folder));
    QVERIFY(!m_store.stores().museum().getModel(m_folder));
}

void TestDocumentStores::emptyArrayGivesAnEmptyList()
{
    QFETCH(QString, fileName);
    putFile(m_folder + u"/texts/"_s + fileName, "[]");
    std::optional<qsizetype> size;
    if (fileName == u"routes.json") {
        if (const auto list = m_store.stores().routes().getModel(m_folder))
            size = list->size();
    } else if (fileName == u"exhibits.json") {
        if (const auto list = m_store.stores().exhibits().getModel(m_folder))
            size = list->size();
    } else if (const auto list = m_store.stores().excursions().getModel(m_folder)) {
        size = list->size();
    }
    QCOMPARE(size, std::optional<qsizetype>(0));
}

void TestDocumentStores::listsComeBackInFileOrder()
{
    ConstructorRouteRepository &routes = m_store.stores().routes();
    const QList<ConstructorPartialRouteModel> saved{
        route(u"first"_s), route(u"second"_s), route(u"third"_s)};
    routes.saveModel(saved, m_folder);
    m_store.writer().waitForPendingWrites();
    QCOMPARE(routes.getModel(m_folder), std::optional(saved));
    // A second store over the same folder keeps nothing of its own: it reads the same file.
    DocumentWriter otherWriter;
    QCOMPARE(ConstructorRouteRepository(otherWriter).getModel(m_folder), std::optional(saved));
}

// The list last read or saved is given again, shared, for the same text; any other text is
// read anew. Modules compare by identity, so equal lists are the same parse.
void TestDocumentStores::readsOfTheSameTextShareOneList()
{
    ConstructorExhibitRepository &exhibits = m_store.stores().exhibits();
    const auto exhibit = [](const QString &alias) {
        return ConstructorPartialExhibitModel({u"en"_s}, {{u"ExhibitAlias"_s, alias}},
            {std::make_shared<const ConstructorPartialAdditionalModuleModel>(
                AdditionalModuleKind::paragraph, FormFields{})},
            {0});
    };
    const QString file = m_folder + u"/texts/exhibits.json"_s;
    putFile(file, ConstructorPartialExhibitModel::listToJson({exhibit(u"A"_s)}));
    const auto first = exhibits.getModel(m_folder);
    QVERIFY(first);
    QCOMPARE(exhibits.getModel(m_folder), first);
    QCOMPARE(exhibits.getModelForEditing(m_folder), first);

    // Another program's change of the same length.
    putFile(file, ConstructorPartialExhibitModel::listToJson({exhibit(u"B"_s)}));
    const auto changed = exhibits.getModel(m_folder);
    QVERIFY(changed && changed != first);
    QCOMPARE(changed->first().getName(), std::optional(u"B"_s));

    // A save is what the next read gives, without reading it back.
    const QList<ConstructorPartialExhibitModel> saved{exhibit(u"C"_s), exhibit(u"D"_s)};
    exhibits.saveModel(saved, m_folder);
    QCOMPARE(exhibits.getModel(m_folder), std::optional(saved));
    m_store.writer().waitForPendingWrites();
    QCOMPARE(exhibits.getModel(m_folder), std::optional(saved));
    // A store of its own reads the file: the same texts, other modules.
    DocumentWriter otherWriter;
    const auto other = ConstructorExhibitRepository(otherWriter).getModel(m_folder);
    QVERIFY(other && other != std::optional(saved));
    QCOMPARE(ConstructorPartialExhibitModel::listToJson(*other),
        ConstructorPartialExhibitModel::listToJson(saved));
}

void TestDocumentStores::readErrorsNameTheFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    const QByteArray good = R"({"localizations":[],"formFields":{}})";
    QTest::newRow("route without formFields")
        << u"routes.json"_s << "[" + good + "," + good + R"(,{"localizations":[]}])"
        << uR"(texts/routes.json: route 2: key "formFields" is missing)"_s;
    QTest::newRow("exhibits not JSON")
        << u"exhibits.json"_s << "[{"_ba
        << u"texts/exhibits.json: not valid JSON (line 1, column 3: syntax error while parsing "
           u"object key - unexpected end of input; expected string literal)"_s;
    QTest::newRow("excursions as an object")
        << u"excursion.json"_s << "{}"_ba
        << u"texts/excursion.json: expected an array of excursions, found an object"_s;
    QTest::newRow("museum as a list") << u"museum.json"_s << "[]"_ba
                                      << u"texts/museum.json: expected an object, found an array"_s;
}

void TestDocumentStores::readErrorsNameTheFile()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString path = m_folder + u"/texts/"_s + fileName;
    putFile(path, content);
    const auto error = m_store.readError(fileName);
    QVERIFY2(error, "the read succeeded");
    QCOMPARE(error->message(), message);
    QCOMPARE(error->filePath(), path);
}

void TestDocumentStores::museumSaveMergesOverTheStoredValues()
{
    const QString path = m_folder + u"/texts/museum.json"_s;
    putFile(path,
        R"({"localization":["en"],"formFields":{"MuseumPhoto":"/hall.jpg","MuseumName en":"Old","MuseumName lv":null}})");
    ConstructorMuseumRepository &museums = m_store.stores().museum();
    museums.saveModel(ConstructorPartialMuseumModel({u"en"_s, u"lv"_s},
                          {{u"MuseumName lv"_s, u"Muzejs"_s}, {u"MuseumName en"_s, u"New"_s},
                              {u"Latitude"_s, u"56.95"_s}}),
        m_folder);
    m_store.writer().waitForPendingWrites();
    // Stored keys keep their place and take the new values; new keys follow.
    QCOMPARE(fileContent(path),
        R"({"localization":["en","lv"],"formFields":{"MuseumPhoto":"/hall.jpg","MuseumName en":"New","MuseumName lv":"Muzejs","Latitude":"56.95"}})"_ba);
}

void TestDocumentStores::museumSaveRightAfterAnotherMergesOverIt()
{
    ConstructorMuseumRepository &museums = m_store.stores().museum();
    // A large first save makes it likely that the second starts while the first is still written.
    const QString photo = u"/"_s + QString(1'000'000, u'p');
    museums.saveModel(
        ConstructorPartialMuseumModel({u"en"_s}, {{u"MuseumPhoto"_s, photo}}), m_folder);
    museums.saveModel(
        ConstructorPartialMuseumModel({u"en"_s}, {{u"MuseumName en"_s, u"Name"_s}}), m_folder);
    m_store.writer().waitForPendingWrites();
    DocumentWriter otherWriter;
    const auto stored = ConstructorMuseumRepository(otherWriter, m_store.keys()).getModel(m_folder);
    QVERIFY(stored);
    QCOMPARE(stored->formFields().value(u"MuseumPhoto"_s), FormValue(photo));
    QCOMPARE(stored->formFields().value(u"MuseumName en"_s), FormValue(u"Name"_s));
}

void TestDocumentStores::twoQuickSavesLeaveTheSecond()
{
    ConstructorRouteRepository &routes = m_store.stores().routes();
    ConstructorExhibitRepository &exhibits = m_store.stores().exhibits();
    const QList<ConstructorPartialRouteModel> first{route(QString(3'000'000, u'a'))};
    const QList<ConstructorPartialRouteModel> second{route(u"second"_s), route(u"more"_s)};
    routes.saveModel(first, m_folder);
    exhibits.saveModel({{}}, m_folder);
    routes.saveModel(second, m_folder);
    // Reads see the latest save even before it reaches the disk.
    QCOMPARE(routes.getModel(m_folder), std::optional(second));
    m_store.writer().waitForPendingWrites();
    QCOMPARE(
        fileContent(routes.filePath(m_folder)), ConstructorPartialRouteModel::listToJson(second));
    QCOMPARE(exhibits.getModel(m_folder)->size(), 1);
}

void TestDocumentStores::unreadableFileIsKeptAside_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("routes cut short")
        << u"routes.json"_s << R"([{"localizations":["en"],"formF)"_ba;
    QTest::newRow("route without formFields")
        << u"routes.json"_s << R"([{"localizations":["en"]}])"_ba;
    QTest::newRow("exhibits with an unknown kind")
        << u"exhibits.json"_s
        << R"([{"localizations":[],"formFields":{},"modules":[{"kind":"video","formFields":{}}],"modulesOrder":[]}])"_ba;
    QTest::newRow("excursions emptied") << u"excursion.json"_s << ""_ba;
}

void TestDocumentStores::unreadableFileIsKeptAside()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    const QString path = m_folder + u"/texts/"_s + fileName;
    putFile(path, content);
    QSignalSpy kept(&m_store.writer(), &DocumentWriter::unreadableFileKept);

    // The editor that failed to read starts empty; its next save replaces the file.
    if (fileName == u"routes.json") {
        QVERIFY_THROWS_EXCEPTION(DocumentReadError, m_store.stores().routes().getModel(m_folder));
        m_store.stores().routes().saveModel({route(u"new"_s)}, m_folder);
    } else if (fileName == u"exhibits.json") {
        QVERIFY_THROWS_EXCEPTION(DocumentReadError, m_store.stores().exhibits().getModel(m_folder));
        m_store.stores().exhibits().saveModel({}, m_folder);
    } else {
        QVERIFY_THROWS_EXCEPTION(
            DocumentReadError, m_store.stores().excursions().getModel(m_folder));
        m_store.stores().excursions().saveModel({}, m_folder);
    }
    m_store.writer().waitForPendingWrites();

    const QStringList backups = backupsIn(m_folder);
    QCOMPARE(backups.size(), 1);
    const QRegularExpression name(
        QRegularExpression::escape(fileName) + uR"(\.unreadable-\d{8}-\d{6}\.json)"_s);
    QVERIFY2(name.match(backups[0]).hasMatch(), qPrintable(backups[0]));
    const QString backupPath = m_folder + u"/texts/"_s + backups[0];
    QCOMPARE(fileContent(backupPath), content);
    QVERIFY(fileContent(path) != content);

    QTRY_COMPARE(kept.size(), 1);
    QCOMPARE(kept[0][0].toString(), path);
    QCOMPARE(kept[0][1].toString(), backupPath);
    QVERIFY2(kept[0][2].toString().startsWith(u"texts/"_s + fileName + u": "_s),
        qPrintable(kept[0][2].toString()));

    // The file is valid now: later saves replace it without another copy.
    if (fileName == u"routes.json")
        m_store.stores().routes().saveModel({}, m_folder);
    else if (fileName == u"exhibits.json")
        m_store.stores().exhibits().saveModel({{}}, m_folder);
    else
        m_store.stores().excursions().saveModel({{}}, m_folder);
    m_store.writer().waitForPendingWrites();
    QCOMPARE(backupsIn(m_folder).size(), 1);
}

void TestDocumentStores::unreadableMuseumIsKeptAside()
{
    const QString path = m_folder + u"/texts/museum.json"_s;
    const QByteArray broken = R"({"localization":["en"],"formFields":{"MuseumPhoto":)";
    putFile(path, broken);
    ConstructorMuseumRepository &museums = m_store.stores().museum();
    museums.saveModel(
        ConstructorPartialMuseumModel({u"en"_s}, {{u"MuseumID"_s, u"7"_s}}), m_folder);
    m_store.writer().waitForPendingWrites();
    QCOMPARE(fileContent(path), R"({"localization":["en"],"formFields":{"MuseumID":"7"}})"_ba);
    const QStringList backups = backupsIn(m_folder);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(fileContent(m_folder + u"/texts/"_s + backups[0]), broken);
}

void TestDocumentStores::validFilesAreReplacedWithoutACopy()
{
    // A valid document written by someone else (an earlier run) is simply replaced.
    putFile(m_folder + u"/texts/routes.json"_s, R"([{"localizations":[],"formFields":{}}])");
    m_store.stores().routes().saveModel({}, m_folder);
    m_store.writer().waitForPendingWrites();
    QCOMPARE(fileContent(m_folder + u"/texts/routes.json"_s), "[]"_ba);
    QVERIFY(backupsIn(m_folder).isEmpty());
    QCOMPARE(QDir(m_folder + u"/texts"_s).entryList(QDir::Files), QStringList({u"routes.json"_s}));
}

void TestDocumentStores::failedWriteIsReported()
{
    // A plain file where the texts folder should be: nothing can be written below it.
    putFile(m_folder + u"/texts"_s, "not a folder");
    QSignalSpy failed(&m_store.writer(), &DocumentWriter::writeFailed);
    ConstructorRouteRepository &routes = m_store.stores().routes();
    routes.saveModel({route(u"lost?"_s)}, m_folder);
    m_store.writer().waitForPendingWrites();
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed[0][0].toString(), routes.filePath(m_folder));
    QVERIFY(!failed[0][1].toString().isEmpty());
    QCOMPARE(fileContent(m_folder + u"/texts"_s), "not a folder"_ba);
}

void TestDocumentStores::fileChangedByAnotherProgram_data()
{
    QTest::addColumn<QByteArray>("loaded"); // what the editor found; empty: no file
    QTest::addColumn<QByteArray>("other"); // what another program left; empty: it deleted it
    QTest::addColumn<QString>("kept"); // the kind of copy kept aside; empty: none
    const QByteArray one = ConstructorPartialRouteModel::listToJson({route(u"one"_s)});
    const QByteArray two = ConstructorPartialRouteModel::listToJson({route(u"two"_s)});
    const QByteArray twoLonger
        = ConstructorPartialRouteModel::listToJson({route(u"two"_s), route(u"three"_s)});
    QTest::newRow("changed") << one << twoLonger << u"changed"_s;
    // Same size, and the time stamp may well be the same second: only the content tells.
    QTest::newRow("changed, same size") << one << two << u"changed"_s;
    QTest::newRow("created after the editor found none") << QByteArray() << two << u"changed"_s;
    QTest::newRow("rewritten with the same content") << one << one << QString();
    QTest::newRow("deleted") << one << QByteArray() << QString();
    QTest::newRow("broken by it") << one << "[{"_ba << u"unreadable"_s;
}

// The editor's next save keeps another program's version aside, byte for byte, and says so;
// the file then holds the save.
void TestDocumentStores::fileChangedByAnotherProgram()
{
    QFETCH(QByteArray, loaded);
    QFETCH(QByteArray, other);
    QFETCH(QString, kept);
    const QString path = m_folder + u"/texts/routes.json"_s;
    if (!loaded.isEmpty())
        putFile(path, loaded);
    ConstructorRouteRepository &routes = m_store.stores().routes();
    const auto working = routes.getModelForEditing(m_folder);
    QCOMPARE(working.has_value(), !loaded.isEmpty());

    if (other.isEmpty()) {
        QVERIFY(QFile::remove(path));
    } else {
        putFile(path, other);
        // A reader that is not the editor (the export) sees the new version; the editor's copy
        // still rests on the old one.
        if (kept != u"unreadable")
            QVERIFY(routes.getModel(m_folder));
    }
    QSignalSpy changed(&m_store.writer(), &DocumentWriter::changedFileKept);
    QSignalSpy unreadable(&m_store.writer(), &DocumentWriter::unreadableFileKept);
    const QList<ConstructorPartialRouteModel> saved{route(u"author's"_s)};
    routes.saveModel(saved, m_folder);
    m_store.writer().waitForPendingWrites();

    QCOMPARE(fileContent(path), ConstructorPartialRouteModel::listToJson(saved));
    const QStringList copies
        = QDir(m_folder + u"/texts"_s).entryList({u"routes.json.*"_s}, QDir::Files);
    if (kept.isEmpty()) {
        QCOMPARE(copies, QStringList());
        QCOMPARE(changed.size() + unreadable.size(), 0);
        return;
    }
    QCOMPARE(copies.size(), 1);
    const QRegularExpression name(u"routes\\.json\\."_s + kept + uR"(-\d{8}-\d{6}\.json)"_s);
    QVERIFY2(name.match(copies[0]).hasMatch(), qPrintable(copies[0]));
    const QString backup = m_folder + u"/texts/"_s + copies[0];
    QCOMPARE(fileContent(backup), other);
    QSignalSpy &spy = kept == u"changed" ? changed : unreadable;
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy[0][0].toString(), path);
    QCOMPARE(spy[0][1].toString(), backup);
    QCOMPARE(changed.size() + unreadable.size(), 1);
}

void TestDocumentStores::ownSavesAreNotTakenForChanges()
{
    const QString path = m_folder + u"/texts/exhibits.json"_s;
    ConstructorExhibitRepository &exhibits = m_store.stores().exhibits();
    QVERIFY(!exhibits.getModelForEditing(m_folder));
    QSignalSpy changed(&m_store.writer(), &DocumentWriter::changedFileKept);
    // Quick saves (some dropped as superseded) and a reload in the middle, as editors do.
    for (int i = 0; i < 5; ++i) {
        QList<ConstructorPartialExhibitModel> list(i + 1);
        exhibits.saveModel(list, m_folder);
        if (i == 2)
            QCOMPARE(exhibits.getModelForEditing(m_folder)->size(), 3);
    }
    m_store.writer().waitForPendingWrites();
    // A save by another store over the same writer (an import) is the program's own as well.
    m_store.stores().exhibits().saveModel({{}}, m_folder);
    exhibits.saveModel({{}, {}}, m_folder);
    m_store.writer().waitForPendingWrites();
    QCOMPARE(changed.size(), 0);
    QCOMPARE(backupsIn(m_folder), QStringList());
    QCOMPARE(QDir(m_folder + u"/texts"_s).entryList(QDir::Files), QStringList{u"exhibits.json"_s});

    // Once written here, a change by someone else is caught without a new load.
    putFile(path, "[]");
    exhibits.saveModel({{}}, m_folder);
    m_store.writer().waitForPendingWrites();
    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(fileContent(changed[0][1].toString()), "[]"_ba);
}

void TestDocumentStores::changedMuseumIsKeptAside()
{
    const QString path = m_folder + u"/texts/museum.json"_s;
    putFile(path, R"({"localization":["en"],"formFields":{"MuseumID":"7"}})");
    ConstructorMuseumRepository &museums = m_store.stores().museum();
    QVERIFY(museums.getModelForEditing(m_folder));
    const QByteArray other
        = R"({"localization":["en"],"formFields":{"MuseumID":"8","Latitude":"1"}})";
    putFile(path, other);
    QSignalSpy changed(&m_store.writer(), &DocumentWriter::changedFileKept);
    museums.saveModel(
        ConstructorPartialMuseumModel({u"en"_s}, {{u"MuseumID"_s, u"9"_s}}), m_folder);
    m_store.writer().waitForPendingWrites();
    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(fileContent(changed[0][1].toString()), other);
    // The merge still carries the other program's extra value into the save.
    QCOMPARE(fileContent(path),
        R"({"localization":["en"],"formFields":{"MuseumID":"9","Latitude":"1"}})"_ba);
}

// A project folder that was removed (or whose disk went away) is not made again, empty, by a
// save: the save fails and says which folder is missing.
void TestDocumentStores::removedProjectFolderIsNotRecreated()
{
    ConstructorRouteRepository &routes = m_store.stores().routes();
    QVERIFY(!routes.getModelForEditing(m_folder));
    QVERIFY(QDir(m_folder).removeRecursively());
    QSignalSpy missing(&m_store.writer(), &DocumentWriter::projectFolderMissing);
    routes.saveModel({route(u"lost?"_s)}, m_folder);
    m_store.writer().waitForPendingWrites();
    QTRY_COMPARE(missing.size(), 1);
    QCOMPARE(missing[0][0].toString(), routes.filePath(m_folder));
    QCOMPARE(missing[0][1].toString(), m_folder);
    QVERIFY(!QFileInfo::exists(m_folder));
    // Nothing to read either: the editors start empty, no crash.
    QVERIFY(!routes.getModel(m_folder));
}

void TestDocumentStores::everyDocumentHearsHowItsWriteEnded_data()
{
    QTest::addColumn<bool>("together"); // the routes written with the exhibits
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("written");
    for (const bool together : {false, true}) {
        const char *const kind = together ? "together" : "alone";
        QTest::addRow("%s, written", kind) << together << QString() << true;
        QTest::addRow("%s, too large", kind) << together << u"too large"_s << false;
        QTest::addRow("%s, texts folder a file", kind) << together << u"texts file"_s << false;
        QTest::addRow("%s, project folder gone", kind) << together << u"folder gone"_s << false;
    }
}

// Each document of a write hears once whether it reached the disk, whatever stopped it, and
// every document written together hears it, not only the one the failure names.
void TestDocumentStores::everyDocumentHearsHowItsWriteEnded()
{
    QFETCH(bool, together);
    QFETCH(QString, fault);
    QFETCH(bool, written);
    ConstructorRouteRepository &routes = m_store.stores().routes();
    ConstructorExhibitRepository &exhibits = m_store.stores().exhibits();
    const QList<ConstructorPartialRouteModel> routeList{route(u"Hall"_s)};
    // Only the routes are too large: the exhibits alone would fit.
    if (fault == u"too large")
        documentjson::setMaxDocumentBytes(
            ConstructorPartialRouteModel::listToJson(routeList).size() - 1);
    else if (fault == u"texts file")
        putFile(m_folder + u"/texts"_s, "not a folder");
    else if (fault == u"folder gone")
        QVERIFY(QDir(m_folder).removeRecursively());

    QSignalSpy ended(&m_store.writer(), &DocumentWriter::writeFinished);
    if (together) {
        m_store.writer().writeTogether(
            {routes.savePart(routeList, m_folder), exhibits.savePart({}, m_folder)});
    } else {
        routes.saveModel(routeList, m_folder);
    }
    m_store.writer().waitForPendingWrites();
    documentjson::setMaxDocumentBytes(0);

    QStringList expected{routes.filePath(m_folder)};
    if (together)
        expected << exhibits.filePath(m_folder);
    QTRY_COMPARE(ended.size(), expected.size());
    for (int i = 0; i < ended.size(); ++i) {
        QCOMPARE(ended.at(i).at(0).toString(), expected.at(i));
        QCOMPARE(ended.at(i).at(1).toBool(), written);
    }
    QCOMPARE(QFileInfo::exists(routes.filePath(m_folder)), written);
}

VELKO_TEST_GUILESS_MAIN(TestDocumentStores)

} // namespace tst_documentstores
} // namespace
#include "tst_documentstores.moc"
