// What a visitor downloads per content language, measured on a small project whose files have
// sizes chosen so that each total shows which files it counts (tests/support/sizedproject).

#include "sizedproject.h"
#include "suiteregistry.h"
#include "testkeyring.h"
#include "testsupport.h"

#include "core/exporter/publicationplan.h"
#include "core/exporter/publicationrun.h"
#include "core/l10n/s.h"
#include "core/media/downloadsizes.h"
#include "core/store/projectstores.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_downloadsizes {

// The sizes as lines "language museum excursion…": bytes, "-" where not offered, a "+" after
// a total that leaves files out.
QStringList grid(const DownloadSizes &sizes)
{
    const auto text = [](const std::optional<DownloadSizes::Total> &total) {
        if (!total)
            return u"-"_s;
        return QString::number(total->bytes) + (total->unmeasuredFiles > 0 ? u"+"_s : QString());
    };
    QStringList lines;
    for (const DownloadSizes::Language &language : sizes.languages()) {
        QStringList line{language.language, text(language.museum)};
        for (const auto &total : language.excursions)
            line.append(text(total));
        lines.append(line.join(u' '));
    }
    return lines;
}

class TestDownloadSizes : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_folder;
    ProjectStores m_stores{kTestKeyringService};

    // The publication of the chosen excursions (positions in the document) as the author would
    // confirm it.
    std::optional<PublicationRequest> request(const QList<int> &positions)
    {
        const auto saved = m_stores.excursions().getModel(m_folder);
        if (!saved)
            return std::nullopt;
        QList<ConstructorPartialExcursionModel> chosen;
        for (int position : positions)
            chosen.append(saved->at(position));
        const auto plan
            = preparePublication(m_folder, chosen, S(), PublicationStores::of(m_stores));
        if (!plan.isSuccess())
            return std::nullopt;
        const PublicationPlan &p = plan.value();
        return PublicationRequest{p.assets, p.museum, p.excursions, p.museumAvailableLanguages,
            p.excursionsAvailableLanguages, p.possibleMuseumPageLanguages};
    }

private slots:
    void init()
    {
        S::load(u"en"_s);
        m_folder = m_dir.filePath(QString::number(QDateTime::currentMSecsSinceEpoch()));
        QVERIFY(sizedproject::create(m_folder));
    }

    // Museum: museum.jpg 1000 and tour.jpg 2000, the picture both excursions share, once.
    // Main in en: tour.jpg 2000, hall.jpg 40000 (both exhibits' photo, once), hall-en.mp3
    // 500000, detail.jpg 8000, way.png 300, room.mp3 70000 = 620300; in lv hall-lv.mp3 600000
    // instead = 720300; not in ru, which exhibit 1 lacks. Short: the same without exhibit 1,
    // and in ru without any recording: 2000 + 40000 + 8000 + 300 = 50300. No museum page in ru:
    // neither the museum nor an excursion is named in it.
    void totals_data()
    {
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("both excursions") << QList<int>{0, 1}
                                         << QStringList{u"en 3000 620300 550300"_s,
                                                u"lv 3000 720300 650300"_s, u"ru - - 50300"_s};
        QTest::newRow("the short one only") << QList<int>{
            1} << QStringList{u"en 3000 550300"_s, u"lv 3000 650300"_s, u"ru - 50300"_s};
        QTest::newRow("the main one only")
            << QList<int>{0} << QStringList{u"en 3000 620300"_s, u"lv 3000 720300"_s};
        QTest::newRow("no excursion: the museum's photo")
            << QList<int>{} << QStringList{u"en 1000"_s, u"lv 1000"_s};
    }

    void totals()
    {
        QFETCH(QList<int>, chosen);
        QFETCH(QStringList, expected);
        const auto confirmed = request(chosen);
        QVERIFY(confirmed);
        const DownloadSizes sizes = DownloadSizes::measure(m_folder, *confirmed);
        QCOMPARE(grid(sizes), expected);
        QCOMPARE(sizes.excursionCount(), chosen.size());
        QVERIFY(sizes.unmeasured().isEmpty());
    }

    // A file gone after the check, or no longer a file: left out of every total that names it,
    // which then says so, and named once.
    void unmeasuredFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folderInstead");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a recording of two languages removed")
            << u"/audio/room.mp3"_s << false
            << QStringList{
                   u"en 3000 550300+ 550300"_s, u"lv 3000 650300+ 650300"_s, u"ru - - 50300"_s};
        QTest::newRow("the shared picture removed")
            << u"/images/tour.jpg"_s << false
            << QStringList{u"en 1000+ 618300+ 548300+"_s, u"lv 1000+ 718300+ 648300+"_s,
                   u"ru - - 48300+"_s};
        QTest::newRow("a folder where the photo module's picture was")
            << u"/images/detail.jpg"_s << true
            << QStringList{
                   u"en 3000 612300+ 542300+"_s, u"lv 3000 712300+ 642300+"_s, u"ru - - 42300+"_s};
    }

    void unmeasuredFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, folderInstead);
        QFETCH(QStringList, expected);
        const auto confirmed = request({0, 1});
        QVERIFY(confirmed);
        QVERIFY(QFile::remove(m_folder + name));
        if (folderInstead)
            QVERIFY(QDir().mkpath(m_folder + name));
        const DownloadSizes sizes = DownloadSizes::measure(m_folder, *confirmed);
        QCOMPARE(grid(sizes), expected);
        QCOMPARE(sizes.unmeasured(), QStringList{name});
    }

    // A file reached through a link to outside the project folder is never uploaded, so no
    // visitor receives it.
    void fileOutsideTheFolderIsNotCounted()
    {
        const auto confirmed = request({1});
        QVERIFY(confirmed);
        const QString outside = m_dir.filePath(u"outside.jpg"_s);
        putFile(outside, QByteArray(123, 'x'));
        QVERIFY(QFile::remove(m_folder + u"/images/way.png"_s));
        QVERIFY(QFile::link(outside, m_folder + u"/images/way.png"_s));
        const DownloadSizes sizes = DownloadSizes::measure(m_folder, *confirmed);
        QCOMPARE(grid(sizes),
            (QStringList{u"en 3000 550000+"_s, u"lv 3000 650000+"_s, u"ru - 50000+"_s}));
        QCOMPARE(sizes.unmeasured(), QStringList{u"/images/way.png"_s});
    }
};

VELKO_TEST_GUILESS_MAIN(TestDownloadSizes)

} // namespace tst_downloadsizes
} // namespace
#include "tst_downloadsizes.moc"
