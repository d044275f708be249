#pragma once

#include "documentreaderror.h"
#include "jsontextwriter.h"
#include "core/models/formfields.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

// Strict reading and compact writing of the JSON of the project documents, shared by the
// document records. Every reading function throws DocumentReadError naming the key and the reason.
namespace velko::documentjson {

using Json = nlohmann::ordered_json;

// "a string", "an integer", "an object", ... for messages.
QString typeName(const Json &value);

QString toText(const std::string &utf8);
std::string toUtf8(const QString &text);

// Bounds that keep a hostile document from exhausting memory or the stack, far above any real
// project (thousands of exhibits in 22 languages are a few MB, nested a handful of levels).
inline constexpr qint64 kMaxDocumentBytes = 32 * 1024 * 1024;
inline constexpr int kMaxNesting = 256;
inline constexpr qint64 kMaxTextBytes = 1024 * 1024;

// "the document is too large (100.0 MB, at most 32 MB)": also refused by the stores before
// reading a file that large.
QString tooLargeReason(qint64 bytes);

// Compact UTF-8 text: no spaces, no line breaks, keys in the object's order.
QByteArray dump(const Json &value);
// Throws DocumentReadError for text that is not JSON or exceeds one of the bounds above.
Json parse(const QByteArray &json);

// Fails unless the value is a JSON object (a record).
void requireObject(const Json &value);

const Json &requireKey(const Json &object, const char *key);
QString readString(const Json &object, const char *key);
QStringList readStringList(const Json &object, const char *key);
int readInt(const Json &object, const char *key);
QList<int> readIntList(const Json &object, const char *key);
const Json &readArray(const Json &object, const char *key);
FormFields readFormFields(const Json &object, const char *key);

void writeStringList(JsonTextWriter &out, const QStringList &list);
void writeIntList(JsonTextWriter &out, const QList<int> &list);
// An InterestingFactType value is written as its name.
void writeFormFields(JsonTextWriter &out, const FormFields &fields);

// Reads every element of an array with T::fromMap; an error names the element: "route 2: ...".
template <typename T> QList<T> readEach(const Json &array, const QString &entryName)
{
    QList<T> list;
    list.reserve(qsizetype(array.size()));
    for (std::size_t i = 0; i < array.size(); ++i) {
        try {
            list.append(T::fromMap(array[i]));
        } catch (const DocumentReadError &error) {
            throw error.within(entryName + u' ' + QString::number(i));
        }
    }
    return list;
}

// A whole document that is an array of records: "expected an array of routes" otherwise.
template <typename T> QList<T> readDocumentList(const QByteArray &json, const QString &entryName)
{
    const Json document = parse(json);
    if (!document.is_array()) {
        throw DocumentReadError(QStringLiteral("expected an array of %1s, found %2")
                                    .arg(entryName, typeName(document)));
    }
    return readEach<T>(document, entryName);
}

// Every record writes itself with writeJson(JsonTextWriter &), straight into the document's text.
template <typename T> QByteArray writeDocumentList(const QList<T> &list)
{
    JsonTextWriter out;
    out.beginArray();
    for (const T &entry : list)
        entry.writeJson(out);
    out.endArray();
    return out.take();
}

template <typename T> QByteArray writeDocument(const T &record)
{
    JsonTextWriter out;
    record.writeJson(out);
    return out.take();
}

} // namespace velko::documentjson
