#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

// Small conversions shared by the wire records' toJson().
namespace velko::wire {

// Written straight into the std::string when the text is ASCII, as nearly every publication text
// is; toStdString() makes a QByteArray first and copies it.
inline nlohmann::ordered_json jsonText(const QString &text)
{
    const qsizetype size = text.size();
    const QChar *units = text.constData();
    std::string out(std::size_t(size), '\0');
    for (qsizetype i = 0; i < size; ++i) {
        if (units[i].unicode() >= 0x80)
            return text.toStdString();
        out[std::size_t(i)] = char(units[i].unicode());
    }
    return out;
}

inline nlohmann::ordered_json jsonTextOrNull(const std::optional<QString> &text)
{
    return text ? jsonText(*text) : nlohmann::ordered_json(nullptr);
}

inline nlohmann::ordered_json jsonIntOrNull(const std::optional<int> &value)
{
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

// An empty array with room for that many items.
inline nlohmann::ordered_json jsonArray(qsizetype items)
{
    auto array = nlohmann::ordered_json::array();
    array.get_ref<nlohmann::ordered_json::array_t &>().reserve(std::size_t(items));
    return array;
}

inline nlohmann::ordered_json jsonTextArray(const QStringList &texts)
{
    auto array = jsonArray(texts.size());
    for (const QString &text : texts)
        array.push_back(jsonText(text));
    return array;
}

template <typename List> nlohmann::ordered_json jsonRecordArray(const List &records)
{
    auto array = jsonArray(records.size());
    for (const auto &record : records)
        array.push_back(record.toJson());
    return array;
}

} // namespace velko::wire
