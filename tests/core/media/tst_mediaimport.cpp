/*
 * Tests the media import in its two stages. MediaImportPlan::make reads a delivery folder against
 * a list of exhibits and gives each visible file a row with a status, a reason, an exhibit
 * position, a target field and a stored path. MediaImport then copies the accepted rows into the
 * project and writes the changed exhibits through the exhibit store. Before each test, init sets
 * up a fresh store project, writes the kDelivery files and seeds the project's images and exhibits
 * document; cleanup removes both. Ticks follow each row's default, plus any conflicts a test takes
 * by file name, and acceptedRows turns them into the rows that run acts on.
 */
#include "storefixture.h"
#include "suiteregistry.h"
#include "testsupport.h"
#include "core/l10n/s.h"
#include "core/media/mediaimport.h"
#include "core/models/fieldnames.h"

#include <QtTest>

// Registering the enums as metatypes lets them serve as QTest data columns.
Q_DECLARE_METATYPE(velko::MediaImportPlan::Status)
Q_DECLARE_METATYPE(velko::MediaImportPlan::Reason)

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

namespace {
namespace tst_mediaimport {

using Status = MediaImportPlan::Status;
using Reason = MediaImportPlan::Reason;

// Builds an exhibit with the given languages whose form fields hold the number plus any extra
// fields; the last two constructor arguments are empty for every exhibit here.
ConstructorPartialExhibitModel exhibit(
    const QString &number, const QStringList &languages, const FormFields &more = {})
{
    FormFields fields{{fieldnames::kExhibitNumber, number}};
    fields.insert(more);
    return ConstructorPartialExhibitModel(languages, fields, {}, {});
}

// A project of six exhibits and a delivery folder that holds one file for each case.
QList<ConstructorPartialExhibitModel> projectExhibits()
{
    // The list order sets the positions the rows report: 0 is "12a", 1 is "7", 2 is "8", 3 is "9".
    // Positions 4 and 5 hold "20" and " 20 ", one number once spaces are set aside, which makes
    // "20.jpg" a SharedNumber. Exhibit 1 already has a photo with other bytes, so "7.jpg"
    // conflicts. Exhibit 2's photo holds "SAME", the bytes of "8.png", so that row is AlreadySet.
    return {
        exhibit(u"12a"_s, {u"lv"_s, u"en"_s}),
        exhibit(u"7"_s, {u"lv"_s}, {{fieldnames::kExhibitPhoto, u"/images/old.jpg"_s}}),
        exhibit(u"8"_s, {u"en"_s, u"ru"_s}, {{fieldnames::kExhibitPhoto, u"/images/same.jpg"_s}}),
        exhibit(u"9"_s, {}),
        exhibit(u"20"_s, {u"en"_s}),
        exhibit(u" 20 "_s, {u"en"_s}),
    };
}

// Maps each file name to its content. The bytes differ so that copies can be checked by content,
// except "SAME", which equals the seeded images/same.jpg. Of the 19 entries, one starts with a dot
// and is expected to be skipped.
const QMap<QString, QByteArray> kDelivery{
    {u"12a.jpg"_s, "PHOTO-12A"},
    {u"12a_lv.mp3"_s, "LV-12A"},
    {u"EN_12a.m4a"_s, "EN-12A"},
    {u"7.jpg"_s, "PHOTO-7"},
    {u"7.mp3"_s, "AUDIO-7"},
    {u"8.png"_s, "SAME"},
    {u"8.mp3"_s, "AUDIO-8"},
    {u"9.mp3"_s, "AUDIO-9"},
    {u"8_de.mp3"_s, "DE-8"},
    {u"8_xx.mp3"_s, "XX-8"},
    {u"112a.jpg"_s, "OTHER"},
    {u"12ab.jpg"_s, "OTHER"},
    {u"12.jpg"_s, "OTHER"},
    {u"20.jpg"_s, "TWENTY"},
    {u"notes.txt"_s, "TEXT"},
    {u"12a_lv.jpg"_s, "LV-PHOTO"},
    {u"8-ru.mp3"_s, "RU-8-A"},
    {u"8_RU.wav"_s, "RU-8-B"},
    {u".hidden.jpg"_s, "HIDDEN"},
};

class MediaImportTest : public QObject
{
    Q_OBJECT

    StoreFixture m_store;
    // The root for delivery folders: sourceFolder is its "delivery" subfolder, and
    // copyingAgainMakesNoTwin uses an "a" subfolder.
    QTemporaryDir m_sources;

    QString sourceFolder() const { return m_sources.path() + u"/delivery"_s; }
    QString project() const { return m_store.folder(); }

    // Each plan is made after init has seeded the project, because the rows depend on what is
    // already on disk, such as the taken name images/12a.jpg and the bytes of same.jpg.
    MediaImportPlan plan() const
    {
        return MediaImportPlan::make(project(), projectExhibits(), sourceFolder());
    }

    // Searches by file name and returns a pointer into the plan's rows, valid only while that plan
    // lives; a name with no row, such as ".hidden.jpg", gives nullptr.
    const MediaImportPlan::Row *row(const MediaImportPlan &plan, const QString &file) const
    {
        for (const MediaImportPlan::Row &row : plan.rows()) {
            if (row.fileName == file)
                return &row;
        }
        return nullptr;
    }

    // Gives one tick per row, in row order: a row is ticked if it is ticked by default or named in
    // conflictsTaken, for example {"7.jpg"} to take the one conflict.
    QList<bool> ticks(const MediaImportPlan &plan, const QStringList &conflictsTaken) const
    {
        QList<bool> ticks;
        for (const MediaImportPlan::Row &row : plan.rows())
            ticks.append(row.tickedByDefault() || conflictsTaken.contains(row.fileName));
        return ticks;
    }

    QList<ConstructorPartialExhibitModel> stored()
    {
        // Pending store writes are awaited first, so the read sees the document as written; a
        // project with no model gives an empty list.
        m_store.stores().waitForPendingWrites();
        return m_store.stores().exhibits().getModel(project()).value_or(
            QList<ConstructorPartialExhibitModel>());
    }

    MediaImport::Result runImport(const MediaImportPlan &plan, const QList<bool> &ticks)
    {
        // The exhibits passed in are the same list init saved, so the run changes the state the
        // store already holds.
        return MediaImport::run(plan, MediaImport::acceptedRows(plan, ticks), projectExhibits(),
            m_store.stores().exhibits());
    }

private slots:
    void init()
    {
        QVERIFY(m_store.setUp(u"museum"_s));
        // Every delivery file is written, the hidden one included, so the plan must do the
        // skipping itself.
        for (auto it = kDelivery.cbegin(); it != kDelivery.cend(); ++it)
            putFile(sourceFolder() + u'/' + it.key(), it.value());
        putFile(project() + u"/images/old.jpg"_s, "OLD");
        putFile(project() + u"/images/same.jpg"_s, "SAME");
        // A different file already holds the name the photo of 12a would take.
        putFile(project() + u"/images/12a.jpg"_s, "SOMETHING ELSE");
        // The exhibits document exists before each test; failedCopyWritesNothing compares its
        // bytes before and after.
        m_store.stores().exhibits().saveModel(projectExhibits(), project());
        m_store.stores().waitForPendingWrites();
    }
    void cleanup()
    {
        m_store.tearDown();
        // m_sources lives as long as the test object, so the delivery folder is removed here to
        // keep each test's files from the next.
        QDir(sourceFolder()).removeRecursively();
    }

    // Each file of the delivery: what it is for, or why it is left.
    void rows_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Status>("status");
        QTest::addColumn<Reason>("reason");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("storedPath");
        const QString photo = fieldnames::kExhibitPhoto;
        // "12a.jpg" matches exhibit 0, but images/12a.jpg already holds other bytes, so the stored
        // path takes the suffix "-2".
        QTest::newRow("photo") << u"12a.jpg"_s << Status::Match << Reason::None << 0 << photo
                               << u"/images/12a-2.jpg"_s;
        QTest::newRow("audio with code after")
            << u"12a_lv.mp3"_s << Status::Match << Reason::None << 0 << u"ExhibitAudioPath lv"_s
            << u"/audio/12a_lv.mp3"_s;
        QTest::newRow("audio with code in front")
            << u"EN_12a.m4a"_s << Status::Match << Reason::None << 0 << u"ExhibitAudioPath en"_s
            << u"/audio/EN_12a.m4a"_s;
        // Exhibit 1 already has a photo with different bytes, so the row is a Conflict; it still
        // names the path the file would take.
        QTest::newRow("photo over another")
            << u"7.jpg"_s << Status::Conflict << Reason::None << 1 << photo << u"/images/7.jpg"_s;
        QTest::newRow("audio without code, one language")
            << u"7.mp3"_s << Status::Match << Reason::None << 1 << u"ExhibitAudioPath lv"_s
            << u"/audio/7.mp3"_s;
        QTest::newRow("same bytes as the photo set")
            << u"8.png"_s << Status::AlreadySet << Reason::None << 2 << photo
            << u"/images/same.jpg"_s;
        // Exhibit 2 has two languages and the name has no code, so the language cannot be chosen;
        // "9.mp3" below fails the same way because its exhibit has no language.
        QTest::newRow("audio without code, two languages")
            << u"8.mp3"_s << Status::Unmatched << Reason::LanguageNeeded << 2 << QString()
            << QString();
        QTest::newRow("audio without code, no language")
            << u"9.mp3"_s << Status::Unmatched << Reason::LanguageNeeded << 3 << QString()
            << QString();
        QTest::newRow("language the exhibit lacks")
            << u"8_de.mp3"_s << Status::Unmatched << Reason::LanguageMissing << 2 << QString()
            << QString();
        QTest::newRow("unknown code") << u"8_xx.mp3"_s << Status::Unmatched
                                      << Reason::UnknownLanguage << 2 << QString() << QString();
        // Numbers match only whole: "112a", "12ab" and "12" are not "12a" and name no exhibit, so
        // the position is -1.
        QTest::newRow("longer number") << u"112a.jpg"_s << Status::Unmatched << Reason::NoSuchNumber
                                       << -1 << QString() << QString();
        QTest::newRow("number with more letters")
            << u"12ab.jpg"_s << Status::Unmatched << Reason::NoSuchNumber << -1 << QString()
            << QString();
        QTest::newRow("shorter number") << u"12.jpg"_s << Status::Unmatched << Reason::NoSuchNumber
                                        << -1 << QString() << QString();
        // Both exhibits numbered 20 claim the file, so it goes to neither and has no position.
        QTest::newRow("number of two exhibits")
            << u"20.jpg"_s << Status::Unmatched << Reason::SharedNumber << -1 << QString()
            << QString();
        QTest::newRow("not media") << u"notes.txt"_s << Status::Unmatched << Reason::NotMedia << -1
                                   << QString() << QString();
        QTest::newRow("photo with a language")
            << u"12a_lv.jpg"_s << Status::Unmatched << Reason::PictureWithLanguage << 0 << QString()
            << QString();
        // "8-ru.mp3" and "8_RU.wav" both target exhibit 2's ru audio field. Neither is taken: each
        // keeps the field but gets no stored path.
        QTest::newRow("two files for one field, first")
            << u"8-ru.mp3"_s << Status::Unmatched << Reason::SameField << 2
            << u"ExhibitAudioPath ru"_s << QString();
        QTest::newRow("two files for one field, second")
            << u"8_RU.wav"_s << Status::Unmatched << Reason::SameField << 2
            << u"ExhibitAudioPath ru"_s << QString();
    }
    void rows()
    {
        QFETCH(QString, file);
        QFETCH(Status, status);
        QFETCH(Reason, reason);
        QFETCH(int, position);
        QFETCH(QString, field);
        QFETCH(QString, storedPath);
        const MediaImportPlan made = plan();
        const MediaImportPlan::Row *found = row(made, file);
        QVERIFY(found);
        QCOMPARE(found->status, status);
        QCOMPARE(found->reason, reason);
        QCOMPARE(found->position, position);
        QCOMPARE(found->field, field);
        QCOMPARE(found->storedPath, storedPath);
        // Every status and reason pair tested here must have non-empty text in the S() strings.
        QVERIFY(!MediaImportPlan::statusText(*found, S()).isEmpty());
    }

    void planListsEveryVisibleFileAndCounts()
    {
        const MediaImportPlan made = plan();
        // One fewer row than delivered files, because ".hidden.jpg" is left out of the plan
        // entirely.
        QCOMPARE(made.rows().size(), kDelivery.size() - 1);
        QVERIFY(!row(made, u".hidden.jpg"_s));
        // The four matches are 12a.jpg, 12a_lv.mp3, EN_12a.m4a and 7.mp3; 7.jpg is the one
        // conflict and 8.png the one AlreadySet.
        QCOMPARE(made.count(Status::Match), 4);
        QCOMPARE(made.count(Status::Conflict), 1);
        QCOMPARE(made.count(Status::AlreadySet), 1);
        // The two files that compete for one field each name the other, so the review can show the
        // pair.
        QCOMPARE(row(made, u"8-ru.mp3"_s)->otherFile, u"8_RU.wav"_s);
        QCOMPARE(row(made, u"8_RU.wav"_s)->otherFile, u"8-ru.mp3"_s);
    }

    // The matches are copied and written; a conflict stays unless ticked, and then replaces
    // only the field, never the file the exhibit had.
    void applies_data()
    {
        QTest::addColumn<bool>("takeConflict");
        QTest::newRow("conflict left") << false;
        QTest::newRow("conflict ticked") << true;
    }
    void applies()
    {
        QFETCH(bool, takeConflict);
        const MediaImportPlan made = plan();
        const MediaImport::Result result
            = runImport(made, ticks(made, takeConflict ? QStringList{u"7.jpg"_s} : QStringList()));
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        // Four changes come from the matches, and a ticked 7.jpg adds a fifth; 8.png, already set,
        // adds none.
        QCOMPARE(result.changes.size(), takeConflict ? 5 : 4);

        const QList<ConstructorPartialExhibitModel> exhibits = stored();
        QCOMPARE(exhibits.size(), 6);
        const auto value = [&](int position, const QString &field) {
            return exhibits.at(position).formFields().value(field).text();
        };
        // The lambda reads a field's text by exhibit position; a missing field reads as empty
        // text.
        QCOMPARE(value(0, fieldnames::kExhibitPhoto), u"/images/12a-2.jpg"_s);
        QCOMPARE(value(0, u"ExhibitAudioPath lv"_s), u"/audio/12a_lv.mp3"_s);
        QCOMPARE(value(0, u"ExhibitAudioPath en"_s), u"/audio/EN_12a.m4a"_s);
        QCOMPARE(value(1, u"ExhibitAudioPath lv"_s), u"/audio/7.mp3"_s);
        QCOMPARE(value(1, fieldnames::kExhibitPhoto),
            takeConflict ? u"/images/7.jpg"_s : u"/images/old.jpg"_s);
        // The AlreadySet photo keeps the path it had, and no copy of 8.png is made.
        QCOMPARE(value(2, fieldnames::kExhibitPhoto), u"/images/same.jpg"_s);
        // Fields with two competing files are never written, not even with one of the pair.
        QVERIFY(!exhibits.at(2).formFields().contains(u"ExhibitAudioPath ru"_s));
        // Fields the import does not touch survive the write.
        QCOMPARE(value(1, fieldnames::kExhibitNumber), u"7"_s);

        QCOMPARE(fileContent(project() + u"/images/12a-2.jpg"_s), "PHOTO-12A"_ba);
        // The file that already held the wanted name is left as it was; the new photo went to
        // 12a-2.jpg instead.
        QCOMPARE(fileContent(project() + u"/images/12a.jpg"_s), "SOMETHING ELSE"_ba);
        QCOMPARE(fileContent(project() + u"/audio/12a_lv.mp3"_s), "LV-12A"_ba);
        // Taking the conflict changes only the field; the old photo file stays on disk.
        QCOMPARE(fileContent(project() + u"/images/old.jpg"_s), "OLD"_ba);
        QCOMPARE(QFileInfo::exists(project() + u"/images/7.jpg"_s), takeConflict);
        // An unmatched file is never copied into the project.
        QVERIFY(!QFileInfo::exists(project() + u"/audio/8.mp3"_s));
        // One write: the document holds every change, and nothing was kept aside.
        QCOMPARE(
            QDir(project() + u"/texts"_s).entryList(QDir::Files), QStringList{u"exhibits.json"_s});
    }

    // A file that cannot be copied stops the import: the copies made before it go, the
    // document stays as it was, and the message names the file.
    void failedCopyWritesNothing()
    {
        const MediaImportPlan made = plan();
        const QByteArray before = fileContent(project() + u"/texts/exhibits.json"_s);
        // The last match in name order disappears between the review and the import.
        QVERIFY(QFile::remove(sourceFolder() + u"/EN_12a.m4a"_s));
        // The conflict is ticked too, so its copy must also be undone when the import fails.
        const MediaImport::Result result = runImport(made, ticks(made, {u"7.jpg"_s}));
        QVERIFY(result.error.contains(u"EN_12a.m4a"_s));
        QVERIFY(result.changes.isEmpty());
        // Any write that had been queued would now be on disk, so the comparison below would see
        // it.
        m_store.stores().waitForPendingWrites();
        QCOMPARE(fileContent(project() + u"/texts/exhibits.json"_s), before);
        QVERIFY(!QFileInfo::exists(project() + u"/images/12a-2.jpg"_s));
        QVERIFY(!QFileInfo::exists(project() + u"/audio/12a_lv.mp3"_s));
        QVERIFY(!QFileInfo::exists(project() + u"/images/7.jpg"_s));
        QCOMPARE(fileContent(project() + u"/images/12a.jpg"_s), "SOMETHING ELSE"_ba);
    }

    // Importing a file again finds it already in the folder and makes no twin.
    void copyingAgainMakesNoTwin()
    {
        // Each exhibit has one language, so "1.mp3" matches exhibit 1's lv audio field with no
        // code in the name.
        const QList<ConstructorPartialExhibitModel> exhibits{
            exhibit(u"1"_s, {u"lv"_s}), exhibit(u"2"_s, {u"lv"_s})};
        putFile(m_sources.path() + u"/a/1.mp3"_s, "ONE");
        const MediaImportPlan first
            = MediaImportPlan::make(project(), exhibits, m_sources.path() + u"/a"_s);
        // copyFiles only copies the files and reports the stored paths; it writes no exhibits
        // document.
        const MediaImport::Result copied
            = MediaImport::copyFiles(first, MediaImport::acceptedRows(first));
        QCOMPARE(copied.changes.size(), 1);
        QCOMPARE(copied.changes.constFirst().storedPath, u"/audio/1.mp3"_s);
        // Copying the same bytes again is the file already there.
        const MediaImport::Result again
            = MediaImport::copyFiles(first, MediaImport::acceptedRows(first));
        QCOMPARE(again.changes.constFirst().storedPath, u"/audio/1.mp3"_s);
        // The folder still holds one file, so the existing copy was reused rather than a second
        // one made under another name.
        QCOMPARE(QDir(project() + u"/audio"_s).entryList(QDir::Files).size(), 1);
    }
};

VELKO_TEST_GUILESS_MAIN(MediaImportTest)

} // namespace tst_mediaimport
} // namespace
#include "tst_mediaimport.moc"
