// A route's completeness check and its conversion into the complete route.

#include "core/routes/routevalidation.h"
#include "suiteregistry.h"

#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_routevalidation {

class TestRouteValidation : public QObject
{
    Q_OBJECT

private slots:
    void init() { S::load(u"en"_s); }

    void errorLines_data()
    {
        QTest::addColumn<FormFields>("values");
        QTest::addColumn<QStringList>("lines");

        const QString photo = u"/routes/stairs.png"_s;
        const QString atLeastOne = u"The route must be localised in at least one language"_s;
        const QString noPhoto = u"RoutePhoto This field cannot be empty"_s;
        QTest::newRow("photo and Latvian text only") << FormFields{{u"RoutePhoto"_s, photo},
            {u"RouteText lv"_s, u"Pa kreisi"_s}} << QStringList{};
        QTest::newRow("photo and no text") << FormFields{{u"RoutePhoto"_s, photo},
            {u"RouteAlias"_s, u"Stairs"_s}} << QStringList{atLeastOne};
        QTest::newRow("photo and empty texts") << FormFields{{u"RoutePhoto"_s, photo},
            {u"RouteText en"_s, u""_s}, {u"RouteText lv"_s, FormValue()}}
                                               << QStringList{atLeastOne};
        QTest::newRow("text only in a language not on the route")
            << FormFields{{u"RoutePhoto"_s, photo}, {u"RouteText ru"_s, u"Налево"_s}}
            << QStringList{atLeastOne};
        QTest::newRow("text and no photo")
            << FormFields{{u"RouteText en"_s, u"Left"_s}} << QStringList{noPhoto};
        QTest::newRow("photo of blanks")
            << FormFields{{u"RoutePhoto"_s, u"  "_s}, {u"RouteText en"_s, u"Left"_s}}
            << QStringList{noPhoto};
        QTest::newRow("nothing") << FormFields{} << QStringList{noPhoto, atLeastOne};
    }

    void errorLines()
    {
        QFETCH(FormFields, values);
        QFETCH(QStringList, lines);
        const S messages;
        const QStringList languages = {u"en"_s, u"lv"_s};
        // The page checks with the validators of the selected language only.
        QCOMPARE(
            isValidRouteModel(values, languages, messages, getRouteValidators(messages, {u"en"_s})),
            lines);
    }

    void noLanguagesIsIncomplete()
    {
        const S messages;
        QCOMPARE(isValidRouteModel({{u"RoutePhoto"_s, u"/a.png"_s}}, {}, messages,
                     getRouteValidators(messages, {})),
            QStringList{u"The route must be localised in at least one language"_s});
    }

    void validators()
    {
        const FieldValidators validators = getRouteValidators(S(), {u"lv"_s});
        QStringList names = validators.keys();
        names.sort();
        QCOMPARE(names, (QStringList{u"RoutePhoto"_s, u"RouteText lv"_s}));
        QCOMPARE(validators.value(u"RouteText lv"_s)(FormValue()),
            std::optional<QString>(
                u"Without this field, the route will not be available in the selected "
                u"language."_s));
        QCOMPARE(validators.value(u"RoutePhoto"_s)(FormValue()),
            std::optional<QString>(u"This field cannot be empty"_s));
        QCOMPARE(validators.value(u"RoutePhoto"_s)(FormValue(u"/a.png"_s)), std::nullopt);
    }

    void conversion()
    {
        const FormFields values
            = {{u"RoutePhoto"_s, u"/routes/stairs.png"_s}, {u"RouteAlias"_s, u"Stairs"_s},
                {u"RouteText ru"_s, u"Налево"_s}, {u"RouteText en"_s, u""_s},
                {u"RouteText lv"_s, u"Pa kreisi"_s}, {u"RouteText de"_s, u"Links"_s}};
        const ConstructorCompleteRouteModel model
            = getRouteModel(values, {u"en"_s, u"lv"_s, u"ru"_s});
        QCOMPARE(model.imagePath(), u"/routes/stairs.png"_s);
        // In the route's language order; empty and unlisted languages are left out.
        const QList<Localization<LocFieldRouteModel>> expected
            = {{u"lv"_s, {u"Pa kreisi"_s}}, {u"ru"_s, {u"Налево"_s}}};
        QCOMPARE(model.locFields(), expected);
    }
};

VELKO_TEST_GUILESS_MAIN(TestRouteValidation)

} // namespace tst_routevalidation
} // namespace
#include "tst_routevalidation.moc"
