#pragma once

#include <QString>

#include <optional>

namespace velko {

// An exhibit's texts in one language; the number is the same in every language.
struct LocFieldsExhibitModel
{
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> description;
    std::optional<QString> audioPath;
    std::optional<QString> number;

    bool operator==(const LocFieldsExhibitModel &other) const = default;
};

} // namespace velko
