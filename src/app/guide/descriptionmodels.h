#pragma once

#include "core/models/childfriendly.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

namespace velko {

// What the museum card shows.
struct MuseumDescriptionModel
{
    QString name;
    QString imagePath;
    QStringList languages;
    // From the visitor to the museum; the preview has no visitor position.
    double distance = 0;
    bool operator==(const MuseumDescriptionModel &) const = default;
};

// What the excursion card shows.
struct ExcursionDescriptionModel
{
    QString name;
    QString imagePath;
    std::chrono::minutes duration{0};
    // Absent when the excursion names no ages; compared by identity like the model's own.
    std::shared_ptr<const ChildFriendly> childFriendly;
    QStringList languages;
    bool operator==(const ExcursionDescriptionModel &) const = default;
};

} // namespace velko
