// Asset files of a publication: which files the models use, whether they are all there and
// inside the project folder, which of them the service lacks (by MD5), and their upload one by
// one against the local guide service over TLS.

#include "guideserviceprocess.h"
#include "runtask.h"
#include "suiteregistry.h"
#include "testsupport.h"

#include "core/complete/constructorcompleteexcursionmodel.h"
#include "core/complete/constructorcompleteexhibitmodel.h"
#include "core/complete/constructorcompletemuseummodel.h"
#include "core/complete/constructorcompleteroutemodel.h"
#include "core/complete/constructorparagraphmodulemodel.h"
#include "core/complete/constructorphotomodulemodel.h"
#include "core/exporter/assetcheck.h"
#include "core/exporter/assetdigest.h"
#include "core/exporter/assetnames.h"
#include "core/exporter/assetupload.h"
#include "core/l10n/s.h"
#include "core/service/assetfileerror.h"
#include "core/service/constructorexporterrepository.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_assetupload {
using Json = nlohmann::json;

// A museum model with the same number and key the local service is started with in initTestCase;
// only its photo varies between tests, and an English name is its single localization.
ConstructorCompleteMuseumModel museum(const QString &photo)
{
    return ConstructorCompleteMuseumModel(
        kTestMuseumId, kTestMuseumKey, photo, Location{56, 24}, {{u"en"_s, {u"Museum"_s}}});
}

// An exhibit whose audio in two languages is one file, with a photo module and a paragraph.
std::shared_ptr<ConstructorCompleteExhibitModel> hall()
{
    // The paragraph module names no file; the photo module's picture comes after the exhibit's own
    // photo and audio in the name set, as namesOfTheModels expects.
    const ModuleModels modules{
        std::make_shared<ConstructorParagraphModuleModel>(
            QList<Localization<LocFieldsParagraphModuleModel>>{{u"en"_s, {{}, u"Text"_s}}}),
        std::make_shared<ConstructorPhotoModuleModel>(u"/images/detail.jpg"_s,
            QList<Localization<LocFieldsPhotoModuleModel>>{{u"en"_s, {std::nullopt}}})};
    // en and lv name the same recording and ru none, so the exhibit's name set holds the recording
    // once and nothing for ru.
    return std::make_shared<ConstructorCompleteExhibitModel>(u"/images/hall.jpg"_s,
        QList<Localization<LocFieldsExhibitModel>>{
            {u"en"_s, {u"Hall"_s, {}, {}, u"/audio/hall.mp3"_s, {}}},
            {u"lv"_s, {u"Zāle"_s, {}, {}, u"/audio/hall.mp3"_s, {}}},
            {u"ru"_s, {u"Зал"_s, {}, {}, std::nullopt, {}}}},
        modules);
}

// An excursion whose items are an exhibit, a route and another exhibit built by hall(): two
// separate objects with equal file names, so duplicates in the name set come from equal names, not
// from one shared object.
ConstructorCompleteExcursionModel tour(const QString &picture)
{
    const auto route = std::make_shared<ConstructorCompleteRouteModel>(
        u"/images/way.png"_s, QList<Localization<LocFieldRouteModel>>{{u"en"_s, {u"Left"_s}}});
    return ConstructorCompleteExcursionModel(std::chrono::minutes(10), picture, nullptr, 0,
        {{u"en"_s, {u"Tour"_s}}}, {hall(), route, hall()});
}

// Every test shares one project folder, filled once in initTestCase, and one local guide service
// started there; init and cleanup undo what a single test adds to either.
class TestAssetUpload : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_project;
    std::unique_ptr<GuideServiceProcess> m_service;

    // Settings that add the local service's certificate to those accepted; the service presents
    // its own certificate, so without it the TLS connection is not set up.
    ConnectionSettings trusting() const
    {
        ConnectionSettings settings;
        settings.extraCaCertificates = m_service->certificate();
        return settings;
    }

    // Names are project-relative and begin with a slash, so they are appended to the folder as
    // they stand, e.g. "/images/way.png".
    void putAsset(const QString &name, const QByteArray &content)
    {
        putFile(m_project + name, content);
    }

private slots:
    void initTestCase()
    {
        // Loads the English texts, which the error titles and texts below are compared against.
        S::load(u"en"_s);
        QVERIFY(m_dir.isValid());
        m_project = m_dir.filePath(u"project"_s);
        // Each file's content is its name followed by " bytes"; toUpload_data and the upload test
        // recompute the same bytes with md5Hex.
        for (const char *name : {"/images/hall.jpg", "/images/detail.jpg", "/images/way.png",
                 "/audio/hall.mp3", "/images/tour.jpg", "/images/museum.jpg"})
            putAsset(QString::fromLatin1(name), QByteArray(name) + " bytes");
        m_service = std::make_unique<GuideServiceProcess>(
            kTestMuseumId, kTestMuseumKey, m_dir.filePath(u"service"_s));
        QVERIFY2(m_service->start(), qPrintable(m_service->lastError()));
    }

    // Clears the service's faults, because the upload test installs one during its run that would
    // otherwise refuse every later upload.
    void init() { m_service->setFaults(Json::array()); }

    // Links a test made in the shared project leave with it, even after a failure.
    void cleanup()
    {
        // A link a test never made is simply not found and not removed, so this runs after every
        // test.
        for (const QString &link : {u"/images/link.jpg"_s, u"/images/alias.jpg"_s})
            QFile::remove(m_project + link);
    }

    void namesOfTheModels()
    {
        // Order is first appearance: the exhibit's photo, its recording, then the photo module's
        // picture.
        QCOMPARE(getAssetsNames(*hall()).toList(),
            (QStringList{u"/images/hall.jpg"_s, u"/audio/hall.mp3"_s, u"/images/detail.jpg"_s}));
        // The exhibit is used twice and its audio twice: each file once, first place kept.
        QCOMPARE(getAssetsNames(tour(u"/images/tour.jpg"_s)).toList(),
            (QStringList{u"/images/tour.jpg"_s, u"/images/hall.jpg"_s, u"/audio/hall.mp3"_s,
                u"/images/detail.jpg"_s, u"/images/way.png"_s}));
        QCOMPARE(getAssetsNames(museum(u"/images/museum.jpg"_s)).toList(),
            QStringList{u"/images/museum.jpg"_s});
        // No photo, no audio in its one language and no modules: an empty set.
        const ConstructorCompleteExhibitModel bare(std::nullopt,
            {{u"en"_s, {u"T"_s, std::nullopt, std::nullopt, std::nullopt, std::nullopt}}}, {});
        QVERIFY(getAssetsNames(bare).isEmpty());
    }

    void allPresentFilesAreTheSet()
    {
        const auto m = museum(u"/images/museum.jpg"_s);
        // The second excursion's picture is the hall's photo, already in the set, so it adds no
        // entry and the result keeps six names.
        const QList<ConstructorCompleteExcursionModel> tours{
            tour(u"/images/tour.jpg"_s), tour(u"/images/hall.jpg"_s)};
        // A success carries the set of names, in the order the museum and then the excursions use
        // them.
        const auto result = getAssets(m_project, &m, &tours, S());
        QVERIFY(result.isSuccess());
        QCOMPARE(result.value().toList(),
            (QStringList{u"/images/museum.jpg"_s, u"/images/tour.jpg"_s, u"/images/hall.jpg"_s,
                u"/audio/hall.mp3"_s, u"/images/detail.jpg"_s, u"/images/way.png"_s}));
        // Nothing given, nothing to check.
        QVERIFY(getAssets(m_project, nullptr, nullptr, S()).value().isEmpty());
    }

    void missingAndOutsideFilesAreAllReported()
    {
        // A file outside the project, reached through a link placed inside it.
        QTemporaryDir outside;
        putFile(outside.filePath(u"secret.jpg"_s), "not the project's");
        QVERIFY(QFile::link(outside.filePath(u"secret.jpg"_s), m_project + u"/images/link.jpg"_s));
        const auto m = museum(u"/images/gone.jpg"_s);
        const QList<ConstructorCompleteExcursionModel> tours{
            tour(u"/../outside.jpg"_s), tour(u"/images/link.jpg"_s), tour(u"/images/none.jpg"_s)};
        const auto result = getAssets(m_project, &m, &tours, S());
        QVERIFY(!result.isSuccess());
        const QString outsideTitle = u"The file is outside the project folder"_s;
        const auto outsideText = [](const QString &name) {
            return name
                + u" leads outside the project folder, so it is neither read nor "
                  u"uploaded. Copy the file into the project folder and choose it again."_s;
        };
        // All four problems come back in one list; the check does not stop at the first.
        QCOMPARE(*result.error(),
            (ErrorDescriptions{
                {u"Can't find the file"_s, u"Selected path to the file: /images/gone.jpg"_s},
                {outsideTitle, outsideText(u"/../outside.jpg"_s)},
                {outsideTitle, outsideText(u"/images/link.jpg"_s)},
                {u"Can't find the file"_s, u"Selected path to the file: /images/none.jpg"_s}}));
    }

    void aLinkInsideTheFolderIsFine()
    {
        // A link whose target lies inside the project folder is accepted like the file itself.
        QVERIFY(QFile::link(m_project + u"/images/hall.jpg"_s, m_project + u"/images/alias.jpg"_s));
        const auto m = museum(u"/images/alias.jpg"_s);
        QVERIFY(getAssets(m_project, &m, nullptr, S()).isSuccess());
    }

    void digestIsStreamedAndLowerCase()
    {
        // Three bytes, whose MD5 is the well-known digest of "abc", given in lower case.
        putFile(m_dir.filePath(u"abc"_s), "abc");
        const FileDigest digest = digestFile(m_dir.filePath(u"abc"_s));
        QCOMPARE(digest.md5, u"900150983cd24fb0d6963f7d28e17f72"_s);
        QCOMPARE(digest.size, 3);
        // Larger than one block.
        const QByteArray big(3 * 1024 * 1024 + 17, 'x');
        putFile(m_dir.filePath(u"big"_s), big);
        // The background digest of a file larger than one block matches the digest of the whole
        // content at once.
        QCOMPARE(runTask(digestFileInBackground(m_dir.filePath(u"big"_s))).md5, md5Hex(big));
        // A missing file gives a digest with its error text set rather than an exception.
        QVERIFY(!digestFile(m_dir.filePath(u"missing"_s)).error.isEmpty());
    }

    void toUpload_data()
    {
        QTest::addColumn<QList<wire::AssetInfo>>("server");
        QTest::addColumn<QStringList>("expected");
        // The digests of the contents written in initTestCase, so these rows model the service
        // holding the same files.
        const QString hall = md5Hex("/images/hall.jpg bytes");
        const QString way = md5Hex("/images/way.png bytes");
        const QStringList both{u"/images/hall.jpg"_s, u"/images/way.png"_s};
        QTest::newRow("nothing on the service") << QList<wire::AssetInfo>{} << both;
        QTest::newRow("both equal")
            << QList<wire::AssetInfo>{{u"/images/way.png"_s, way}, {u"/images/hall.jpg"_s, hall}}
            << QStringList{};
        QTest::newRow("older version")
            << QList<wire::AssetInfo>{{u"/images/hall.jpg"_s, md5Hex("old")},
                   {u"/images/way.png"_s, way}}
            << QStringList{u"/images/hall.jpg"_s};
        // Names are compared with their case, so a record under "/Images" matches nothing and both
        // files go.
        QTest::newRow("other case of the name")
            << QList<wire::AssetInfo>{{u"/Images/hall.jpg"_s, hall}} << both;
        // Digests are compared as text too: the upper-case form differs from the local lower-case
        // one, so both files go.
        QTest::newRow("upper-case digest")
            << QList<wire::AssetInfo>{{u"/images/hall.jpg"_s, hall.toUpper()}} << both;
        // One record with the right digest is enough for its name, even beside a stale one; the
        // right digest under another name does not count.
        QTest::newRow("one of two records matches") << QList<wire::AssetInfo>{
            {u"/images/hall.jpg"_s, md5Hex("old")}, {u"/images/hall.jpg"_s, hall},
            {u"/images/elsewhere.jpg"_s, hall}} << QStringList{u"/images/way.png"_s};
    }

    void toUpload()
    {
        QFETCH(QList<wire::AssetInfo>, server);
        QFETCH(QStringList, expected);
        const AssetSet local{u"/images/hall.jpg"_s, u"/images/way.png"_s};
        // The result keeps the local set's order, hall before way.
        QCOMPARE(runTask(getAssetsToUpload(local, server, m_project)).toList(), expected);
    }

    void unreadableFileStopsTheComparison()
    {
        // A file that vanished after the check.
        const AssetSet local{u"/images/vanished.jpg"_s};
        // The missing file ends the comparison with AssetFileError thrown out of runTask instead
        // of being listed for upload.
        QVERIFY_THROWS_EXCEPTION(AssetFileError,
            runTask(
                getAssetsToUpload(local, {{u"/images/vanished.jpg"_s, md5Hex("x")}}, m_project)));
    }

    void uploadsOneAfterAnotherAndStopsAtTheFirstFailure()
    {
        ConstructorExporterRepository repository(trusting());
        // Uploaded in this order: hall.jpg, way.png, then hall.mp3.
        const AssetSet names{u"/images/hall.jpg"_s, u"/images/way.png"_s, u"/audio/hall.mp3"_s};
        QStringList started;
        const int mark = m_service->logMark();
        // The service refuses from the second upload on.
        const AssetStarted onAsset = [&](const QString &name) {
            started.append(name);
            if (started.size() == 2)
                m_service->setFaults(Json::array({{{"method", "POST"}, {"path", "/admin/add_asset"},
                    {"action", "status"}, {"status", 400}}}));
        };
        const UploadResult result
            = runTask(uploadAssets(names, repository, QString::number(kTestMuseumId),
                kTestMuseumKey, m_project, onAsset, m_service->baseUrl()));
        // A 400 from add_asset is reported as notAuthenticated.
        QCOMPARE(result.error(), std::optional(ResponseError::notAuthenticated));
        // The third file is never started: the run stops at the first failure.
        QCOMPARE(started, (QStringList{u"/images/hall.jpg"_s, u"/images/way.png"_s}));
        const QList<Json> uploads = m_service->logEntries(u"upload"_s, mark);
        // The service logs only the upload it accepted, with the first file's digest.
        QCOMPARE(uploads.size(), 1);
        QCOMPARE(uploads.at(0)["path"], "/images/hall.jpg");
        QCOMPARE(QString::fromStdString(uploads.at(0)["md5"]), md5Hex("/images/hall.jpg bytes"));
    }

    void uploadReportsBytesAndNothingForAnEmptySet()
    {
        ConstructorExporterRepository repository(trusting());
        const QByteArray big(2 * 1024 * 1024, 'b');
        putAsset(u"/audio/long.mp3"_s, big);
        // Starts below zero so that a first report of zero bytes passes the check that counts
        // never fall.
        qint64 lastSent = -1;
        qint64 reportedSize = 0;
        const UploadResult uploaded = runTask(uploadAssets(AssetSet{u"/audio/long.mp3"_s},
            repository, QString::number(kTestMuseumId), kTestMuseumKey, m_project, nullptr,
            m_service->baseUrl(), [&](const QString &, qint64 sent, qint64 size) {
                QVERIFY(sent >= lastSent);
                lastSent = sent;
                reportedSize = size;
            }));
        QVERIFY(uploaded.isSuccess());
        // The size reported is the file's, and the last count of bytes sent equals it, so the
        // whole body went.
        QCOMPARE(reportedSize, big.size());
        QCOMPARE(lastSent, big.size());

        bool called = false;
        // An empty set succeeds without a single upload starting, so the start callback is never
        // called.
        const UploadResult none = runTask(uploadAssets(
            {}, repository, QString::number(kTestMuseumId), kTestMuseumKey, m_project,
            [&](const QString &) { called = true; }, m_service->baseUrl()));
        QVERIFY(none.isSuccess());
        QVERIFY(!called);
    }
};

VELKO_TEST_GUILESS_MAIN(TestAssetUpload)

} // namespace tst_assetupload
} // namespace
#include "tst_assetupload.moc"
