// Reading and writing a large exhibit list: the conversion to and from JSON (done on the calling
// thread), a save through the store until it is on disk, and a read through the store.
//
//   bench_documents [exhibits=2000] [rounds=5]

#include "documents/constructorpartialexhibitmodel.h"
#include "store/constructorexhibitrepository.h"
#include "store/documentwriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace velko;
using namespace Qt::StringLiterals;

namespace {

QList<ConstructorPartialExhibitModel> exhibits(int count)
{
    const QStringList languages{u"en"_s, u"lv"_s, u"ru"_s, u"de"_s};
    QList<ConstructorPartialExhibitModel> list;
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        FormFields fields{{u"ExhibitAlias"_s, u"Exhibit "_s + n},
                          {u"ExhibitPhoto"_s, u"/images/exhibit-"_s + n + u".jpg"_s},
                          {u"ExhibitNumber"_s, n}};
        for (const QString &language : languages) {
            fields.insert(u"ExhibitTitle "_s + language, u"Title of exhibit "_s + n);
            fields.insert(u"ExhibitSubtitle "_s + language, u"Subtitle "_s + n);
            fields.insert(
                u"ExhibitDescription "_s + language,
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const int rounds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;

    QTemporaryDir dir;
    const QList<ConstructorPartialExhibitModel> list = exhibits(count);
    const QByteArray json = ConstructorPartialExhibitModel::listToJson(list);
    DocumentWriter writer;
    ConstructorExhibitRepository store(writer);

    const double toJson = best(rounds, [&] { ConstructorPartialExhibitModel::listToJson(list); });
    const double fromJson
        = best(rounds, [&] { ConstructorPartialExhibitModel::listFromJson(json); });
    const double saveCall = best(rounds, [&] {
        store.saveModel(list, dir.path());
        writer.waitForPendingWrites();
    });
    const double read = best(rounds, [&] { store.getModel(dir.path()); });

    std::printf("%d exhibits, %.1f MB of JSON, best of %d rounds:\n", count, json.size() / 1e6,
                rounds);
    std::printf("  to JSON (on the calling thread)      %8.1f ms\n", toJson);
    std::printf("  from JSON                            %8.1f ms\n", fromJson);
    std::printf("  save through the store, until on disk %7.1f ms\n", saveCall);
    std::printf("  read through the store               %8.1f ms\n", read);
    return 0;
}
