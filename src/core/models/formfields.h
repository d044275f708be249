#pragma once

#include "formvalue.h"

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
    bool contains(const QString &key) const { return find(key) >= 0; }
    // The value under the key; null when the key is absent.
    FormValue value(const QString &key) const { return constValue(key); }
    // The same without a copy, for the checks of a publication, which read a great many values
    // only to look at them. Valid until the fields change.
    const FormValue &constValue(const QString &key) const;
    QStringList keys() const;

    // Room for that many entries, so that a document's form is read without regrowing.
    void reserve(qsizetype entries);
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
    // The entry's position, or -1.
    qsizetype find(const QString &key) const;
    void index(qsizetype position);
    void reindex(qsizetype slotCount);

    QList<Entry> m_entries;
    // An open-addressed table of positions in m_entries (-1: free), a power of two long and at
    // most three-quarters full. A large museum holds tens of thousands of forms: a QHash per form
    // cost several times as much memory as this.
    QList<qint32> m_slots;
};

} // namespace velko
