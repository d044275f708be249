/*
 * Builds compact JSON text in one growing byte array. Each call that writes an item first runs
 * separate(), which adds a comma when m_needComma says the last thing written was a value or a
 * closed container. Openers and keys clear that flag, so a container's first item and a key's
 * value get no comma. Strings are escaped into room reserved for their worst case, and the array
 * is then cut back to what was written. Nothing here tracks nesting, so callers must pair begins
 * with ends and put a key before each object member.
 */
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
    // Only these ASCII units are escaped; 0x7f and every non-ASCII unit pass through as text.
    return c < 0x20 || c == u'"' || c == u'\\';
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
    // The quote and colon go in together. The ASCII key is copied unescaped, so it must need no
    // escape.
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

void JsonTextWriter::utf8Value(QByteArrayView text)
{
    separate();
    appendUtf8String(text);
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
    // Encoded straight from UTF-16 into room made once for the longest the text can become (a
    // unit as "\u00XX"), without an intermediate UTF-8 copy and without a bounds check per byte.
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    const qsizetype start = m_out.size();
    // Six bytes per unit always suffice: a unit becomes at most three UTF-8 bytes or a six-byte
    // escape, and a surrogate pair gives four bytes for two units. For example, three units
    // reserve 2 + 18 = 20 bytes.
    m_out.resize(start + 2 + 6 * size);
    char *out = m_out.data() + start;
    *out++ = '"';
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = units[i];
        if (c < 0x80) {
            if (!needsEscape(c)) {
                *out++ = char(c);
            } else if (const char escape = shortEscape(c)) {
                *out++ = '\\';
                *out++ = escape;
            } else {
                for (const char byte : {'\\', 'u', '0', '0', kHex[(c >> 4) & 0xf], kHex[c & 0xf]})
                    *out++ = byte;
            }
        } else if (c < 0x800) {
            *out++ = char(0xc0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3f));
        } else if (QChar::isHighSurrogate(c) && i + 1 < size
            && QChar::isLowSurrogate(units[i + 1])) {
            const char32_t code = QChar::surrogateToUcs4(c, units[i + 1]);
            // This skips the low surrogate that was just combined, so it is not encoded a second
            // time.
            ++i;
            *out++ = char(0xf0 | (code >> 18));
            *out++ = char(0x80 | ((code >> 12) & 0x3f));
            *out++ = char(0x80 | ((code >> 6) & 0x3f));
            *out++ = char(0x80 | (code & 0x3f));
        } else if (QChar::isSurrogate(c)) {
            // A lone surrogate: whatever Qt's own UTF-8 makes of it, as before (at most three
            // bytes).
            const QByteArray bytes = QStringView(&units[i], 1).toUtf8();
            for (const char byte : bytes)
                *out++ = byte;
        } else {
            *out++ = char(0xe0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3f));
            *out++ = char(0x80 | (c & 0x3f));
        }
    }
    *out++ = '"';
    // This shrinks the reserved room back to the bytes actually written.
    m_out.truncate(out - m_out.constData());
}

void JsonTextWriter::appendUtf8String(QByteArrayView text)
{
    // Bytes of multi-byte sequences are copied as they are; only ASCII can need an escape.
    const qsizetype start = m_out.size();
    m_out.resize(start + 2 + 6 * text.size());
    char *out = m_out.data() + start;
    *out++ = '"';
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        // Bytes from 0x80 up belong to multi-byte sequences and are copied unchanged.
        if (c >= 0x80 || !needsEscape(c)) {
            *out++ = byte;
        } else if (const char escape = shortEscape(c)) {
            *out++ = '\\';
            *out++ = escape;
        } else {
            for (const char hex : {'\\', 'u', '0', '0', kHex[(c >> 4) & 0xf], kHex[c & 0xf]})
                *out++ = hex;
        }
    }
    *out++ = '"';
    m_out.truncate(out - m_out.constData());
}

} // namespace velko
