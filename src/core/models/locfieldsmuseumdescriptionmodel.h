#pragma once

#include <QString>

namespace velko {

// The museum's name in one language.
struct LocFieldsMuseumDescriptionModel
{
    QString museumName;

    bool operator==(const LocFieldsMuseumDescriptionModel &other) const = default;
};

} // namespace velko
