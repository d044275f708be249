// Deleting an exhibit writes the exhibits and the renumbered excursions together: a child process
// makes that transaction over a project and ends itself after each of its steps in turn; the
// project, opened again through the stores, then holds either the old documents or the new ones,
// never one of each. The writer keeps its guarantees when it writes documents together.

#include "core/editor/projectlistedit.h"
#include "core/store/documenttransaction.h"
#include "core/store/projectstores.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using namespace velko;
using namespace Qt::StringLiterals;

namespace {

const char *const kFolderVariable = "VELKO_TRANSACTION_FOLDER";
const char *const kStepVariable = "VELKO_TRANSACTION_STEP";
// Two documents: two staged files, the journal, two renames, the journal's removal.
constexpr int kSteps = 6;
constexpr int kJournalStep = 3;

using Exhibits = QList<ConstructorPartialExhibitModel>;
using Excursions = QList<ConstructorPartialExcursionModel>;

Exhibits oldExhibits()
{
    Exhibits exhibits;
    for (const QString &alias : {u"Hall"_s, u"Bell"_s, u"Door"_s})
        exhibits << ConstructorPartialExhibitModel({u"en"_s}, {{u"ExhibitAlias"_s, alias}}, {}, {});
    return exhibits;
}

Excursions oldExcursions()
{
    using Step = ConstructorPartialExcursionStep;
    const auto ex = ExcursionStepKind::exhibit;
    return {ConstructorPartialExcursionModel(0, {u"en"_s}, {{u"ExcursionAlias"_s, u"Old town"_s}},
                {Step(ex, 0), Step(ex, 1), Step(ex, 2)}),
        ConstructorPartialExcursionModel(
            1, {u"en"_s}, {{u"ExcursionAlias"_s, u"Castle"_s}}, {Step(ex, 2), Step(ex, 1)})};
}

// The project after the second exhibit is deleted.
std::pair<Exhibits, Excursions> newProject()
{
    Exhibits exhibits = oldExhibits();
    exhibits.removeAt(1);
    Excursions excursions = oldExcursions();
    ProjectListEdit::removeItem(excursions, ExcursionStepKind::exhibit, 1);
    return {exhibits, excursions};
}

void saveOldProject(ProjectStores &stores, const QString &folder)
{
    stores.exhibits().saveModel(oldExhibits(), folder);
    stores.excursions().saveModel(oldExcursions(), folder);
    stores.waitForPendingWrites();
}

QString exhibitsPath(const QString &folder)
{
    return folder + u"/texts/exhibits.json"_s;
}
QString excursionsPath(const QString &folder)
{
    return folder + u"/texts/excursion.json"_s;
}

// The child: makes the transaction and ends at once after the given step (0: never).
int runTransaction(const QString &folder, int lastStep)
{
    const auto [exhibits, excursions] = newProject();
    const auto failure = DocumentTransaction::commit(
        {{exhibitsPath(folder), ConstructorPartialExhibitModel::listToJson(exhibits)},
            {excursionsPath(folder), ConstructorPartialExcursionModel::listToJson(excursions)}},
        [lastStep](int step) {
            if (step == lastStep)
                std::_Exit(0);
        });
    return failure ? 1 : 0;
}

} // namespace

class TestTransactionCrash : public QObject
{
    Q_OBJECT

private slots:
    void endedAtAnyStepLeavesOldOrNew_data();
    void endedAtAnyStepLeavesOldOrNew();
    void writerKeepsAChangedFileAsideWhenWritingTogether();
};

void TestTransactionCrash::endedAtAnyStepLeavesOldOrNew_data()
{
    QTest::addColumn<int>("lastStep");
    QTest::addColumn<bool>("expectNew");
    for (int step = 1; step <= kSteps; ++step)
        QTest::addRow("ended after step %d", step) << step << (step >= kJournalStep);
    QTest::newRow("finished") << 0 << true;
}

void TestTransactionCrash::endedAtAnyStepLeavesOldOrNew()
{
    QFETCH(int, lastStep);
    QFETCH(bool, expectNew);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path();
    {
        ProjectStores stores;
        saveOldProject(stores, folder);
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kFolderVariable), folder);
    environment.insert(QString::fromLatin1(kStepVariable), QString::number(lastStep));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    const QString journal = DocumentTransaction::journalPath(folder + u"/texts"_s);
    const bool interrupted = lastStep >= kJournalStep && lastStep < kSteps;
    QCOMPARE(QFile::exists(journal), interrupted);
    if (lastStep == kJournalStep + 1) {
        // On disk a mix right now: the exhibits replaced, the excursions not yet.
        QFile excursions(excursionsPath(folder));
        QVERIFY(excursions.open(QIODevice::ReadOnly));
        QCOMPARE(
            ConstructorPartialExcursionModel::listFromJson(excursions.readAll()), oldExcursions());
    }

    // Opened again, as the window or velko-cli would: whichever document is read first.
    ProjectStores stores;
    const auto excursions = stores.excursions().getModel(folder);
    const auto exhibits = stores.exhibits().getModel(folder);
    QVERIFY(exhibits && excursions);
    const auto [newExhibits, newExcursions] = newProject();
    if (expectNew) {
        QCOMPARE(*exhibits, newExhibits);
        QCOMPARE(*excursions, newExcursions);
    } else {
        QCOMPARE(*exhibits, oldExhibits());
        QCOMPARE(*excursions, oldExcursions());
    }
    QVERIFY(!QFile::exists(journal));
    if (expectNew) {
        QCOMPARE(QDir(folder + u"/texts"_s).entryList({u"*.staged"_s}, QDir::Files), QStringList());
    }
}

// Written together, the documents still get what a single write gives: a file another program
// changed since it was loaded is kept aside before it is replaced, and reads see the new
// content before it reaches the disk.
void TestTransactionCrash::writerKeepsAChangedFileAsideWhenWritingTogether()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path();
    ProjectStores stores;
    saveOldProject(stores, folder);
    QVERIFY(stores.excursions().getModelForEditing(folder));

    // Another program changes the excursions.
    const QByteArray changed = ConstructorPartialExcursionModel::listToJson({});
    {
        QFile file(excursionsPath(folder));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(changed);
    }

    QSignalSpy kept(&stores.writer(), &DocumentWriter::changedFileKept);
    const auto [exhibits, excursions] = newProject();
    stores.writer().writeTogether({stores.exhibits().savePart(exhibits, folder),
        stores.excursions().savePart(excursions, folder)});
    QCOMPARE(stores.excursions().getModel(folder), excursions);
    stores.waitForPendingWrites();

    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().at(0).toString(), excursionsPath(folder));
    QFile backup(kept.first().at(1).toString());
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), changed);
    ProjectStores reopened;
    QCOMPARE(reopened.exhibits().getModel(folder), exhibits);
    QCOMPARE(reopened.excursions().getModel(folder), excursions);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString childFolder = qEnvironmentVariable(kFolderVariable);
    if (!childFolder.isEmpty())
        return runTransaction(childFolder, qEnvironmentVariableIntValue(kStepVariable));
    TestTransactionCrash test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_transactioncrash.moc"
