/*
 * Lists the three requests a SettingsBloc handles, as the alternatives of one variant. Only a
 * language change carries data, the chosen locale. Equality is memberwise, so events compare by
 * value.
 */
#pragma once

#include "core/utils/applocale.h"

#include <variant>

namespace velko {

struct InitSettingsRequested
{
    bool operator==(const InitSettingsRequested &) const = default;
};

struct ConstructorLanguageChangeRequsted
{
    AppLocale language;
    bool operator==(const ConstructorLanguageChangeRequsted &) const = default;
};

struct AssetsDirectoryChangeRequested
{
    bool operator==(const AssetsDirectoryChangeRequested &) const = default;
};

using SettingsEvent = std::variant<InitSettingsRequested, ConstructorLanguageChangeRequsted,
    AssetsDirectoryChangeRequested>;

} // namespace velko
