// The museum's completeness check and its conversion into the complete museum.

#include "core/museum/museumvalidation.h"
#include "suiteregistry.h"

#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_museumvalidation {

// A museum that passes every check.
FormFields completeMuseum()
{
    // Every field holds a valid value: a 30-character key, numeric coordinates with a decimal
    // point, and an English name. errorLines replaces single fields to break one check at a time.
    return {{u"MuseumID"_s, u"12"_s}, {u"MuseumKey"_s, QString(30, u'k')},
        {u"Latitude"_s, u"56.95"_s}, {u"Longtitude"_s, u"24.1"_s},
        {u"MuseumPhoto"_s, u"/images/museum.jpg"_s}, {u"MuseumName en"_s, u"Museum"_s}};
}

QStringList linesFor(const FormFields &values, const QStringList &languages)
{
    const S messages;
    // Builds the validators for the given languages with the same messages object and runs the
    // check. Each returned line is the field name, a space, then the message.
    return isValidMuseumModel(values, messages, getMuseumValidators(messages, languages));
}

class TestMuseumValidation : public QObject
{
    Q_OBJECT

private slots:
    // Loads English before every slot, not once, because the Latvian slot loads another language
    // while it runs.
    void init() { S::load(u"en"_s); }

    void errorLines_data()
    {
        QTest::addColumn<FormFields>("changes");
        QTest::addColumn<QStringList>("lines");

        const QString required = u"This field cannot be empty"_s;
        const QString keyLength = u"The key length must be 30 characters"_s;
        QTest::newRow("complete") << FormFields{} << QStringList{};
        // The length must be exactly 30. Both 29 and 31 characters fail with the length message.
        QTest::newRow("key of 29") << FormFields{{u"MuseumKey"_s, QString(29, u'k')}}
                                   << QStringList{u"MuseumKey "_s + keyLength};
        QTest::newRow("key of 31") << FormFields{{u"MuseumKey"_s, QString(31, u'k')}}
                                   << QStringList{u"MuseumKey "_s + keyLength};
        // Thirty blanks pass the length rule but fail the emptiness check instead, and only that
        // one line is reported. Blanks count as empty here, unlike in getLocalRequired, where one
        // blank passes.
        QTest::newRow("key of 30 blanks") << FormFields{{u"MuseumKey"_s, QString(30, u' ')}}
                                          << QStringList{u"MuseumKey "_s + required};
        // The integer check rejects trailing letters and decimals alike.
        QTest::newRow("ID 12a") << FormFields{{u"MuseumID"_s, u"12a"_s}}
                                << QStringList{u"MuseumID This field requires an integer number"_s};
        QTest::newRow("ID 1.5") << FormFields{{u"MuseumID"_s, u"1.5"_s}}
                                << QStringList{u"MuseumID This field requires an integer number"_s};
        // A decimal comma fails the numeric check, so coordinates need a point. Negative values
        // pass in the row below.
        QTest::newRow("latitude with a decimal comma") << FormFields{
            {u"Latitude"_s, u"56,95"_s}} << QStringList{u"Latitude Value must be numeric."_s};
        QTest::newRow("longitude not a number") << FormFields{
            {u"Longtitude"_s, u"east"_s}} << QStringList{u"Longtitude Value must be numeric."_s};
        QTest::newRow("negative coordinates") << FormFields{{u"Latitude"_s, u"-33.86"_s},
            {u"Longtitude"_s, u"-70"_s}} << QStringList{};
        QTest::newRow("photo of blanks")
            << FormFields{{u"MuseumPhoto"_s, u"  "_s}} << QStringList{u"MuseumPhoto "_s + required};
        QTest::newRow("English name empty") << FormFields{{u"MuseumName en"_s, u""_s}}
                                            << QStringList{u"MuseumName en "_s + required};
        // A null name gives the same line as empty text.
        QTest::newRow("English name null") << FormFields{{u"MuseumName en"_s, FormValue()}}
                                           << QStringList{u"MuseumName en "_s + required};
        // Every problem at once, in the fixed order of the fields.
        QTest::newRow("several") << FormFields{{u"MuseumName en"_s, FormValue()},
            {u"MuseumID"_s, u"x"_s}, {u"Latitude"_s, u""_s}, {u"MuseumKey"_s, u"short"_s}}
                                 << QStringList{u"MuseumID This field requires an integer number"_s,
                                        u"MuseumKey "_s + keyLength, u"Latitude "_s + required,
                                        u"MuseumName en "_s + required};
    }

    void errorLines()
    {
        QFETCH(FormFields, changes);
        QFETCH(QStringList, lines);
        FormFields values = completeMuseum();
        // The replaced fields overwrite the complete museum. With en and lv as languages, the
        // missing lv name adds no line.
        values.insert(changes);
        QCOMPARE(linesFor(values, {u"en"_s, u"lv"_s}), lines);
    }

    void noValuesGiveSixLines()
    {
        const QString required = u" This field cannot be empty"_s;
        // An empty form gives exactly one line per field, each with the emptiness message. An
        // empty ID reports emptiness, not the integer message.
        QCOMPARE(linesFor({}, {u"en"_s}),
            (QStringList{u"MuseumID"_s + required, u"MuseumKey"_s + required,
                u"Latitude"_s + required, u"Longtitude"_s + required, u"MuseumPhoto"_s + required,
                u"MuseumName en"_s + required}));
    }

    void otherLanguagesAreOptional()
    {
        FormFields values = completeMuseum();
        values.insert(u"MuseumName lv"_s, FormValue());
        // A null lv name and a missing ru name add no lines. Only the English name is required.
        QCOMPARE(linesFor(values, {u"en"_s, u"lv"_s, u"ru"_s}), QStringList{});
    }

    void validatorsCoverTheFixedFieldsAndEachLanguage()
    {
        const FieldValidators validators = getMuseumValidators(S(), {u"en"_s, u"lv"_s});
        QStringList names = validators.keys();
        names.sort();
        // Five fixed fields plus one MuseumName entry for each language passed in.
        QCOMPARE(names,
            (QStringList{u"Latitude"_s, u"Longtitude"_s, u"MuseumID"_s, u"MuseumKey"_s,
                u"MuseumName en"_s, u"MuseumName lv"_s, u"MuseumPhoto"_s}));
        // The lv name validator gives the same text as the museum row of the localRequired test in
        // the fields suite.
        QCOMPARE(validators.value(u"MuseumName lv"_s)(FormValue()),
            std::optional<QString>(u"Without this field, the user will only see the name of "
                                   u"the museum in English. The title in English is "
                                   u"mandatory."_s));
        // A filled lv name passes with nullopt.
        QCOMPARE(validators.value(u"MuseumName lv"_s)(FormValue(u"Muzejs"_s)), std::nullopt);
    }

    // The form keeps its validators while the author switches the interface language; the
    // messages they give must follow it.
    void messagesFollowTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("latvian");
        QTest::newRow("key length") << "MuseumKey"
                                    << "short"
                                    << "Atslēgas garumam jābūt 30 rakstzīmēm";
        QTest::newRow("numeric") << "Latitude"
                                 << "56,95"
                                 << "Vērtībai jābūt skaitlim.";
    }

    void messagesFollowTheInterfaceLanguage()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, latvian);
        // The validators are built while English is loaded and called after Latvian is loaded.
        // English is loaded again before the comparison, so a failure cannot leave Latvian in
        // place.
        const FieldValidators validators = getMuseumValidators(S(), {u"en"_s});
        S::load(u"lv"_s);
        const std::optional<QString> error = validators.value(field)(FormValue(value));
        S::load(u"en"_s);
        QCOMPARE(error, std::optional<QString>(latvian));
    }

    void conversion()
    {
        FormFields values = completeMuseum();
        values.insert(u"MuseumID"_s, u"4021"_s);
        values.insert(u"Latitude"_s, u"56.9496"_s);
        values.insert(u"Longtitude"_s, u"-24.1052"_s);
        values.insert(u"MuseumName ru"_s, u"Музей"_s);
        values.insert(u"MuseumName lv"_s, u""_s);
        const ConstructorCompleteMuseumModel museum
            = getMuseumModel(values, {u"en"_s, u"lv"_s, u"ru"_s});
        QCOMPARE(museum.museumID(), qint64(4021));
        QCOMPARE(museum.museumKey(), QString(30, u'k'));
        QCOMPARE(museum.museumPhoto(), u"/images/museum.jpg"_s);
        QCOMPARE(museum.location().lat, 56.9496);
        QCOMPARE(museum.location().lng, -24.1052);
        // Languages in list order; one without a name is left out.
        const QList<Localization<LocFieldsMuseumDescriptionModel>> expected
            = {{u"en"_s, {u"Museum"_s}}, {u"ru"_s, {u"Музей"_s}}};
        QCOMPARE(museum.locFields(), expected);
    }

    void conversionFollowsTheGivenLanguages()
    {
        FormFields values = completeMuseum();
        values.insert(u"MuseumName lv"_s, u"Muzejs"_s);
        // A name kept for a language no longer in the list is not part of the museum.
        QCOMPARE(getMuseumModel(values, {u"en"_s}).locFields().size(), 1);
        const auto both = getMuseumModel(values, {u"lv"_s, u"en"_s}).locFields();
        QCOMPARE(both.size(), 2);
        // With lv listed first, lv comes first, so the order follows the list and en is not forced
        // to the front.
        QCOMPARE(both.first().language, u"lv"_s);
    }
};

VELKO_TEST_GUILESS_MAIN(TestMuseumValidation)

} // namespace tst_museumvalidation
} // namespace
#include "tst_museumvalidation.moc"
