#pragma once

#include <QString>

#include <optional>
#include <type_traits>
#include <variant>

namespace velko {

// The language-tab events every editor's state holder accepts. Each carries one content-language
// tag.

// The author chose a language in the addition dialog.
struct LanguageLocalizationAdded
{
    QString tag;
    bool operator==(const LanguageLocalizationAdded &) const = default;
};

// The author chose a language in the removal dialog.
struct LanguageLocalizationRemoved
{
    QString tag;
    bool operator==(const LanguageLocalizationRemoved &) const = default;
};

// The author tapped a language tab; the page has already turned the tab's index into its tag.
struct ChangeLocalizationRequested
{
    QString tag;
    bool operator==(const ChangeLocalizationRequested &) const = default;
};

using LanguageEvent = std::variant<LanguageLocalizationAdded, LanguageLocalizationRemoved,
    ChangeLocalizationRequested>;

// The language-tab event an editor's event holds, if it holds one.
template <typename... Events>
std::optional<LanguageEvent> languageEventOf(const std::variant<Events...> &event)
{
    return std::visit(
        [](const auto &held) -> std::optional<LanguageEvent> {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (
                std::is_same_v<Held,
                    LanguageLocalizationAdded> || std::is_same_v<Held, LanguageLocalizationRemoved> || std::is_same_v<Held, ChangeLocalizationRequested>)
                return LanguageEvent(held);
            else
                return std::nullopt;
        },
        event);
}

} // namespace velko
