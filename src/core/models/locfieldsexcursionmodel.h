#pragma once

#include <QString>

namespace velko {

// An excursion's name in one language.
struct LocFieldsExcursionModel
{
    QString excursionName;

    bool operator==(const LocFieldsExcursionModel &other) const = default;
};

} // namespace velko
