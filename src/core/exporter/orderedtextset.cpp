#include "exporter/orderedtextset.h"

namespace velko {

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

bool OrderedTextSet::add(const QString &text)
{
    if (m_index.contains(text))
        return false;
    m_index.insert(text);
    m_items.append(text);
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
