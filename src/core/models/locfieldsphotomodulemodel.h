#pragma once

#include <QString>

#include <optional>

namespace velko {

// A photo module's caption in one language.
struct LocFieldsPhotoModuleModel
{
    std::optional<QString> title;

    bool operator==(const LocFieldsPhotoModuleModel &other) const = default;
};

} // namespace velko
