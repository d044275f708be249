// The table of what a visitor downloads on the publication's confirmation page: languages as
// rows with their flags and names, the museum and each excursion as columns, sizes in the
// interface language's units, "not offered" and lower bounds said in words.

#include "guidesamples.h"
#include "suiteregistry.h"
#include "testsupport.h"

#include "app/exporter/downloadsizesview.h"
#include "app/exporter/exportconfirmationpage.h"
#include "app/scaling/velkoscreenutil.h"
#include "core/l10n/s.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_downloadsizesview {

// Builds a confirmation state in which only the download sizes change; the column headers "Main"
// and "Short" come from the two names given here.
ExportConfirmationState confirmation(const std::optional<DownloadSizes> &sizes)
{
    const PublicationRequest request{AssetSet{}, sampleMuseum({u"en"_s}, u"/images/museum.jpg"_s),
        {}, LanguageSet{}, {}, LanguageSet{u"en"_s}};
    return ExportConfirmationState{{u"Main"_s, u"Short"_s}, {LanguageSet{}, LanguageSet{}},
        LanguageSet{}, LanguageSet{u"en"_s}, LanguageSet{u"en"_s}, {{}, {}},
        UploadingAsked{request, S()}, sizes};
}

// en: everything measured; lv: Main leaves a file out; ru: only Short is offered.
DownloadSizes sizes()
{
    using Total = DownloadSizes::Total;
    // Each entry is a language, the museum total and one total per excursion, in that order.
    // nullopt means the item is not offered, and a nonzero second field makes the figure a lower
    // bound. 620300 bytes shows as 620.3 kB and 12'400'000 as 12.4 MB; 2 and room.mp3 feed the
    // note about the file that was not measured.
    return DownloadSizes({{u"en"_s, Total{3000, 0}, {Total{620300, 0}, Total{12'400'000, 0}}},
                             {u"lv"_s, Total{3000, 0}, {Total{650300, 1}, Total{720, 0}}},
                             {u"ru"_s, std::nullopt, {std::nullopt, Total{50300, 0}}}},
        2, {u"/audio/room.mp3"_s});
}

// Reads every column of a row; each cell is expected to hold an item.
QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts.append(table->item(row, column)->text());
    return texts;
}

class TestDownloadSizesView : public QObject
{
    Q_OBJECT

private slots:
    // Loads English again so that a failed row cannot leave later tests in another interface
    // language.
    void cleanup() { S::load(u"en"_s); }

    void table_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("museum");
        QTest::addColumn<QStringList>("en");
        QTest::addColumn<QStringList>("lv");
        QTest::addColumn<QStringList>("ru");
        // The same sizes in each interface language: the decimal separator, the units and the
        // words for "at least" and "not offered" follow that language.
        QTest::newRow("English") << u"en"_s << u"Museum"_s
                                 << QStringList{u"3.0 kB"_s, u"620.3 kB"_s, u"12.4 MB"_s}
                                 << QStringList{u"3.0 kB"_s, u"at least 650.3 kB"_s, u"720 bytes"_s}
                                 << QStringList{u"not offered"_s, u"not offered"_s, u"50.3 kB"_s};
        QTest::newRow("Latvian") << u"lv"_s << u"Muzejs"_s
                                 << QStringList{u"3,0 kB"_s, u"620,3 kB"_s, u"12,4 MB"_s}
                                 << QStringList{u"3,0 kB"_s, u"vismaz 650,3 kB"_s, u"720 baiti"_s}
                                 << QStringList{
                                        u"netiek piedāvāta"_s, u"netiek piedāvāta"_s, u"50,3 kB"_s};
        QTest::newRow("Russian") << u"ru"_s << u"Музей"_s
                                 << QStringList{u"3,0 кБ"_s, u"620,3 кБ"_s, u"12,4 МБ"_s}
                                 << QStringList{u"3,0 кБ"_s, u"не менее 650,3 кБ"_s, u"720 байты"_s}
                                 << QStringList{
                                        u"не предлагается"_s, u"не предлагается"_s, u"50,3 кБ"_s};
    }

    void table()
    {
        QFETCH(QString, locale);
        QFETCH(QString, museum);
        QFETCH(QStringList, en);
        QFETCH(QStringList, lv);
        QFETCH(QStringList, ru);
        // Loaded before the page is built, so every text is made in this language.
        S::load(locale);
        auto *page = new ExportConfirmationPage(confirmation(sizes()), {});
        // Shows the page in a 640×900 window, scaled from a 1280×1080 design size.
        VelkoScreenUtil scope(QSizeF(1280, 1080), page);
        scope.resize(640, 900);
        scope.show();
        // Geometry and visibility checks only mean something once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&scope));

        auto *view = page->findChild<DownloadSizesView *>();
        QVERIFY(view);
        QTableWidget *table = view->table();
        // One column for the museum and one for each excursion; one row for each of en, lv and ru.
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), museum);
        QCOMPARE(table->horizontalHeaderItem(1)->text(), u"Main"_s);
        QCOMPARE(table->horizontalHeaderItem(2)->text(), u"Short"_s);
        QCOMPARE(table->rowCount(), 3);
        // Row headers name each language in its own tongue, whatever the interface language, and
        // each carries a flag icon.
        const QStringList names{u"English"_s, u"Latviešu"_s, u"Русский"_s};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(table->verticalHeaderItem(row)->text(), names.at(row));
            QVERIFY(!table->verticalHeaderItem(row)->icon().isNull());
        }
        QCOMPARE(rowTexts(table, 0), en);
        QCOMPARE(rowTexts(table, 1), lv);
        QCOMPARE(rowTexts(table, 2), ru);
        // Every row shows without scrolling the table itself.
        QVERIFY(table->height()
            >= table->horizontalHeader()->height() + table->verticalHeader()->length());
        // The note is shown because sizes() lists one file it could not measure, and the note ends
        // with that file's path.
        QVERIFY(view->unmeasuredNote()->isVisible());
        QVERIFY(view->unmeasuredNote()->text().endsWith(u"/audio/room.mp3"_s));
    }

    // Every file measured: no note. Not measured at all: no table.
    void noteAndTableOnlyWhenThereIsSomethingToSay()
    {
        using Total = DownloadSizes::Total;
        // No unmeasured files are listed, so nothing is left to note.
        const DownloadSizes complete(
            {{u"en"_s, Total{3000, 0}, {Total{1, 0}, Total{2, 0}}}}, 2, {});
        auto *page = new ExportConfirmationPage(confirmation(complete), {});
        VelkoScreenUtil scope(QSizeF(1280, 1080), page);
        scope.show();
        auto *view = page->findChild<DownloadSizesView *>();
        QVERIFY(view);
        QVERIFY(!view->unmeasuredNote()->isVisible());

        // With no sizes at all, the page builds no view.
        auto *without = new ExportConfirmationPage(confirmation(std::nullopt), {});
        VelkoScreenUtil other(QSizeF(1280, 1080), without);
        other.show();
        QVERIFY(!without->findChild<DownloadSizesView *>());
    }
};

VELKO_TEST_MAIN(TestDownloadSizesView)

} // namespace tst_downloadsizesview
} // namespace
#include "tst_downloadsizesview.moc"
