#pragma once

#include <QString>

namespace velko {

// One content language's values of a translatable piece of content.
template <typename T> struct Localization
{
    QString language;
    T field;

    bool operator==(const Localization &other) const = default;
};

} // namespace velko
