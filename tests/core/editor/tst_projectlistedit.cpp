// Deleting an exhibit or route renumbers the excursion steps so that every remaining step names
// the same item as before, and removes (records) the steps that named it; putting it back
// restores every step; a copy's alias carries the copy mark.

#include "core/editor/projectlistedit.h"
#include "core/l10n/s.h"
#include "suiteregistry.h"
#include "testmetatypes.h"

#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_projectlistedit {

using Step = ConstructorPartialExcursionStep;
using Steps = QList<Step>;
constexpr auto exhibit = ExcursionStepKind::exhibit;
constexpr auto route = ExcursionStepKind::route;

Step ex(int index)
{
    return Step(exhibit, index);
}

// Excursions written as "e0 e1 r1 | e1 r2": exhibit and route steps by index, excursions apart.
QList<Steps> parsed(const QString &text)
{
    QList<Steps> excursions;
    for (const QString &excursion : text.split(u'|')) {
        Steps steps;
        for (const QString &step : excursion.split(u' ', Qt::SkipEmptyParts))
            steps << Step(step.startsWith(u'e') ? exhibit : route, step.mid(1).toInt());
        excursions << steps;
    }
    return excursions;
}

ProjectListEdit::Excursions excursionsWith(const QList<Steps> &steps)
{
    ProjectListEdit::Excursions excursions;
    for (int i = 0; i < steps.size(); ++i)
        excursions << ConstructorPartialExcursionModel(i, {u"en"_s}, {}, steps.at(i));
    return excursions;
}

// What a step names: the item's name in its list ("A", "B", ... by original position), so that
// lists before and after a delete can be compared by what the steps mean.
QString named(const Step &step, const QStringList &exhibits, const QStringList &routes)
{
    const QStringList &list = step.excursionStepKind() == exhibit ? exhibits : routes;
    const QString prefix = step.excursionStepKind() == exhibit ? u"e:"_s : u"r:"_s;
    return prefix + list.value(step.excursionIndex(), u"?"_s);
}

QStringList names(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString(QChar(u'A' + i));
    return list;
}

class TestProjectListEdit : public QObject
{
    Q_OBJECT

private slots:
    void deleteKeepsWhatStepsName_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("removed");

        QTest::newRow("second of three exhibits, used by two excursions")
            << int(exhibit) << 3 << 1 << u"e0 e1 r1 e2 e1 | e1 r2 e2"_s << 3;
        QTest::newRow("second of three routes, used by two excursions")
            << int(route) << 3 << 1 << u"r0 e1 r1 r2 | r1 e1 r2"_s << 2;
        QTest::newRow("the step at the end goes") << int(exhibit) << 3 << 2 << u"e0 e1 e2"_s << 1;
        QTest::newRow("the step at the start goes") << int(exhibit) << 3 << 0 << u"e0 e1 e2"_s << 1;
        QTest::newRow("an excursion left with no steps")
            << int(route) << 2 << 0 << u"r0 r0 | r1 e0"_s << 2;
        QTest::newRow("the last item, named by no step")
            << int(exhibit) << 3 << 2 << u"e0 e1 | "_s << 0;
        QTest::newRow("an exhibit, with routes of the same numbers")
            << int(exhibit) << 2 << 0 << u"r0 r1 e1 e0"_s << 1;
    }

    void deleteKeepsWhatStepsName()
    {
        QFETCH(int, kind);
        QFETCH(int, items);
        QFETCH(int, position);
        QFETCH(QString, steps);
        QFETCH(int, removed);
        const auto stepKind = ExcursionStepKind(kind);
        const QStringList before = names(items);
        QStringList after = before;
        after.removeAt(position);
        const QStringList others = names(3);
        const auto exhibitsBefore = stepKind == exhibit ? before : others;
        const auto routesBefore = stepKind == route ? before : others;
        const auto exhibitsAfter = stepKind == exhibit ? after : others;
        const auto routesAfter = stepKind == route ? after : others;

        const ProjectListEdit::Excursions original = excursionsWith(parsed(steps));
        ProjectListEdit::Excursions excursions = original;
        const auto places = ProjectListEdit::stepsNaming(excursions, stepKind, position);
        const ProjectListEdit::Removal removal
            = ProjectListEdit::removeItem(excursions, stepKind, position);
        QCOMPARE(removal.size(), removed);
        QCOMPARE(places.size(), removed);
        for (int i = 0; i < removal.size(); ++i)
            QCOMPARE(removal.at(i).place, places.at(i));

        // Every step left names what it named before; the others are exactly those removed.
        for (int e = 0; e < original.size(); ++e) {
            QStringList expected;
            for (const Step &step : original.at(e).excursionSteps()) {
                const QString name = named(step, exhibitsBefore, routesBefore);
                if (!(step.excursionStepKind() == stepKind && step.excursionIndex() == position))
                    expected << name;
            }
            QStringList actual;
            for (const Step &step : excursions.at(e).excursionSteps())
                actual << named(step, exhibitsAfter, routesAfter);
            QCOMPARE(actual, expected);
            QCOMPARE(excursions.at(e).excursionID(), original.at(e).excursionID());
        }

        // Putting the item back gives the excursions as they were.
        ProjectListEdit::restoreItem(excursions, stepKind, position, removal);
        QCOMPARE(excursions, original);
    }

    // Undoing a delete works over the excursions as they are now: a step added since and a
    // changed title stay, and the removed steps go back where they were.
    void restoreKeepsLaterEdits()
    {
        ProjectListEdit::Excursions excursions = excursionsWith({{ex(0), ex(1), ex(2)}});
        const auto removal = ProjectListEdit::removeItem(excursions, exhibit, 1);
        QCOMPARE(excursions.first().excursionSteps(), (Steps{ex(0), ex(1)}));
        // Since: a step naming the (former) third exhibit is added, the title changes.
        excursions[0] = excursions.first().copyWith(std::nullopt,
            FormFields{{u"ExcursionAlias"_s, u"Old town"_s}}, Steps{ex(0), ex(1), ex(1)});
        ProjectListEdit::restoreItem(excursions, exhibit, 1, removal);
        QCOMPARE(excursions.first().excursionSteps(), (Steps{ex(0), ex(1), ex(2), ex(2)}));
        QCOMPARE(
            excursions.first().formFields().value(u"ExcursionAlias"_s), FormValue(u"Old town"_s));

        // A removed step never goes into another excursion that took the place of its own.
        ProjectListEdit::Excursions other = excursionsWith({{ex(0)}, {ex(1)}});
        const auto gone = ProjectListEdit::removeItem(other, exhibit, 1);
        other.removeAt(1);
        other << ConstructorPartialExcursionModel(7, {u"en"_s}, {}, {});
        ProjectListEdit::restoreItem(other, exhibit, 1, gone);
        QCOMPARE(other.at(1).excursionSteps(), Steps{});
    }

    void copiedAlias_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<FormFields>("fields");
        QTest::addColumn<QString>("alias");
        QTest::newRow("alias") << u"en"_s << FormFields{{u"ExhibitAlias"_s, u"Bell"_s}}
                               << u"Bell (copy)"_s;
        QTest::newRow("no alias: the number its card shows")
            << u"en"_s << FormFields{{u"ExhibitNumber"_s, u"12"_s}} << u"4 (copy)"_s;
        QTest::newRow("blank alias")
            << u"en"_s << FormFields{{u"ExhibitAlias"_s, u"  "_s}} << u"4 (copy)"_s;
        QTest::newRow("Latvian") << u"lv"_s << FormFields{{u"ExhibitAlias"_s, u"Zvans"_s}}
                                 << u"Zvans (kopija)"_s;
    }

    void copiedAlias()
    {
        QFETCH(QString, language);
        QFETCH(FormFields, fields);
        QFETCH(QString, alias);
        S::load(language);
        const FormFields copy = ProjectListEdit::copiedFields(fields, u"ExhibitAlias"_s, 4);
        S::load(u"en"_s);
        QCOMPARE(copy.value(u"ExhibitAlias"_s), FormValue(alias));
        // Everything else is copied as it is.
        FormFields rest = copy;
        rest.remove(u"ExhibitAlias"_s);
        FormFields original = fields;
        original.remove(u"ExhibitAlias"_s);
        QCOMPARE(rest, original);
    }
};

VELKO_TEST_GUILESS_MAIN(TestProjectListEdit)

} // namespace tst_projectlistedit
} // namespace
#include "tst_projectlistedit.moc"
