// The translation export of one language of the largest museum as the Translations tab makes it:
// the units of the inventory the tab holds and the XLIFF file, against a plain QXmlStreamWriter
// writing the same units (id, source, target and note) into a file of the same outline. Reading
// the documents again and gathering the inventory anew (after a save) are measured apart.
// Medians of the runs, with the fastest and slowest.
//
//   bench_translationexport [language=lv] [runs=9]

#include "benchproject.h"

#include "core/store/projectstores.h"
#include "core/translation/translationdocuments.h"
#include "core/translation/translationinventory.h"
#include "core/translation/xliffwriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velko;
using namespace Qt::StringLiterals;

namespace {

QByteArray plainXml(const QList<TranslationUnit> &units, const QString &language)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(u"xliff"_s);
    xml.writeAttribute(u"version"_s, u"1.2"_s);
    xml.writeStartElement(u"file"_s);
    xml.writeAttribute(u"source-language"_s, u"en"_s);
    xml.writeAttribute(u"target-language"_s, language);
    xml.writeStartElement(u"body"_s);
    for (const TranslationUnit &unit : units) {
        xml.writeStartElement(u"trans-unit"_s);
        xml.writeAttribute(u"id"_s, unit.id);
        xml.writeTextElement(u"source"_s, unit.source);
        if (!unit.target.isEmpty())
            xml.writeTextElement(u"target"_s, unit.target);
        xml.writeTextElement(u"note"_s, unit.note);
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return bytes;
}

// The median of the runs, with the fastest and the slowest.
struct Timing
{
    double median = 0;
    double fastest = 0;
    double slowest = 0;
    QString spread() const
    {
        return QStringLiteral("%1–%2 ms").arg(fastest, 0, 'f', 0).arg(slowest, 0, 'f', 0);
    }
};

template <typename Run> Timing timed(int runs, Run run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        run();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front(), times.back()};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QString language = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"lv"_s;
    const int runs = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 9;
    QTemporaryDir scratch;
    const QString folder = bench::BenchProject::largestMuseum(scratch.path());
    if (folder.isEmpty())
        return 2;
    ProjectStores stores(u"VelkoConstructorBench"_s);
    const TranslationDocuments documents
        = TranslationDocuments::read(TranslationStores::of(stores), folder);

    // The Translations tab holds the inventory it made when it was shown; an export keeps it
    // when the documents, read again, are those nobody saved since (that reading and, after a
    // save, the gathering are shown apart), makes the units and writes the file.
    const TranslationInventory held = TranslationInventory::fromDocuments(documents);
    qsizetype size = 0;
    qsizetype count = 0;
    const Timing ours = timed(runs, [&] {
        const QList<TranslationUnit> units = held.units(language);
        count = units.size();
        size = XliffWriter::write(units, language).size();
    });
    // Where the time goes, and the export after a save, which gathers the inventory anew.
    const Timing reading = timed(runs, [&] {
        if (!TranslationDocuments::read(TranslationStores::of(stores), folder)
                 .sameReadingAs(documents))
            std::abort();
    });
    TranslationInventory inventory;
    const Timing gathering
        = timed(runs, [&] { inventory = TranslationInventory::fromDocuments(documents); });
    QList<TranslationUnit> units;
    const Timing making = timed(runs, [&] { units = inventory.units(language); });
    const Timing writing = timed(runs, [&] { size = XliffWriter::write(units, language).size(); });
    qsizetype plainSize = 0;
    const Timing plain = timed(runs, [&] { plainSize = plainXml(units, language).size(); });

    std::printf(
        "%lld units to %s; XLIFF %.1f MB, plain XML %.1f MB; medians of %d (fastest-slowest)\n",
        (long long)count, qPrintable(language), size / 1e6, plainSize / 1e6, runs);
    std::printf(
        "export with the tab's inventory %8.1f ms (%s)\n", ours.median, qPrintable(ours.spread()));
    std::printf("  its units                     %8.1f ms\n", making.median);
    std::printf("  the XLIFF file                %8.1f ms\n", writing.median);
    std::printf("reading the documents again     %8.1f ms more\n", reading.median);
    std::printf("after a save, the inventory too %8.1f ms more\n", gathering.median);
    std::printf("plain QXmlStreamWriter          %8.1f ms (%s)\n", plain.median,
        qPrintable(plain.spread()));
    const double ratio = ours.median / plain.median;
    std::printf("BENCHROW\t12\tTranslation export of one language (%s) of the largest museum, "
                "%lld units: units and XLIFF from the tab's inventory (reading the documents "
                "again adds %.0f ms; gathering the inventory anew after a save, %.0f ms)\t%.0f ms "
                "(%s; median of %d)\tQXmlStreamWriter of the same units: %.0f ms (%s)\t%.2f×\t"
                "≤ 2×\t%s\n",
        qPrintable(language), (long long)count, reading.median, gathering.median, ours.median,
        qPrintable(ours.spread()), runs, plain.median, qPrintable(plain.spread()), ratio,
        ratio <= 2 ? "yes" : "no");
    return 0;
}
