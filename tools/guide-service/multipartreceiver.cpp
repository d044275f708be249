/*
 * Parses a multipart/form-data body in pieces: feed appends each chunk to a buffer and runs a
 * state machine through preamble, boundary line, part headers, part data and epilogue until it
 * needs more bytes. Parsed headers become a Part for onPartBegin, content goes to onPartData in
 * pieces, and onPartEnd follows once the next boundary is found. Malformed input or a refusing
 * callback moves to a sticky failed state with a message. boundaryOf pulls the boundary out of a
 * Content-Type, so a receiver can be built for a request.
 */
#include "multipartreceiver.h"

#include <QList>

namespace velko::guideservice {

namespace {

// Splits "a; b=\"c;d\"; e" at semicolons outside quotes.
QList<QByteArray> splitParameters(const QByteArray &value)
{
    // A quoted flag flips at every double quote, so form-data; name="a;b" gives form-data and
    // name="a;b". The quotes stay for unquote to strip, and a trailing semicolon yields an empty
    // last part.
    QList<QByteArray> parts;
    QByteArray current;
    bool quoted = false;
    for (const char c : value) {
        if (c == '"')
            quoted = !quoted;
        if (c == ';' && !quoted) {
            parts.append(current.trimmed());
            current.clear();
        } else {
            current += c;
        }
    }
    parts.append(current.trimmed());
    return parts;
}

QByteArray unquote(QByteArray value)
{
    value = value.trimmed();
    // Only one pair of enclosing quotes is removed, after trimming. A lone quote character stays,
    // since the size must be at least two.
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return value;
}

QByteArray parameter(const QByteArray &headerValue, const QByteArray &name)
{
    const QList<QByteArray> parts = splitParameters(headerValue);
    // Index 0 is the leading token such as form-data, so only the parameters after it are
    // searched. Names are compared lowercased, so callers must pass a lower-case name, and the
    // first match wins. The match is exact, so asking for name never picks up filename.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const qsizetype equals = parts.at(i).indexOf('=');
        if (equals > 0 && parts.at(i).left(equals).trimmed().toLower() == name)
            return unquote(parts.at(i).mid(equals + 1));
    }
    return {};
}

} // namespace

// The delimiter includes the CRLF before each boundary, so part data never ends with that line
// break.
MultipartReceiver::MultipartReceiver(const QByteArray &boundary)
    : m_delimiter("\r\n--" + boundary)
    // The first boundary has no line break before it; supplying one lets every boundary be
    // found the same way.
    , m_buffer("\r\n")
{
}

QByteArray MultipartReceiver::boundaryOf(const QByteArray &contentType)
{
    // Only multipart/form-data is accepted, compared case-insensitively. Any other type, or one
    // with no boundary parameter, gives an empty result.
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return {};
    return parameter(contentType, "boundary");
}

bool MultipartReceiver::fail(const QString &message)
{
    // Returning false lets callers write return fail(...). Once failed, feed refuses all later
    // input.
    m_state = State::failed;
    m_error = message;
    return false;
}

bool MultipartReceiver::feed(const char *data, qint64 size)
{
    if (m_state == State::failed)
        return false;
    // Bytes after the closing boundary are ignored and still count as success.
    if (m_state == State::epilogue)
        return true;
    m_buffer.append(data, size);

    // Each pass handles one state, then either moves on with the rest of the buffer or returns to
    // wait for input, so one chunk can carry several parts.
    while (true) {
        switch (m_state) {
        case State::preamble:
        case State::data: {
            const qsizetype at = m_buffer.indexOf(m_delimiter);
            if (at < 0) {
                // Everything except what could be the start of a boundary is part content.
                const qsizetype safe = m_buffer.size() - (m_delimiter.size() - 1);
                // With boundary xyz the delimiter is 7 bytes, so a 10-byte buffer without it hands
                // on 4 bytes and keeps 6. In the preamble those 4 bytes are dropped instead.
                if (safe > 0) {
                    if (m_state == State::data && !onPartData(m_buffer.constData(), safe))
                        return fail(QStringLiteral("the part could not be stored"));
                    m_buffer.remove(0, safe);
                }
                return true;
            }
            // The callbacks are called unchecked, so they must be set before any data is fed.
            // onPartData can get zero bytes when a part is empty.
            if (m_state == State::data) {
                if (!onPartData(m_buffer.constData(), at))
                    return fail(QStringLiteral("the part could not be stored"));
                if (!onPartEnd())
                    return fail(QStringLiteral("the part could not be stored"));
            }
            m_buffer.remove(0, at + m_delimiter.size());
            m_state = State::afterBoundary;
            break;
        }
        case State::afterBoundary:
            // Two bytes are needed to tell the closing -- from the CRLF that opens the part
            // headers.
            if (m_buffer.size() < 2)
                return true;
            if (m_buffer.startsWith("--")) {
                m_state = State::epilogue;
                m_buffer.clear();
                return true;
            }
            if (!m_buffer.startsWith("\r\n"))
                return fail(QStringLiteral("malformed boundary line"));
            m_buffer.remove(0, 2);
            m_state = State::headers;
            break;
        case State::headers: {
            // Headers end at the first empty line. While waiting for it, at most 16 KiB are held
            // before giving up.
            const qsizetype end = m_buffer.indexOf("\r\n\r\n");
            if (end < 0) {
                if (m_buffer.size() > 16 * 1024)
                    return fail(QStringLiteral("part headers too long"));
                return true;
            }
            const QByteArray head = m_buffer.left(end);
            m_buffer.remove(0, end + 4);
            if (!parseHeaders(head))
                return false;
            m_state = State::data;
            break;
        }
        case State::epilogue:
        case State::failed:
            return m_state == State::epilogue;
        }
    }
}

bool MultipartReceiver::parseHeaders(const QByteArray &head)
{
    Part part;
    bool hasDisposition = false;
    // Splitting on LF and then trimming also drops the CR of each CRLF line end.
    for (const QByteArray &line : head.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        const qsizetype colon = trimmed.indexOf(':');
        if (colon <= 0)
            return fail(QStringLiteral("malformed part header"));
        // Header names are case-insensitive. Headers other than these two are ignored, and a
        // repeated one overwrites the earlier value.
        const QByteArray name = trimmed.left(colon).trimmed().toLower();
        const QByteArray value = trimmed.mid(colon + 1).trimmed();
        if (name == "content-disposition") {
            if (!value.toLower().startsWith("form-data"))
                return fail(QStringLiteral("a part is not form-data"));
            hasDisposition = true;
            // The field name stays raw bytes while the file name is decoded as UTF-8. Either is
            // empty when absent.
            part.name = parameter(value, "name");
            part.fileName = QString::fromUtf8(parameter(value, "filename"));
        } else if (name == "content-type") {
            part.contentType = value;
        }
    }
    if (!hasDisposition)
        return fail(QStringLiteral("a part has no Content-Disposition"));
    if (!onPartBegin(part))
        return fail(QStringLiteral("unexpected part \"%1\"").arg(QString::fromUtf8(part.name)));
    return true;
}

} // namespace velko::guideservice
