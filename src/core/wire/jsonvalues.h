#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

// Small conversions shared by the wire records' toJson().
namespace velko::wire {

inline nlohmann::ordered_json jsonText(const QString &text)
{
    return text.toStdString();
}

inline nlohmann::ordered_json jsonTextOrNull(const std::optional<QString> &text)
{
    return text ? jsonText(*text) : nlohmann::ordered_json(nullptr);
}

inline nlohmann::ordered_json jsonIntOrNull(const std::optional<int> &value)
{
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

inline nlohmann::ordered_json jsonTextArray(const QStringList &texts)
{
    auto array = nlohmann::ordered_json::array();
    for (const QString &text : texts)
        array.push_back(jsonText(text));
    return array;
}

template<typename List>
nlohmann::ordered_json jsonRecordArray(const List &records)
{
    auto array = nlohmann::ordered_json::array();
    for (const auto &record : records)
        array.push_back(record.toJson());
    return array;
}

} // namespace velko::wire
