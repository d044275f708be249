#pragma once

#include "core/documents/jsontextwriter.h"
#include "core/wire/childfriendly.h"
#include "core/wire/excursionlanguage.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace velko::wire {

// An excursion as listed on the museum page and at the head of the excursion itself.
struct ExcursionDescription
{
    qint64 museumId = 0;
    int excursionId = 0;
    std::optional<QString> excursionName;
    int excursionDuration = 0; // whole minutes
    QString imagePath;
    QList<ExcursionLanguage> availableLanguages;
    std::optional<ChildFriendly> childFriendly;

    nlohmann::ordered_json toJson() const;
    void writeJson(JsonTextWriter &out) const;
    bool operator==(const ExcursionDescription &) const = default;
};

} // namespace velko::wire
