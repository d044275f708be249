#pragma once

#include "formvalue.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace velko {

// The values of a form, from field name to value, in the order in which the names were first
// added. The order is what a document's "formFields" object is written in, so a document read and
// written again keeps its key order. Copies are cheap (shared until changed).
class FormFields
{
public:
    using Entry = std::pair<QString, FormValue>;
    using const_iterator = QList<Entry>::const_iterator;

    FormFields() = default;
    FormFields(std::initializer_list<Entry> entries);

    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype size() const { return m_entries.size(); }
    bool contains(const QString &key) const { return m_index.contains(key); }
    // The value under the key; null when the key is absent.
    FormValue value(const QString &key) const;
    QStringList keys() const;

    // Adds the key at the end, or replaces its value where it stands.
    void insert(const QString &key, FormValue value);
    // Inserts every entry of other, in other's order.
    void insert(const FormFields &other);
    // Answers whether the key was present.
    bool remove(const QString &key);

    // The key is present and its value is not null.
    bool containsNonNull(const QString &key) const;
    // containsNonNull holds and the value, when it is a text, is not empty; numbers and fact
    // types count as filled in.
    bool containsNonEmpty(const QString &key) const;

    const_iterator begin() const { return m_entries.cbegin(); }
    const_iterator end() const { return m_entries.cend(); }

    // Equal when both hold the same keys with equal values; the order does not matter.
    bool operator==(const FormFields &other) const;

private:
    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_index;
};

} // namespace velko
