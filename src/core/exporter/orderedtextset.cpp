/*
 * Keeps each set's order in a list and, once the set holds more than kListedTexts texts, keeps a
 * hash index alongside it for lookups. add maintains both, and the set operations build their
 * results through add, so they keep this set's order.
 */
#include "core/exporter/orderedtextset.h"

namespace velko {

namespace {

// Up to this many texts a set is searched in order, past it through the index.
constexpr qsizetype kListedTexts = 16;

} // namespace

OrderedTextSet::OrderedTextSet(std::initializer_list<QString> texts)
{
    for (const QString &text : texts)
        add(text);
}

OrderedTextSet::OrderedTextSet(const QStringList &texts)
{
    for (const QString &text : texts)
        add(text);
}

bool OrderedTextSet::contains(const QString &text) const
{
    // An empty index means the set is still short, so the list is searched instead.
    return m_index.isEmpty() ? m_items.contains(text) : m_index.contains(text);
}

bool OrderedTextSet::add(const QString &text)
{
    if (contains(text))
        return false;
    m_items.append(text);
    // The 17th distinct text builds the index from all held texts at once; from then on, each add
    // inserts into it.
    if (!m_index.isEmpty())
        m_index.insert(text);
    else if (m_items.size() > kListedTexts)
        m_index = QSet<QString>(m_items.cbegin(), m_items.cend());
    return true;
}

void OrderedTextSet::addAll(const OrderedTextSet &other)
{
    for (const QString &text : other)
        add(text);
}

OrderedTextSet OrderedTextSet::intersected(const OrderedTextSet &other) const
{
    OrderedTextSet result;
    for (const QString &text : m_items) {
        if (other.contains(text))
            result.add(text);
    }
    return result;
}

OrderedTextSet OrderedTextSet::without(const OrderedTextSet &other) const
{
    OrderedTextSet result;
    for (const QString &text : m_items) {
        if (!other.contains(text))
            result.add(text);
    }
    return result;
}

} // namespace velko
