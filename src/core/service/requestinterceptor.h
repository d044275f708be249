#pragma once

#include <QNetworkRequest>

#include <functional>

namespace velko {

// Runs on every request a client sends and returns the request to send in its place.
using RequestInterceptor = std::function<QNetworkRequest(const QNetworkRequest &)>;

} // namespace velko
