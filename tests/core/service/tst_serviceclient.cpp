// The service client against velko-guide-service over real TLS on loopback.

#include "guideserviceprocess.h"
#include "runtask.h"
#include "suiteregistry.h"

#include "core/service/assetfileerror.h"
#include "core/service/authentication.h"
#include "core/service/constructorexporterrepository.h"
#include "core/service/velkoapi.h"
#include "core/wire/coordinate.h"

#include <QCryptographicHash>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace velko;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_serviceclient {
using Json = nlohmann::json;

constexpr int kMuseum = 7;
const QString kKey = QStringLiteral("k7Jq2mZx9PwL4tVn8RbC3hYd6FsG1e");

wire::FullMuseum sampleDocument(qint64 museum = kMuseum)
{
    wire::MuseumDescription card{0, QStringLiteral("Dzintara muzejs — ļ"),
        QStringLiteral("/images/museum.jpg"),
        wire::Location{wire::formatCoordinate(56.9496), wire::formatCoordinate(24.1)},
        QStringList{QStringLiteral("lv")}};
    // Set apart, so that a narrower field would cut the number rather than fail to compile.
    card.museumId = museum;
    wire::Museum page{0, QStringLiteral("Dzintara muzejs"), {}};
    page.museumId = museum;
    return wire::FullMuseum{{wire::LocFieldMuseumDescription{QStringLiteral("lv"), card}},
        {wire::LocFieldMuseum{QStringLiteral("lv"), page}}, {}};
}

QString writeFile(const QString &path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QByteArray block(64 * 1024, Qt::Uninitialized);
    quint32 state = 12345;
    for (qint64 written = 0; written < size; written += block.size()) {
        for (char &c : block) {
            state = state * 1664525u + 1013904223u;
            c = static_cast<char>(state >> 24);
        }
        file.write(block.constData(), std::min<qint64>(block.size(), size - written));
    }
    return path;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <typename T> QString outcome(const Result<T, ResponseError> &result)
{
    return result.isSuccess() ? QStringLiteral("success") : responseErrorName(*result.error());
}

QString text(const Json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// The service compares "Authorization" with "Basic " and the Base64 of "7:" and kKey, and logs
// only whether it matched: the value itself never reaches its log.
bool carriedTheMuseumsCredentials(const Json &request)
{
    return request.value("authorized", false)
        && request["headers"].value("authorization", std::string()) == "[redacted]";
}

class ServiceClientTest : public QObject
{
    Q_OBJECT

private:
    ConnectionSettings trusting(std::chrono::milliseconds stall = std::chrono::seconds(30)) const
    {
        ConnectionSettings settings;
        settings.extraCaCertificates = m_service->certificate();
        settings.stallTimeout = stall;
        return settings;
    }

    std::shared_ptr<Velkoapi> client(
        const ConnectionSettings &settings, const QString &key = kKey) const
    {
        return Velkoapi::create(
            m_service->baseUrl(), {getAuthenticationInterceptor(kMuseum, key)}, settings);
    }

    // Runs one of the three operations and names its outcome.
    QString run(
        const QString &operation, const ConnectionSettings &settings, const QString &key = kKey)
    {
        ConstructorExporterRepository repository(settings);
        if (operation == u"list")
            return outcome(runTask(repository.getAssets(client(settings, key))));
        if (operation == u"publish")
            return outcome(
                runTask(repository.newExcursionData(sampleDocument(), client(settings, key))));
        return outcome(runTask(repository.addAsset(
            QStringLiteral("/images/hall.jpg"), m_service->baseUrl(), key, m_smallFile, kMuseum)));
    }

    static void addOperations()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("asset list") << QStringLiteral("list");
        QTest::newRow("publication") << QStringLiteral("publish");
        QTest::newRow("asset upload") << QStringLiteral("upload");
    }

    QTemporaryDir m_dir;
    QString m_smallFile;
    std::unique_ptr<GuideServiceProcess> m_service;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_smallFile = writeFile(m_dir.filePath(QStringLiteral("project/images/hall.jpg")), 5000);
        QVERIFY(!m_smallFile.isEmpty());
        m_service = std::make_unique<GuideServiceProcess>(
            kMuseum, kKey, m_dir.filePath(QStringLiteral("service")));
        QVERIFY2(m_service->start(), qPrintable(m_service->lastError()));
        QVERIFY(!m_service->certificate().isEmpty());
    }

    void init() { m_service->setFaults(Json::array()); }

    void everyRequestCarriesTheMuseumsCredentials()
    {
        const int mark = m_service->logMark();
        QCOMPARE(run(QStringLiteral("list"), trusting()), QStringLiteral("success"));
        QCOMPARE(run(QStringLiteral("upload"), trusting()), QStringLiteral("success"));
        QCOMPARE(run(QStringLiteral("publish"), trusting()), QStringLiteral("success"));
        const QList<Json> requests = m_service->logEntries(QStringLiteral("request"), mark);
        QCOMPARE(requests.size(), 3);
        for (const Json &request : requests)
            QVERIFY(carriedTheMuseumsCredentials(request));
    }

    void wrongCredentialsAreRefused_data() { addOperations(); }
    void wrongCredentialsAreRefused()
    {
        QFETCH(QString, operation);
        QCOMPARE(run(operation, trusting(), QStringLiteral("x").repeated(30)),
            QStringLiteral("notAuthenticated"));
    }

    void assetListDropsNulls()
    {
        const std::string body = R"([{"path":"/images/a.jpg","md5":"aa"},)"
                                 R"(null,{"path":"/audio/b.mp3","md5":"bb"}])";
        m_service->setFaults(Json::array({{{"method", "GET"}, {"path", "/admin/assets_info"},
            {"status", 200}, {"body", body}}}));
        ConstructorExporterRepository repository(trusting());
        const auto result = runTask(repository.getAssets(client(trusting())));
        QVERIFY(result.isSuccess());
        QCOMPARE(result.value(),
            (QList<wire::AssetInfo>{{QStringLiteral("/images/a.jpg"), QStringLiteral("aa")},
                {QStringLiteral("/audio/b.mp3"), QStringLiteral("bb")}}));
    }

    void statusesMapToOutcomes_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected");
        const struct
        {
            const char *operation;
            const char *method;
            const char *path;
        } operations[] = {{"list", "GET", "/admin/assets_info"},
            {"publish", "POST", "/admin/new_excursion_data"},
            {"upload", "POST", "/admin/add_asset"}};
        const struct
        {
            int status;
            const char *list;
            const char *publish;
            const char *upload;
        } rows[] = {
            {200, "success", "success", "success"},
            // Only the upload insists on exactly 200.
            {201, "success", "success", "networkError"},
            {204, "serverError", "success", "networkError"},
            {400, "notAuthenticated", "notAuthenticated", "notAuthenticated"},
            {401, "networkError", "networkError", "networkError"},
            {403, "networkError", "networkError", "networkError"},
            {404, "networkError", "networkError", "networkError"},
            {500, "serverError", "serverError", "serverError"},
            {503, "networkError", "networkError", "networkError"},
        };
        for (const auto &operation : operations) {
            for (const auto &row : rows) {
                const char *expected = QByteArray(operation.operation) == "list" ? row.list
                    : QByteArray(operation.operation) == "publish"               ? row.publish
                                                                                 : row.upload;
                QTest::addRow("%s %d", operation.operation, row.status)
                    << QString::fromLatin1(operation.operation) << QByteArray(operation.method)
                    << QByteArray(operation.path) << row.status << QString::fromLatin1(expected);
            }
        }
    }
    void statusesMapToOutcomes()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        QFETCH(QString, expected);
        // A 2xx carries a valid list (204 carries nothing, which is no list).
        const std::string body = status == 204 ? "" : "[]";
        m_service->setFaults(Json::array({{{"method", method.toStdString()},
            {"path", path.toStdString()}, {"status", status}, {"body", body}}}));
        QCOMPARE(run(operation, trusting()), expected);
    }

    void unusableAssetListIsServerError_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::newRow("empty") << QByteArray() << QByteArray("application/json");
        QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << QByteArray("text/html");
        QTest::newRow("object") << QByteArray(R"({"path":"/a","md5":"x"})")
                                << QByteArray("application/json");
        QTest::newRow("text") << QByteArray(R"("assets")") << QByteArray("application/json");
        QTest::newRow("array of numbers") << QByteArray("[1,2]") << QByteArray("application/json");
        QTest::newRow("path not text")
            << QByteArray(R"([{"path":1,"md5":"x"}])") << QByteArray("application/json");
        QTest::newRow("one good, one without md5")
            << QByteArray(R"([{"path":"/a","md5":"x"},{"path":"/b"}])")
            << QByteArray("application/json; charset=utf-8");
    }
    void unusableAssetListIsServerError()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        m_service->setFaults(
            Json::array({{{"method", "GET"}, {"path", "/admin/assets_info"}, {"status", 200},
                {"body", body.toStdString()}, {"contentType", contentType.toStdString()}}}));
        ConstructorExporterRepository repository(trusting());
        const auto result = runTask(repository.getAssets(client(trusting())));
        QCOMPARE(outcome(result), QStringLiteral("serverError"));
        QVERIFY(!result.hasValue());
    }

    void uploadStreamsTheFileUnderItsName_data()
    {
        QTest::addColumn<QString>("assetName");
        QTest::addColumn<QString>("target");
        QTest::newRow("blank") << QStringLiteral("/audio/room 1.mp3")
                               << QStringLiteral("/admin/add_asset?path=/audio/room%201.mp3");
        QTest::newRow("delimiters and non-ASCII")
            << QStringLiteral("/images/a&b=c+d#e%f ļ.jpg")
            << QStringLiteral("/admin/add_asset?path=/images/a%26b%3Dc%2Bd%23e%25f%20%C4%BC.jpg");
    }
    void uploadStreamsTheFileUnderItsName()
    {
        QFETCH(QString, assetName);
        QFETCH(QString, target);
        const QString local = writeFile(
            m_dir.filePath(QStringLiteral("project") + assetName), 3 * 1024 * 1024 + 17);
        const int mark = m_service->logMark();

        ConstructorExporterRepository repository(trusting());
        const auto result
            = runTask(repository.addAsset(assetName, m_service->baseUrl(), kKey, local, kMuseum));
        QCOMPARE(outcome(result), QStringLiteral("success"));

        const QList<Json> requests = m_service->logEntries(QStringLiteral("request"), mark);
        QCOMPARE(requests.size(), 1);
        const Json &request = requests.first();
        QCOMPARE(text(request["method"]), QStringLiteral("POST"));
        QCOMPARE(text(request["target"]), target);
        QCOMPARE(text(request["headers"]["accept"]), QStringLiteral("application/json"));
        QVERIFY2(text(request["headers"]["content-type"])
                     .startsWith(QStringLiteral("multipart/form-data; boundary=")),
            qPrintable(text(request["headers"]["content-type"])));
        QVERIFY(carriedTheMuseumsCredentials(request));

        const QList<Json> uploads = m_service->logEntries(QStringLiteral("upload"), mark);
        QCOMPARE(uploads.size(), 1);
        QCOMPARE(text(uploads.first()["path"]), assetName);
        QCOMPARE(text(uploads.first()["part"]), QStringLiteral("asset"));
        QCOMPARE(text(uploads.first()["filename"]), QFileInfo(local).fileName());
        QCOMPARE(text(uploads.first()["contentType"]), QStringLiteral("application/octet-stream"));
        QVERIFY(fileBytes(m_service->dataDirectory() + QStringLiteral("/assets") + assetName)
            == fileBytes(local));

        // Listed afterwards under the same name with the digest of the local bytes.
        const auto listed = runTask(repository.getAssets(client(trusting())));
        QVERIFY(listed.isSuccess());
        const QString md5 = QString::fromLatin1(
            QCryptographicHash::hash(fileBytes(local), QCryptographicHash::Md5).toHex());
        QVERIFY(listed.value().contains(wire::AssetInfo{assetName, md5}));
    }

    void publicationSendsTheDocumentAsJson()
    {
        const int mark = m_service->logMark();
        ConstructorExporterRepository repository(trusting());
        const auto result
            = runTask(repository.newExcursionData(sampleDocument(), client(trusting())));
        QCOMPARE(outcome(result), QStringLiteral("success"));
        QCOMPARE(result.value().dump(), std::string(R"({"stored":true})"));

        const QList<Json> requests = m_service->logEntries(QStringLiteral("request"), mark);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(text(requests.first()["target"]), QStringLiteral("/admin/new_excursion_data"));
        QCOMPARE(
            text(requests.first()["headers"]["content-type"]), QStringLiteral("application/json"));
        const QList<Json> documents = m_service->logEntries(QStringLiteral("document"), mark);
        QCOMPARE(documents.size(), 1);
        QCOMPARE(fileBytes(text(documents.first()["file"])),
            QByteArray::fromStdString(sampleDocument().toJson().dump()));
    }

    void untrustedCertificateIsNetworkError_data() { addOperations(); }
    void untrustedCertificateIsNetworkError()
    {
        QFETCH(QString, operation);
        const int mark = m_service->logMark();
        ConnectionSettings systemRootsOnly;
        QCOMPARE(run(operation, systemRootsOnly), QStringLiteral("networkError"));
        // The handshake failed before anything, credentials included, was sent.
        QCOMPARE(m_service->logEntries(QStringLiteral("request"), mark).size(), 0);
    }

    void stalledRequestIsNetworkError_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("asset list")
            << QStringLiteral("list") << QByteArray("GET") << QByteArray("/admin/assets_info");
        QTest::newRow("publication") << QStringLiteral("publish") << QByteArray("POST")
                                     << QByteArray("/admin/new_excursion_data");
        QTest::newRow("asset upload")
            << QStringLiteral("upload") << QByteArray("POST") << QByteArray("/admin/add_asset");
    }
    void stalledRequestIsNetworkError()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        m_service->setFaults(Json::array({{{"method", method.toStdString()},
            {"path", path.toStdString()}, {"action", "stall"}}}));
        QCOMPARE(run(operation, trusting(std::chrono::seconds(2))), QStringLiteral("networkError"));
    }

    void stallAfterRedirectIsNetworkError()
    {
        m_service->setFaults(Json::array(
            {{{"method", "GET"}, {"path", "/admin/assets_info"}, {"action", "redirect"},
                 {"location",
                     (m_service->baseUrl() + QStringLiteral("/admin/later")).toStdString()}},
                {{"method", "GET"}, {"path", "/admin/later"}, {"action", "stall"}}}));
        QCOMPARE(run(QStringLiteral("list"), trusting(std::chrono::seconds(2))),
            QStringLiteral("networkError"));
    }

    void connectionResetMidUploadIsNetworkError()
    {
        const QString local
            = writeFile(m_dir.filePath(QStringLiteral("project/audio/long.mp3")), 8 * 1024 * 1024);
        m_service->setFaults(Json::array({{{"method", "POST"}, {"path", "/admin/add_asset"},
            {"action", "reset"}, {"afterBytes", 256 * 1024}}}));
        ConstructorExporterRepository repository(trusting());
        const auto result = runTask(repository.addAsset(
            QStringLiteral("/audio/long.mp3"), m_service->baseUrl(), kKey, local, kMuseum));
        QCOMPARE(outcome(result), QStringLiteral("networkError"));
        QVERIFY(
            !QFile::exists(m_service->dataDirectory() + QStringLiteral("/assets/audio/long.mp3")));
    }

    void redirectsKeepCredentialsHome_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("followed");
        QTest::newRow("another host")
            << QStringLiteral("https://127.0.0.2:{listener}/admin/x") << false;
        QTest::newRow("plain http")
            << QStringLiteral("http://127.0.0.1:{listener}/admin/x") << false;
        // The control: within the service a redirect is followed and would be seen.
        QTest::newRow("same service") << QStringLiteral("{service}/admin/moved") << true;
    }
    void redirectsKeepCredentialsHome()
    {
        QFETCH(QString, location);
        QFETCH(bool, followed);
        // Anything that reaches the listener was sent where the credentials must not go.
        QTcpServer listener;
        int connections = 0;
        connect(&listener, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *socket = listener.nextPendingConnection()) {
                ++connections;
                socket->abort();
                socket->deleteLater();
            }
        });
        QVERIFY(listener.listen(QHostAddress::Any));
        location.replace(QStringLiteral("{listener}"), QString::number(listener.serverPort()));
        location.replace(QStringLiteral("{service}"), m_service->baseUrl());
        m_service->setFaults(Json::array({{{"method", "GET"}, {"path", "/admin/assets_info"},
            {"action", "redirect"}, {"status", 302}, {"location", location.toStdString()}}}));
        const int mark = m_service->logMark();

        QCOMPARE(run(QStringLiteral("list"), trusting(std::chrono::seconds(5))),
            QStringLiteral("networkError"));

        const QList<Json> requests = m_service->logEntries(QStringLiteral("request"), mark);
        QCOMPARE(requests.size(), followed ? 2 : 1);
        if (followed) {
            QCOMPARE(text(requests.last()["target"]), QStringLiteral("/admin/moved"));
            QVERIFY(carriedTheMuseumsCredentials(requests.last()));
        }
        QCOMPARE(connections, 0);
    }

    // A redirected POST ends as it was answered: nothing is re-sent, and no GET that Qt would
    // make of it can pass for the outcome. The target answers a GET with success, so a followed
    // redirect would show as a success or as a second request.
    void redirectedPostIsNetworkError_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        const QList<std::pair<QString, QByteArray>> posts
            = {{QStringLiteral("publish"), QByteArray("/admin/new_excursion_data")},
                {QStringLiteral("upload"), QByteArray("/admin/add_asset")}};
        for (const auto &[operation, path] : posts) {
            for (const int status : {301, 302, 303, 307, 308})
                QTest::addRow("%s %d", qPrintable(operation), status)
                    << operation << path << status;
        }
    }
    void redirectedPostIsNetworkError()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        const QString location = m_service->baseUrl() + QStringLiteral("/admin/assets_info");
        m_service->setFaults(Json::array({{{"method", "POST"}, {"path", path.toStdString()},
            {"action", "redirect"}, {"status", status}, {"location", location.toStdString()}}}));
        const int mark = m_service->logMark();

        QCOMPARE(run(operation, trusting(std::chrono::seconds(5))), QStringLiteral("networkError"));

        const QList<Json> requests = m_service->logEntries(QStringLiteral("request"), mark);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(text(requests.first()["method"]), QStringLiteral("POST"));
        QCOMPARE(text(requests.first()["path"]), QString::fromLatin1(path));
    }

    void unreadableLocalFileThrows()
    {
        ConstructorExporterRepository repository(trusting());
        const QString missing = m_dir.filePath(QStringLiteral("project/images/missing.jpg"));
        try {
            runTask(repository.addAsset(QStringLiteral("/images/missing.jpg"), m_service->baseUrl(),
                kKey, missing, kMuseum));
            QFAIL("uploading a missing file succeeded");
        } catch (const AssetFileError &error) {
            QCOMPARE(error.path(), missing);
        }
    }

    void unreachableServiceIsNetworkError()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        const QString base = QStringLiteral("https://127.0.0.1:%1").arg(port);
        ConstructorExporterRepository repository(trusting());
        const auto listed = runTask(repository.getAssets(
            Velkoapi::create(base, {getAuthenticationInterceptor(kMuseum, kKey)}, trusting())));
        QCOMPARE(outcome(listed), QStringLiteral("networkError"));
        const auto uploaded = runTask(repository.addAsset(
            QStringLiteral("/images/hall.jpg"), base, kKey, m_smallFile, kMuseum));
        QCOMPARE(outcome(uploaded), QStringLiteral("networkError"));
    }

    // A number past 32 bits authenticates as itself and is named unchanged in the document.
    void museumNumberBeyond32Bits()
    {
        constexpr qint64 museum = 3'000'000'000;
        QTemporaryDir folder;
        GuideServiceProcess service(museum, kKey, folder.path());
        QVERIFY2(service.start(), qPrintable(service.lastError()));
        ConnectionSettings settings;
        settings.extraCaCertificates = service.certificate();
        ConstructorExporterRepository repository(settings);

        const auto uploaded = runTask(repository.addAsset(
            QStringLiteral("/images/hall.jpg"), service.baseUrl(), kKey, m_smallFile, museum));
        QCOMPARE(outcome(uploaded), QStringLiteral("success"));
        const auto client = Velkoapi::create(
            service.baseUrl(), {getAuthenticationInterceptor(museum, kKey)}, settings);
        const auto published = runTask(repository.newExcursionData(sampleDocument(museum), client));
        QCOMPARE(outcome(published), QStringLiteral("success"));

        const QList<Json> documents = service.logEntries(QStringLiteral("document"));
        QCOMPARE(documents.size(), 1);
        const Json stored = Json::parse(fileBytes(text(documents.first()["file"])).toStdString());
        QCOMPARE(stored["museum_descriptions"][0]["field"]["museum_id"].get<qint64>(), museum);
        QCOMPARE(stored["museum"][0]["field"]["museum_id"].get<qint64>(), museum);
    }

    void serviceKeepsItsDataAcrossRestarts()
    {
        QTemporaryDir folder;
        GuideServiceProcess service(kMuseum, kKey, folder.path());
        QVERIFY2(service.start(), qPrintable(service.lastError()));
        ConnectionSettings settings;
        settings.extraCaCertificates = service.certificate();
        ConstructorExporterRepository repository(settings);
        QVERIFY(runTask(repository.addAsset(QStringLiteral("/images/hall.jpg"), service.baseUrl(),
                            kKey, m_smallFile, kMuseum))
                    .isSuccess());
        service.stop();

        QVERIFY2(service.start(), qPrintable(service.lastError()));
        // The certificate made on the first start is kept, so the same trust still holds.
        const auto listed = runTask(repository.getAssets(Velkoapi::create(
            service.baseUrl(), {getAuthenticationInterceptor(kMuseum, kKey)}, settings)));
        QCOMPARE(outcome(listed), QStringLiteral("success"));
        QCOMPARE(listed.value().size(), 1);
        QCOMPARE(listed.value().first().path, QStringLiteral("/images/hall.jpg"));
    }
};

VELKO_TEST_GUILESS_MAIN(ServiceClientTest)

} // namespace tst_serviceclient
} // namespace
#include "tst_serviceclient.moc"
