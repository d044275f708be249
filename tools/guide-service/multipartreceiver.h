#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace velko::guideservice {

// A streaming multipart/form-data parser: part contents are handed on as they arrive, holding
// back only as many bytes as a boundary can span.
class MultipartReceiver
{
public:
    struct Part
    {
        QByteArray name;
        QString fileName;
        QByteArray contentType;
    };

    explicit MultipartReceiver(const QByteArray &boundary);

    // Each callback returns false to stop with an error.
    std::function<bool(const Part &)> onPartBegin;
    std::function<bool(const char *, qint64)> onPartData;
    std::function<bool()> onPartEnd;

    // False when the input is malformed or a callback refused; error() says why.
    bool feed(const char *data, qint64 size);
    // The closing boundary was seen.
    bool isComplete() const { return m_state == State::epilogue; }
    const QString &error() const { return m_error; }

    // The boundary parameter of a multipart Content-Type, or empty.
    static QByteArray boundaryOf(const QByteArray &contentType);

private:
    enum class State { preamble, afterBoundary, headers, data, epilogue, failed };

    bool fail(const QString &message);
    bool parseHeaders(const QByteArray &head);

    QByteArray m_delimiter; // CRLF "--" boundary
    QByteArray m_buffer;
    State m_state = State::preamble;
    QString m_error;
};

} // namespace velko::guideservice
