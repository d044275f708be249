// Documents from other hands that are huge, nested without end or hold one enormous text: each
// ends in the read error naming the file that the editors show, never in a crash or an
// exhausted memory, and a later save keeps the file aside. The inputs are made at run time.

#include "storefixture.h"
#include "suiteregistry.h"

#include "core/documents/documentjson.h"
#include "core/l10n/s.h"
#include "core/store/constructorexhibitrepository.h"
#include "core/store/constructorrouterepository.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_hostiledocuments {

constexpr qint64 kMiB = 1024 * 1024;

// The file written piece by piece, so that a 100 MB document never sits in the test's memory.
QByteArray streamedMd5(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex();
}

ino_t inodeOf(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

void putFile(const QString &path, const QByteArrayList &pieces, qint64 repeatMiddle = 1)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const qint64 times = i == 1 ? repeatMiddle : 1;
        for (qint64 n = 0; n < times; ++n)
            QVERIFY(file.write(pieces[i]) == pieces[i].size());
    }
}

class TestHostileDocuments : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void endsInTheReadError_data();
    void endsInTheReadError();
    void boundsLeaveRealDocumentsAlone_data();
    void boundsLeaveRealDocumentsAlone();
    void saveKeepsTheHostileFileAside_data();
    void saveKeepsTheHostileFileAside();
    void saveRefusesWhatTheReadersRefuse_data();
    void saveRefusesWhatTheReadersRefuse();

private:
    // Reads the file through its store: none when it reads, else the error's message.
    std::optional<QString> readError(const QString &fileName);

    StoreFixture m_store;
    QString m_folder;
};

// The size bound is lowered to 32 MB so that files over it stay quick to make; the readers and
// the writer share it, as they share the real one.
void TestHostileDocuments::init()
{
    documentjson::setMaxDocumentBytes(32 * kMiB);
    QVERIFY(m_store.setUp());
    m_folder = m_store.folder();
}

void TestHostileDocuments::cleanup()
{
    m_store.tearDown();
    documentjson::setMaxDocumentBytes(0);
}

std::optional<QString> TestHostileDocuments::readError(const QString &fileName)
{
    if (const auto error = m_store.readError(fileName))
        return error->message();
    return std::nullopt;
}

void TestHostileDocuments::endsInTheReadError_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArrayList>("pieces"); // the middle piece is repeated
    QTest::addColumn<qint64>("repeat");
    QTest::addColumn<QString>("message");

    // 100 MB of well-formed exhibits: refused by its size before it is read.
    const QByteArray exhibit
        = R"({"localizations":["en"],"formFields":{"ExhibitName en":"Ein Bild"},"modules":[],)"
          R"("modulesOrder":[]},)";
    const QByteArray tail
        = R"({"localizations":[],"formFields":{},"modules":[],"modulesOrder":[]}])";
    const qint64 copies = (100 * kMiB - 1 - tail.size()) / exhibit.size();
    const QByteArray padding(100 * kMiB - 1 - tail.size() - copies * exhibit.size(), ' ');
    QTest::newRow("100 MB exhibits.json")
        << u"exhibits.json"_s << QByteArrayList{"[" + padding, exhibit, tail} << copies
        << u"texts/exhibits.json: the document is too large (100.0 MB, at most 32.0 MB)"_s;

    QTest::newRow("ten million values in 20 MB")
        << u"routes.json"_s << QByteArrayList{"[", "0,", "0]"} << qint64(10'000'000)
        << u"texts/routes.json: too many values at byte 20000000 (more than 10000000)"_s;
    QTest::newRow("arrays nested 100,000 deep")
        << u"routes.json"_s << QByteArrayList{{}, "[", QByteArray(100000, ']')} << qint64(100000)
        << u"texts/routes.json: nested too deeply at byte 256 (more than 256 levels)"_s;
    QTest::newRow("objects nested 100,000 deep, never closed")
        << u"exhibits.json"_s << QByteArrayList{"[", R"({"formFields":)"} << qint64(100000)
        << u"texts/exhibits.json: nested too deeply at byte 3571 (more than 256 levels)"_s;

    const QByteArray museumStart = R"({"localization":["en"],"formFields":{"MuseumName en":")";
    QTest::newRow("10 MB single text")
        << u"museum.json"_s << QByteArrayList{museumStart, QByteArray(kMiB, 'a'), R"("}})"}
        << qint64(10)
        << u"texts/museum.json: a text at byte %1 is too long (10.0 MB, at most 1.0 MB)"_s.arg(
               museumStart.size());
    QTest::newRow("10 MB text never closed, escapes included")
        << u"excursion.json"_s << QByteArrayList{"[\"", QByteArray(kMiB / 2, '\\')} << qint64(20)
        << u"texts/excursion.json: a text at byte 2 is too long (10.0 MB, at most 1.0 MB)"_s;
}

void TestHostileDocuments::endsInTheReadError()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArrayList, pieces);
    QFETCH(qint64, repeat);
    QFETCH(QString, message);
    putFile(m_folder + u"/texts/"_s + fileName, pieces, repeat);
    QCOMPARE(readError(fileName), std::optional(message));
}

// Brackets inside texts are not nesting, an escaped quote does not end a text, and the bounds
// themselves still read: the reader's own check speaks, not the bounds.
void TestHostileDocuments::boundsLeaveRealDocumentsAlone_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<std::optional<QString>>("message");

    QTest::newRow("brackets and an escaped quote inside texts")
        << u"routes.json"_s
        << QByteArray(R"([{"localizations":["en"],"formFields":{"RouteText en":")")
            + QByteArray(1000, '[') + R"(\"{{{\\"}}])"
        << std::optional<QString>();
    QTest::newRow("a text of exactly 1 MB")
        << u"museum.json"_s
        << R"({"localization":["en"],"formFields":{"MuseumDescription en":")"
            + QByteArray(kMiB, 'x') + R"("}})"
        << std::optional<QString>();
    QTest::newRow("256 levels: the shape error, not the bound")
        << u"routes.json"_s << QByteArray(256, '[') + QByteArray(256, ']')
        << std::optional(u"texts/routes.json: route 0: expected an object, found an array"_s);
}

void TestHostileDocuments::boundsLeaveRealDocumentsAlone()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(std::optional<QString>, message);
    putFile(m_folder + u"/texts/"_s + fileName, {content});
    QCOMPARE(readError(fileName), message);
}

// The author's next save keeps the unreadable file byte for byte instead of losing it; one too
// large for any reader is moved aside as it stands, never read into memory to be copied.
void TestHostileDocuments::saveKeepsTheHostileFileAside_data()
{
    QTest::addColumn<QByteArrayList>("pieces"); // the middle piece is repeated
    QTest::addColumn<qint64>("repeat");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("moved");

    QTest::newRow("nested 100,000 deep: checked and copied")
        << QByteArrayList{QByteArray(100000, '['), "]"} << qint64(100000)
        << u"texts/routes.json: nested too deeply at byte 256 (more than 256 levels)"_s << false;
    QTest::newRow("40 MB: moved aside unread")
        << QByteArrayList{"[", QByteArray(kMiB, ' '), "]"} << qint64(40)
        << u"texts/routes.json: the document is too large (40.0 MB, at most 32.0 MB)"_s << true;
}

void TestHostileDocuments::saveKeepsTheHostileFileAside()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(qint64, repeat);
    QFETCH(QString, reason);
    QFETCH(bool, moved);
    const QString path = m_folder + u"/texts/routes.json"_s;
    putFile(path, pieces, repeat);
    const QByteArray digest = streamedMd5(path);
    const ino_t inode = inodeOf(path);

    QSignalSpy kept(&m_store.writer(), &DocumentWriter::unreadableFileKept);
    ConstructorRouteRepository &routes = m_store.stores().routes();
    routes.saveModel(
        {ConstructorPartialRouteModel({u"en"_s}, {{u"RouteAlias"_s, u"Hall"_s}})}, m_folder);
    m_store.writer().waitForPendingWrites();

    const QStringList backups
        = QDir(m_folder + u"/texts"_s).entryList({u"routes.json.unreadable-*"_s}, QDir::Files);
    QCOMPARE(backups.size(), 1);
    const QString backup = m_folder + u"/texts/"_s + backups.first();
    QCOMPARE(streamedMd5(backup), digest);
    QCOMPARE(inodeOf(backup) == inode, moved);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().at(1).toString(), backup);
    QCOMPARE(kept.first().at(2).toString(), reason);
    QCOMPARE(routes.getModel(m_folder)->size(), 1);
}

// A save whose document would be larger than the readers take writes nothing, neither alone nor
// written together with another document, and tells why with both sizes; at the bound it is
// written and reads back. Reader and writer agree on the same bytes either side of the bound.
void TestHostileDocuments::saveRefusesWhatTheReadersRefuse_data()
{
    QTest::addColumn<qint64>("overBound"); // the document's size less the bound
    QTest::addColumn<bool>("together");

    for (const bool together : {false, true}) {
        const char *const how = together ? "written together" : "written alone";
        QTest::addRow("one byte under the bound, %s", how) << qint64(-1) << together;
        QTest::addRow("at the bound, %s", how) << qint64(0) << together;
        QTest::addRow("one byte over the bound, %s", how) << qint64(1) << together;
    }
}

void TestHostileDocuments::saveRefusesWhatTheReadersRefuse()
{
    QFETCH(qint64, overBound);
    QFETCH(bool, together);
    ConstructorRouteRepository &routes = m_store.stores().routes();
    ConstructorExhibitRepository &exhibits = m_store.stores().exhibits();
    const QList<ConstructorPartialRouteModel> before{
        ConstructorPartialRouteModel({u"en"_s}, {{u"RouteAlias"_s, u"Hall"_s}})};
    const QList<ConstructorPartialExhibitModel> exhibitsBefore{
        ConstructorPartialExhibitModel({u"en"_s}, {{u"ExhibitAlias"_s, u"Amber"_s}}, {}, {})};
    routes.saveModel(before, m_folder);
    exhibits.saveModel(exhibitsBefore, m_folder);
    m_store.writer().waitForPendingWrites();
    const QString path = routes.filePath(m_folder);
    const QStringList filesBefore = QDir(m_folder + u"/texts"_s).entryList(QDir::Files);

    const QList<ConstructorPartialRouteModel> large{ConstructorPartialRouteModel(
        {u"en"_s}, {{u"RouteAlias"_s, u"Hall"_s}, {u"RouteText en"_s, QString(4000, u'x')}})};
    const QByteArray json = ConstructorPartialRouteModel::listToJson(large);
    const qint64 bound = json.size() - overBound;
    documentjson::setMaxDocumentBytes(bound);
    const bool written = overBound <= 0;

    QSignalSpy failed(&m_store.writer(), &DocumentWriter::writeFailed);
    const QList<ConstructorPartialExhibitModel> exhibitsAfter{
        ConstructorPartialExhibitModel({u"en"_s}, {{u"ExhibitAlias"_s, u"Pearl"_s}}, {}, {})};
    if (together) {
        m_store.writer().writeTogether(
            {routes.savePart(large, m_folder), exhibits.savePart(exhibitsAfter, m_folder)});
    } else {
        routes.saveModel(large, m_folder);
    }
    m_store.writer().waitForPendingWrites();

    QCOMPARE(routes.getModel(m_folder), std::optional(written ? large : before));
    if (together)
        QCOMPARE(
            exhibits.getModel(m_folder), std::optional(written ? exhibitsAfter : exhibitsBefore));
    QCOMPARE(QDir(m_folder + u"/texts"_s).entryList(QDir::Files), filesBefore);
    if (written) {
        QCOMPARE(failed.size(), 0);
    } else {
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), path);
        QCOMPARE(failed.first().at(1).toString(),
            S().documentTooLargeToSave(
                documentjson::megabytes(json.size()), documentjson::megabytes(bound)));
    }

    // The same bytes put there by hand: the reader takes exactly what the writer would write.
    putFile(path, {json});
    QCOMPARE(readError(u"routes.json"_s).has_value(), !written);
}

VELKO_TEST_GUILESS_MAIN(TestHostileDocuments)

} // namespace tst_hostiledocuments
} // namespace
#include "tst_hostiledocuments.moc"
