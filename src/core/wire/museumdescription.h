#pragma once

#include "core/documents/jsontextwriter.h"
#include "core/wire/location.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

namespace velko::wire {

// The museum's card in the guide's list of museums, in one language.
struct MuseumDescription
{
    qint64 museumId = 0;
    std::optional<QString> name;
    QString imagePath;
    Location location;
    std::optional<QStringList> availableLanguages;

    nlohmann::ordered_json toJson() const;
    void writeJson(JsonTextWriter &out) const;
    bool operator==(const MuseumDescription &) const = default;
};

} // namespace velko::wire
