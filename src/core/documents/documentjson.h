#pragma once

#include "documentreaderror.h"
#include "jsontextwriter.h"
#include "core/models/formfields.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <type_traits>

// Strict reading and compact writing of the JSON of the project documents, shared by the
// document records. Every reading function throws DocumentReadError naming the key and the reason.
namespace velko::documentjson {

using Json = nlohmann::ordered_json;

// "a string", "an integer", "an object", ... for messages.
QString typeName(const Json &value);

QString toText(const std::string &utf8);
std::string toUtf8(const QString &text);

// Bounds that keep a hostile document from exhausting memory or the stack.
//
// Size: the largest museum an author makes has 22 content languages and about 2,000 exhibits,
// each with its fields and five modules of ordinary text in every language; its exhibit document
// is 50 to 60 MB (bench/largest_museum makes one). The bound is more than four times that, so no
// real project meets it, while reading a document at the bound (its text, the parsed tree, the
// records) still fits in the memory of an ordinary desktop.
// Values: a document of texts holds few values per byte (the largest museum about 0.9 million),
// but "[0,0,..." or "[{},{},..." costs the parsed tree 10 to 20 times its size, so the number of
// values is bounded too, at more than ten times the largest museum's.
// Nesting and text length keep the parser's recursion and any single allocation small; no field
// of a real document is nested more than a handful of levels or holds a megabyte of text.
inline constexpr qint64 kMaxDocumentBytes = 256 * 1024 * 1024;
inline constexpr qint64 kMaxValues = 10'000'000;
inline constexpr int kMaxNesting = 256;
inline constexpr qint64 kMaxTextBytes = 1024 * 1024;

// The size bound in effect, shared by every reader and by the writer, which refuses to write what
// the readers would refuse. kMaxDocumentBytes unless a test set a smaller one.
qint64 maxDocumentBytes();
// For tests that write documents at the bound; 0 or less puts back kMaxDocumentBytes.
void setMaxDocumentBytes(qint64 bytes);

// "the document is too large (300.0 MB, at most 256.0 MB)": also refused by the stores before
// reading a file that large.
QString tooLargeReason(qint64 bytes);
// "300.0": sizes in messages, in MB of 1,048,576 bytes.
QString megabytes(qint64 bytes);

// Compact UTF-8 text: no spaces, no line breaks, keys in the object's order.
QByteArray dump(const Json &value);
// Throws DocumentReadError for text that is not JSON or exceeds one of the bounds above.
Json parse(const QByteArray &json);

// Fails unless the value is a JSON object (a record).
void requireObject(const Json &value);

const Json &requireKey(const Json &object, const char *key);
QString readString(const Json &object, const char *key);
// A list of content-language tags. A known tag is the one shared text of contentLanguageTags(),
// so that the thousands of records of a large museum hold no copies of "en", and comparing their
// languages touches one text rather than one per record.
QStringList readLanguageList(const Json &object, const char *key);
int readInt(const Json &object, const char *key);
QList<int> readIntList(const Json &object, const char *key);
const Json &readArray(const Json &object, const char *key);
FormFields readFormFields(const Json &object, const char *key);

void writeStringList(JsonTextWriter &out, const QStringList &list);
void writeIntList(JsonTextWriter &out, const QList<int> &list);
// An InterestingFactType value is written as its name.
void writeFormFields(JsonTextWriter &out, const FormFields &fields);

// Reads every element of an array with T::fromMap; an error names the element: "route 2: ...".
// Given a tree it may change (a whole document), each element is let go once its record is made,
// so that the tree and the records never both hold the whole document.
template <typename T, typename Array> QList<T> readEach(Array &array, const QString &entryName)
{
    QList<T> list;
    list.reserve(qsizetype(array.size()));
    for (std::size_t i = 0; i < array.size(); ++i) {
        try {
            list.append(T::fromMap(array[i]));
        } catch (const DocumentReadError &error) {
            throw error.within(entryName + u' ' + QString::number(i));
        }
        if constexpr (!std::is_const_v<Array>)
            array[i] = nullptr;
    }
    return list;
}

// A whole document that is an array of records: "expected an array of routes" otherwise.
template <typename T> QList<T> readDocumentList(const QByteArray &json, const QString &entryName)
{
    Json document = parse(json);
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
