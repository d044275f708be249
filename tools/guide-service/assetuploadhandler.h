#pragma once

#include "assetstore.h"
#include "bodyhandler.h"
#include "multipartreceiver.h"
#include "requestlog.h"

#include <QCryptographicHash>
#include <QSaveFile>

#include <memory>

namespace velko::guideservice {

// POST /admin/add_asset: streams the single part "asset" into the store (through a temporary
// file that replaces the asset only once the whole part arrived) and digests it on the way.
class AssetUploadHandler : public BodyHandler
{
public:
    AssetUploadHandler(AssetStore &store, RequestLog &log, QString assetName,
                       const QByteArray &boundary);

    Verdict consume(const char *data, qint64 size) override;
    std::optional<HttpResponse> finish() override;

private:
    AssetStore &m_store;
    RequestLog &m_log;
    QString m_assetName;
    MultipartReceiver m_receiver;
    std::unique_ptr<QSaveFile> m_file;
    QCryptographicHash m_md5{QCryptographicHash::Md5};
    MultipartReceiver::Part m_part;
    int m_parts = 0;
    qint64 m_size = 0;
    QString m_error;
};

} // namespace velko::guideservice
