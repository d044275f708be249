/*
 * Looks up a header by exact lower-case name, joining repeated values with ", ", so "a" and "b"
 * give "a, b".
 */
#include "httpmessage.h"

namespace velko::guideservice {

QByteArray HttpRequest::header(const QByteArray &lowerCaseName) const
{
    QByteArray value;
    for (const auto &[name, headerValue] : headers) {
        if (name != lowerCaseName)
            continue;
        if (!value.isEmpty())
            value += ", ";
        value += headerValue;
    }
    return value;
}

} // namespace velko::guideservice
