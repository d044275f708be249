#pragma once

#include "assetstore.h"
#include "bodyhandler.h"
#include "documentstore.h"
#include "requestlog.h"

#include <QString>

#include <memory>

namespace velko::guideservice {

// The service's behaviour for one museum: credentials, the three operations, and the failures
// faults.json asks for.
class GuideService
{
public:
    GuideService(qint64 museumId, const QString &museumKey, const QString &dataDirectory);

    // Decides how a request is handled once its head has arrived. Every request is logged.
    std::unique_ptr<BodyHandler> begin(const HttpRequest &request);

private:
    bool isAuthorized(const HttpRequest &request) const;

    QByteArray m_expectedAuthorization;
    QString m_faultsFile;
    RequestLog m_log;
    AssetStore m_assets;
    DocumentStore m_documents;
};

} // namespace velko::guideservice
