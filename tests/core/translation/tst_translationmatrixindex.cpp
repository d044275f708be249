// The overview's matrix kept between sessions: found only for files that stand as they stood when
// it was kept, never taken from a damaged file, shown while the documents are read and put right
// by the reading.

#include "goldenproject.h"
#include "suiteregistry.h"
#include "testkeyring.h"
#include "testsupport.h"

#include "core/settings/constructorsettingsrepository.h"
#include "core/settings/settingsbox.h"
#include "core/store/projectstores.h"
#include "core/translation/translationbloc.h"
#include "core/translation/translationinventory.h"
#include "core/translation/translationmatrixindex.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_translationmatrixindex {

// Sets the file's last-written time back to what it was, as a copy that keeps times would.
bool setModified(const QString &path, const timespec &modified)
{
    const timespec times[2] = {modified, modified};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

timespec modifiedOf(const QString &path)
{
    struct stat status
    {
    };
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mtim;
}

// One session's overview: its states in order, once the reading has ended.
struct Session
{
    QList<TranslationState> states;
    TranslationState last() const { return states.isEmpty() ? TranslationState{} : states.last(); }
    // The matrices shown while the documents were still being read.
    QList<TranslationMatrix> shownWhileLoading() const
    {
        QList<TranslationMatrix> shown;
        for (const TranslationState &state : states) {
            if (state.loading && !state.matrix.rows().isEmpty())
                shown.append(state.matrix);
        }
        return shown;
    }
};

class TestTranslationMatrixIndex : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_project;
    QString m_indexDir;

    QString textFile(const QString &name) const { return m_project + u"/texts/"_s + name; }

    // The matrix as read from the documents, with the stamps of the files it was read from.
    std::pair<TranslationMatrix, TranslationDocuments::Stamps> readMatrix(ProjectStores &stores)
    {
        const auto stamps = TranslationDocuments::stamps(TranslationStores::of(stores), m_project);
        const TranslationMatrix matrix
            = TranslationMatrix::fromInventory(TranslationInventory::fromDocuments(
                TranslationDocuments::read(TranslationStores::of(stores), m_project)));
        return {matrix, stamps.value()};
    }

    // A session of the window: new stores (nothing read yet), the overview asked for once.
    Session openOverview()
    {
        ProjectStores stores(kTestKeyringService);
        QTemporaryDir settingsDir;
        SettingsBox box(settingsDir.path());
        ConstructorSettingsRepository settings(box);
        settings.setAssetDirectory(m_project);
        Session session;
        {
            TranslationBloc bloc(TranslationStores::of(stores), settings, nullptr, m_indexDir);
            QObject::connect(&bloc, &TranslationBloc::stateChanged,
                [&session](const TranslationState &state) { session.states.append(state); });
            bloc.add(TranslationOverviewRequested{});
            if (!QTest::qWaitFor(
                    [&] { return !session.states.isEmpty() && !bloc.state().loading; }))
                return {};
        }
        // The index is written on a worker once the reading has ended.
        QThreadPool::globalInstance()->waitForDone();
        return session;
    }

private slots:
    void init()
    {
        m_project = m_dir.filePath(
            u"project-"_s + QString::number(QRandomGenerator::global()->generate()));
        m_indexDir = m_dir.filePath(u"index-"_s + QFileInfo(m_project).fileName());
        QVERIFY(goldenproject::create(m_project));
    }

    // What becomes of the files after the matrix is kept, and whether it is found afterwards.
    void foundOnlyForTheSameFiles_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("found");
        QTest::newRow("nothing") << u""_s << true;
        QTest::newRow("the folder spelled otherwise") << u"spelling"_s << true;
        QTest::newRow("an editor saved the exhibits") << u"editor"_s << false;
        QTest::newRow("same size, time set back") << u"program"_s << false;
        QTest::newRow("the routes removed") << u"removed"_s << false;
        QTest::newRow("another folder") << u"folder"_s << false;
    }

    void foundOnlyForTheSameFiles()
    {
        QFETCH(QString, change);
        QFETCH(bool, found);
        ProjectStores stores(kTestKeyringService);
        const TranslationMatrixIndex index(m_indexDir);
        const auto [matrix, stamps] = readMatrix(stores);
        QVERIFY(!matrix.rows().isEmpty());
        index.keep(m_project, stamps, matrix);

        QString folder = m_project;
        if (change == u"spelling") {
            folder = m_project + u"/texts/../"_s;
        } else if (change == u"editor") {
            stores.exhibits().saveModel(stores.exhibits().getModel(m_project).value(), m_project);
            stores.writer().waitForPendingWrites();
        } else if (change == u"program") {
            // One letter for another: the same size, and the time put back as it was.
            const QString path = textFile(u"exhibits.json"_s);
            const timespec modified = modifiedOf(path);
            QByteArray bytes = fileContent(path);
            const qsizetype at = bytes.indexOf("Hall");
            QVERIFY(at > 0);
            bytes[at] = 'B';
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write(bytes), bytes.size());
            file.close();
            QVERIFY(setModified(path, modified));
        } else if (change == u"removed") {
            QVERIFY(QFile::remove(textFile(u"routes.json"_s)));
        } else if (change == u"folder") {
            folder = m_dir.filePath(u"other"_s);
            QVERIFY(goldenproject::create(folder));
        }
        const auto now = TranslationDocuments::stamps(TranslationStores::of(stores), folder);
        QVERIFY(now);
        const std::optional<TranslationMatrix> kept = index.find(folder, *now);
        QCOMPARE(kept.has_value(), found);
        if (found)
            QCOMPARE(*kept, matrix);
    }

    // A file cut short, of another format or holding values no matrix has is not used, and
    // nothing breaks on it.
    void damagedFileIsNotUsed_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("empty") << u"empty"_s;
        QTest::newRow("cut in the stamps") << u"cut 20"_s;
        QTest::newRow("cut in the rows") << u"cut half"_s;
        QTest::newRow("one byte short") << u"cut 1"_s;
        QTest::newRow("a byte more") << u"extra"_s;
        QTest::newRow("another format") << u"format"_s;
        QTest::newRow("more rows than bytes") << u"rows"_s;
        QTest::newRow("a status no cell has") << u"status"_s;
    }

    void damagedFileIsNotUsed()
    {
        QFETCH(QString, damage);
        ProjectStores stores(kTestKeyringService);
        const auto [matrix, stamps] = readMatrix(stores);
        const QByteArray whole = TranslationMatrixIndex::toBytes(stamps, matrix);
        QVERIFY(TranslationMatrixIndex::fromBytes(whole, stamps) == matrix);

        QByteArray bytes = whole;
        // After the magic number, the format, the stamps and the languages.
        qsizetype languagesEnd = 8 + 4 * 40 + 4;
        for (const QString &language : matrix.languages())
            languagesEnd += 4 + language.size() * 2;
        const qsizetype rowsAt = languagesEnd + matrix.languages().size() * 12;
        if (damage == u"empty") {
            bytes.clear();
        } else if (damage == u"cut 20") {
            bytes.truncate(20);
        } else if (damage == u"cut half") {
            bytes.truncate(bytes.size() / 2);
        } else if (damage == u"cut 1") {
            bytes.chop(1);
        } else if (damage == u"extra") {
            bytes.append('\0');
        } else if (damage == u"format") {
            bytes[7] = char(bytes[7] + 1);
        } else if (damage == u"rows") {
            QDataStream out(&bytes, QIODevice::ReadWrite);
            out.device()->seek(rowsAt);
            out << quint32(0x7fffffff);
        } else if (damage == u"status") {
            // The last cell of the last row.
            bytes[bytes.size() - 1] = 3;
        }
        QVERIFY(TranslationMatrixIndex::fromBytes(bytes, stamps) == std::nullopt);

        // Through a file, as a new session finds it.
        const TranslationMatrixIndex index(m_indexDir);
        QVERIFY(QDir().mkpath(m_indexDir));
        putFile(index.filePath(m_project), bytes);
        QVERIFY(index.find(m_project, stamps) == std::nullopt);
    }

    // The first session reads and keeps the matrix; a later one shows it while it reads; after
    // another program changed a document, the kept matrix is not shown and is made anew.
    void shownWhileTheDocumentsAreRead()
    {
        const Session first = openOverview();
        QVERIFY(!first.states.isEmpty());
        QVERIFY(first.last().loadError == std::nullopt);
        const TranslationMatrix read = first.last().matrix;
        QVERIFY(read.rows().size() > 3);
        QCOMPARE(first.shownWhileLoading().size(), 0);
        QVERIFY(QFile::exists(TranslationMatrixIndex(m_indexDir).filePath(m_project)));

        const Session later = openOverview();
        QCOMPARE(later.shownWhileLoading().size(), 1);
        QCOMPARE(later.shownWhileLoading().first(), read);
        QCOMPARE(later.last().matrix, read);

        // Another program renames the first exhibit: the old matrix is never shown again.
        const QString path = textFile(u"exhibits.json"_s);
        putFile(path, fileContent(path).replace("\"Hall\"", "\"Atrium\""));
        const Session changed = openOverview();
        QCOMPARE(changed.shownWhileLoading().size(), 0);
        const TranslationMatrix renamed = changed.last().matrix;
        QVERIFY(renamed != read);
        const Session afterChange = openOverview();
        QCOMPARE(afterChange.shownWhileLoading(), QList<TranslationMatrix>{renamed});
    }

    // A kept matrix that does not match what the files hold (kept by an older reading of the
    // same stamps) is shown only until the reading ends, and replaced in the index.
    void wrongMatrixIsPutRight()
    {
        ProjectStores stores(kTestKeyringService);
        const auto [matrix, stamps] = readMatrix(stores);
        TranslationMatrixRow stray;
        stray.item.kind = TranslatableItemKind::exhibit;
        stray.item.name = u"Not in the documents"_s;
        stray.cells = QList<TranslationStatus>(matrix.languages().size());
        const TranslationMatrix wrong(matrix.languages(), {stray}, matrix.counts());
        TranslationMatrixIndex(m_indexDir).keep(m_project, stamps, wrong);

        const Session session = openOverview();
        QCOMPARE(session.shownWhileLoading(), QList<TranslationMatrix>{wrong});
        QCOMPARE(session.last().matrix, matrix);
        QCOMPARE(TranslationMatrixIndex(m_indexDir).find(m_project, stamps), matrix);
    }
};

VELKO_TEST_GUILESS_MAIN(TestTranslationMatrixIndex)

} // namespace tst_translationmatrixindex
} // namespace
#include "tst_translationmatrixindex.moc"
