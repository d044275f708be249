/*
 * Turns the JSON text of project documents into a parsed tree, reads typed values from it, and
 * writes records' values back through JsonTextWriter. Any mismatch throws DocumentReadError naming
 * the key and the reason. parse runs checkBounds over the raw bytes first, so size, value count,
 * nesting and text length are refused before the library parser builds any tree. The reading
 * helpers expect the value to have passed requireObject. sharedKey (per thread, up to 4,096 names)
 * and readLanguageList reuse one QString for each recurring field name or known language tag.
 */
#include "documentjson.h"

#include "core/utils/contentlanguages.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <unordered_map>
#include <limits>

namespace velko::documentjson {

namespace {

// Atomic so that setMaxDocumentBytes on one thread and reads on others do not race; relaxed order
// suffices because no other data is published with it.
std::atomic<qint64> g_maxDocumentBytes{kMaxDocumentBytes};

QString keyText(const char *key)
{
    return u'"' + QString::fromUtf8(key) + u'"';
}

[[noreturn]] void wrongType(const char *key, const QString &expected, const Json &found)
{
    throw DocumentReadError(QStringLiteral("key %1 has the wrong type: expected %2, found %3")
                                .arg(keyText(key), expected, typeName(found)));
}

[[noreturn]] void wrongItemType(
    const char *key, std::size_t index, const QString &expected, const Json &found)
{
    throw DocumentReadError(
        QStringLiteral("key %1, item %2 has the wrong type: expected %3, found %4")
            .arg(keyText(key), QString::number(index), expected, typeName(found)));
}

// True only for integers inside int's range: 2147483647 fits, while 3000000000 (held unsigned) and
// -2147483649 do not; reals, strings and every other type give false.
bool fitsInt(const Json &value)
{
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
    if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        return number >= std::numeric_limits<int>::min()
            && number <= std::numeric_limits<int>::max();
    }
    return false;
}

QString tooManyValuesReason(qsizetype at)
{
    return QStringLiteral("too many values at byte %1 (more than %2)")
        .arg(QString::number(at), QString::number(kMaxValues));
}

// Refuses, before the recursive-structure parser sees it, text nested deeper or holding a longer
// string than any document of this tool: one linear pass over the bytes.
void checkBounds(const QByteArray &json)
{
    // Size is checked before any scan, so a document over the bound costs no pass over its bytes.
    const qsizetype size = json.size();
    if (size > maxDocumentBytes())
        throw DocumentReadError(tooLargeReason(size));
    const char *const bytes = json.constData();
    int depth = 0;
    // Separators and openings: at least the number of values less one.
    qint64 values = 0;
    for (qsizetype at = 0; at < size; ++at) {
        switch (bytes[at]) {
        // Skipping the whole text here keeps commas and brackets inside strings out of the value
        // count and the depth.
        case '"': {
            // Texts are most of a document: memchr finds each quote, and a quote after an odd
            // number of backslashes is escaped.
            const qsizetype start = at + 1;
            at = start;
            for (;;) {
                const void *quote = std::memchr(bytes + at, '"', std::size_t(size - at));
                // An unclosed text runs to the end of the bytes; its length is still checked and
                // the outer loop then ends.
                if (!quote) {
                    at = size;
                    break;
                }
                at = static_cast<const char *>(quote) - bytes;
                qsizetype backslashes = 0;
                // Counts the backslashes before the quote: in "a\\" the quote follows two and
                // closes the text, while in "a\"b" it follows one and is escaped, so the search
                // resumes after it.
                while (at - backslashes > start && bytes[at - backslashes - 1] == '\\')
                    ++backslashes;
                if (backslashes % 2 == 0)
                    break;
                ++at;
            }
            // at is on the closing quote (or at size), so length counts the raw bytes between the
            // quotes, escapes included.
            const qsizetype length = at - start;
            if (length > kMaxTextBytes) {
                throw DocumentReadError(
                    QStringLiteral("a text at byte %1 is too long (%2 MB, at most %3 MB)")
                        .arg(QString::number(start), megabytes(length), megabytes(kMaxTextBytes)));
            }
            break;
        }
        case ',':
            // A comma separates two values, so commas plus openings undercount the values by at
            // most one; the 10,000,001st comma or opening throws.
            if (++values > kMaxValues)
                throw DocumentReadError(tooManyValuesReason(at));
            break;
        case '[':
        case '{':
            if (++values > kMaxValues)
                throw DocumentReadError(tooManyValuesReason(at));
            if (++depth > kMaxNesting) {
                throw DocumentReadError(
                    QStringLiteral("nested too deeply at byte %1 (more than %2 levels)")
                        .arg(QString::number(at), QString::number(kMaxNesting)));
            }
            break;
        case ']':
        case '}':
            // A stray closer cannot drive depth below zero, so later openings are still counted
            // from a real level.
            depth = std::max(depth - 1, 0);
            break;
        default:
            break;
        }
    }
}

// nlohmann parses a non-negative integer as unsigned, so it takes the first integer branch. One
// above qint64's maximum, a real, a boolean, an array or an object falls through to the error.
FormValue readFormValue(const QString &key, const Json &value)
{
    if (value.is_null())
        return {};
    if (value.is_string()) {
        const std::string &text = value.get_ref<const std::string &>();
        // The text goes to FormValue as its UTF-8 bytes, with no QString conversion here.
        return FormValue::fromUtf8(QByteArray(text.data(), qsizetype(text.size())));
    }
    if (value.is_number_unsigned()
        && value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<qint64>::max())) {
        return qint64(value.get<std::uint64_t>());
    }
    if (value.is_number_integer() && !value.is_number_unsigned())
        return qint64(value.get<std::int64_t>());
    throw DocumentReadError(
        QStringLiteral("form value \"%1\" has the wrong type: expected a text, an integer or "
                       "null, found %2")
            .arg(key, typeName(value)));
}

// The same field names recur in every record of a document ("ExhibitTitle lv" in each of 2,000
// exhibits): each is converted once and its text shared by every record that holds it, which
// saves an allocation per field and the memory of the copies. Bounded, so that a document of
// endless distinct keys cannot grow it without end.
QString sharedKey(const std::string &key)
{
    // thread_local, so each thread has its own map and needs no lock; its names live as long as
    // the thread.
    thread_local std::unordered_map<std::string, QString> known;
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    QString text = toText(key);
    // After 4,096 distinct names, new ones are converted on every call but not stored, so the map
    // stays bounded.
    if (known.size() < 4096)
        known.emplace(key, text);
    return text;
}

} // namespace

QString typeName(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return QStringLiteral("null");
    case Json::value_t::object:
        return QStringLiteral("an object");
    case Json::value_t::array:
        return QStringLiteral("an array");
    case Json::value_t::string:
        return QStringLiteral("a string");
    case Json::value_t::boolean:
        return QStringLiteral("a boolean");
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        // Integers outside int are named "a large integer", so readInt's message for 3000000000
        // says why the number was refused.
        return fitsInt(value) ? QStringLiteral("an integer") : QStringLiteral("a large integer");
    case Json::value_t::number_float:
        return QStringLiteral("a real number");
    case Json::value_t::binary:
    case Json::value_t::discarded:
        break;
    }
    return QStringLiteral("an unknown value");
}

qint64 maxDocumentBytes()
{
    return g_maxDocumentBytes.load(std::memory_order_relaxed);
}

void setMaxDocumentBytes(qint64 bytes)
{
    // 0 or a negative value restores the default bound rather than refusing every document.
    g_maxDocumentBytes.store(bytes > 0 ? bytes : kMaxDocumentBytes, std::memory_order_relaxed);
}

QString megabytes(qint64 bytes)
{
    // Divides by 1,048,576 and keeps one decimal: 1,572,864 bytes gives "1.5" and 268,435,456
    // gives "256.0".
    return QString::number(double(bytes) / (1024 * 1024), 'f', 1);
}

QString tooLargeReason(qint64 bytes)
{
    return QStringLiteral("the document is too large (%1 MB, at most %2 MB)")
        .arg(megabytes(bytes), megabytes(maxDocumentBytes()));
}

QString toText(const std::string &utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string toUtf8(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), std::size_t(utf8.size()));
}

QByteArray dump(const Json &value)
{
    // Texts come from QString and are valid UTF-8; replacing guards against a lone surrogate.
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

Json parse(const QByteArray &json)
{
    checkBounds(json);
    try {
        return Json::parse(json.cbegin(), json.cend());
    } catch (const Json::exception &error) {
        // Not only parse_error: a number beyond a double ("1e400") is an out_of_range error.
        // what() reads "[json.exception.parse_error.101] parse error at line 1, column 2: ...".
        QString reason = QString::fromUtf8(error.what());
        const qsizetype at = reason.indexOf(QStringLiteral("parse error at "));
        if (at >= 0)
            reason = reason.mid(at + 15);
        else if (reason.startsWith(u'[') && reason.indexOf(QStringLiteral("] ")) > 0)
            reason = reason.mid(reason.indexOf(QStringLiteral("] ")) + 2);
        // Other library errors lose their bracketed "[json.exception.kind.id] " prefix above,
        // leaving the library's own sentence in the message.
        throw DocumentReadError(QStringLiteral("not valid JSON (%1)").arg(reason));
    }
}

void requireObject(const Json &value)
{
    if (!value.is_object())
        throw DocumentReadError(
            QStringLiteral("expected an object, found %1").arg(typeName(value)));
}

const Json &requireKey(const Json &object, const char *key)
{
    // Only presence is checked here; the type is left to the caller, which names its own
    // expectation.
    const auto found = object.find(key);
    if (found == object.end())
        throw DocumentReadError(QStringLiteral("key %1 is missing").arg(keyText(key)));
    return *found;
}

QString readString(const Json &object, const char *key)
{
    const Json &value = requireKey(object, key);
    if (!value.is_string())
        wrongType(key, QStringLiteral("a string"), value);
    return toText(value.get_ref<const std::string &>());
}

QStringList readLanguageList(const Json &object, const char *key)
{
    // An unrecognised tag is kept as read rather than refused; a recognised one is taken from
    // known at the index that contentLanguageIndex returns.
    const QStringList &known = contentLanguageTags();
    const Json &array = readArray(object, key);
    QStringList list;
    list.reserve(qsizetype(array.size()));
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (!array[i].is_string())
            wrongItemType(key, i, QStringLiteral("a string"), array[i]);
        QString tag = toText(array[i].get_ref<const std::string &>());
        const qsizetype position = contentLanguageIndex(tag);
        list.append(position >= 0 ? known.at(position) : tag);
    }
    return list;
}

int readInt(const Json &object, const char *key)
{
    const Json &value = requireKey(object, key);
    // fitsInt runs first, so get<int> below never narrows: 3000000000 is refused as "a large
    // integer" instead of wrapping.
    if (!fitsInt(value))
        wrongType(key, QStringLiteral("an integer"), value);
    return value.get<int>();
}

QList<int> readIntList(const Json &object, const char *key)
{
    const Json &array = readArray(object, key);
    QList<int> list;
    list.reserve(qsizetype(array.size()));
    for (std::size_t i = 0; i < array.size(); ++i) {
        // The same check for each item; the message gives the item's index, counting from 0.
        if (!fitsInt(array[i]))
            wrongItemType(key, i, QStringLiteral("an integer"), array[i]);
        list.append(array[i].get<int>());
    }
    return list;
}

const Json &readArray(const Json &object, const char *key)
{
    const Json &value = requireKey(object, key);
    if (!value.is_array())
        wrongType(key, QStringLiteral("an array"), value);
    return value;
}

FormFields readFormFields(const Json &object, const char *key)
{
    const Json &map = requireKey(object, key);
    if (!map.is_object())
        wrongType(key, QStringLiteral("an object"), map);
    FormFields fields;
    fields.reserve(qsizetype(map.size()));
    for (auto it = map.begin(); it != map.end(); ++it) {
        // The key goes through sharedKey, so each recurring field name is one shared text, and the
        // same name labels a value's type error.
        const QString name = sharedKey(it.key());
        fields.insert(name, readFormValue(name, it.value()));
    }
    return fields;
}

void writeStringList(JsonTextWriter &out, const QStringList &list)
{
    out.beginArray();
    for (const QString &text : list)
        out.value(text);
    out.endArray();
}

void writeIntList(JsonTextWriter &out, const QList<int> &list)
{
    out.beginArray();
    // Widened to qint64 for the writer's integer value.
    for (int number : list)
        out.value(qint64(number));
    out.endArray();
}

void writeFormFields(JsonTextWriter &out, const FormFields &fields)
{
    out.beginObject();
    for (const auto &[name, value] : fields) {
        out.key(name);
        // Values held as UTF-8 are tested first, so text read from a document goes back out as the
        // same bytes without a QString round trip; a value matching none of the four kinds is
        // written as null.
        if (value.isHeldAsUtf8())
            out.utf8Value(value.utf8());
        else if (value.isText())
            out.value(value.text());
        else if (value.isInteger())
            out.value(value.integer());
        else if (value.isFactType())
            out.value(interestingFactTypeName(value.factType()));
        else
            out.null();
    }
    out.endObject();
}

} // namespace velko::documentjson
