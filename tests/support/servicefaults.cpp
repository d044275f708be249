/*
 * Builds the list of guide-service faults that the publication tests replay. Each fault is a
 * one-rule array, aimed by method and path at one of three requests, paired with the title and
 * text the author should see. addServiceFaultRows turns the list into QtTest rows keyed by
 * position. A test body therefore calls serviceFaults() again and picks its entry by the row's
 * "fault" value, which stays valid because the code below fixes the order.
 */
#include "servicefaults.h"

#include <QtTest>

namespace velko::test {

namespace {

struct Description
{
    QString title;
    QString text;
};

// The three descriptions the client may show; every fault expects one of them.
const Description kNetwork{QStringLiteral("Unable to connect to server"),
    QStringLiteral("Check your internet connection")};
const Description kKey{QStringLiteral("Problem with the access key"),
    QStringLiteral("Please check if the key is correct")};
const Description kServer{QStringLiteral("Problem on the server side"),
    QStringLiteral("Inform customer support service")};

struct Target
{
    QString name;
    ServiceFault::Request request;
    const char *method;
    const char *path;
};

// Writes the target's method and path into the rule, so the service applies the rule only to that
// request. The name reads like "500 at the upload", and stalls is true exactly when the action is
// "stall".
ServiceFault fault(
    const QString &name, const Target &target, nlohmann::json rule, const Description &expected)
{
    rule["method"] = target.method;
    rule["path"] = target.path;
    return {name + QStringLiteral(" at the ") + target.name, nlohmann::json::array({rule}),
        target.request, expected.title, expected.text,
        rule.value("action", std::string()) == "stall"};
}

} // namespace

QList<ServiceFault> serviceFaults()
{
    const QList<Target> targets{{QStringLiteral("asset list"), ServiceFault::Request::assetList,
                                    "GET", "/admin/assets_info"},
        {QStringLiteral("upload"), ServiceFault::Request::upload, "POST", "/admin/add_asset"},
        {QStringLiteral("publication"), ServiceFault::Request::publication, "POST",
            "/admin/new_excursion_data"}};
    QList<ServiceFault> faults;
    // Each of the three targets gets six faults (four statuses, a stall and a redirect), 18 in
    // all; the three appended below bring the list to 21.
    for (const Target &target : targets) {
        // 400 is how the service refuses credentials; 401 and 503 are not statuses it uses.
        const QList<std::pair<int, Description>> statuses{
            {400, kKey}, {401, kNetwork}, {500, kServer}, {503, kNetwork}};
        for (const auto &[status, expected] : statuses) {
            faults.append(fault(QString::number(status), target,
                {{"action", "status"}, {"status", status}}, expected));
        }
        faults.append(fault(QStringLiteral("stall"), target, {{"action", "stall"}}, kNetwork));
        faults.append(fault(QStringLiteral("redirect"), target,
            {{"action", "redirect"}, {"status", 302},
                {"location", "https://other-host.invalid/admin/moved"}},
            kNetwork));
    }
    // targets.at(1) is the upload, so the reset is aimed at the add_asset request.
    faults.append(fault(QStringLiteral("reset after 100 bytes"), targets.at(1),
        {{"action", "reset"}, {"afterBytes", 100}}, kNetwork));
    // Built without fault(): the rule names no method or path, so it is not narrowed to one
    // request, while the test drives the asset list.
    faults.append({QStringLiteral("certificate for another host"),
        nlohmann::json::array({{{"action", "otherHostCertificate"}}}),
        ServiceFault::Request::assetList, kNetwork.title, kNetwork.text, false});
    // A 200 status with an HTML body: the request succeeds at the HTTP level, but the content is
    // not JSON, so the server description is expected.
    faults.append(fault(QStringLiteral("HTML instead of JSON"), targets.at(0),
        {{"action", "status"}, {"status", 200}, {"contentType", "text/html"},
            {"body", "<html><body>Maintenance</body></html>"}},
        kServer));
    return faults;
}

void addServiceFaultRows()
{
    // Rows are named after the faults and carry only the index into serviceFaults().
    QTest::addColumn<int>("fault");
    const QList<ServiceFault> faults = serviceFaults();
    for (qsizetype i = 0; i < faults.size(); ++i)
        QTest::newRow(qPrintable(faults.at(i).name)) << static_cast<int>(i);
}

} // namespace velko::test
