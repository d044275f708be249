#pragma once

#include "bodyhandler.h"
#include "documentstore.h"
#include "requestlog.h"

#include <QTemporaryFile>

namespace velko::guideservice {

// POST /admin/new_excursion_data: spools the body to disk, then keeps it when it is a JSON
// object with the arrays "museum_descriptions", "museum" and "excursions", sent as
// application/json. A malformed document is answered with 500 and a message (400 is how the
// service refuses credentials).
class DocumentHandler : public BodyHandler
{
public:
    DocumentHandler(DocumentStore &store, RequestLog &log, QByteArray contentType);

    Verdict consume(const char *data, qint64 size) override;
    std::optional<HttpResponse> finish() override;

private:
    DocumentStore &m_store;
    RequestLog &m_log;
    QByteArray m_contentType;
    QTemporaryFile m_file;
    bool m_writable;
    qint64 m_size = 0;
};

} // namespace velko::guideservice
