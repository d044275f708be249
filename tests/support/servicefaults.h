#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

namespace velko::test {

// One failure of the guide service as velko-guide-service's fault rules act it out, and the
// description the author must get for it.
struct ServiceFault
{
    enum class Request { assetList, upload, publication };

    QString name;
    nlohmann::json rules;
    Request request = Request::assetList;
    QString title;
    QString text;
    // Ends only when the client's stall bound runs out.
    bool stalls = false;
};

// Every fault of the publication's three requests: 400, 401, 500 and 503 at each; a stall at
// each; a redirect of each to another host; a reset part-way through an upload; a certificate
// for another host; an asset list that is not JSON.
QList<ServiceFault> serviceFaults();

// Adds one QtTest row per fault, with the int column "fault" (its position in the list).
void addServiceFaultRows();

} // namespace velko::test
