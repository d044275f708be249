#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace velko {

// A field's texts by language tag, each tag at most once. A field has a text in a few dozen
// languages at most, and a large museum has tens of thousands of fields: a flat list, looked
// through, is smaller and quicker to make than a hash per field.
class LanguageTexts
{
public:
    using Entry = std::pair<QString, QString>;

    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype size() const { return m_entries.size(); }
    bool contains(QStringView language) const { return find(language) != nullptr; }
    // The text in the language; empty when there is none.
    QString value(QStringView language) const;
    void reserve(qsizetype languages) { m_entries.reserve(languages); }
    // Sets the language's text, replacing the one it had.
    void insert(const QString &language, const QString &text);

    QList<Entry>::const_iterator begin() const { return m_entries.cbegin(); }
    QList<Entry>::const_iterator end() const { return m_entries.cend(); }

    // Equal when both hold the same texts in the same languages, in whatever order.
    bool operator==(const LanguageTexts &other) const;

private:
    const Entry *find(QStringView language) const;

    QList<Entry> m_entries;
};

} // namespace velko
