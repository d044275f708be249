// The documents' JSON text is written straight from Qt values; it must be byte for byte what
// nlohmann's compact dump writes for the same values, since files written before stay as they are.

#include "core/documents/jsontextwriter.h"
#include "suiteregistry.h"

#include <QTest>

#include <nlohmann/json.hpp>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_jsontextwriter {

using Json = nlohmann::ordered_json;

// What the documents wrote before: Qt's UTF-8, dumped compactly with invalid bytes replaced.
QByteArray dumped(const Json &value)
{
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

class TestJsonTextWriter : public QObject
{
    Q_OBJECT

private slots:
    void textsAsNlohmannWritesThem_data();
    void textsAsNlohmannWritesThem();
    void numbersAndNesting();
    void manyTextsInOneDocument();
};

void TestJsonTextWriter::textsAsNlohmannWritesThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("plain") << u"ExhibitTitle en"_s;
    QTest::newRow("quote and backslash") << uR"(say "hi" \ C:\dir)"_s;
    QTest::newRow("short escapes") << u"a\bb\tc\nd\fe\rf"_s;
    QTest::newRow("other control characters") << QString(u"\u0001\u001f\u0000x"_s);
    QTest::newRow("delete and slash stay") << u"\u007f/"_s;
    QTest::newRow("Latvian") << u"Rīgas vēstures un kuģniecības muzejs"_s;
    QTest::newRow("Russian") << u"Музей истории Риги и мореходства"_s;
    QTest::newRow("three-byte characters") << u"“Quoted” – 東京 €"_s;
    QTest::newRow("outside the basic plane") << u"flag 🇱🇻 and 𝄞"_s;
    QTest::newRow("lone high surrogate") << QString(u"a"_s + QChar(0xd83c) + u"b"_s);
    QTest::newRow("lone low surrogate at the end") << QString(u"a"_s + QChar(0xdc00));
    QTest::newRow("mixed with an escape after non-ASCII") << u"ā\"ё\n"_s;
}

// Forms hold their texts as UTF-8 and are written from those bytes: the same text as from a
// QString.
void TestJsonTextWriter::textsAsNlohmannWritesThem()
{
    QFETCH(QString, text);
    JsonTextWriter out;
    out.beginObject();
    out.key(text);
    out.value(text);
    out.endObject();
    Json expected = Json::object();
    expected[utf8(text)] = utf8(text);
    QCOMPARE(out.take(), dumped(expected));

    JsonTextWriter fromUtf8;
    fromUtf8.beginObject();
    fromUtf8.key(text);
    fromUtf8.utf8Value(text.toUtf8());
    fromUtf8.endObject();
    QCOMPARE(fromUtf8.take(), dumped(expected));
}

void TestJsonTextWriter::numbersAndNesting()
{
    JsonTextWriter out;
    out.beginArray();
    out.beginObject();
    out.key("n");
    out.value(qint64(-9'223'372'036'854'775'807LL - 1));
    out.key("m");
    out.value(qint64(9'223'372'036'854'775'807LL));
    out.key("z");
    out.null();
    out.key("e");
    out.beginArray();
    out.endArray();
    out.key("o");
    out.beginObject();
    out.endObject();
    out.endObject();
    out.value(qint64(0));
    out.beginArray();
    out.value(u"x"_s);
    out.endArray();
    out.endArray();

    Json object = Json::object();
    object["n"] = std::numeric_limits<qint64>::min();
    object["m"] = std::numeric_limits<qint64>::max();
    object["z"] = nullptr;
    object["e"] = Json::array();
    object["o"] = Json::object();
    const Json expected = Json::array({object, 0, Json::array({"x"})});
    QCOMPARE(out.take(), dumped(expected));
}

// Each text is written into room made for its longest form and cut back after: a long run of
// texts of every kind and length, one after another, still comes out as nlohmann writes it.
void TestJsonTextWriter::manyTextsInOneDocument()
{
    const QStringList pieces{u"a"_s, u"ā"_s, u"東"_s, u"\n"_s, u"\u0001"_s, u"\""_s, u"🇱🇻"_s,
        QString(QChar(0xdc00)), u"Музей"_s};
    JsonTextWriter out;
    JsonTextWriter fromUtf8;
    Json expected = Json::array();
    out.beginArray();
    fromUtf8.beginArray();
    for (int i = 0; i < 2000; ++i) {
        QString text;
        for (int j = 0; j < i % 97; ++j)
            text += pieces.at((i * 7 + j * 3) % pieces.size());
        out.value(text);
        fromUtf8.utf8Value(text.toUtf8());
        expected.push_back(utf8(text));
    }
    out.endArray();
    fromUtf8.endArray();
    QCOMPARE(out.take(), dumped(expected));
    QCOMPARE(fromUtf8.take(), dumped(expected));
}

VELKO_TEST_APPLESS_MAIN(TestJsonTextWriter)

} // namespace tst_jsontextwriter
} // namespace
#include "tst_jsontextwriter.moc"
