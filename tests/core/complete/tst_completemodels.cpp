// Value equality of the complete models, including the polymorphic steps and modules.

#include "core/complete/constructorcompleteexcursionmodel.h"
#include "core/complete/constructorcompleteexhibitmodel.h"
#include "core/complete/constructorcompletemuseummodel.h"
#include "core/complete/constructorcompleteroutemodel.h"
#include "core/complete/constructorinterestingfactmodulemodel.h"
#include "core/complete/constructorparagraphmodulemodel.h"
#include "core/complete/constructorphotomodulemodel.h"
#include "core/complete/constructorquizmodulemodel.h"
#include "suiteregistry.h"

#include <QTest>

using namespace velko;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_completemodels {

// Names follow the order of the given languages, for example "Museum en". The key is 30 'k'
// characters, and the id defaults to 7.
ConstructorCompleteMuseumModel museum(QStringList languages, qint64 id = 7)
{
    QList<Localization<LocFieldsMuseumDescriptionModel>> names;
    for (const QString &language : languages)
        names.append({language, {u"Museum "_s + language}});
    return ConstructorCompleteMuseumModel(
        id, QString(30, u'k'), u"/hall.jpg"_s, {56.95, 24.1}, names);
}

// Steps and modules are built as new shared pointers to const objects on each call, so
// equal-valued steps never share an object.
ExcursionStepPtr route(const QString &text)
{
    return std::make_shared<const ConstructorCompleteRouteModel>(
        u"/route.png"_s, QList<Localization<LocFieldRouteModel>>{{u"en"_s, {text}}});
}

ExcursionStepPtr exhibit(ModuleModels modules)
{
    return std::make_shared<const ConstructorCompleteExhibitModel>(std::nullopt,
        QList<Localization<LocFieldsExhibitModel>>{
            {u"en"_s, {u"Vase"_s, std::nullopt, u"Old"_s, u"/a.mp3"_s, u"3"_s}}},
        std::move(modules));
}

// correct is the index of the right answer among "This" and "That".
ModuleModelPtr quiz(int correct)
{
    return std::make_shared<const ConstructorQuizModuleModel>(
        QList<Localization<LocFieldsQuizModuleModel>>{
            {u"en"_s, {u"Which?"_s, {u"This"_s, u"That"_s}, correct}}});
}

ModuleModelPtr paragraph(const QString &text)
{
    return std::make_shared<const ConstructorParagraphModuleModel>(
        QList<Localization<LocFieldsParagraphModuleModel>>{{u"en"_s, {std::nullopt, text}}});
}

ModuleModelPtr photo()
{
    return std::make_shared<const ConstructorPhotoModuleModel>(
        u"/p.jpg"_s, QList<Localization<LocFieldsPhotoModuleModel>>{{u"en"_s, {std::nullopt}}});
}

ModuleModelPtr fact(InterestingFactType type)
{
    return std::make_shared<const ConstructorInterestingFactModuleModel>(type,
        QList<Localization<LocFieldsInterestingFactModuleModel>>{
            {u"en"_s, {u"Did you know"_s, u"Yes"_s}}});
}

// The child-friendly pointer is passed through as given, and it may be null. Steps default to
// none.
ConstructorCompleteExcursionModel excursion(
    std::shared_ptr<const ChildFriendly> childFriendly, ExcursionSteps steps = {})
{
    return ConstructorCompleteExcursionModel(45min, u"/walk.jpg"_s, std::move(childFriendly), 2,
        QList<Localization<LocFieldsExcursionModel>>{{u"en"_s, {u"Walk"_s}}}, std::move(steps));
}

class TestCompleteModels : public QObject
{
    Q_OBJECT

private slots:
    void museums();
    void excursionsCompareChildFriendlyByIdentity();
    void stepsCompareByTypeAndValue_data();
    void stepsCompareByTypeAndValue();
    void stepsAreToldApartByType();
};

void TestCompleteModels::museums()
{
    // Names in another language order, or another id, make an unequal museum.
    QCOMPARE(museum({u"en"_s, u"lv"_s}), museum({u"en"_s, u"lv"_s}));
    // The same names in another language order make another museum.
    QVERIFY(museum({u"en"_s, u"lv"_s}) != museum({u"lv"_s, u"en"_s}));
    QVERIFY(museum({u"en"_s}) != museum({u"en"_s}, 8));
}

void TestCompleteModels::excursionsCompareChildFriendlyByIdentity()
{
    // Two separate objects with equal ages. Excursions compare equal only when they hold the same
    // pointer, and null equals only null.
    const auto ages = std::make_shared<const ChildFriendly>(ChildFriendly{6, 12});
    const auto equalAges = std::make_shared<const ChildFriendly>(ChildFriendly{6, 12});
    QCOMPARE(excursion(ages), excursion(ages));
    QVERIFY(excursion(ages) != excursion(equalAges));
    QCOMPARE(excursion(nullptr), excursion(nullptr));
    QVERIFY(excursion(nullptr) != excursion(ages));
}

void TestCompleteModels::stepsCompareByTypeAndValue_data()
{
    QTest::addColumn<ExcursionSteps>("a");
    QTest::addColumn<ExcursionSteps>("b");
    QTest::addColumn<bool>("equal");
    // Each side is built separately, so this row passes only if steps and modules are compared by
    // value through their pointers.
    QTest::newRow("equal copies") << ExcursionSteps{exhibit({quiz(1), photo()}), route(u"Left"_s)}
                                  << ExcursionSteps{exhibit({quiz(1), photo()}), route(u"Left"_s)}
                                  << true;
    QTest::newRow("route text differs")
        << ExcursionSteps{route(u"Left"_s)} << ExcursionSteps{route(u"Right"_s)} << false;
    QTest::newRow("order differs") << ExcursionSteps{exhibit({}), route(u"Left"_s)}
                                   << ExcursionSteps{route(u"Left"_s), exhibit({})} << false;
    QTest::newRow("one step more") << ExcursionSteps{route(u"Left"_s)}
                                   << ExcursionSteps{route(u"Left"_s), route(u"Left"_s)} << false;
    QTest::newRow("quiz answer differs")
        << ExcursionSteps{exhibit({quiz(0)})} << ExcursionSteps{exhibit({quiz(1)})} << false;
    // A photo and a paragraph module must differ by their kind alone.
    QTest::newRow("module kinds differ") << ExcursionSteps{exhibit({photo()})}
                                         << ExcursionSteps{exhibit({paragraph(u"x"_s)})} << false;
    QTest::newRow("fact types differ")
        << ExcursionSteps{exhibit({fact(InterestingFactType::loupe)})}
        << ExcursionSteps{exhibit({fact(InterestingFactType::question)})} << false;
    // Same modules in swapped order must differ, so module lists compare position by position.
    QTest::newRow("module order differs")
        << ExcursionSteps{exhibit({paragraph(u"a"_s), paragraph(u"b"_s)})}
        << ExcursionSteps{exhibit({paragraph(u"b"_s), paragraph(u"a"_s)})} << false;
}

void TestCompleteModels::stepsCompareByTypeAndValue()
{
    QFETCH(ExcursionSteps, a);
    QFETCH(ExcursionSteps, b);
    QFETCH(bool, equal);
    // The same ages pointer is used on both sides, so only the steps can make the excursions
    // differ.
    const auto ages = std::make_shared<const ChildFriendly>(ChildFriendly{std::nullopt, 10});
    QCOMPARE(excursion(ages, a) == excursion(ages, b), equal);
    // Comparing in both directions checks that equality is symmetric, including when the steps
    // differ in type.
    QCOMPARE(excursion(ages, b) == excursion(ages, a), equal);
}

void TestCompleteModels::stepsAreToldApartByType()
{
    const ConstructorCompleteExcursionModel walk = excursion(
        nullptr, {exhibit({fact(InterestingFactType::loupe), quiz(0)}), route(u"Go"_s)});
    QCOMPARE(walk.excursionSteps().size(), 2);

    // The concrete step types survive in their order, and each kind() agrees with its concrete
    // type.
    const auto *first
        = dynamic_cast<const ConstructorCompleteExhibitModel *>(walk.excursionSteps()[0].get());
    QVERIFY(first);
    QCOMPARE(first->kind(), ExcursionStepKind::exhibit);
    // The module's kind must report fact, and casting it to the fact model must recover the loupe
    // type it was built with.
    QCOMPARE(first->additionModules()[0]->kind(), AdditionalModuleKind::fact);
    QCOMPARE(
        dynamic_cast<const ConstructorInterestingFactModuleModel &>(*first->additionModules()[0])
            .interestingFactType(),
        InterestingFactType::loupe);

    const auto *second
        = dynamic_cast<const ConstructorCompleteRouteModel *>(walk.excursionSteps()[1].get());
    QVERIFY(second);
    QCOMPARE(second->kind(), ExcursionStepKind::route);
    QCOMPARE(second->locFields()[0].field.routeText, u"Go"_s);
}

VELKO_TEST_GUILESS_MAIN(TestCompleteModels)

} // namespace tst_completemodels
} // namespace
#include "tst_completemodels.moc"
