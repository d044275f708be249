#pragma once

#include "core/documents/jsontextwriter.h"
#include "core/wire/excursiondescription.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace velko::wire {

// The museum's page with its list of excursions, in one language.
struct Museum
{
    qint64 museumId = 0;
    std::optional<QString> museumName;
    QList<ExcursionDescription> excursions;

    nlohmann::ordered_json toJson() const;
    void writeJson(JsonTextWriter &out) const;
    bool operator==(const Museum &) const = default;
};

} // namespace velko::wire
