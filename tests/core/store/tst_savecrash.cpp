// A save never leaves a truncated or mixed document: a child process saves a large exhibit list
// over and over, alternating two contents, and is killed (SIGKILL) at random moments. After every
// kill the file must be exactly one of the two documents. The moments come from a seed that the
// test prints; VELKO_SAVECRASH_SEED=<seed> runs the same moments again.

#include "core/store/projectstores.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>

using namespace velko;
using namespace Qt::StringLiterals;

namespace {

const char *const kSaverVariable = "VELKO_SAVECRASH_FOLDER";
const char *const kSeedVariable = "VELKO_SAVECRASH_SEED";
constexpr int kKills = 52;

// A few megabytes of exhibits; the two variants differ in every text and in length.
QList<ConstructorPartialExhibitModel> largeExhibits(int variant)
{
    const QString filler = QString(20'000, QChar(u'a' + variant));
    QList<ConstructorPartialExhibitModel> exhibits;
    for (int i = 0; i < 20 + variant * 2; ++i) {
        const QString n = QString::number(i);
        FormFields fields{{u"ExhibitAlias"_s, u"Exhibit "_s + n},
            {u"ExhibitPhoto"_s, u"/images/"_s + n + u".jpg"_s}, {u"ExhibitNumber"_s, n}};
        for (const QString &language : {u"en"_s, u"lv"_s, u"ru"_s}) {
            fields.insert(u"ExhibitTitle "_s + language, u"Title "_s + n + language);
            fields.insert(u"ExhibitDescription "_s + language, filler + n);
        }
        const QList<PartialModulePtr> modules{
            std::make_shared<const ConstructorPartialAdditionalModuleModel>(
                AdditionalModuleKind::paragraph, FormFields{{u"ParagrapText en"_s, filler}}),
            std::make_shared<const ConstructorPartialAdditionalModuleModel>(
                AdditionalModuleKind::fact,
                FormFields{{u"InterestingFactType"_s, InterestingFactType::loupe}})};
        exhibits.append(
            ConstructorPartialExhibitModel({u"en"_s, u"lv"_s, u"ru"_s}, fields, modules, {1, 0}));
    }
    return exhibits;
}

// The child: saves the two variants through the store, one after the other, until killed. It
// reports "w" when a save has been handed to the writer and "d" when the write has finished.
int runSaver(const QString &folder)
{
    const QList<ConstructorPartialExhibitModel> variants[2] = {largeExhibits(0), largeExhibits(1)};
    ProjectStores stores;
    DocumentWriter &writer = stores.writer();
    ConstructorExhibitRepository &exhibits = stores.exhibits();
    for (int i = 0;; i = 1 - i) {
        exhibits.saveModel(variants[i], folder);
        std::fputs("w\n", stdout);
        std::fflush(stdout);
        writer.waitForPendingWrites();
        std::fputs("d\n", stdout);
        std::fflush(stdout);
    }
}

// Reads the child's reports until it has made the given number of the report ('w' handed over,
// 'd' finished).
bool waitForReports(QProcess &saver, char report, int count)
{
    QByteArray reports;
    while (reports.count(report) < count) {
        if (!saver.waitForReadyRead(30000))
            return false;
        reports += saver.readAllStandardOutput();
    }
    return true;
}

} // namespace

class TestSaveCrash : public QObject
{
    Q_OBJECT

private slots:
    void killedSaverLeavesAWholeDocument();
};

void TestSaveCrash::killedSaverLeavesAWholeDocument()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path();
    const QString path = folder + u"/texts/exhibits.json"_s;
    const QByteArray documents[2] = {ConstructorPartialExhibitModel::listToJson(largeExhibits(0)),
        ConstructorPartialExhibitModel::listToJson(largeExhibits(1))};
    QVERIFY(documents[0].size() > 1'500'000);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kSaverVariable), folder);

    int seen[2] = {0, 0};
    bool given = false;
    quint32 seed = qEnvironmentVariable(kSeedVariable).toUInt(&given);
    if (!given)
        seed = QRandomGenerator::global()->generate();
    qInfo("random seed %u (%s=%u repeats the run)", seed, kSeedVariable, seed);
    QRandomGenerator random(seed);
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess saver;
        saver.setProcessEnvironment(environment);
        saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        saver.setReadChannel(QProcess::StandardOutput);
        saver.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(saver.waitForStarted());

        // A third of the kills land anywhere in the first saves (the first of those also checks
        // the previous child's file); the others once the first or the second save has finished,
        // within the next, so both documents are seen however slow the build (a sanitizer's is
        // ten times slower).
        if (const int finished = kill % 3) {
            QVERIFY(waitForReports(saver, 'd', finished));
            QThread::msleep(random.bounded(15));
        } else {
            QThread::msleep(random.bounded(400));
        }
        saver.kill(); // SIGKILL: no chance to finish anything
        QVERIFY(saver.waitForFinished(10000));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        QFile file(path);
        if (!file.exists())
            continue; // killed before its first write finished
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        if (content == documents[0])
            ++seen[0];
        else if (content == documents[1])
            ++seen[1];
        else
            QFAIL(qPrintable(
                u"after kill %1 the file holds %2 bytes that are neither document"_s.arg(kill).arg(
                    content.size())));
    }
    qInfo("kills leaving the first document: %d, the second: %d", seen[0], seen[1]);
    // Saves really happened between kills, so kills hit them at different stages.
    QVERIFY(seen[0] > 0 && seen[1] > 0);

    // A kill between linking the finished temporary file and renaming it over the document can
    // leave that file behind; it too must be a whole document.
    const QStringList leftovers
        = QDir(folder + u"/texts"_s).entryList({u"exhibits.json.*"_s}, QDir::Files | QDir::Hidden);
    for (const QString &name : leftovers) {
        QFile file(folder + u"/texts/"_s + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY2(content == documents[0] || content == documents[1], qPrintable(name));
    }
    qInfo("temporary files left: %d", int(leftovers.size()));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString saverFolder = qEnvironmentVariable(kSaverVariable);
    if (!saverFolder.isEmpty())
        return runSaver(saverFolder);
    TestSaveCrash test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_savecrash.moc"
