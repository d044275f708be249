// Results, credentials and body conversion of the service client, without a network.

#include "core/service/authentication.h"
#include "core/service/customjsondecoder.h"
#include "core/service/jsonserializableconverter.h"
#include "core/service/responseerror.h"
#include "core/service/result.h"
#include "suiteregistry.h"
#include "core/wire/assetinfo.h"

#include <QtTest>

using namespace velko;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_servicebasics {
using Json = nlohmann::ordered_json;

class ServiceBasicsTest : public QObject
{
    Q_OBJECT

private slots:
    void resultHoldsValueOrError()
    {
        const auto listed = Result<QStringList, ResponseError>::success({QStringLiteral("/a")});
        QCOMPARE(listed.status(), ResultStatus::success);
        QCOMPARE(listed.value(), QStringList{QStringLiteral("/a")});
        QVERIFY(!listed.error());

        const auto refused
            = Result<QStringList, ResponseError>::failure(ResponseError::notAuthenticated);
        QCOMPARE(refused.status(), ResultStatus::error);
        QCOMPARE(*refused.error(), ResponseError::notAuthenticated);
        QVERIFY(!refused.hasValue());
        // Reading a value that is not there is a programming error, not a default value.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, refused.value());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, (Result<int, ResponseError>::success().value()));
        QVERIFY_THROWS_EXCEPTION(
            std::logic_error, (Result<int, ResponseError>(ResultStatus::error, 1, {})));
    }

    void basicAuthorizationKey_data()
    {
        QTest::addColumn<qint64>("museum");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("museum 42")
            << qint64(42) << QStringLiteral("k7Jq2mZx9PwL4tVn8RbC3hYd6FsG1e")
            << QStringLiteral("Basic NDI6azdKcTJtWng5UHdMNHRWbjhSYkMzaFlkNkZzRzFl");
        // "7:ā" is 4 bytes in UTF-8, so the Base64 needs padding.
        QTest::newRow("UTF-8 and padding")
            << qint64(7) << QStringLiteral("ā") << QStringLiteral("Basic NzrEgQ==");
        // Beyond 32 bits the number must not wrap: "3000000000:" and the key.
        QTest::newRow("museum 3000000000")
            << qint64(3'000'000'000) << QStringLiteral("k7Jq2mZx9PwL4tVn8RbC3hYd6FsG1e")
            << QStringLiteral("Basic MzAwMDAwMDAwMDprN0pxMm1aeDlQd0w0dFZuOFJiQzNoWWQ2RnNHMWU=");
    }
    void basicAuthorizationKey()
    {
        QFETCH(qint64, museum);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(getBasicAuthorizationKey(museum, key), expected);
    }

    void interceptorReplacesAuthorization()
    {
        QNetworkRequest request(QUrl(QStringLiteral("https://service.test/admin/assets_info")));
        request.setRawHeader("Authorization", "Bearer stale");
        request.setRawHeader("accept", "application/json");
        const QNetworkRequest sent = getAuthenticationInterceptor(
            42, QStringLiteral("k7Jq2mZx9PwL4tVn8RbC3hYd6FsG1e"))(request);
        QCOMPARE(sent.rawHeader("Authorization"),
            QByteArray("Basic NDI6azdKcTJtWng5UHdMNHRWbjhSYkMzaFlkNkZzRzFl"));
        QCOMPARE(sent.rawHeader("accept"), QByteArray("application/json"));
        QCOMPARE(request.rawHeader("Authorization"), QByteArray("Bearer stale"));
    }

    void decoderWithoutFactoryNamesTheType()
    {
        JsonFactoryMap empty;
        const CustomJsonDecoder decoder(empty);
        try {
            decoder.decode<wire::AssetInfo>(Json::parse(R"({"path":"/a","md5":"x"})"));
            QFAIL("decoded without a factory");
        } catch (const std::logic_error &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                QStringLiteral("Could not find factory for type AssetInfo. Is 'AssetInfo: "
                               "AssetInfo.fromJsonFactory' included in the "
                               "CustomJsonDecoder instance creation in bootstrapper?"));
        }
    }

    void registryKeepsTheFirstFactory()
    {
        JsonFactoryMap registry;
        registerJsonFactory<wire::AssetInfo>(registry, &wire::AssetInfo::fromJson);
        registerJsonFactory<wire::AssetInfo>(registry, [](const Json &) {
            return wire::AssetInfo{QStringLiteral("replaced"), QString()};
        });
        QCOMPARE(registry.size(), 1u);
        const auto list = CustomJsonDecoder(registry).decode<QList<wire::AssetInfo>>(
            Json::parse(R"([null,{"path":"/a","md5":"x"},null])"));
        QCOMPARE(list, (QList<wire::AssetInfo>{{QStringLiteral("/a"), QStringLiteral("x")}}));
    }

    void requestBodyBecomesJsonText()
    {
        const JsonSerializableConverter converter{CustomJsonDecoder(generatedMapping())};
        QNetworkRequest plain;
        const QByteArray body = converter.convertRequest(plain, Json::parse(R"({"b":1,"a":"ļ"})"));
        QCOMPARE(plain.header(QNetworkRequest::ContentTypeHeader).toByteArray(),
            QByteArray("application/json"));
        QCOMPARE(body, QByteArray(R"({"b":1,"a":"ļ"})"));

        QNetworkRequest typed;
        typed.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/plain"));
        QCOMPARE(converter.convertRequest(typed, Json::parse("{}")), QByteArray());
        QCOMPARE(typed.header(QNetworkRequest::ContentTypeHeader).toByteArray(),
            QByteArray("text/plain"));
    }

    void responseBodyConversion_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("expected");
        QTest::newRow("UTF-8 JSON")
            << QByteArray("{\"name\":\"\xc4\xbc\"}") << QByteArray("application/json")
            << QStringLiteral(R"({"name":"ļ"})");
        // Without a charset the text is taken as ISO-8859-1, as received.
        QTest::newRow("no charset")
            << QByteArray("\"\xe9\"") << QByteArray("text/plain") << QStringLiteral("\"é\"");
        QTest::newRow("charset given")
            << QByteArray("\"\xc4\xbc\"") << QByteArray("application/json; charset=utf-8")
            << QStringLiteral("\"ļ\"");
        QTest::newRow("not JSON stays text")
            << QByteArray("OK") << QByteArray("text/plain") << QStringLiteral("\"OK\"");
    }
    void responseBodyConversion()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, expected);
        const JsonSerializableConverter converter{CustomJsonDecoder(generatedMapping())};
        if (expected == u"\"OK\"")
            QTest::ignoreMessage(
                QtWarningMsg, "The guide service answered with a body that is not valid JSON");
        const auto response
            = converter.convertResponse<Json>(RawResponse{200, contentType, body, QString()});
        QVERIFY(response.body);
        QCOMPARE(QString::fromStdString(response.body->dump()), expected);
    }

    void emptyOrFailedResponsesCarryNoBody()
    {
        const JsonSerializableConverter converter{CustomJsonDecoder(generatedMapping())};
        const auto empty = converter.convertResponse<Json>(
            RawResponse{204, QByteArray("application/json"), QByteArray(), QString()});
        QVERIFY(empty.isSuccessful());
        QVERIFY(!empty.body);

        const auto refused = converter.convertResponse<Json>(
            RawResponse{400, QByteArray("application/json"), QByteArray("[1]"), QString()});
        QVERIFY(!refused.body);
        QCOMPARE(refused.errorBody, QStringLiteral("[1]"));
    }
};

VELKO_TEST_GUILESS_MAIN(ServiceBasicsTest)

} // namespace tst_servicebasics
} // namespace
#include "tst_servicebasics.moc"
