#include "core/service/httpexchange.h"

#include "core/service/responseerror.h"
#include "core/utils/logfile.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QTimer>

#include <coroutine>
#include <memory>

namespace velko {

namespace {

// Errors that Qt derives from the HTTP status itself; every other one means the exchange broke.
bool isStatusError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
        return true;
    default:
        return false;
    }
}

// Resumes the awaiting coroutine from the event loop. A reply emits "finished" from inside
// abort() or its own network handling; code after the exchange may end the run and with it
// the network access manager that owns the reply, which must not happen inside the reply's
// own call.
struct NextEventLoopTurn
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [waiting] { waiting.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept { }
};

QString exchangeName(const QNetworkReply &reply)
{
    QByteArray verb;
    switch (reply.operation()) {
    case QNetworkAccessManager::GetOperation:
        verb = "GET";
        break;
    case QNetworkAccessManager::PostOperation:
        verb = "POST";
        break;
    case QNetworkAccessManager::PutOperation:
        verb = "PUT";
        break;
    case QNetworkAccessManager::DeleteOperation:
        verb = "DELETE";
        break;
    default:
        verb = reply.request().attribute(QNetworkRequest::CustomVerbAttribute).toByteArray();
    }
    // The address without credentials or query: nothing secret goes to the log.
    return QString::fromLatin1(verb) + u' '
        + reply.request().url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
}

// Each answer of the service goes to the log: its status and the error it stands for, never
// its body or the request's headers.
void logAnswer(const QNetworkReply &reply, const RawResponse &response)
{
    const QString area = QStringLiteral("service");
    if (response.statusCode == 0) {
        LogFile::warning(area,
            QStringLiteral("%1: no answer (%2)").arg(exchangeName(reply), response.transportError));
    } else if (response.statusCode >= 200 && response.statusCode < 300) {
        LogFile::info(area,
            QStringLiteral("%1: status %2").arg(exchangeName(reply)).arg(response.statusCode));
    } else {
        LogFile::warning(area,
            QStringLiteral("%1: status %2 (%3)")
                .arg(exchangeName(reply))
                .arg(response.statusCode)
                .arg(responseErrorName(responseErrorForStatus(response.statusCode))));
    }
}

struct LaterDeleter
{
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};

} // namespace

QCoro::Task<RawResponse> finishExchange(QNetworkReply *sent, std::chrono::milliseconds stallTimeout)
{
    const std::unique_ptr<QNetworkReply, LaterDeleter> reply(sent);
    if (!reply->isFinished()) {
        // The request's own transfer timeout is lost when Qt follows a redirect, so the stall
        // bound is also watched here, over every phase of the exchange.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // A coarse timer may fire up to a twentieth early: a stall is reported after the whole
        // bound, never before.
        watchdog.setTimerType(Qt::PreciseTimer);
        watchdog.setInterval(stallTimeout);
        const auto progress = [&watchdog] { watchdog.start(); };
        QObject::connect(reply.get(), &QNetworkReply::uploadProgress, &watchdog, progress);
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &watchdog, progress);
        QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &watchdog, progress);
        QObject::connect(reply.get(), &QNetworkReply::redirected, &watchdog, progress);
        QObject::connect(reply.get(), &QNetworkReply::encrypted, &watchdog, progress);
        // Queued: aborting finishes the reply at once, which resumes this coroutine and ends
        // the watchdog's life; that must not happen inside the watchdog's own signal.
        QObject::connect(
            &watchdog, &QTimer::timeout, reply.get(), &QNetworkReply::abort, Qt::QueuedConnection);
        watchdog.start();
        co_await reply.get();
        watchdog.stop();
        co_await NextEventLoopTurn{};
    }

    RawResponse response;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || !isStatusError(reply->error())) {
        response.transportError = reply->errorString();
        logAnswer(*reply, response);
        co_return response;
    }
    response.statusCode = status.toInt();
    response.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    response.body = reply->readAll();
    logAnswer(*reply, response);
    co_return response;
}

} // namespace velko
