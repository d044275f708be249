#pragma once

#include <QString>

#include <optional>

namespace velko {

// An interesting-fact module's texts in one language.
struct LocFieldsInterestingFactModuleModel
{
    std::optional<QString> title;
    QString text;

    bool operator==(const LocFieldsInterestingFactModuleModel &other) const = default;
};

} // namespace velko
