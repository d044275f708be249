#pragma once

#include "languageevents.h"

#include <QStringList>

#include <optional>

namespace velko {

// A document's content languages and the one its language tabs show.
struct LanguageSelection
{
    QStringList languages;
    std::optional<QString> selected;
    bool operator==(const LanguageSelection &) const = default;
};

// The language tabs' rules, the same in every editor. A language is added once, and selected when
// none is; only a present language can be removed or selected. An editor whose documents need a
// base language keeps it: it cannot be removed, and it takes the selection when another language
// goes. Without one, the selection moves to the first language left, or to none.
class LanguageRules
{
public:
    explicit LanguageRules(std::optional<QString> baseLanguage = std::nullopt)
        : m_baseLanguage(std::move(baseLanguage))
    { }

    // The languages and the selection after the event; none when the event is refused.
    std::optional<LanguageSelection> apply(
        const LanguageSelection &current, const LanguageEvent &event) const
    {
        LanguageSelection next = current;
        if (const auto *added = std::get_if<LanguageLocalizationAdded>(&event)) {
            if (current.languages.contains(added->tag))
                return std::nullopt;
            next.languages.append(added->tag);
            if (!next.selected)
                next.selected = added->tag;
        } else if (const auto *removed = std::get_if<LanguageLocalizationRemoved>(&event)) {
            if (removed->tag == m_baseLanguage || !current.languages.contains(removed->tag))
                return std::nullopt;
            next.languages.removeAll(removed->tag);
            next.selected = m_baseLanguage ? m_baseLanguage : openingLanguage(next.languages);
        } else if (const auto *chosen = std::get_if<ChangeLocalizationRequested>(&event)) {
            if (!current.languages.contains(chosen->tag))
                return std::nullopt;
            next.selected = chosen->tag;
        }
        return next;
    }

    // An editor's state after a language-tab event: the state's copyWith(selected, model) with
    // the document's new languages. None when the event is refused or is not a language event.
    template <typename State, typename Model, typename Event>
    std::optional<State> stateAfter(const State &state, std::optional<QString> selected,
        const Model &model, const Event &event) const
    {
        const auto language = languageEventOf(event);
        if (!language)
            return std::nullopt;
        const QStringList &languages = model.localizations();
        const auto next = apply({languages, std::move(selected)}, *language);
        if (!next)
            return std::nullopt;
        return state.copyWith(
            next->selected, next->languages == languages ? model : model.copyWith(next->languages));
    }

    // The selection kept when a document's languages are put back: the selected language while
    // it is still there, else the one the document would open with.
    std::optional<QString> keptSelection(
        const std::optional<QString> &selected, const QStringList &languages) const
    {
        if (selected && languages.contains(*selected))
            return selected;
        return openingLanguage(languages);
    }

    // The language a document opens with: its first one, else the base language (if any).
    std::optional<QString> openingLanguage(const QStringList &languages) const
    {
        return languages.isEmpty() ? m_baseLanguage : std::optional(languages.constFirst());
    }

private:
    std::optional<QString> m_baseLanguage;
};

} // namespace velko
