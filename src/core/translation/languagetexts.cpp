/*
 * Keeps a flat list of tag and text pairs searched from the front; insert() replaces a tag's text
 * in place, so each tag appears at most once.
 */
#include "languagetexts.h"

namespace velko {

const LanguageTexts::Entry *LanguageTexts::find(QStringView language) const
{
    for (const Entry &entry : m_entries) {
        if (entry.first == language)
            return &entry;
    }
    return nullptr;
}

QString LanguageTexts::value(QStringView language) const
{
    const Entry *entry = find(language);
    return entry ? entry->second : QString();
}

void LanguageTexts::insert(const QString &language, const QString &text)
{
    for (Entry &entry : m_entries) {
        if (entry.first == language) {
            entry.second = text;
            return;
        }
    }
    m_entries.append({language, text});
}

bool LanguageTexts::operator==(const LanguageTexts &other) const
{
    if (m_entries.size() != other.m_entries.size())
        return false;
    // Since neither side repeats a tag, equal sizes and every entry found with the same text mean
    // both hold the same pairs.
    for (const Entry &entry : m_entries) {
        const Entry *same = other.find(entry.first);
        if (!same || same->second != entry.second)
            return false;
    }
    return true;
}

} // namespace velko
