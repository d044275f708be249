#include "jsontextwriter.h"

namespace velko {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// The escape nlohmann writes for a byte below 0x20 or a quote or backslash; 0 when none.
char shortEscape(char16_t c)
{
    switch (c) {
    case u'"':
        return '"';
    case u'\\':
        return '\\';
    case u'\b':
        return 'b';
    case u'\f':
        return 'f';
    case u'\n':
        return 'n';
    case u'\r':
        return 'r';
    case u'\t':
        return 't';
    default:
        return 0;
    }
}

bool needsEscape(char16_t c)
{
    return c < 0x20 || c == u'"' || c == u'\\';
}

void appendEscape(QByteArray &out, char16_t c)
{
    if (const char escape = shortEscape(c)) {
        out.append('\\');
        out.append(escape);
        return;
    }
    const char code[] = {'\\', 'u', '0', '0', kHex[(c >> 4) & 0xf], kHex[c & 0xf]};
    out.append(code, sizeof code);
}

} // namespace

JsonTextWriter::JsonTextWriter(qsizetype expectedSize)
{
    m_out.reserve(expectedSize);
}

void JsonTextWriter::separate()
{
    if (m_needComma)
        m_out.append(',');
}

void JsonTextWriter::beginObject()
{
    separate();
    m_out.append('{');
    m_needComma = false;
}

void JsonTextWriter::endObject()
{
    m_out.append('}');
    m_needComma = true;
}

void JsonTextWriter::beginArray()
{
    separate();
    m_out.append('[');
    m_needComma = false;
}

void JsonTextWriter::endArray()
{
    m_out.append(']');
    m_needComma = true;
}

void JsonTextWriter::key(std::string_view ascii)
{
    separate();
    m_out.append('"');
    m_out.append(ascii.data(), qsizetype(ascii.size()));
    m_out.append("\":", 2);
    m_needComma = false;
}

void JsonTextWriter::key(QStringView text)
{
    separate();
    appendString(text);
    m_out.append(':');
    m_needComma = false;
}

void JsonTextWriter::value(QStringView text)
{
    separate();
    appendString(text);
    m_needComma = true;
}

void JsonTextWriter::value(qint64 number)
{
    separate();
    m_out.append(QByteArray::number(number));
    m_needComma = true;
}

void JsonTextWriter::null()
{
    separate();
    m_out.append("null", 4);
    m_needComma = true;
}

void JsonTextWriter::appendString(QStringView text)
{
    m_out.append('"');
    // Encoded straight from UTF-16, without an intermediate UTF-8 copy of every text.
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = units[i];
        if (c < 0x80) {
            if (needsEscape(c))
                appendEscape(m_out, c);
            else
                m_out.append(char(c));
        } else if (c < 0x800) {
            const char bytes[] = {char(0xc0 | (c >> 6)), char(0x80 | (c & 0x3f))};
            m_out.append(bytes, 2);
        } else if (QChar::isHighSurrogate(c) && i + 1 < size
            && QChar::isLowSurrogate(units[i + 1])) {
            const char32_t code = QChar::surrogateToUcs4(c, units[i + 1]);
            ++i;
            const char bytes[] = {char(0xf0 | (code >> 18)), char(0x80 | ((code >> 12) & 0x3f)),
                char(0x80 | ((code >> 6) & 0x3f)), char(0x80 | (code & 0x3f))};
            m_out.append(bytes, 4);
        } else if (QChar::isSurrogate(c)) {
            // A lone surrogate: whatever Qt's own UTF-8 makes of it, as before.
            m_out.append(QStringView(&units[i], 1).toUtf8());
        } else {
            const char bytes[]
                = {char(0xe0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3f)), char(0x80 | (c & 0x3f))};
            m_out.append(bytes, 3);
        }
    }
    m_out.append('"');
}

} // namespace velko
