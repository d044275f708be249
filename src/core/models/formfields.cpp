/*
 * Keeps form entries in a list in insertion order and finds them through a table of their
 * positions, probed linearly from each key's hash. insert appends and indexes the new position,
 * and rebuilds a larger table when three-quarters full would be passed.
 */
#include "formfields.h"

namespace velko {

FormFields::FormFields(std::initializer_list<Entry> entries)
{
    for (const Entry &entry : entries)
        insert(entry.first, entry.second);
}

qsizetype FormFields::find(const QString &key) const
{
    // A default-constructed set has no slots, and masking against an empty table would be
    // meaningless.
    if (m_slots.isEmpty())
        return -1;
    const size_t mask = size_t(m_slots.size() - 1);
    // The slot count is a power of two, so the mask wraps the probe; the table is never full, so a
    // free slot ends every search.
    for (size_t slot = qHash(key, QHashSeed::globalSeed()) & mask;; slot = (slot + 1) & mask) {
        const qint32 position = m_slots.at(qsizetype(slot));
        if (position < 0)
            return -1;
        if (m_entries.at(position).first == key)
            return position;
    }
}

void FormFields::index(qsizetype position)
{
    const size_t mask = size_t(m_slots.size() - 1);
    size_t slot = qHash(m_entries.at(position).first, QHashSeed::globalSeed()) & mask;
    qint32 *table = m_slots.data();
    while (table[slot] >= 0)
        slot = (slot + 1) & mask;
    table[slot] = qint32(position);
}

void FormFields::reindex(qsizetype slotCount)
{
    // fill resizes the table to slotCount and marks every slot free before all positions are
    // indexed again.
    m_slots.fill(-1, slotCount);
    for (qsizetype position = 0; position < m_entries.size(); ++position)
        index(position);
}

namespace {

// Slots for that many entries at most three-quarters full.
qsizetype slotsFor(qsizetype entries)
{
    // For 7 entries, 8*3=24 < 28 gives 16 slots; for 6 entries, 24 >= 24 keeps 8.
    qsizetype count = 8;
    while (count * 3 < entries * 4)
        count *= 2;
    return count;
}

} // namespace

void FormFields::reserve(qsizetype entries)
{
    m_entries.reserve(entries);
    if (slotsFor(entries) > m_slots.size())
        reindex(slotsFor(entries));
}

const FormValue &FormFields::constValue(const QString &key) const
{
    // An absent key gets a reference to this one null value, which lives as long as the program.
    static const FormValue null;
    const qsizetype found = find(key);
    return found < 0 ? null : m_entries.at(found).second;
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
    const qsizetype found = find(key);
    if (found >= 0) {
        m_entries[found].second = std::move(value);
        return;
    }
    m_entries.append(Entry(key, std::move(value)));
    if (slotsFor(m_entries.size()) > m_slots.size())
        reindex(slotsFor(m_entries.size()));
    else
        index(m_entries.size() - 1);
}

void FormFields::insert(const FormFields &other)
{
    for (const Entry &entry : other.m_entries)
        insert(entry.first, entry.second);
}

bool FormFields::remove(const QString &key)
{
    const qsizetype found = find(key);
    if (found < 0)
        return false;
    m_entries.removeAt(found);
    // removeAt shifts every later entry down by one, so stored positions are stale and all are
    // indexed again at the same size.
    reindex(m_slots.size());
    return true;
}

// One lookup and no copy of the value: the checks of a publication ask these a great many times.
bool FormFields::containsNonNull(const QString &key) const
{
    const qsizetype found = find(key);
    return found >= 0 && !m_entries.at(found).second.isNull();
}

bool FormFields::containsNonEmpty(const QString &key) const
{
    const qsizetype found = find(key);
    return found >= 0 && m_entries.at(found).second.isNonEmpty();
}

bool FormFields::operator==(const FormFields &other) const
{
    // With equal sizes and unique keys, finding every key of this set in other with an equal value
    // means both hold the same keys.
    if (m_entries.size() != other.m_entries.size())
        return false;
    for (const Entry &entry : m_entries) {
        const qsizetype found = other.find(entry.first);
        if (found < 0 || other.m_entries.at(found).second != entry.second)
            return false;
    }
    return true;
}

} // namespace velko
