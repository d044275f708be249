#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace velko {

// Texts held once each, in the order in which they were first added. Language sets and asset
// sets of a publication are such sets: every list made from one follows that order.
class OrderedTextSet
{
public:
    OrderedTextSet() = default;
    OrderedTextSet(std::initializer_list<QString> texts);
    explicit OrderedTextSet(const QStringList &texts);

    // Adds the text at the end unless it is already held; answers whether it was added.
    bool add(const QString &text);
    void addAll(const OrderedTextSet &other);
    bool contains(const QString &text) const;
    bool isEmpty() const { return m_items.isEmpty(); }
    qsizetype size() const { return m_items.size(); }

    // The texts of this set that other holds too, in this set's order.
    OrderedTextSet intersected(const OrderedTextSet &other) const;
    // The texts of this set that other does not hold, in this set's order.
    OrderedTextSet without(const OrderedTextSet &other) const;

    const QStringList &toList() const { return m_items; }
    QStringList::const_iterator begin() const { return m_items.cbegin(); }
    QStringList::const_iterator end() const { return m_items.cend(); }

    // Equal when both hold the same texts in the same order.
    bool operator==(const OrderedTextSet &other) const { return m_items == other.m_items; }

private:
    QStringList m_items;
    // Built only once the set outgrows a short list: a language set holds a handful of tags and
    // a publication makes thousands of them, where hashing costs more than comparing.
    QSet<QString> m_index;
};

using LanguageSet = OrderedTextSet;
using AssetSet = OrderedTextSet;

} // namespace velko
