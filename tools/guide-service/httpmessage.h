#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace velko::guideservice {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// A request head as received: method, target and headers (names in lower case).
struct HttpRequest
{
    QByteArray method;
    QByteArray target;
    QByteArray path;  // the target before "?"
    QByteArray query; // after "?", still percent-encoded
    HeaderList headers;
    qint64 contentLength = 0;

    // The header's value, several occurrences joined by ", "; empty when absent.
    QByteArray header(const QByteArray &lowerCaseName) const;
};

struct HttpResponse
{
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    HeaderList headers;

    static HttpResponse text(int status, const QByteArray &message)
    {
        return HttpResponse{status, "text/plain; charset=utf-8", message, {}};
    }
    static HttpResponse json(int status, const QByteArray &json)
    {
        return HttpResponse{status, "application/json", json, {}};
    }
};

} // namespace velko::guideservice
