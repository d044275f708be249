#include "faultrules.h"

#include <QFile>

#include <nlohmann/json.hpp>

namespace velko::guideservice {

std::optional<FaultRule> FaultRule::find(const QString &faultsFile, const HttpRequest &request)
{
    QFile file(faultsFile);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto rules = nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
    if (!rules.is_array()) {
        qWarning("velko-guide-service: %s is not a JSON array of rules; ignored",
                 qPrintable(faultsFile));
        return std::nullopt;
    }
    for (const auto &rule : rules) {
        if (!rule.is_object())
            continue;
        const std::string method = rule.value("method", std::string());
        const std::string path = rule.value("path", std::string());
        if (method != request.method.toStdString() || path != request.path.toStdString())
            continue;
        FaultRule fault;
        fault.action = QByteArray::fromStdString(rule.value("action", std::string("status")));
        fault.status = rule.value("status", fault.action == "redirect" ? 302 : 200);
        fault.body = QByteArray::fromStdString(rule.value("body", std::string()));
        fault.contentType = QByteArray::fromStdString(
            rule.value("contentType", std::string("application/json")));
        fault.location = QByteArray::fromStdString(rule.value("location", std::string()));
        fault.afterBytes = rule.value("afterBytes", qint64(0));
        return fault;
    }
    return std::nullopt;
}

} // namespace velko::guideservice
