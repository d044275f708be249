#pragma once

#include <QString>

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

} // namespace velko
