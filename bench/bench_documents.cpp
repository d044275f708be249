// Opening and saving a large exhibit list through the stores, each against an anchor measured in
// the same run on the same bytes:
//   - open: getModel (read, parse, convert) against nlohmann's parse of the same text;
//   - save: the longest pause of a running event loop while ten saves are made in a row, against
//     one frame (16 ms); and the conversion to JSON (now on the writer's thread) against a plain
//     nlohmann dump of the same document.
//
//   bench_documents [exhibits=2000] [rounds=5]

#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/store/constructorexhibitrepository.h"
#include "core/store/documentwriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>
#include <memory>

using namespace velko;
using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

QList<ConstructorPartialExhibitModel> exhibits(int count)
{
    const QStringList languages{u"en"_s, u"lv"_s, u"ru"_s, u"de"_s};
    QList<ConstructorPartialExhibitModel> list;
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        FormFields fields{{u"ExhibitAlias"_s, u"Exhibit "_s + n},
            {u"ExhibitPhoto"_s, u"/images/exhibit-"_s + n + u".jpg"_s}, {u"ExhibitNumber"_s, n}};
        for (const QString &language : languages) {
            fields.insert(u"ExhibitTitle "_s + language, u"Title of exhibit "_s + n);
            fields.insert(u"ExhibitSubtitle "_s + language, u"Subtitle "_s + n);
            fields.insert(u"ExhibitDescription "_s + language,
                u"A description of a few sentences, as an author writes it. "_s.repeated(6));
            fields.insert(u"ExhibitAudioPath "_s + language,
                u"/audio/"_s + language + u"/"_s + n + u".mp3"_s);
        }
        FormFields quiz{{u"QuizQuestion en"_s, u"Which one?"_s}, {u"QuizCorrectAnswer en"_s, 1}};
        for (int a = 0; a < 4; ++a)
            quiz.insert(u"QuizAnswer %1 en"_s.arg(a), u"Answer "_s + QString::number(a));
        const QList<PartialModulePtr> modules{
            std::make_shared<const ConstructorPartialAdditionalModuleModel>(
                AdditionalModuleKind::paragraph,
                FormFields{{u"ParagrapText en"_s, u"Paragraph text. "_s.repeated(10)}}),
            std::make_shared<const ConstructorPartialAdditionalModuleModel>(
                AdditionalModuleKind::quiz, quiz)};
        list.append(ConstructorPartialExhibitModel(languages, fields, modules, {0, 1}));
    }
    return list;
}

// How saves converted before: an ordered_json tree of the records (every text converted to a
// std::string, every key looked up in the ordered map), then dumped.
Json treeOf(const FormFields &fields)
{
    Json map = Json::object();
    for (const auto &[name, value] : fields) {
        Json &slot = map[name.toUtf8().toStdString()];
        if (value.isText())
            slot = value.text().toUtf8().toStdString();
        else if (value.isInteger())
            slot = value.integer();
        else
            slot = nullptr;
    }
    return map;
}

QByteArray formerConversion(const QList<ConstructorPartialExhibitModel> &list)
{
    Json array = Json::array();
    for (const ConstructorPartialExhibitModel &exhibit : list) {
        Json map = Json::object();
        Json languages = Json::array();
        for (const QString &language : exhibit.localizations())
            languages.push_back(language.toUtf8().toStdString());
        map["localizations"] = languages;
        map["formFields"] = treeOf(exhibit.formFields());
        Json modules = Json::array();
        for (const PartialModulePtr &module : exhibit.modules()) {
            Json entry = Json::object();
            entry["kind"] = additionalModuleKindName(module->kind()).toUtf8().toStdString();
            entry["formFields"] = treeOf(module->formFields());
            modules.push_back(entry);
        }
        map["modules"] = modules;
        Json order = Json::array();
        for (int position : exhibit.modulesOrder())
            order.push_back(position);
        map["modulesOrder"] = order;
        array.push_back(map);
    }
    const std::string text = array.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

// The best of the rounds, in milliseconds.
double best(int rounds, const std::function<void()> &work)
{
    double fastest = 1e30;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e6);
    }
    return fastest;
}

struct Pauses
{
    double longestGap = 0; // between two ticks of a 1 ms timer, in ms
    double longestSave = 0; // one save call, in ms
};

// Ten saves in a row, 40 ms apart, as the editor makes them: one exhibit replaced in the working
// list (which the writer still shares, so the list is copied) and the whole list handed to the
// store, while a 1 ms timer measures how long the event loop goes without turning.
Pauses tenSaves(ConstructorExhibitRepository &store, DocumentWriter &writer,
    QList<ConstructorPartialExhibitModel> working, const QString &folder, bool withSaves = true)
{
    Pauses pauses;
    QElapsedTimer clock;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    qint64 lastTick = -1;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (lastTick >= 0)
            pauses.longestGap = std::max(pauses.longestGap, (now - lastTick) / 1e6);
        lastTick = now;
    });
    int saves = 0;
    QTimer saver;
    saver.setInterval(40);
    QObject::connect(&saver, &QTimer::timeout, [&] {
        QElapsedTimer call;
        call.start();
        const qsizetype position = (saves * 97) % working.size();
        FormFields fields = working.at(position).formFields();
        fields.insert(u"ExhibitTitle en"_s, u"Changed title "_s + QString::number(saves));
        working[position] = working.at(position).copyWith(std::nullopt, fields);
        store.saveModel(working, folder);
        pauses.longestSave = std::max(pauses.longestSave, call.nsecsElapsed() / 1e6);
        if (++saves == 10)
            saver.stop();
    });
    QEventLoop loop;
    QObject::connect(&saver, &QTimer::timeout, &loop, [&] {
        // The writer works on meanwhile; the loop keeps turning (and being measured) until
        // well after the last save.
        if (saves == 10)
            QTimer::singleShot(1500, &loop, &QEventLoop::quit);
    });
    clock.start();
    ticker.start();
    if (withSaves)
        saver.start();
    else // the same time without saves: what the machine itself costs the loop
        QTimer::singleShot(1900, &loop, &QEventLoop::quit);
    loop.exec();
    writer.waitForPendingWrites();
    return pauses;
}

QString figure(double ms)
{
    return QString::number(ms, 'f', 1) + u" ms"_s;
}

void benchRow(const QString &id, const QString &measure, const QString &value,
    const QString &anchor, double ratio, const QString &goal, bool met)
{
    const QString line = QStringList{u"BENCHROW"_s, id, measure, value, anchor,
        QString::number(ratio, 'f', 2) + u"×"_s, goal, met ? u"yes"_s : u"no"_s}
                             .join(u'\t');
    std::printf("%s\n", line.toUtf8().constData());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const int rounds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;

    QTemporaryDir dir;
    const QList<ConstructorPartialExhibitModel> list = exhibits(count);
    const QByteArray json = ConstructorPartialExhibitModel::listToJson(list);
    if (formerConversion(list) != json) {
        std::fprintf(stderr, "the conversion does not write what the former one wrote\n");
        return 1;
    }
    DocumentWriter writer;
    ConstructorExhibitRepository store(writer);
    store.saveModel(list, dir.path());
    writer.waitForPendingWrites();

    const double toJson = best(rounds, [&] { ConstructorPartialExhibitModel::listToJson(list); });
    const double former = best(rounds, [&] { formerConversion(list); });
    const Json parsed = Json::parse(json.cbegin(), json.cend());
    const double plainDump = best(rounds, [&] { parsed.dump(); });
    const double fromJson
        = best(rounds, [&] { ConstructorPartialExhibitModel::listFromJson(json); });
    // A store of its own each time (made beforehand, outside the timing): a store gives the
    // list it read or saved again, shared, without parsing, for the same text. The first open
    // of a project is what counts.
    std::vector<std::unique_ptr<DocumentWriter>> readers;
    std::vector<std::unique_ptr<ConstructorExhibitRepository>> fresh;
    for (int i = 0; i < rounds; ++i) {
        readers.push_back(std::make_unique<DocumentWriter>());
        fresh.push_back(std::make_unique<ConstructorExhibitRepository>(*readers.back()));
    }
    int round = 0;
    const double open = best(rounds, [&] { fresh.at(round++)->getModel(dir.path()); });
    const double plainParse = best(rounds, [&] {
        const Json document = Json::parse(json.cbegin(), json.cend());
        Q_UNUSED(document);
    });
    const double saveCall = best(rounds, [&] { store.saveModel(list, dir.path()); });
    writer.waitForPendingWrites();
    const double saveToDisk = best(rounds, [&] {
        store.saveModel(list, dir.path());
        writer.waitForPendingWrites();
    });
    const Pauses pauses = tenSaves(store, writer, list, dir.path());
    const Pauses idle = tenSaves(store, writer, list, dir.path(), false);

    std::printf(
        "%d exhibits, %.1f MB of JSON, best of %d rounds:\n", count, json.size() / 1e6, rounds);
    std::printf("  open through the store (read, parse, convert) %8.1f ms\n", open);
    std::printf("    from JSON (parse, convert)                  %8.1f ms\n", fromJson);
    std::printf("    nlohmann parse of the same bytes            %8.1f ms\n", plainParse);
    std::printf("  to JSON (on the writer's thread)              %8.1f ms\n", toJson);
    std::printf("    former conversion (ordered_json, dump)      %8.1f ms\n", former);
    std::printf("    nlohmann dump of the same document          %8.1f ms\n", plainDump);
    std::printf("  save call on the calling thread               %8.1f ms\n", saveCall);
    std::printf("  save through the store, until on disk         %8.1f ms\n", saveToDisk);
    std::printf("  ten saves 40 ms apart: longest save call %.2f ms, longest event-loop gap "
                "%.2f ms\n",
        pauses.longestSave, pauses.longestGap);
    std::printf("  the same loop without saves: longest event-loop gap %.2f ms\n", idle.longestGap);

    const QString size = QString::number(json.size() / 1e6, 'f', 1);
    benchRow(u"1"_s,
        u"Open of %1 exhibits × 4 languages (%2 MB) through the stores"_s.arg(count).arg(size),
        figure(open), u"nlohmann parse: "_s + figure(plainParse), open / plainParse, u"≤ 2×"_s,
        open <= 2 * plainParse);
    benchRow(u"2"_s, u"Save of %1 exhibits: longest UI pause of ten saves"_s.arg(count),
        figure(pauses.longestGap), u"one frame: 16 ms"_s, pauses.longestGap / 16.0, u"≤ 16 ms"_s,
        pauses.longestGap <= 16.0);
    benchRow(u"2b"_s, u"Save of %1 exhibits: conversion to JSON (writer's thread)"_s.arg(count),
        figure(toJson), u"nlohmann dump: "_s + figure(plainDump), toJson / plainDump, u"≤ 2×"_s,
        toJson <= 2 * plainDump);
    return 0;
}
