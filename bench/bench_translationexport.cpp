// The translation export of one language of the largest museum (the documents already read):
// gathering its units and writing the XLIFF file, against a plain QXmlStreamWriter writing the
// same units (id, source, target and note) into a file of the same outline. Medians of the runs.
//
//   bench_translationexport [language=lv] [runs=5]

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

template <typename Run> double medianMs(int runs, Run run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        run();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QString language = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"lv"_s;
    const int runs = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5;
    QTemporaryDir scratch;
    const QString folder = bench::BenchProject::largestMuseum(scratch.path());
    if (folder.isEmpty())
        return 2;
    ProjectStores stores(u"VelkoConstructorBench"_s);
    const TranslationDocuments documents
        = TranslationDocuments::read(TranslationStores::of(stores), folder);

    qsizetype size = 0;
    qsizetype count = 0;
    const double ours = medianMs(runs, [&] {
        const QList<TranslationUnit> units
            = TranslationInventory::fromDocuments(documents).units(language);
        count = units.size();
        size = XliffWriter::write(units, language).size();
    });
    // Where the time goes: the inventory, its units, the file.
    TranslationInventory inventory;
    const double gathering
        = medianMs(runs, [&] { inventory = TranslationInventory::fromDocuments(documents); });
    QList<TranslationUnit> units;
    const double making = medianMs(runs, [&] { units = inventory.units(language); });
    const double writing
        = medianMs(runs, [&] { size = XliffWriter::write(units, language).size(); });
    qsizetype plainSize = 0;
    const double plain = medianMs(runs, [&] { plainSize = plainXml(units, language).size(); });

    std::printf("%lld units to %s; XLIFF %.1f MB, plain XML %.1f MB; medians of %d\n",
        (long long)count, qPrintable(language), size / 1e6, plainSize / 1e6, runs);
    std::printf("export (units and XLIFF)   %8.1f ms\n", ours);
    std::printf("  the inventory            %8.1f ms\n", gathering);
    std::printf("  its units                %8.1f ms\n", making);
    std::printf("  the XLIFF file           %8.1f ms\n", writing);
    std::printf("plain QXmlStreamWriter     %8.1f ms\n", plain);
    const double ratio = ours / plain;
    std::printf("BENCHROW\t12\tTranslation export of one language (%s) of the largest museum, "
                "%lld units (documents already read)\t%.0f ms\tQXmlStreamWriter of the same "
                "units: %.0f ms\t%.2f×\t≤ 2×\t%s\n",
        qPrintable(language), (long long)count, ours, plain, ratio, ratio <= 2 ? "yes" : "no");
    return 0;
}
