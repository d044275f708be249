#pragma once

#include <QString>

#include <optional>

namespace velko {

// A paragraph module's texts in one language.
struct LocFieldsParagraphModuleModel
{
    std::optional<QString> title;
    QString text;

    bool operator==(const LocFieldsParagraphModuleModel &other) const = default;
};

} // namespace velko
