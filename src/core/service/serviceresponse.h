#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velko {

// What came back from one request to the guide service.
template <typename T> struct ServiceResponse
{
    // 0 when no complete answer arrived (no network, refused or reset connection, failed TLS
    // handshake, refused redirect, stall).
    int statusCode = 0;
    // The converted body of a 2xx answer; empty when the body was empty or could not become T.
    std::optional<T> body;
    // Why a 2xx body could not become T; empty otherwise.
    std::optional<QString> decodeError;
    // The body of any other answer, as received.
    QString errorBody;
    // What failed before a status arrived.
    QString transportError;

    bool isSuccessful() const { return statusCode >= 200 && statusCode <= 299; }
};

} // namespace velko
