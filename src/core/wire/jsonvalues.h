#pragma once

#include "core/documents/jsontextwriter.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

// Small writers shared by the wire records' writeJson().
namespace velko::wire {

inline void writeTextOrNull(JsonTextWriter &out, const std::optional<QString> &text)
{
    if (text)
        out.value(*text);
    else
        out.null();
}

inline void writeIntOrNull(JsonTextWriter &out, const std::optional<int> &value)
{
    if (value)
        out.value(qint64(*value));
    else
        out.null();
}

template <typename List> void writeRecordArray(JsonTextWriter &out, const List &records)
{
    out.beginArray();
    for (const auto &record : records)
        record.writeJson(out);
    out.endArray();
}

// A record in one language: {"language": ..., "field": ...}.
template <typename Field>
void writeLocalized(JsonTextWriter &out, const QString &language, const Field &field)
{
    out.beginObject();
    out.key("language");
    out.value(language);
    out.key("field");
    field.writeJson(out);
    out.endObject();
}

// A record's JSON value: its text read back, so that the format has one definition.
template <typename Record> nlohmann::ordered_json readBack(const Record &record)
{
    JsonTextWriter out;
    record.writeJson(out);
    const QByteArray text = out.take();
    return nlohmann::ordered_json::parse(text.cbegin(), text.cend());
}

} // namespace velko::wire
