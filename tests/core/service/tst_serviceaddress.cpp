#include "suiteregistry.h"
#include "testsupport.h"

#include "core/service/apiurl.h"
#include "core/service/serviceaddress.h"

#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_serviceaddress {

class ServiceAddressTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QSslCertificate m_certificate;

    QString file(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // Any certificate will do; the system's first trusted root is at hand everywhere.
        const QList<QSslCertificate> roots = QSslConfiguration::systemCaCertificates();
        if (roots.isEmpty())
            QSKIP("the system lists no trusted certificate to write into a PEM file");
        m_certificate = roots.constFirst();
        putFile(file(u"service.pem"_s), m_certificate.toPem());
        putFile(file(u"notes.txt"_s), "not a certificate\n");
    }

    void options_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("caFile");
        QTest::addColumn<QString>("baseUrl"); // empty when refused
        QTest::addColumn<QString>("message"); // the start of the refusal
        QTest::addColumn<bool>("buildDefault");

        QTest::newRow("nothing given") << QString() << QString() << apiURL << QString() << true;
        QTest::newRow("the build's address")
            << apiURL + u"/"_s << QString() << apiURL << QString() << true;
        QTest::newRow("a staging service")
            << u"https://staging.example.org"_s << QString() << u"https://staging.example.org"_s
            << QString() << false;
        QTest::newRow("port, path and trailing slashes")
            << u" https://127.0.0.1:8443/guide// "_s << u"service.pem"_s
            << u"https://127.0.0.1:8443/guide"_s << QString() << false;
        QTest::newRow("the build's address with a certificate")
            << QString() << u"service.pem"_s << apiURL << QString() << false;
        QTest::newRow("plain http would send the key in the clear")
            << u"http://staging.example.org"_s << QString() << QString()
            << u"--service: \"http://staging.example.org\" is not an https address"_s << false;
        QTest::newRow("no host") << u"https://"_s << QString() << QString()
                                 << u"--service: \"https://\""_s << false;
        QTest::newRow("not an address")
            << u"staging"_s << QString() << QString() << u"--service: \"staging\""_s << false;
        QTest::newRow("a query") << u"https://staging.example.org/?museum=1"_s << QString()
                                 << QString() << u"--service:"_s << false;
        QTest::newRow("credentials in the address")
            << u"https://user:secret@staging.example.org"_s << QString() << QString()
            << u"--service:"_s << false;
        QTest::newRow("missing PEM file") << u"https://staging.example.org"_s << u"absent.pem"_s
                                          << QString() << u"--ca-file: cannot read "_s << false;
        QTest::newRow("a folder for the PEM file")
            << u"https://staging.example.org"_s << u"."_s << QString()
            << u"--ca-file: cannot read "_s << false;
        QTest::newRow("no certificate in the file")
            << u"https://staging.example.org"_s << u"notes.txt"_s << QString()
            << u"--ca-file: no PEM certificate in "_s << false;
    }

    // What the options name is taken as given, or refused with a message naming the option and
    // the value: a wrong address never becomes the build's.
    void options()
    {
        QFETCH(QString, url);
        QFETCH(QString, caFile);
        QFETCH(QString, baseUrl);
        QFETCH(QString, message);
        QFETCH(bool, buildDefault);
        const QString caPath = caFile.isEmpty() ? QString() : file(caFile);
        const auto address = ServiceAddress::fromOptions(url, caPath);
        if (baseUrl.isEmpty()) {
            const QString *wrong = std::get_if<QString>(&address);
            QVERIFY(wrong);
            QVERIFY2(wrong->startsWith(message), qPrintable(*wrong));
            if (!caFile.isEmpty())
                QVERIFY2(wrong->contains(caPath), qPrintable(*wrong));
            return;
        }
        const ServiceAddress *chosen = std::get_if<ServiceAddress>(&address);
        if (!chosen)
            QFAIL(qPrintable(std::get<QString>(address)));
        QCOMPARE(chosen->baseUrl, baseUrl);
        QCOMPARE(chosen->isBuildDefault(), buildDefault);
        QCOMPARE(chosen->certificates,
            caFile.isEmpty() ? QList<QSslCertificate>() : QList{m_certificate});
        QCOMPARE(chosen->connectionSettings().extraCaCertificates,
            ConnectionSettings::defaults().extraCaCertificates + chosen->certificates);
    }

    // The host's message carries the certificates themselves: the file may be gone when the
    // interface library reads it.
    void messageCarriesTheCertificates()
    {
        QTemporaryDir dir;
        putFile(dir.filePath(u"gone.pem"_s), m_certificate.toPem());
        const auto address = ServiceAddress::fromOptions(
            u"https://staging.example.org"_s, dir.filePath(u"gone.pem"_s));
        QVERIFY(std::holds_alternative<ServiceAddress>(address));
        const QByteArray message = std::get<ServiceAddress>(address).toMessage();
        QVERIFY(dir.remove());
        QVERIFY(ServiceAddress::fromMessage(message) == std::get<ServiceAddress>(address));
        QVERIFY(!ServiceAddress::fromMessage({}));
        QVERIFY(!ServiceAddress::fromMessage("not cbor"));
    }
};

VELKO_TEST_GUILESS_MAIN(ServiceAddressTest)

} // namespace tst_serviceaddress
} // namespace
#include "tst_serviceaddress.moc"
