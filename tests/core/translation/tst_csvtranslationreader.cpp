// Translation CSV as spreadsheets save it: separated by commas, semicolons or tabs; refused
// with a way out when it is not UTF-8; and a hostile file refused within a small multiple of
// its size in memory.

#include "suiteregistry.h"
#include "core/translation/csvtranslationreader.h"
#include "core/translation/translationfile.h"

#include <QtTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

Q_DECLARE_METATYPE(velko::TranslationFile)

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_csvtranslationreader {

QString refusal(const std::variant<TranslationFile, TranslationFileError> &read)
{
    const auto *error = std::get_if<TranslationFileError>(&read);
    return error ? error->describe(u"file"_s) : QString();
}

constexpr qsizetype kHostileSize = 60 * 1024 * 1024;

// Files of about 60 MB built to be expensive to hold as cells.
enum class Hostile { commas, emptyRows, lineBreaks, oneLongField };

QByteArray hostileFile(Hostile shape)
{
    QByteArray bytes;
    switch (shape) {
    case Hostile::commas:
        return QByteArray(kHostileSize, ',');
    case Hostile::emptyRows: {
        // A header of 64 columns, then rows of 64 empty fields.
        bytes = "id,en,lv";
        for (int c = 3; c < 64; ++c)
            bytes += ",c" + QByteArray::number(c);
        bytes += '\n';
        const QByteArray row = QByteArray(63, ',') + '\n';
        bytes.reserve(kHostileSize);
        while (bytes.size() + row.size() <= kHostileSize)
            bytes += row;
        return bytes;
    }
    case Hostile::lineBreaks:
        return QByteArray(kHostileSize, '\n');
    case Hostile::oneLongField:
        bytes = "id,en,lv\na,b,\"";
        bytes += QByteArray(kHostileSize - bytes.size(), 'x');
        return bytes;
    }
    return bytes;
}

struct Measured
{
    // Growth of the peak resident size while reading, in bytes.
    qint64 growth = -1;
    char message[160] = {};
};

// Reads the file in a child process, so that the peak resident size is the reader's alone;
// the child's address space is capped, so a reader without bounds fails here instead of
// taking the machine's memory.
Measured readInChild(Hostile shape)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const QByteArray bytes = hostileFile(shape);
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        rlimit current{RLIM_INFINITY, RLIM_INFINITY};
        getrlimit(RLIMIT_AS, &current);
        const rlimit capped{rlim_t(3) * 1024 * 1024 * 1024, current.rlim_max};
        setrlimit(RLIMIT_AS, &capped);
        const auto read = CsvTranslationReader::read(bytes);
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        Measured measured;
        measured.growth = qint64(after.ru_maxrss - before.ru_maxrss) * 1024;
        const QByteArray message = refusal(read).toUtf8().left(sizeof measured.message - 1);
        std::memcpy(measured.message, message.constData(), size_t(message.size()));
        const bool written = write(pipeEnds[1], &measured, sizeof measured) == sizeof measured;
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    Measured measured;
    if (child < 0 || read(pipeEnds[0], &measured, sizeof measured) != sizeof measured)
        measured = {};
    close(pipeEnds[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return measured;
}

class TestCsvTranslationReader : public QObject
{
    Q_OBJECT

private slots:
    void separators_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TranslationFile>("expected");
        const TranslationFile lv{u"lv"_s,
            {{u"museum/MuseumName"_s, u"Amber Museum"_s, u"Dzintara muzejs"_s, {}},
                {u"route/0/RouteText"_s, u"Left, then up; \"slowly\"."_s,
                    u"Pa kreisi, tad augšup; \"lēni\"."_s, {}}}};
        QTest::newRow("comma, every field quoted")
            << QByteArray("\xEF\xBB\xBF\"id\",\"field\",\"en\",\"lv\",\"note\"\r\n"
                          "\"museum/MuseumName\",\"MuseumName\",\"Amber Museum\",\"Dzintara "
                          "muzejs\",\"\"\r\n\"route/0/RouteText\",\"RouteText\",\"Left, then up; "
                          "\"\"slowly\"\".\",\"Pa kreisi, tad augšup; \"\"lēni\"\".\",\"\"\r\n")
            << lv;
        // As a spreadsheet in Latvian or Russian settings saves CSV: quoted only where needed.
        QTest::newRow("semicolon")
            << QByteArray("\xEF\xBB\xBFid;field;en;lv;note\r\n"
                          "museum/MuseumName;MuseumName;Amber Museum;Dzintara muzejs;\r\n"
                          "route/0/RouteText;RouteText;\"Left, then up; \"\"slowly\"\".\";\"Pa "
                          "kreisi, tad augšup; \"\"lēni\"\".\";\"a; b\"\r\n")
            << lv;
        QTest::newRow("semicolon, every field quoted")
            << QByteArray("\"id\";\"en\";\"lv\"\n\"museum/MuseumName\";\"Amber Museum\";\"Dzintara "
                          "muzejs\"\n\"route/0/RouteText\";\"Left, then up; \"\"slowly\"\".\";"
                          "\"Pa kreisi, tad augšup; \"\"lēni\"\".\"\n")
            << lv;
        QTest::newRow("tab") << QByteArray(
            "id\ten\tlv\nmuseum/MuseumName\tAmber Museum\tDzintara muzejs\n"
            "route/0/RouteText\t\"Left, then up; \"\"slowly\"\".\"\t"
            "\"Pa kreisi, tad augšup; \"\"lēni\"\".\"\n")
                             << lv;
        // Separators inside a quoted header field do not count.
        QTest::newRow("comma, semicolons in a quoted header field")
            << QByteArray("\"note; for; the; translator\",id,en,ru\r\n"
                          "x;y,museum/MuseumName,Amber Museum,Музей янтаря\r\n")
            << TranslationFile{
                   u"ru"_s, {{u"museum/MuseumName"_s, u"Amber Museum"_s, u"Музей янтаря"_s, {}}}};
    }

    void separators()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TranslationFile, expected);
        const auto read = CsvTranslationReader::read(bytes);
        QVERIFY2(std::holds_alternative<TranslationFile>(read), qPrintable(refusal(read)));
        QCOMPARE(std::get<TranslationFile>(read), expected);
    }

    // A file in a Windows code page (or UTF-16) is refused at its first byte that is not UTF-8,
    // with how to save it as UTF-8 CSV; columns count characters.
    void notUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::newRow("Windows-1257, Latvian")
            << QByteArray("id;en;lv\r\nmuseum/MuseumName;Amber Museum;Dzintara muzejs\r\n"
                          "exhibit/0/ExhibitTitle;Great hall;Liel\xE2 z\xE2le\r\n")
            << 3 << 39;
        QTest::newRow("Windows-1251, Russian")
            << QByteArray("id;en;ru\r\nmuseum/MuseumName;Amber Museum;\xCC\xF3\xE7\xE5\xE9 "
                          "\xFF\xED\xF2\xE0\xF0\xFF\r\n")
            << 2 << 32;
        QTest::newRow("after UTF-8 letters")
            << QByteArray("id,en,lv\nexhibit/0/ExhibitTitle,Great hall,Lielā \xE2\n") << 2 << 41;
        QTest::newRow("UTF-16 with its byte order mark")
            << QByteArray("\xFF\xFEi\0d\0,\0", 8) << 1 << 1;
        QTest::newRow("an encoded surrogate")
            << QByteArray("id,en,lv\na,b,\xED\xA0\x80\n") << 2 << 5;
        QTest::newRow("an overlong slash") << QByteArray("id,en,lv\na,b,\xC0\xAF\n") << 2 << 5;
        QTest::newRow("cut short at the end") << QByteArray("id,en,lv\na,b,\xC4") << 2 << 5;
    }

    void notUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(int, column);
        const auto read = CsvTranslationReader::read(bytes);
        QVERIFY(std::holds_alternative<TranslationFileError>(read));
        const TranslationFileError error = std::get<TranslationFileError>(read);
        QVERIFY2(error.message.contains(u"not UTF-8"_s), qPrintable(error.message));
        QVERIFY2(
            error.message.contains(u"Save it again as UTF-8 CSV"_s), qPrintable(error.message));
        QVERIFY(error.message.contains(u"\"Unicode (UTF-8)\""_s));
        QVERIFY(error.message.contains(u"\"CSV UTF-8 (Comma delimited)\""_s));
        QCOMPARE(error.line, line);
        QCOMPARE(error.column, column);
    }

    // Memory, not time: the peak resident size while a 60 MB hostile file is refused stays
    // within twice its size (a row of 60 million empty cells once took 1.6 GB).
    void hostileFileMemory_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("message");
        QTest::newRow("commas") << int(Hostile::commas)
                                << u"file: line 1, column 65: a row has more than 64 fields"_s;
        QTest::newRow("rows of empty fields")
            << int(Hostile::emptyRows) << u"the file holds more than 1600000 fields"_s;
        QTest::newRow("line breaks")
            << int(Hostile::lineBreaks)
            << u"line 200001, column 1: the file holds more than 200000 rows"_s;
        QTest::newRow("one long field")
            << int(Hostile::oneLongField)
            << u"line 2, column 1: a text is longer than 100000 characters"_s;
    }

    void hostileFileMemory()
    {
        QFETCH(int, shape);
        QFETCH(QString, message);
        const Measured measured = readInChild(Hostile(shape));
        QVERIFY2(measured.growth >= 0, "the reading process ended without an answer");
        qInfo("peak resident size grew by %lld MB reading %lld MB", measured.growth / (1024 * 1024),
            qint64(kHostileSize / (1024 * 1024)));
        QVERIFY2(measured.growth <= 2 * kHostileSize,
            qPrintable(u"peak grew by %1 MB"_s.arg(measured.growth / (1024 * 1024))));
        QVERIFY2(QString::fromUtf8(measured.message).contains(message), measured.message);
    }
};

VELKO_TEST_GUILESS_MAIN(TestCsvTranslationReader)

} // namespace tst_csvtranslationreader
} // namespace

#include "tst_csvtranslationreader.moc"
