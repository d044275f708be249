// The language sets of a publication: in which languages each excursion, the museum page and
// the museum card are published, and the lookup that falls back to English.

#include "core/complete/constructorcompleteexcursionmodel.h"
#include "core/complete/constructorcompleteexhibitmodel.h"
#include "core/complete/constructorcompletemuseummodel.h"
#include "core/complete/constructorcompleteroutemodel.h"
#include "core/exporter/publicationlanguages.h"
#include "suiteregistry.h"

#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_publicationlanguages {

// Builds an exhibit step with one localization record per given language, in the order given. Only
// the languages matter to these tests; the other text fields are left empty. The "first step's
// order" row below depends on the records keeping this order.
ExcursionStepPtr exhibitIn(const QStringList &languages)
{
    QList<Localization<LocFieldsExhibitModel>> records;
    for (const QString &language : languages)
        records.append({language,
            LocFieldsExhibitModel{
                u"Title "_s + language, std::nullopt, std::nullopt, std::nullopt, std::nullopt}});
    return std::make_shared<ConstructorCompleteExhibitModel>(std::nullopt, records, ModuleModels{});
}

// Builds a route step with one localization record per given language, in the order given. The
// photo path is the same for every route.
ExcursionStepPtr routeIn(const QStringList &languages)
{
    QList<Localization<LocFieldRouteModel>> records;
    for (const QString &language : languages)
        records.append({language, LocFieldRouteModel{u"Go "_s + language}});
    return std::make_shared<ConstructorCompleteRouteModel>(u"/r.jpg"_s, records);
}

// The name languages are kept apart from the steps' languages. This lets a test show whether a
// function reads an excursion's names or its steps. The other constructor arguments are the same
// for every excursion.
ConstructorCompleteExcursionModel excursion(
    const QStringList &nameLanguages, const ExcursionSteps &steps)
{
    QList<Localization<LocFieldsExcursionModel>> names;
    for (const QString &language : nameLanguages)
        names.append({language, LocFieldsExcursionModel{u"Tour "_s + language}});
    return ConstructorCompleteExcursionModel(
        std::chrono::minutes(30), u"/tour.jpg"_s, nullptr, 0, names, steps);
}

// Only the name languages vary. The key is always 30 'k' characters.
ConstructorCompleteMuseumModel museum(const QStringList &nameLanguages)
{
    QList<Localization<LocFieldsMuseumDescriptionModel>> names;
    for (const QString &language : nameLanguages)
        names.append({language, LocFieldsMuseumDescriptionModel{u"Museum "_s + language}});
    return ConstructorCompleteMuseumModel(1, QString(30, u'k'), u"/m.jpg"_s, Location{}, names);
}

class TestPublicationLanguages : public QObject
{
    Q_OBJECT

private slots:
    // add returns false for a language already in the set, and that language keeps its first
    // place.
    void orderedSetKeepsFirstPlace()
    {
        LanguageSet set;
        QVERIFY(set.add(u"lv"_s));
        QVERIFY(set.add(u"en"_s));
        QVERIFY(!set.add(u"lv"_s));
        QCOMPARE(set.toList(), (QStringList{u"lv"_s, u"en"_s}));
        // The result follows the receiver's order (lv, en), not the argument's order (en, lv).
        QCOMPARE(set.intersected(LanguageSet{u"en"_s, u"lv"_s}).toList(),
            (QStringList{u"lv"_s, u"en"_s}));
        QCOMPARE(set.without(LanguageSet{u"lv"_s}).toList(), QStringList{u"en"_s});
        // Order is part of a set's value.
        QVERIFY(!(set == LanguageSet{u"en"_s, u"lv"_s}));
    }

    // Each row gives the steps and the languages every step shares, listed in the first step's
    // order.
    void excursionLanguages_data()
    {
        QTest::addColumn<ExcursionSteps>("steps");
        QTest::addColumn<QStringList>("languages");

        QTest::newRow("exhibit en lv, route en lv ru")
            << ExcursionSteps{exhibitIn({u"en"_s, u"lv"_s}), routeIn({u"en"_s, u"lv"_s, u"ru"_s})}
            << QStringList{u"en"_s, u"lv"_s};
        // Both steps have all three languages. The result takes lv, ru, en from the exhibit, not
        // en, ru, lv from the route.
        QTest::newRow("first step's order")
            << ExcursionSteps{exhibitIn({u"lv"_s, u"ru"_s, u"en"_s}),
                   routeIn({u"en"_s, u"ru"_s, u"lv"_s})}
            << QStringList{u"lv"_s, u"ru"_s, u"en"_s};
        // en survives. ru is dropped because the third step lacks it, even though two steps have
        // it.
        QTest::newRow("one step lacks a language") << ExcursionSteps{exhibitIn({u"en"_s, u"ru"_s}),
            routeIn({u"en"_s, u"ru"_s}), exhibitIn({u"en"_s})}
                                                   << QStringList{u"en"_s};
        // Having no language in common gives an empty set, not a fallback.
        QTest::newRow("nothing in common")
            << ExcursionSteps{exhibitIn({u"lv"_s}), routeIn({u"ru"_s})} << QStringList{};
        // With no steps there is nothing to intersect, so the result is empty rather than every
        // language.
        QTest::newRow("no steps") << ExcursionSteps{} << QStringList{};
    }

    // The result is compared as a list, so both the membership and the order of the languages are
    // checked.
    void excursionLanguages()
    {
        QFETCH(ExcursionSteps, steps);
        QFETCH(QStringList, languages);
        // The excursion's own name languages play no part.
        QCOMPARE(getPossibleExcursionLanguages(excursion({u"de"_s, u"en"_s}, steps)).toList(),
            languages);
    }

    // There is one set per excursion, in excursion order, each built from that excursion's steps
    // and not its names.
    void museumLanguagesAreTheUnionInFirstSeenOrder()
    {
        const QList<ConstructorCompleteExcursionModel> excursions{
            excursion({u"en"_s}, {exhibitIn({u"en"_s, u"lv"_s})}),
            excursion({u"en"_s}, {routeIn({u"ru"_s, u"en"_s})})};
        const QList<LanguageSet> sets = getAvailableExcursionsLanguages(excursions);
        QCOMPARE(sets,
            (QList<LanguageSet>{LanguageSet{u"en"_s, u"lv"_s}, LanguageSet{u"ru"_s, u"en"_s}}));
        // The museum languages are the union in first-seen order. en and lv come from the first
        // set, then ru from the second; en is not repeated.
        QCOMPARE(
            getAvailableMuseumLanguages(sets).toList(), (QStringList{u"en"_s, u"lv"_s, u"ru"_s}));
        // An empty list of sets gives an empty union.
        QVERIFY(getAvailableMuseumLanguages({}).isEmpty());
    }

    // The page languages are the museum's names first, then each excursion's name languages in
    // excursion order, without duplicates. Every step is en only, so ru and de can come only from
    // the names.
    void museumPageLanguages()
    {
        const QList<ConstructorCompleteExcursionModel> excursions{
            excursion({u"en"_s, u"ru"_s}, {exhibitIn({u"en"_s})}),
            excursion({u"de"_s, u"en"_s, u"lv"_s}, {exhibitIn({u"en"_s})})};
        // With only the first excursion: the museum gives en, and its names en, ru add just ru.
        QCOMPARE(getPossibleMuseumPageLanguages(museum({u"en"_s}), excursions.mid(0, 1)).toList(),
            (QStringList{u"en"_s, u"ru"_s}));
        // Tracing it: the museum gives lv, en; the first excursion adds ru; the second adds de,
        // since en and lv are already present.
        QCOMPARE(getPossibleMuseumPageLanguages(museum({u"lv"_s, u"en"_s}), excursions).toList(),
            (QStringList{u"lv"_s, u"en"_s, u"ru"_s, u"de"_s}));
        // With no excursions, only the museum's own names remain.
        QCOMPARE(
            getPossibleMuseumPageLanguages(museum({u"en"_s}), {}).toList(), QStringList{u"en"_s});
        // The card follows the museum's names alone.
        QCOMPARE(getPossibleMuseumDescriptionLanguages(museum({u"lv"_s, u"en"_s})).toList(),
            (QStringList{u"lv"_s, u"en"_s}));
    }

    // The lookup returns the first record for the language, so the second lv record is never
    // returned.
    void lookupFallsBackToEnglish()
    {
        const QList<Localization<LocFieldRouteModel>> records{
            {u"lv"_s, {u"Pa kreisi"_s}}, {u"en"_s, {u"Left"_s}}, {u"lv"_s, {u"second"_s}}};
        QCOMPARE(getLocFieldByLanguageOrDefault(records, u"lv"_s).routeText, u"Pa kreisi"_s);
        // No ru record exists, so the en record is returned instead.
        QCOMPARE(getLocFieldByLanguageOrDefault(records, u"ru"_s).routeText, u"Left"_s);
        const QList<Localization<LocFieldRouteModel>> withoutEnglish{{u"lv"_s, {u"x"_s}}};
        // When neither the asked language nor en is present, a std::logic_error is thrown.
        QVERIFY_THROWS_EXCEPTION(
            std::logic_error, getLocFieldByLanguageOrDefault(withoutEnglish, u"ru"_s));
        // The language list drops the repeated lv and keeps first-seen order.
        QCOMPARE(getLocFieldLanguages(records).toList(), (QStringList{u"lv"_s, u"en"_s}));
    }
};

VELKO_TEST_GUILESS_MAIN(TestPublicationLanguages)

} // namespace tst_publicationlanguages
} // namespace
#include "tst_publicationlanguages.moc"
