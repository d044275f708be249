/*
 * Looks up the failure a request should act out by re-reading the rules file on every call, so
 * edits to it take effect at once. A missing or unopenable file gives no rules, without a warning.
 * Text that does not parse, or is not a JSON array, gives a warning and no rules. Entries that are
 * not objects are skipped.
 */
#include "faultrules.h"

#include <QFile>

#include <nlohmann/json.hpp>

namespace velko::guideservice {

namespace {

nlohmann::json readRules(const QString &faultsFile)
{
    QFile file(faultsFile);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return nlohmann::json::array();
    // Parsing with exceptions disabled yields a discarded value on bad JSON, which then fails the
    // array check below.
    auto rules = nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
    if (!rules.is_array()) {
        qWarning("velko-guide-service: %s is not a JSON array of rules; ignored",
            qPrintable(faultsFile));
        return nlohmann::json::array();
    }
    return rules;
}

std::string textOf(const nlohmann::json &rule, const char *key, const std::string &fallback)
{
    const auto found = rule.find(key);
    // A key that is missing or holds a non-string value gives the fallback, so {"status": "503"}
    // is not treated as text.
    return found != rule.end() && found->is_string() ? found->get<std::string>() : fallback;
}

} // namespace

std::optional<FaultRule> FaultRule::find(
    const QString &faultsFile, const std::string &method, const std::string &path)
{
    // The first object whose method and path both match exactly wins, and later rules for the same
    // request are never seen.
    for (const auto &rule : readRules(faultsFile)) {
        if (!rule.is_object() || textOf(rule, "method", {}) != method
            || textOf(rule, "path", {}) != path)
            continue;
        FaultRule fault;
        fault.action = textOf(rule, "action", "status");
        const auto status = rule.find("status");
        // The status defaults to 302 for a redirect and 200 otherwise; a status given as "503" (a
        // string) also falls back to these.
        fault.status = status != rule.end() && status->is_number_integer()
            ? status->get<int>()
            : (fault.action == "redirect" ? 302 : 200);
        fault.body = textOf(rule, "body", {});
        fault.contentType = textOf(rule, "contentType", "application/json");
        fault.location = textOf(rule, "location", {});
        const auto afterBytes = rule.find("afterBytes");
        // Without an integer afterBytes this stays 0.
        if (afterBytes != rule.end() && afterBytes->is_number_integer())
            fault.afterBytes = afterBytes->get<long long>();
        return fault;
    }
    return std::nullopt;
}

bool FaultRule::wantsOtherHostCertificate(const QString &faultsFile)
{
    for (const auto &rule : readRules(faultsFile)) {
        if (rule.is_object() && textOf(rule, "action", {}) == "otherHostCertificate")
            return true;
    }
    return false;
}

} // namespace velko::guideservice
