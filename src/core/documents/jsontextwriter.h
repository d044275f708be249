#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <string_view>

namespace velko {

// Writes compact JSON text straight from Qt values, byte for byte as nlohmann's dump() writes the
// same document (no spaces, UTF-8 kept as is, the same escapes), without building a JSON tree:
// saving a large list spends its time on the text, not on copying nodes and strings.
class JsonTextWriter
{
public:
    explicit JsonTextWriter(qsizetype expectedSize = 0);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    // A key of the record formats: plain ASCII that needs no escaping.
    void key(std::string_view ascii);
    void key(QStringView text);

    void value(QStringView text);
    // A text already in UTF-8 (valid: as the readers give it), written as value() writes its
    // QString.
    void utf8Value(QByteArrayView text);
    void value(qint64 number);
    void null();

    QByteArray take() { return std::move(m_out); }

private:
    void separate();
    void appendString(QStringView text);
    void appendUtf8String(QByteArrayView text);

    QByteArray m_out;
    // A value or a closed container was written last, so the next item needs a comma first.
    bool m_needComma = false;
};

} // namespace velko
