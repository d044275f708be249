// The translation matrix as the Translations tab's table model: each cell's mark, colour, hint
// and alignment, the two-line column headers with their counts, an empty matrix, one reset per
// new matrix, and the wording in another interface language.

#include "suiteregistry.h"

#include "app/translation/translationlabels.h"
#include "app/translation/translationmatrixmodel.h"
#include "core/l10n/s.h"
#include "core/translation/translationdocuments.h"
#include "core/translation/translationinventory.h"

#include <QBrush>
#include <QSignalSpy>
#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_translationmatrixmodel {

// Rows: museum (complete in English and Latvian), exhibit (Latvian title, no Latvian subtitle),
// route (English only, listing Latvian and a language the program has no name for).
TranslationMatrix smallMatrix()
{
    TranslationDocuments d;
    // The museum has texts in English and Latvian, so it is complete in both.
    d.museum = ConstructorPartialMuseumModel({u"en"_s, u"lv"_s},
        {{u"MuseumID"_s, u"1"_s}, {u"MuseumName en"_s, u"Amber"_s},
            {u"MuseumName lv"_s, u"Dzintars"_s}});
    // The exhibit has an English title and subtitle but only a Latvian title, so it is partly
    // translated in Latvian.
    d.exhibits = {ConstructorPartialExhibitModel({u"en"_s, u"lv"_s},
        {{u"ExhibitAlias"_s, u"Hall"_s}, {u"ExhibitTitle en"_s, u"Hall"_s},
            {u"ExhibitTitle lv"_s, u"Zāle"_s}, {u"ExhibitSubtitle en"_s, u"Since 1920"_s}},
        {}, {})};
    // The route lists zz but holds only an English text, so it is missing in Latvian and in zz.
    // The zz column exists only because this language list names zz.
    d.routes = {ConstructorPartialRouteModel({u"en"_s, u"lv"_s, u"zz"_s},
        {{u"RouteAlias"_s, u"Way"_s}, {u"RouteText en"_s, u"Left."_s}})};
    // Goes from documents to inventory to matrix, so the model tests also run through both
    // conversions.
    return TranslationMatrix::fromInventory(TranslationInventory::fromDocuments(d));
}

QString hint(TranslationStatus status)
{
    // Built from the catalogue when called, so the hint is in the language S last loaded.
    return translationStatusText(status) + u"\n"_s + S().translationOpenInEditor();
}

class TestTranslationMatrixModel : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts and ends in English, so a test that loads Latvian cannot change the wording
    // the next test expects.
    void init() { S::load(u"en"_s); }
    void cleanup() { S::load(u"en"_s); }

    void cells_data()
    {
        // Loaded here as well, because a data function runs before init and the expected hints are
        // built in it.
        S::load(u"en"_s);
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");

        // An invalid variant is the expected answer for any role a cell does not give and for any
        // index outside the matrix.
        const QVariant none;
        const QVariant centre(int(Qt::AlignCenter));
        const QVariant white = QBrush(Qt::white);
        const auto colour = [](TranslationStatus status) {
            return QVariant(QBrush(translationStatusColor(status)));
        };
        using enum TranslationStatus;
        // Column 0 holds the item's kind and alias and has no colour, hint or alignment.
        QTest::newRow("item name")
            << 1 << 0 << int(Qt::DisplayRole) << QVariant(u"Exhibit: Hall"_s);
        QTest::newRow("item name: no colour") << 1 << 0 << int(Qt::BackgroundRole) << none;
        QTest::newRow("item name: no hint") << 1 << 0 << int(Qt::ToolTipRole) << none;
        QTest::newRow("item name: not centred") << 1 << 0 << int(Qt::TextAlignmentRole) << none;
        QTest::newRow("complete: mark") << 0 << 2 << int(Qt::DisplayRole) << QVariant(u"\u2714"_s);
        QTest::newRow("complete: colour") << 0 << 2 << int(Qt::BackgroundRole) << colour(complete);
        QTest::newRow("complete: hint")
            << 0 << 2 << int(Qt::ToolTipRole) << QVariant(hint(complete));
        // The exhibit in Latvian is the partly translated cell. It alone is also checked for white
        // text and centring.
        QTest::newRow("partly: mark") << 1 << 2 << int(Qt::DisplayRole) << QVariant(u"\u25D0"_s);
        QTest::newRow("partly: colour") << 1 << 2 << int(Qt::BackgroundRole) << colour(partly);
        QTest::newRow("partly: hint") << 1 << 2 << int(Qt::ToolTipRole) << QVariant(hint(partly));
        QTest::newRow("partly: white text") << 1 << 2 << int(Qt::ForegroundRole) << white;
        QTest::newRow("partly: centred") << 1 << 2 << int(Qt::TextAlignmentRole) << centre;
        QTest::newRow("missing: mark") << 2 << 2 << int(Qt::DisplayRole) << QVariant(u"\u2716"_s);
        QTest::newRow("missing: colour") << 2 << 2 << int(Qt::BackgroundRole) << colour(missing);
        QTest::newRow("missing: hint") << 2 << 2 << int(Qt::ToolTipRole) << QVariant(hint(missing));
        // Column 3 is zz, the last language. The route is missing there.
        QTest::newRow("last language's column")
            << 2 << 3 << int(Qt::BackgroundRole) << colour(missing);
        QTest::newRow("a role the cells have not") << 1 << 2 << int(Qt::DecorationRole) << none;
        // Three rows and four columns, so row 3 and column 4 lie just outside the matrix.
        QTest::newRow("below the last row") << 3 << 1 << int(Qt::DisplayRole) << none;
        QTest::newRow("past the last column") << 0 << 4 << int(Qt::DisplayRole) << none;
    }

    void cells()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, role);
        QFETCH(QVariant, expected);

        TranslationMatrixModel model;
        model.setMatrix(smallMatrix());
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 4);
        QCOMPARE(model.data(model.index(row, column), role), expected);
        // Read-only: nothing to select, edit or drag.
        const QModelIndex index = model.index(row, column);
        // A cell inside the matrix is only enabled, never selectable or editable. An index outside
        // it is invalid and gets no flags.
        QCOMPARE(model.flags(index), index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags);
    }

    void headers_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("expected");
        // The item column's header comes from the catalogue (checked in cells' language).
        QTest::newRow("item") << 0 << QString();
        QTest::newRow("named language")
            << 1 << u"EN \u00B7 English\n\u2714 3  \u25D0 0  \u2716 0"_s;
        QTest::newRow("counts of every status")
            << 2 << u"LV \u00B7 Latviešu\n\u2714 1  \u25D0 1  \u2716 1"_s;
        QTest::newRow("language without a name: its tag")
            << 3 << u"zz\n\u2714 0  \u25D0 0  \u2716 3"_s;
    }

    void headers()
    {
        QFETCH(int, section);
        QFETCH(QString, expected);

        TranslationMatrixModel model;
        model.setMatrix(smallMatrix());
        if (expected.isEmpty())
            expected = S().translationItem();
        QCOMPARE(model.headerData(section, Qt::Horizontal).toString(), expected);
    }

    // An empty matrix is the item column alone; each new matrix is one reset, whatever its size.
    void emptyMatrixAndResets()
    {
        TranslationMatrixModel model;
        QCOMPARE(model.rowCount(), 0);
        // An empty model still has the item column, so its one header can be shown.
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), S().translationItem());

        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        // Only the reset is allowed to announce a new matrix. Row insertions or data changes would
        // make a view do the work twice.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setMatrix(smallMatrix());
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model.rowCount(), 3);
        model.setMatrix(TranslationMatrix());
        QCOMPARE(resets.size(), 2);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 1);
        // After the empty matrix is set, column 1 no longer exists, so any cell data is invalid.
        QVERIFY(!model.data(model.index(0, 1)).isValid());
        QVERIFY(inserted.isEmpty());
        QVERIFY(changed.isEmpty());
    }

    // The same matrix set again after the interface language changed is worded in the new one.
    void rewordedInAnotherLanguage()
    {
        TranslationMatrixModel model;
        const TranslationMatrix matrix = smallMatrix();
        model.setMatrix(matrix);
        const QString englishHint = model.data(model.index(1, 2), Qt::ToolTipRole).toString();
        const QString englishHeader = model.headerData(0, Qt::Horizontal).toString();

        // The same matrix is set again after the switch to Latvian. This test only checks the
        // wording after that fresh setMatrix.
        S::load(u"lv"_s);
        model.setMatrix(matrix);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), S().translationItem());
        QVERIFY(model.headerData(0, Qt::Horizontal).toString() != englishHeader);
        // The expected texts are read after the load, so they are the Latvian catalogue's.
        QCOMPARE(model.data(model.index(1, 2), Qt::ToolTipRole).toString(),
            S().translationPartly() + u"\n"_s + S().translationOpenInEditor());
        QVERIFY(model.data(model.index(1, 2), Qt::ToolTipRole).toString() != englishHint);
        // The kind word is translated, but the alias stays as the document holds it.
        QCOMPARE(model.data(model.index(1, 0)).toString(), S().exhibit() + u": Hall"_s);
        // Language names are their own, whatever the interface language.
        QVERIFY(
            model.headerData(2, Qt::Horizontal).toString().startsWith(u"LV \u00B7 Latviešu\n"_s));
    }
};

VELKO_TEST_MAIN(TestTranslationMatrixModel)

} // namespace tst_translationmatrixmodel
} // namespace
#include "tst_translationmatrixmodel.moc"
