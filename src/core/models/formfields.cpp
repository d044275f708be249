#include "formfields.h"

namespace velko {

FormFields::FormFields(std::initializer_list<Entry> entries)
{
    for (const Entry &entry : entries)
        insert(entry.first, entry.second);
}

FormValue FormFields::value(const QString &key) const
{
    const auto found = m_index.constFind(key);
    if (found == m_index.cend())
        return {};
    return m_entries.at(*found).second;
}

QStringList FormFields::keys() const
{
    QStringList keys;
    keys.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        keys.append(entry.first);
    return keys;
}

void FormFields::insert(const QString &key, FormValue value)
{
    const auto found = m_index.constFind(key);
    if (found != m_index.cend()) {
        m_entries[*found].second = std::move(value);
        return;
    }
    m_index.insert(key, m_entries.size());
    m_entries.append(Entry(key, std::move(value)));
}

void FormFields::insert(const FormFields &other)
{
    for (const Entry &entry : other.m_entries)
        insert(entry.first, entry.second);
}

bool FormFields::remove(const QString &key)
{
    const auto found = m_index.constFind(key);
    if (found == m_index.cend())
        return false;
    const qsizetype position = *found;
    m_entries.removeAt(position);
    m_index.erase(found);
    for (auto it = m_index.begin(); it != m_index.end(); ++it) {
        if (*it > position)
            --*it;
    }
    return true;
}

// One lookup and no copy of the value: the checks of a publication ask these a great many times.
bool FormFields::containsNonNull(const QString &key) const
{
    const auto found = m_index.constFind(key);
    return found != m_index.cend() && !m_entries.at(*found).second.isNull();
}

bool FormFields::containsNonEmpty(const QString &key) const
{
    const auto found = m_index.constFind(key);
    return found != m_index.cend() && m_entries.at(*found).second.isNonEmpty();
}

bool FormFields::operator==(const FormFields &other) const
{
    if (m_entries.size() != other.m_entries.size())
        return false;
    for (const Entry &entry : m_entries) {
        const auto found = other.m_index.constFind(entry.first);
        if (found == other.m_index.cend() || other.m_entries.at(*found).second != entry.second)
            return false;
    }
    return true;
}

} // namespace velko
