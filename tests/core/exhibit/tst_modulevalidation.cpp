// The checks and conversions of the four kinds of additional module, and the choice of the
// modules an exhibit's preview carries.

#include "core/complete/constructorinterestingfactmodulemodel.h"
#include "core/complete/constructorparagraphmodulemodel.h"
#include "core/complete/constructorphotomodulemodel.h"
#include "core/complete/constructorquizmodulemodel.h"
#include "core/exhibit/additionalmodulevalidation.h"
#include "core/exhibit/factmodulevalidation.h"
#include "core/exhibit/paragraphmodulevalidation.h"
#include "core/exhibit/photomodulevalidation.h"
#include "core/exhibit/quizmodulevalidation.h"
#include "suiteregistry.h"

#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_modulevalidation {

// Exercises the validation and conversion of the quiz, photo, paragraph and interesting-fact
// modules, and getCompleteModules, which builds the preview's module list. Each module check takes
// the form values, the active languages, an S message set and validators built from the same S and
// languages, and returns the lines to show. The helpers quizLines and module wrap the repeated
// setup. Quiz rows start from englishQuiz and overwrite single keys, so each row states only its
// change. kRequired, kQuizIncomplete and kAnswerMissing are the English texts expected after init
// loads the en strings.
const QString kRequired = u"This field cannot be empty"_s;
const QString kQuizIncomplete = u"A quiz must have a question, 2. correct answers and the number "
                                u"of the correct answer in at least one language"_s;
const QString kAnswerMissing = u"One of the values in the quiz is missing"_s;
// The line of a correct answer that names no filled answer, for the language's field.
QString chosenEmpty(const QString &language)
{
    // The field key comes before the message, whereas kQuizIncomplete and kAnswerMissing are
    // expected bare.
    return u"QuizCorrectAnswer "_s + language + u" Selected correct answer empty"_s;
}

// An English quiz with a question, answers 1 and 2 and the second one correct.
FormFields englishQuiz()
{
    // Answer keys count from 0 and the correct answer is stored as that zero-based index, so 1
    // points at the second answer.
    return {{u"QuizQuestion en"_s, u"How old is the hall?"_s},
        {u"QuizAnswer 0 en"_s, u"100 years"_s}, {u"QuizAnswer 1 en"_s, u"200 years"_s},
        {u"QuizCorrectAnswer en"_s, 1}};
}

// Builds the validators from the same S and languages that the check receives, so the messages and
// the covered languages match.
QStringList quizLines(const FormFields &values, const QStringList &languages)
{
    const S messages;
    return isValidQuizModule(values, languages, messages, getQuizValidators(messages, languages));
}

// Wraps form values in a partial module of the given kind for getCompleteModules, without checking
// them.
PartialModulePtr module(AdditionalModuleKind kind, const FormFields &values)
{
    return std::make_shared<const ConstructorPartialAdditionalModuleModel>(kind, values);
}

class TestModuleValidation : public QObject
{
    Q_OBJECT

private slots:
    void init() { S::load(u"en"_s); }

    // Rows change the complete English quiz; checked over en and lv.
    void quizLines_data()
    {
        QTest::addColumn<FormFields>("changes");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("complete in en") << FormFields{} << QStringList{};
        QTest::newRow("question missing")
            << FormFields{{u"QuizQuestion en"_s, u""_s}} << QStringList{kQuizIncomplete};
        // The chosen second answer is now empty too.
        QTest::newRow("second answer missing")
            << FormFields{{u"QuizAnswer 1 en"_s, FormValue()}}
            << QStringList{kQuizIncomplete, chosenEmpty(u"en"_s)};
        // Without a correct answer only the first step fails; no chosen-answer line follows,
        // because nothing is chosen.
        QTest::newRow("no correct answer")
            << FormFields{{u"QuizCorrectAnswer en"_s, FormValue()}} << QStringList{kQuizIncomplete};
        // englishQuiz fills answers 0 and 1, so adding 3 leaves a gap at 2 and gives one gap line,
        // while the first step still passes.
        QTest::newRow("answers 0, 1 and 3 filled")
            << FormFields{{u"QuizAnswer 3 en"_s, u"400 years"_s}} << QStringList{kAnswerMissing};
        // With gaps at 2 and 4, each filled answer after a gap gives its own line, so there are
        // two.
        QTest::newRow("every answer after a gap counts")
            << FormFields{{u"QuizAnswer 3 en"_s, u"a"_s}, {u"QuizAnswer 5 en"_s, u"b"_s}}
            << QStringList{kAnswerMissing, kAnswerMissing};
        // Stored index 4 is the fifth answer, but only answers 0 and 1 are filled, so the chosen
        // answer is empty.
        QTest::newRow("correct answer shown as 5 points at an empty answer")
            << FormFields{{u"QuizCorrectAnswer en"_s, 4}} << QStringList{chosenEmpty(u"en"_s)};
        // A hand-edited file may name an answer the quiz cannot have.
        QTest::newRow("stored correct answer beyond the answers")
            << FormFields{{u"QuizCorrectAnswer en"_s, 9}} << QStringList{chosenEmpty(u"en"_s)};
        // An index of -1 gives the same line as an index past the last answer.
        QTest::newRow("stored correct answer below the first")
            << FormFields{{u"QuizCorrectAnswer en"_s, -1}} << QStringList{chosenEmpty(u"en"_s)};
        // Index 0 is a real choice, not a missing value, and the complete quiz passes with it.
        QTest::newRow("first answer correct")
            << FormFields{{u"QuizCorrectAnswer en"_s, 0}} << QStringList{};
        // Answers 0 to 5 with no gap and index 5 chosen pass, so the highest filled index is
        // accepted.
        QTest::newRow("six answers, the last correct") << FormFields{{u"QuizAnswer 2 en"_s, u"c"_s},
            {u"QuizAnswer 3 en"_s, u"d"_s}, {u"QuizAnswer 4 en"_s, u"e"_s},
            {u"QuizAnswer 5 en"_s, u"f"_s}, {u"QuizCorrectAnswer en"_s, 5}}
                                                       << QStringList{};
        // A Latvian quiz missing its first answer while English is complete: no first-step line,
        // a gap line for lv; its chosen answer points at the empty first answer.
        QTest::newRow("second language half done") << FormFields{
            {u"QuizQuestion lv"_s, u"Cik vecs?"_s}, {u"QuizAnswer 1 lv"_s, u"200"_s},
            {u"QuizCorrectAnswer lv"_s, 0}} << QStringList{kAnswerMissing, chosenEmpty(u"lv"_s)};
        // Only the first language with an empty chosen answer is reported.
        QTest::newRow("chosen answer empty in two languages")
            << FormFields{{u"QuizCorrectAnswer en"_s, 3}, {u"QuizCorrectAnswer lv"_s, 2}}
            << QStringList{chosenEmpty(u"en"_s)};
        // The lines come in a fixed order: the first-step line, then the gap lines, then the
        // chosen-answer line (here the question is null, answer 4 follows a gap, and index 2 is
        // empty).
        QTest::newRow("all three steps at once")
            << FormFields{{u"QuizQuestion en"_s, FormValue()}, {u"QuizAnswer 4 en"_s, u"e"_s},
                   {u"QuizCorrectAnswer en"_s, 2}}
            << QStringList{kQuizIncomplete, kAnswerMissing, chosenEmpty(u"en"_s)};
    }

    void quizLines()
    {
        QFETCH(FormFields, changes);
        QFETCH(QStringList, lines);
        FormFields values = englishQuiz();
        // The row's keys replace the matching englishQuiz keys, so an empty row checks the
        // complete quiz.
        values.insert(changes);
        // Checking en and lv means a half-filled lv quiz does not bring up the first-step line
        // while en is complete.
        QCOMPARE(tst_modulevalidation::quizLines(values, {u"en"_s, u"lv"_s}), lines);
    }

    void emptyQuizGivesTheFirstStepOnly()
    {
        // With no values, only the first-step line appears, with no gap or chosen-answer lines;
        // with no languages, even the complete English quiz fails the first step.
        QCOMPARE(tst_modulevalidation::quizLines({}, {u"en"_s}), QStringList{kQuizIncomplete});
        QCOMPARE(tst_modulevalidation::quizLines(englishQuiz(), {}), QStringList{kQuizIncomplete});
    }

    void quizConversion()
    {
        const QList<Localization<LocFieldsQuizModuleModel>> expected
            = {{u"en"_s, {u"How old is the hall?"_s, {u"100 years"_s, u"200 years"_s}, 1}}};
        // Only the filled answers 0 and 1 become the answer list, and lv, which has no values, is
        // left out.
        QCOMPARE(getQuizModule(englishQuiz(), {u"en"_s, u"lv"_s}).locFields(), expected);

        // Answers are taken up to the first empty one; a language without a chosen answer or
        // question is left out.
        FormFields values = englishQuiz();
        // Answer 3 follows the empty answer 2, so it is dropped and en still has two answers.
        values.insert(u"QuizAnswer 3 en"_s, u"400 years"_s);
        // lv now has a question but no chosen answer, and ru has a chosen answer but an empty
        // question; the expected result below stays the plain English quiz.
        values.insert(u"QuizQuestion lv"_s, u"Cik vecs?"_s);
        values.insert(u"QuizQuestion ru"_s, u""_s);
        values.insert(u"QuizCorrectAnswer ru"_s, 0);
        QCOMPARE(getQuizModule(values, {u"en"_s, u"lv"_s, u"ru"_s}).locFields(), expected);
    }

    void photoModule_data()
    {
        QTest::addColumn<FormFields>("values");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("picture") << FormFields{{u"ImagePath"_s, u"/images/a.jpg"_s}}
                                 << QStringList{};
        // Without ImagePath the check fails even with a caption, and the line starts with the key.
        QTest::newRow("no picture") << FormFields{{u"ImageTitle en"_s, u"Caption"_s}}
                                    << QStringList{u"ImagePath "_s + kRequired};
        // An empty path is reported like an absent one, with the key prefix.
        QTest::newRow("empty picture")
            << FormFields{{u"ImagePath"_s, u""_s}} << QStringList{u"ImagePath "_s + kRequired};
        // A path of blanks is there but fails its validator: the message alone.
        QTest::newRow("blank picture")
            << FormFields{{u"ImagePath"_s, u"  "_s}} << QStringList{kRequired};
    }

    void photoModule()
    {
        QFETCH(FormFields, values);
        QFETCH(QStringList, lines);
        const S messages;
        // The photo validators take no language list, because the only field checked has no
        // language.
        QCOMPARE(isValidPhotoModule(values, messages, getPhotoValidators(messages)), lines);
    }

    void photoWithoutCaptionHasAnEntryPerLanguage()
    {
        // Every given language gets an entry, in the order of the language list, with a null
        // caption where there is no ImageTitle for it.
        const ConstructorPhotoModuleModel photo
            = getPhotoModule({{u"ImagePath"_s, u"/images/a.jpg"_s}, {u"ImageTitle ru"_s, u"Зал"_s}},
                {u"en"_s, u"lv"_s, u"ru"_s});
        // Unlike the exhibit's image path, this one is compared with a plain string, not an
        // optional.
        QCOMPARE(photo.imagePath(), u"/images/a.jpg"_s);
        const QList<Localization<LocFieldsPhotoModuleModel>> expected
            = {{u"en"_s, {std::nullopt}}, {u"lv"_s, {std::nullopt}}, {u"ru"_s, {u"Зал"_s}}};
        QCOMPARE(photo.locFields(), expected);
    }

    void paragraphModule_data()
    {
        QTest::addColumn<FormFields>("values");
        QTest::addColumn<QStringList>("lines");
        const QString noText = u"The paragraph should have text in at least one language"_s;
        QTest::newRow("text in lv")
            << FormFields{{u"ParagrapText lv"_s, u"Teksts"_s}} << QStringList{};
        // A title alone does not count as paragraph content.
        QTest::newRow("title only")
            << FormFields{{u"ParagraphTitle en"_s, u"Title"_s}} << QStringList{noText};
        QTest::newRow("text of a language no longer there")
            << FormFields{{u"ParagrapText ru"_s, u"Текст"_s}} << QStringList{noText};
        // The base name is spelled without the h.
        QTest::newRow("correctly spelt key is not the field")
            << FormFields{{u"ParagraphText en"_s, u"Text"_s}} << QStringList{noText};
    }

    void paragraphModule()
    {
        QFETCH(FormFields, values);
        QFETCH(QStringList, lines);
        const S messages;
        const QStringList languages = {u"en"_s, u"lv"_s};
        // The validators and the check receive the same language list.
        QCOMPARE(isValidParagraphModule(
                     values, languages, messages, getParagraphValidators(messages, languages)),
            lines);
    }

    void paragraphConversion()
    {
        const ConstructorParagraphModuleModel paragraph = getParagraphModule(
            {{u"ParagraphTitle en"_s, u"History"_s}, {u"ParagrapText en"_s, u"Built in 1900."_s},
                {u"ParagraphTitle lv"_s, u"Vēsture"_s},
                {u"ParagrapText ru"_s, u"Построен в 1900."_s}},
            {u"ru"_s, u"lv"_s, u"en"_s});
        // ru keeps its entry with text and no title, lv has only a title and is dropped, and the
        // order follows the ru, lv, en language list.
        const QList<Localization<LocFieldsParagraphModuleModel>> expected
            = {{u"ru"_s, {std::nullopt, u"Построен в 1900."_s}},
                {u"en"_s, {u"History"_s, u"Built in 1900."_s}}};
        QCOMPARE(paragraph.locFields(), expected);
    }

    void factModule_data()
    {
        QTest::addColumn<FormFields>("values");
        QTest::addColumn<QStringList>("lines");
        // The fixed Russian line expected when no language has fact text; factModule also looks
        // for it through kFactWithoutTextLine.
        const QString noText = u"Интересный факт должен иметь название на хотя бы одном языке"_s;
        // The type may be given as the enum value or, as in the next row, by its name.
        QTest::newRow("complete") << FormFields{{u"InterestingFactType"_s,
                                                    InterestingFactType::loupe},
            {u"InterestingFactText en"_s, u"Fact"_s}}
                                  << QStringList{};
        QTest::newRow("type by name") << FormFields{{u"InterestingFactType"_s, u"question"_s},
            {u"InterestingFactText lv"_s, u"Fakts"_s}}
                                      << QStringList{};
        QTest::newRow("no type") << FormFields{{u"InterestingFactText en"_s, u"Fact"_s}}
                                 << QStringList{kRequired};
        // A name that matches no fact type is reported like a missing type.
        QTest::newRow("unknown type") << FormFields{{u"InterestingFactType"_s, u"star"_s},
            {u"InterestingFactText en"_s, u"Fact"_s}}
                                      << QStringList{kRequired};
        // With nothing filled, the type line comes before the text line.
        QTest::newRow("nothing") << FormFields{} << QStringList{kRequired, noText};
    }

    void factModule()
    {
        QFETCH(FormFields, values);
        QFETCH(QStringList, lines);
        const QStringList languages = {u"en"_s, u"lv"_s};
        // The fixed line stays Russian in every interface language.
        S::load(u"lv"_s);
        // Each S is built right after its S::load, and the Latvian lines are kept so they can be
        // compared after switching back to en.
        const S latvian;
        const QStringList latvianLines
            = isValidFactModule(values, languages, latvian, getFactValidators(latvian, languages));
        S::load(u"en"_s);
        const S messages;
        QCOMPARE(
            isValidFactModule(values, languages, messages, getFactValidators(messages, languages)),
            lines);
        // For lv only the count is compared, since kRequired is expected in English, but the fixed
        // fact line must appear in both runs.
        QCOMPARE(latvianLines.size(), lines.size());
        if (lines.contains(kFactWithoutTextLine))
            QVERIFY(latvianLines.contains(kFactWithoutTextLine));
    }

    void factConversion()
    {
        const ConstructorInterestingFactModuleModel fact
            = getFactModule({{u"InterestingFactType"_s, InterestingFactType::question},
                                {u"InterestingFactTitle en"_s, u"Did you know?"_s},
                                {u"InterestingFactText en"_s, u"The roof is copper."_s},
                                {u"InterestingFactTitle lv"_s, u"Vai zināji?"_s}},
                {u"en"_s, u"lv"_s});
        // The enum value comes through unchanged, and lv, which has a title but no text, is left
        // out of the fields.
        QCOMPARE(fact.interestingFactType(), InterestingFactType::question);
        const QList<Localization<LocFieldsInterestingFactModuleModel>> expected
            = {{u"en"_s, {u"Did you know?"_s, u"The roof is copper."_s}}};
        QCOMPARE(fact.locFields(), expected);
    }

    // Module language-required messages name the module, and the validators cover exactly the
    // given languages.
    void validatorsPerLanguage()
    {
        const S messages;
        const QString moduleMessage = u"Without this field, the additional module will not appear "
                                      u"in the exhibit in the selected language"_s;
        const FieldValidators quiz = getQuizValidators(messages, {u"lv"_s});
        // For one language the quiz has eight validators, all of them for lv keys.
        QCOMPARE(quiz.size(), 8);
        // A null question and an empty answer both give the module message rather than kRequired.
        QCOMPARE(quiz.value(u"QuizQuestion lv"_s)(FormValue()), std::optional(moduleMessage));
        QCOMPARE(quiz.value(u"QuizAnswer 1 lv"_s)(u""_s), std::optional(moduleMessage));
        // Answers from 2 on are optional, so a null value passes.
        QCOMPARE(quiz.value(u"QuizAnswer 2 lv"_s)(FormValue()), std::nullopt);
        // A missing correct answer gives the plain required message, not the module one, while
        // index 0 passes.
        QCOMPARE(quiz.value(u"QuizCorrectAnswer lv"_s)(FormValue()), std::optional(kRequired));
        QCOMPARE(quiz.value(u"QuizCorrectAnswer lv"_s)(0), std::nullopt);
        QVERIFY(!quiz.contains(u"QuizQuestion en"_s));
        // Two languages give two paragraph validators, one per language.
        QCOMPARE(getParagraphValidators(messages, {u"en"_s, u"ru"_s}).keys().size(), 2);
        QCOMPARE(getFactValidators(messages, {u"en"_s}).value(u"InterestingFactText en"_s)(u""_s),
            std::optional(moduleMessage));
        QCOMPARE(getPhotoValidators(messages).keys(), QStringList{u"ImagePath"_s});
    }

    // The preview carries the complete modules in the order shown; failing ones, deleted ones
    // and places outside the list are left out.
    void completeModulesFollowTheOrder()
    {
        // The photo, quiz and fact modules are complete, while the paragraph has a title but no
        // text.
        const QList<PartialModulePtr> modules = {
            module(AdditionalModuleKind::photo, {{u"ImagePath"_s, u"/a.jpg"_s}}),
            module(AdditionalModuleKind::paragraph, {{u"ParagraphTitle en"_s, u"No text"_s}}),
            module(AdditionalModuleKind::quiz, englishQuiz()),
            module(AdditionalModuleKind::fact,
                {{u"InterestingFactType"_s, u"fact"_s}, {u"InterestingFactText en"_s, u"F"_s}}),
        };
        // The places {3, 1, 2, 7} pick the fact, the failing paragraph, the quiz and a place past
        // the list; only the fact and the quiz remain, in that order, and the unlisted photo at 0
        // is left out.
        const ModuleModels complete = getCompleteModules(modules, {3, 1, 2, 7}, {u"en"_s}, S());
        QCOMPARE(complete.size(), 2);
        QCOMPARE(complete.at(0)->kind(), AdditionalModuleKind::fact);
        QCOMPARE(complete.at(1)->kind(), AdditionalModuleKind::quiz);
        // The preview's quiz equals a fresh conversion of the same values for en.
        QVERIFY(complete.at(1)->equals(getQuizModule(englishQuiz(), {u"en"_s})));
        // The paragraph is excluded because of its own check's line, which isValidAdditionalModule
        // returns when given the generic module.
        QCOMPARE(isValidAdditionalModule(*modules.at(1), {u"en"_s}, S()),
            QStringList{u"The paragraph should have text in at least one language"_s});
    }
};

VELKO_TEST_GUILESS_MAIN(TestModuleValidation)

} // namespace tst_modulevalidation
} // namespace
#include "tst_modulevalidation.moc"
