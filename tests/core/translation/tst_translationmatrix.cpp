// The translatable-text inventory and the overview matrix of a small project: which texts count
// in which language, the cells and the column counts, and unit ids that survive reordering.

#include "core/models/fieldnames.h"
#include "suiteregistry.h"
#include "core/translation/translationdocuments.h"
#include "core/translation/translationinventory.h"
#include "core/translation/translationmatrix.h"

#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_translationmatrix {

// Builds a fresh shared, const module from a kind and its fields. setModuleField below uses it to
// swap in a whole new module, since the shared one is not edited in place.
PartialModulePtr module(AdditionalModuleKind kind, FormFields fields)
{
    return std::make_shared<const ConstructorPartialAdditionalModuleModel>(kind, fields);
}

// Museum, excursion and paragraph complete in English; Latvian partly there; a route whose
// English text belongs to a language no longer in its list.
TranslationDocuments baseProject()
{
    // The exhibit's modules sit at list positions paragraph 0, quiz 1 and photo 2. The order {1,
    // 0} shows the quiz before the paragraph and leaves the photo out, so the photo has no row
    // unless a row of data puts it into the order.
    TranslationDocuments d;
    // MuseumID holds text but is no field name followed by a language, so only MuseumName counts.
    // Both languages are filled, so the museum row reads "##".
    d.museum = ConstructorPartialMuseumModel({u"en"_s, u"lv"_s},
        {{u"MuseumID"_s, u"42"_s}, {u"MuseumName en"_s, u"Amber"_s},
            {u"MuseumName lv"_s, u"Dzintars"_s}});
    // The excursion lists English alone, so its Latvian cell is missing although Latvian is a
    // column. It is named by its alias "Main", not by its name "Tour".
    d.excursions = {ConstructorPartialExcursionModel(
        0, {u"en"_s}, {{u"ExcursionAlias"_s, u"Main"_s}, {u"ExcursionName en"_s, u"Tour"_s}}, {})};
    // The Latvian subtitle is present but empty, and that counts as no text, so the exhibit is
    // Latvian partly. The quiz's QuizCorrectAnswer is the number 1, not text, so English is
    // complete on the question and answers alone. The paragraph has Latvian text without a title,
    // so it is partly.
    d.exhibits = {ConstructorPartialExhibitModel({u"en"_s, u"lv"_s},
        {{u"ExhibitAlias"_s, u"Hall"_s}, {u"ExhibitTitle en"_s, u"Hall"_s},
            {u"ExhibitTitle lv"_s, u"Zāle"_s}, {u"ExhibitSubtitle en"_s, u"Since 1920"_s},
            {u"ExhibitSubtitle lv"_s, u""_s}},
        {module(AdditionalModuleKind::paragraph,
             {{u"ParagraphTitle en"_s, u"History"_s}, {u"ParagrapText en"_s, u"Built."_s},
                 {u"ParagrapText lv"_s, u"Uzcelts."_s}}),
            module(AdditionalModuleKind::quiz,
                {{u"QuizQuestion en"_s, u"How old?"_s}, {u"QuizAnswer 0 en"_s, u"10"_s},
                    {u"QuizAnswer 1 en"_s, u"100"_s}, {u"QuizCorrectAnswer en"_s, 1}}),
            module(AdditionalModuleKind::photo, {{u"ImageTitle lv"_s, u"Bilde"_s}})},
        {1, 0})};
    // The route lists Latvian alone, so its English text counts nowhere. Its row reads ".#":
    // English missing, Latvian complete.
    d.routes = {ConstructorPartialRouteModel({u"lv"_s},
        {{u"RouteAlias"_s, u"Way"_s}, {u"RouteText lv"_s, u"Pa kreisi."_s},
            {u"RouteText en"_s, u"Left."_s}})};
    return d;
}

// insert overwrites a key that is already there. copyWith with std::nullopt for the languages
// keeps the exhibit's list, and the result replaces the first exhibit.
void setExhibitField(TranslationDocuments &d, const QString &key, FormValue value)
{
    FormFields fields = d.exhibits[0].formFields();
    fields.insert(key, value);
    d.exhibits[0] = d.exhibits[0].copyWith(std::nullopt, fields);
}

// position indexes the exhibit's module list, not the shown order, so 1 is the quiz here. The
// module is rebuilt with its kind kept, and the order stays as it was.
void setModuleField(TranslationDocuments &d, int position, const QString &key, FormValue value)
{
    QList<PartialModulePtr> modules = d.exhibits[0].modules();
    FormFields fields = modules.at(position)->formFields();
    fields.insert(key, value);
    modules[position] = module(modules.at(position)->kind(), fields);
    d.exhibits[0] = d.exhibits[0].copyWith(std::nullopt, std::nullopt, modules);
}

// "#" complete, "+" partly, "." missing; one group per row, languages in column order.
QString cellsOf(const TranslationMatrix &matrix)
{
    // For the saved project this gives "## #. #+ #. #+ .#": museum, excursion, exhibit, quiz,
    // paragraph, route.
    QStringList rows;
    for (const TranslationMatrixRow &row : matrix.rows()) {
        QString cells;
        for (const TranslationStatus status : row.cells)
            cells += status == TranslationStatus::complete ? u'#'
                : status == TranslationStatus::partly      ? u'+'
                                                           : u'.';
        rows.append(cells);
    }
    return rows.join(u' ');
}

// "complete/partly/missing" per column.
QString countsOf(const TranslationMatrix &matrix)
{
    // The English column of the saved project reads 5/0/1: five rows complete, none partly, only
    // the route missing.
    QStringList columns;
    for (const TranslationColumnCounts &counts : matrix.counts())
        columns.append(u"%1/%2/%3"_s.arg(counts.complete).arg(counts.partly).arg(counts.missing));
    return columns.join(u' ');
}

class TestTranslationMatrix : public QObject
{
    Q_OBJECT

private slots:
    // As saved, the Latvian column is 2/2/2. Museum and route are complete, exhibit and paragraph
    // partly, excursion and quiz missing.
    void matrix_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("languages");
        // Rows: museum, excursion, exhibit, its modules as shown (quiz, paragraph), route.
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("counts");

        QTest::newRow("as saved") << u""_s << u"en lv"_s << u"## #. #+ #. #+ .#"_s
                                  << u"5/0/1 2/2/2"_s;
        // The subtitle was the exhibit's only gap in Latvian. Filling it moves one row from partly
        // to complete: 3/1/2.
        QTest::newRow("Latvian subtitle filled: exhibit complete")
            << u"lv subtitle"_s << u"en lv"_s << u"## #. ## #. #+ .#"_s << u"5/0/1 3/1/2"_s;
        // The quiz has no language list of its own and follows the exhibit's. A Latvian question
        // without answers moves the quiz from missing to partly: 2/3/1.
        QTest::newRow("Latvian quiz with its question only: partly")
            << u"lv quiz question"_s << u"en lv"_s << u"## #. #+ #+ #+ .#"_s << u"5/0/1 2/3/1"_s;
        // A single Latvian answer, with no question, is also partly.
        QTest::newRow("Latvian quiz with one answer only: partly")
            << u"lv quiz answer"_s << u"en lv"_s << u"## #. #+ #+ #+ .#"_s << u"5/0/1 2/3/1"_s;
        // None of the five keys inserted below is a field name, one space and a language, so the
        // Latvian subtitle stays missing and nothing changes.
        QTest::newRow("names that are no field and language are no text")
            << u"odd names"_s << u"en lv"_s << u"## #. #+ #. #+ .#"_s << u"5/0/1 2/2/2"_s;
        // The quiz and paragraph follow the exhibit's list, so all three lose their Latvian cells.
        // Latvian becomes 2/0/4.
        QTest::newRow("Latvian removed from the exhibit: its texts no longer count")
            << u"exhibit en only"_s << u"en lv"_s << u"## #. #. #. #. .#"_s << u"5/0/1 2/0/4"_s;
        // The order {1, 2} drops the paragraph and adds the photo. The photo has only a Latvian
        // title, so it reads ".#", giving English 4/0/2 and Latvian 3/1/2.
        QTest::newRow("a module taken out of the order is no row, one put in is")
            << u"paragraph deleted"_s << u"en lv"_s << u"## #. #+ #. .# .#"_s << u"4/0/2 3/1/2"_s;
        // An empty Latvian title and the number 7 as Latvian subtitle leave the exhibit with no
        // Latvian text, so its cell turns missing: 2/1/3.
        QTest::newRow("a number and an empty text are no text")
            << u"lv title empty"_s << u"en lv"_s << u"## #. #. #. #+ .#"_s << u"5/0/1 2/1/3"_s;
        // German comes after the existing columns. Only the route has German text, so the German
        // column reads 1/0/5.
        QTest::newRow("a language of one route adds a column")
            << u"route de"_s << u"en lv de"_s << u"##. #.. #+. #.. #+. .##"_s
            << u"5/0/1 2/2/2 1/0/5"_s;
    }

    void matrix()
    {
        QFETCH(QString, change);
        QFETCH(QString, languages);
        QFETCH(QString, cells);
        QFETCH(QString, counts);

        // Each row starts again from the saved project, and the change name picks one edit below.
        TranslationDocuments d = baseProject();
        if (change == u"lv subtitle")
            setExhibitField(d, u"ExhibitSubtitle lv"_s, u"Kopš 1920"_s);
        else if (change == u"lv quiz question")
            setModuleField(d, 1, u"QuizQuestion lv"_s, u"Cik vecs?"_s);
        else if (change == u"lv quiz answer")
            setModuleField(d, 1, u"QuizAnswer 1 lv"_s, u"100"_s);
        else if (change == u"odd names") {
            // Each name gets a Latvian-looking value; the expected cells prove none of them is
            // read as the subtitle.
            for (const QString &name : {u"ExhibitSubtitle lv x"_s, u"ExhibitSubtitle"_s,
                     u"ExhibitSubtitle "_s, u"ExhibitSubtitlelv"_s, u" lv"_s})
                setExhibitField(d, name, u"Kopš 1920"_s);
        } else if (change == u"exhibit en only")
            d.exhibits[0] = d.exhibits[0].copyWith(QStringList{u"en"_s});
        else if (change == u"paragraph deleted")
            d.exhibits[0] = d.exhibits[0].copyWith(
                std::nullopt, std::nullopt, std::nullopt, QList<int>{1, 2});
        else if (change == u"lv title empty") {
            // The empty string and the number both sit under real Latvian keys, yet neither counts
            // as text.
            setExhibitField(d, u"ExhibitTitle lv"_s, u""_s);
            setExhibitField(d, u"ExhibitSubtitle lv"_s, 7);
        } else if (change == u"route de") {
            FormFields fields = d.routes[0].formFields();
            fields.insert(u"RouteText de"_s, u"Links."_s);
            // Languages and fields go in one copyWith, so the route's German text and German in
            // its list arrive together.
            d.routes[0] = d.routes[0].copyWith(QStringList{u"lv"_s, u"de"_s}, fields);
        }
        // The matrix is built from the inventory, not straight from the documents.
        const TranslationMatrix matrix
            = TranslationMatrix::fromInventory(TranslationInventory::fromDocuments(d));
        QCOMPARE(matrix.languages().join(u' '), languages);
        QCOMPARE(cellsOf(matrix), cells);
        QCOMPARE(countsOf(matrix), counts);
    }

    // Rows name the items as the editors do, modules in the order shown.
    void rowsAndNames()
    {
        // Module rows carry their exhibit's name "Hall". The excursion is named by its alias
        // "Main", and the route by its alias "Way".
        const TranslationInventory inventory = TranslationInventory::fromDocuments(baseProject());
        QStringList ids;
        QStringList names;
        for (const TranslatableItem &item : inventory.items()) {
            ids.append(item.id);
            names.append(item.name);
        }
        // The module ids keep their list positions, so the quiz (1) comes before the paragraph (0)
        // in shown order, and the photo, outside the order, has no item.
        QCOMPARE(ids,
            (QStringList{u"museum"_s, u"excursion/0"_s, u"exhibit/0"_s, u"exhibit/0/module/1"_s,
                u"exhibit/0/module/0"_s, u"route/0"_s}));
        QCOMPARE(
            names, (QStringList{u"Amber"_s, u"Main"_s, u"Hall"_s, u"Hall"_s, u"Hall"_s, u"Way"_s}));
    }

    // Units exist only for texts with an English source; moving modules changes no id.
    void unitIdsSurviveReordering()
    {
        TranslationDocuments d = baseProject();
        // The route has no unit: its English is not in its list. The photo has none: no English at
        // all. MuseumID and the numeric correct answer have none either. The excursion does get a
        // unit, although Latvian is not in its list.
        const QList<TranslationUnit> before = TranslationInventory::fromDocuments(d).units(u"lv"_s);
        // The order {0, 1} puts the paragraph before the quiz. The ids name list positions, not
        // places in the order, so none of them changes.
        d.exhibits[0]
            = d.exhibits[0].copyWith(std::nullopt, std::nullopt, std::nullopt, QList<int>{0, 1});
        const QList<TranslationUnit> after = TranslationInventory::fromDocuments(d).units(u"lv"_s);

        QStringList idsBefore;
        for (const TranslationUnit &unit : before)
            idsBefore.append(unit.id);
        // A key with a number, such as "QuizAnswer 0", appears in the id with a hyphen in place of
        // its space.
        QCOMPARE(idsBefore,
            (QStringList{u"museum/MuseumName"_s, u"excursion/0/ExcursionName"_s,
                u"exhibit/0/ExhibitTitle"_s, u"exhibit/0/ExhibitSubtitle"_s,
                u"exhibit/0/module/1/QuizQuestion"_s, u"exhibit/0/module/1/QuizAnswer-0"_s,
                u"exhibit/0/module/1/QuizAnswer-1"_s, u"exhibit/0/module/0/ParagraphTitle"_s,
                u"exhibit/0/module/0/ParagrapText"_s}));
        QCOMPARE(after.size(), before.size());
        // after may list the units in another order, so each unit is looked up by id.
        for (const TranslationUnit &unit : before) {
            const auto same = std::find_if(after.cbegin(), after.cend(),
                [&](const TranslationUnit &u) { return u.id == unit.id; });
            QVERIFY2(same != after.cend(), qPrintable(unit.id));
            QCOMPARE(same->source, unit.source);
            QCOMPARE(same->target, unit.target);
        }
        // Index 2 is the exhibit title. Its target is the Latvian title already in the exhibit.
        const TranslationUnit title = before.at(2);
        QCOMPARE(title.source, u"Hall"_s);
        QCOMPARE(title.target, u"Zāle"_s);
        QVERIFY(title.note.contains(u"Exhibit \u201CHall\u201D"_s));
        // Index 6 is QuizAnswer-1, and its note counts answers from one: "quiz answer 2".
        QVERIFY(before.at(6).note.contains(u"quiz answer 2"_s));
        // Only the items asked for.
        QCOMPARE(TranslationInventory::fromDocuments(d).units(u"lv"_s, {u"route/0"_s}).size(), 0);
        // Asking for the museum alone yields its single MuseumName unit.
        QCOMPARE(TranslationInventory::fromDocuments(d).units(u"lv"_s, {u"museum"_s}).size(), 1);
    }
};

VELKO_TEST_GUILESS_MAIN(TestTranslationMatrix)

} // namespace tst_translationmatrix
} // namespace
#include "tst_translationmatrix.moc"
