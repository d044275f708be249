/*
 * Tests the guide's views, either built on their own or shown through a Renderer in a phone-sized
 * window. Standalone tests (flags, title bar, quiz, texts) construct one view and check its
 * layout, colours or painting. Screen tests hand a RendererState and the project folder to a
 * Phone, then find views on the shown screen by type and object name. initTestCase runs once
 * before every slot and loads English strings, applies the theme and writes two pictures into a
 * temporary project folder that each Phone receives. Each data-driven slot reads the rows of its
 * matching _data function through QFETCH.
 */
#include "app/guide/answerbutton.h"
#include "app/guide/appbartitle.h"
#include "app/guide/countrieslist.h"
#include "app/guide/exhibit.h"
#include "app/guide/exhibitappbar.h"
#include "app/guide/exhibitplayer.h"
#include "app/guide/guideicon.h"
#include "app/guide/guidelabel.h"
#include "app/guide/guidescrollpage.h"
#include "app/guide/guidetext.h"
#include "app/guide/icontextrow.h"
#include "app/guide/interestingfact.h"
#include "app/guide/quizwithanswers.h"
#include "app/guide/velkocard.h"
#include "app/guide/velkofileimage.h"
#include "core/complete/constructorinterestingfactmodulemodel.h"
#include "core/complete/constructorparagraphmodulemodel.h"
#include "core/complete/constructorphotomodulemodel.h"
#include "core/complete/constructorquizmodulemodel.h"
#include "guidesamples.h"
#include "core/l10n/s.h"
#include "core/quiz/quizwithanswersbloc.h"
#include "app/renderer/renderer.h"
#include "suiteregistry.h"
#include "testsupport.h"
#include "app/theme/theme.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using namespace velko::test;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_guideviews {

// A phone-sized preview in a window of its own.
struct Phone
{
    QWidget window;
    // Declared after window, so the window is already constructed when this initializer takes its
    // address; swapping the two members would hand the renderer an unconstructed widget.
    Renderer *renderer = new Renderer(&window);
    // Passed with every state shown, so image paths such as "/images/museum.png" are looked up
    // against the test's temporary project.
    QString folder;

    explicit Phone(QString projectFolder)
        : folder(std::move(projectFolder))
    {
        // 400 by 711 is roughly a 9:16 portrait screen (400 × 16 / 9 ≈ 711).
        window.resize(400, 711);
        // The window is never resized afterwards, so setting the renderer's geometry once is
        // enough.
        renderer->setGeometry(window.rect());
        window.show();
        // Waits until the window is mapped, so later grabs and geometry checks see real on-screen
        // sizes.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    void show(const RendererState &state)
    {
        renderer->showState(state, folder);
        // Tests look at the screen only after settle() has returned.
        settle();
    }
    // The screen's content itself or one of its views.
    template <typename T> T *find(const QString &name = {}) const
    {
        // findChild searches descendants only, so the content widget itself has to be checked
        // first; find<Exhibit>() matches the content directly when the shown screen is an Exhibit.
        QWidget *content = renderer->screenContent();
        if (auto *self = qobject_cast<T *>(content);
            self && (name.isEmpty() || self->objectName() == name))
            return self;
        // An empty name matches any object name in findChild; the result is null when nothing
        // matches, which several tests check with QVERIFY.
        return content->findChild<T *>(name);
    }
    template <typename T> QList<T *> all() const
    {
        // Unlike find, only descendants of the content are listed, never the content widget
        // itself.
        return renderer->screenContent()->findChildren<T *>();
    }
};

// An exhibit with a paragraph, a photo, a fact and a quiz in "en" and "lv", the Latvian texts
// of other lengths; what differs from one to another is the photo, whether the Latvian
// paragraph has a title, and the fact's type.
ConstructorCompleteExhibitModel twoLanguageExhibit(
    const QString &photo, bool latvianParagraphTitle, InterestingFactType factType)
{
    // Turns UTF-8 literals, including Latvian letters, into QString for the models below.
    const auto str = [](const char *text) { return QString::fromUtf8(text); };
    ModuleModels modules;
    // The English body repeats its sentence 5 times and the Latvian one 9 times, so the two
    // languages wrap to different heights on the page.
    modules << std::make_shared<ConstructorParagraphModuleModel>(
        QList<Localization<LocFieldsParagraphModuleModel>>{
            {str("en"), {str("The guild"), str("Merchants met here for centuries. ").repeated(5)}},
            {str("lv"),
                {latvianParagraphTitle ? std::optional(str("Ģilde")) : std::nullopt,
                    str("Tirgotāji šeit pulcējās gadsimtiem. ").repeated(9)}}});
    // Only the photo path varies between calls; the captions stay the same.
    modules << std::make_shared<ConstructorPhotoModuleModel>(photo,
        QList<Localization<LocFieldsPhotoModuleModel>>{{str("en"), {str("The great hall")}},
            {str("lv"), {str("Lielā zāle ar kokgriezumiem")}}});
    modules << std::make_shared<ConstructorInterestingFactModuleModel>(factType,
        QList<Localization<LocFieldsInterestingFactModuleModel>>{
            {str("en"), {str("Did you know?"), str("Built in 1330.")}},
            {str("lv"), {str("Vai zinājāt?"), str("Celta 1330. gadā, pārbūvēta divreiz.")}}});
    // Two answers each, the first one (index 0) correct in both languages.
    modules << std::make_shared<ConstructorQuizModuleModel>(
        QList<Localization<LocFieldsQuizModuleModel>>{
            {str("en"), {str("When was it built?"), {str("1330"), str("1530")}, 0}},
            {str("lv"), {str("Kad tā celta?"), {str("1330."), str("1530.")}, 0}}});
    // The exhibit's own image and the "12" field are the same in both languages, so only texts and
    // the chosen modules separate the variants.
    return ConstructorCompleteExhibitModel(str("/images/museum.png"),
        {{str("en"),
             {str("Great Guild hall"), str("Merchants' house"), str("The hall of the merchants."),
                 std::nullopt, str("12")}},
            {str("lv"),
                {str("Lielās ģildes zāle"), str("Tirgotāju nams"),
                    str("Tirgotāju zāle, kur viņi pulcējās gadsimtiem ilgi."), std::nullopt,
                    str("12")}}},
        modules);
}

// Each test builds its own Phone or view, so no screen state carries over; only m_project is
// shared, and QTemporaryDir removes it when the test object is destroyed.
class GuideViewsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_project;

private slots:
    void initTestCase()
    {
        // The expected strings below, such as "0.0 m", "45 min" and "6-12 years", depend on
        // English being loaded.
        S::load(QStringLiteral("en"));
        // Expected colours such as Theme::primary only match painted pixels once the theme is
        // applied to the application.
        Theme::apply(*qApp);
        // The two pictures have different aspect ratios (1200×800 is 3:2, 800×450 is 16:9), so
        // switching from one to the other changes the page's layout.
        putPicture(m_project.filePath(QStringLiteral("images/museum.png")), QSize(1200, 800));
        putPicture(m_project.filePath(QStringLiteral("images/tour.png")), QSize(800, 450));
    }

    void museumShowsItsLanguagesAsFlagsInOrder_data()
    {
        // The tag is the language the museum is shown in; the expected flags are the same for both
        // rows.
        QTest::addColumn<QString>("tag");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("lv") << QStringLiteral("lv");
    }
    void museumShowsItsLanguagesAsFlagsInOrder()
    {
        QFETCH(QString, tag);
        Phone phone(m_project.path());
        const QStringList languages
            = {QStringLiteral("en"), QStringLiteral("lv"), QStringLiteral("ru")};
        phone.show(
            RenderMuseum{{sampleMuseum(languages, QStringLiteral("/images/museum.png")), tag}});
        auto *flags = phone.find<CountriesList>();
        QVERIFY(flags);
        // Flags keep the museum's language order whatever language is selected; "en" is expected
        // to show as "gb", while "lv" and "ru" keep their own codes.
        QCOMPARE(flags->flagCodes(),
            (QStringList{QStringLiteral("gb"), QStringLiteral("lv"), QStringLiteral("ru")}));
        QCOMPARE(phone.find<IconTextRow>(QStringLiteral("distanceRow"))->text(),
            QStringLiteral("0.0 m"));
    }

    void furtherRowsOfFlagsStackUpwards()
    {
        CountriesList flags({QStringLiteral("en"), QStringLiteral("lv"), QStringLiteral("ru"),
                                QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")},
            1.0);
        // Laid out at exactly the height it asks for at 120 px, so the circles' rows fill it from
        // top to bottom.
        flags.resize(120, flags.heightForWidth(120));
        const QList<QRectF> circles = flags.circles();
        QCOMPARE(circles.size(), 6);
        // The first flag is at the bottom left; the last row lies above it.
        QCOMPARE(circles.first().left(), 0.0);
        // The first circle's bottom meets the widget's bottom edge, so rows fill from the bottom.
        QCOMPARE(circles.first().bottom(), double(flags.height()));
        // The last circle lying wholly above the first proves six flags need at least two rows at
        // 120 px.
        QVERIFY(circles.last().bottom() < circles.first().top());
    }

    void excursionCardShowsAgesAndMinutes_data()
    {
        // Rows give minutes and both age bounds along with the texts expected for them.
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("ages");
        QTest::addColumn<QString>("duration");
        // -1: the bound is absent.
        QTest::newRow("no range") << 45 << -1 << -1 << QString() << QStringLiteral("45 min");
        QTest::newRow("both") << 90 << 6 << 12 << QStringLiteral("6-12 years")
                              << QStringLiteral("90 min");
        // A missing lower bound is expected to show as 0, and a missing upper bound as ∞.
        QTest::newRow("upper only")
            << 30 << -1 << 12 << QStringLiteral("0-12 years") << QStringLiteral("30 min");
        QTest::newRow("lower only")
            << 150 << 7 << -1 << QString::fromUtf8("7-∞ years") << QStringLiteral("150 min");
    }
    void excursionCardShowsAgesAndMinutes()
    {
        QFETCH(int, minutes);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, ages);
        QFETCH(QString, duration);
        Phone phone(m_project.path());
        // Turns the -1 marker back into an absent bound: -1 becomes nullopt, while 12 stays 12.
        const auto bound = [](int v) { return v < 0 ? std::nullopt : std::optional(v); };
        phone.show(
            RenderExcursion{{sampleExcursion(std::chrono::minutes(minutes), bound(from), bound(to)),
                QStringLiteral("en")}});
        auto *ageRow = phone.find<IconTextRow>(QStringLiteral("ageRow"));
        // In the "no range" row there is no age row at all; a null pointer is mapped to a null
        // QString so it matches that row's empty expectation.
        QCOMPARE(ageRow ? ageRow->text() : QString(), ages);
        QCOMPARE(phone.find<IconTextRow>(QStringLiteral("durationRow"))->text(), duration);
    }

    void aMissingPictureLeavesThePictureAreaEmpty()
    {
        Phone phone(m_project.path());
        const QStringList languages = {QStringLiteral("en")};
        phone.show(RenderMuseum{
            {sampleMuseum(languages, QStringLiteral("/images/museum.png")), QStringLiteral("en")}});
        // The first show proves the picture does load when the file exists; QTRY_VERIFY polls
        // until then.
        QTRY_VERIFY(phone.find<VelkoFileImage>()->showsPicture());

        phone.show(RenderMuseum{
            {sampleMuseum(languages, QStringLiteral("/images/gone.png")), QStringLiteral("en")}});
        auto *card = phone.find<VelkoCard>();
        // The absence of a picture cannot be polled for, so the test gives any pending load a
        // fixed 100 ms before checking.
        QTest::qWait(100);
        QVERIFY(!phone.find<VelkoFileImage>()->showsPicture());
        // Above the texts the box shows only the screen's own colour; texts and flags stay.
        const QImage shot = card->grab().toImage();
        const QRect box = card->box();
        // Samples the centre column a quarter of the way down the box; with a box 200 px tall at
        // top 0 that is y = 50, which should be the screen's primary colour.
        QCOMPARE(
            QColor(shot.pixel(box.center().x(), box.top() + box.height() / 4)), Theme::primary);
        QVERIFY(phone.find<CountriesList>()->isVisible());
    }

    void headerBarOnlyWithAudioInTheLanguage()
    {
        Phone phone(m_project.path());
        // Audio is given only for English, so the header bar is expected only when showing in
        // "en".
        const auto exhibit = sampleExhibit(std::nullopt, QStringLiteral("/audio/en.mp3"));
        phone.show(RenderExhibit{{exhibit, QStringLiteral("lv")}});
        QVERIFY(phone.find<GuideScrollPage>());
        QVERIFY(!phone.find<ExhibitAppBar>());
        phone.show(RenderExhibit{{exhibit, QStringLiteral("en")}});
        auto *header = phone.find<ExhibitAppBar>();
        QVERIFY(header);
        QCOMPARE(header->findChild<AppBarTitle *>()->text(), QStringLiteral("Great Guild hall"));
    }

    void quizOnlyInItsLanguagesOthersKeepTheirOrder()
    {
        Phone phone(m_project.path());
        const auto exhibit = sampleExhibit(std::nullopt, std::nullopt);
        // Captures the phone by reference so that each call reads the items of the screen shown at
        // that moment.
        const auto kinds = [&phone] {
            QStringList names;
            for (QWidget *item : phone.find<Exhibit>()->items())
                names << item->objectName();
            return names;
        };
        const QString d = QStringLiteral("modulesDivider");
        // Every module is followed by a divider; the list without the quiz is the English one
        // minus its last two entries.
        const QStringList withoutQuiz
            = {QStringLiteral("mainModule"), d, QStringLiteral("paragraph"), d,
                QStringLiteral("photo"), d, QStringLiteral("interestingFact"), d,
                QStringLiteral("interestingFact"), d, QStringLiteral("interestingFact"), d};
        phone.show(RenderExhibit{{exhibit, QStringLiteral("en")}});
        const QStringList withQuiz
            = withoutQuiz + QStringList{QStringLiteral("quizWithAnswers"), d};
        QCOMPARE(kinds(), withQuiz);
        phone.show(RenderExhibit{{exhibit, QStringLiteral("lv")}});
        // The quiz is dropped in Latvian while every other module keeps its place.
        QCOMPARE(kinds(), withoutQuiz);
    }

    void eachFactTypeHasItsIcon_data()
    {
        // The enum is carried as int in the data table and cast back in the test.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("icon");
        QTest::newRow("fact") << int(InterestingFactType::fact) << QStringLiteral("school-outline");
        QTest::newRow("question") << int(InterestingFactType::question) << QStringLiteral("help");
        QTest::newRow("loupe") << int(InterestingFactType::loupe) << QStringLiteral("magnify");
    }
    void eachFactTypeHasItsIcon()
    {
        QFETCH(int, type);
        QFETCH(QString, icon);
        InterestingFact fact(InterestingFactModuleModel{std::nullopt, QStringLiteral("text"),
                                 InterestingFactType(type)},
            1.0);
        const QList<GuideIcon *> icons = fact.findChildren<GuideIcon *>();
        // Each fact type is expected to produce exactly one icon.
        QCOMPARE(icons.size(), 1);
        QCOMPARE(icons.first()->name(), icon);
        // An icon file that is not shipped would draw nothing.
        const QImage drawn = GuideIcon::pixmap(icon, 30, Theme::secondary).toImage();
        bool painted = false;
        // Scanning stops at the first pixel with any alpha, so a blank pixmap is the only way to
        // fail.
        for (int y = 0; y < drawn.height() && !painted; ++y)
            for (int x = 0; x < drawn.width() && !painted; ++x)
                painted = drawn.pixelColor(x, y).alpha() > 0;
        QVERIFY(painted);
    }

    void onlyATitleThatDoesNotFitScrolls_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("ticker");
        // Only the long title overflows a 340 px bar and should scroll as a ticker.
        QTest::newRow("short") << QStringLiteral("Hall") << false;
        QTest::newRow("long") << QStringLiteral(
            "The great hall of the merchants' guild with its carved oak doors")
                              << true;
    }
    void onlyATitleThatDoesNotFitScrolls()
    {
        QFETCH(QString, title);
        QFETCH(bool, ticker);
        AppBarTitle bar(title, 1.0);
        bar.resize(340, 60);
        // Given its final size and shown before the ticker state is read.
        bar.show();
        QCOMPARE(bar.isTicker(), ticker);
    }

    void answersSitTwoToARow_data()
    {
        QTest::addColumn<int>("answers");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("emptyHalf");
        // Rows are answers / 2 rounded up: 3 answers fill 2 rows, with the last row's second place
        // filled by "emptyHalf".
        QTest::newRow("three") << 3 << 2 << true;
        QTest::newRow("four") << 4 << 2 << false;
        QTest::newRow("one") << 1 << 1 << true;
        QTest::newRow("six") << 6 << 3 << false;
    }
    void answersSitTwoToARow()
    {
        QFETCH(int, answers);
        QFETCH(int, rows);
        QFETCH(bool, emptyHalf);
        QStringList texts;
        for (int i = 0; i < answers; ++i)
            texts << QString::number(i + 1);
        QuizWithAnswers quiz(QuizWithAnswersModuleModel{QStringLiteral("?"), texts, 0}, 1.0);
        QCOMPARE(quiz.rows().size(), rows);
        // The last widget of the last row is the filler only when the answer count is odd.
        QCOMPARE(quiz.rows().last().last()->objectName() == QStringLiteral("emptyHalf"), emptyHalf);
        // The filler is not a button, so the button count equals the answer count.
        QCOMPARE(quiz.buttons().size(), answers);
    }

    void quizLightsUpAfterTheOneTry_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("tapped");
        QTest::addColumn<QList<QColor>>("fills");
        // g marks the correct answer, r a wrong tap, and n an untouched answer.
        const QColor g = QuizWithAnswers::kCorrect;
        const QColor r = QuizWithAnswers::kWrong;
        const QColor n = Theme::onPrimary;
        QTest::newRow("correct") << 1 << 1 << QList<QColor>{n, g, n};
        QTest::newRow("wrong") << 1 << 2 << QList<QColor>{n, g, r};
        // A correct answer that names no shown answer never shows green.
        QTest::newRow("no such answer") << 5 << 0 << QList<QColor>{r, n, n};
    }
    void quizLightsUpAfterTheOneTry()
    {
        QFETCH(int, correct);
        QFETCH(int, tapped);
        QFETCH(QList<QColor>, fills);
        QuizWithAnswers quiz(
            QuizWithAnswersModuleModel{QStringLiteral("?"),
                {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, correct},
            1.0);
        quiz.resize(320, 200);
        quiz.show();
        const auto shown = [&quiz] {
            QList<QColor> colours;
            for (AnswerButton *button : quiz.buttons())
                colours << button->fill();
            return colours;
        };
        // Before any tap every answer shows the untouched colour.
        QCOMPARE(shown(), QList<QColor>(3, Theme::onPrimary));
        // For the "wrong" row, tapping index 2 while the answer is 1 gives untouched, green, red.
        QTest::mouseClick(quiz.buttons().at(tapped), Qt::LeftButton);
        QCOMPARE(shown(), fills);
        // A second tap, on any button, changes nothing.
        QTest::mouseClick(quiz.buttons().at((tapped + 1) % 3), Qt::LeftButton);
        QCOMPARE(shown(), fills);
    }

    void aLongAnswerShrinksUntilItFits()
    {
        QuizWithAnswers quiz(
            QuizWithAnswersModuleModel{QStringLiteral("?"),
                {QStringLiteral("Short"),
                    QStringLiteral("An unusually long answer that would never fit into the box "
                                   "at the normal size of the answer text")},
                0},
            1.0);
        quiz.resize(320, 200);
        quiz.show();
        // Font fitting is checked only after the widget is exposed at 320×200.
        QVERIFY(QTest::qWaitForWindowExposed(&quiz));
        AnswerButton *small = quiz.buttons().at(0);
        AnswerButton *large = quiz.buttons().at(1);
        // The short answer keeps the normal 18 px text size, while the long one must drop below
        // it.
        QCOMPARE(small->fontPixelSize(), 18);
        QVERIFY(large->fontPixelSize() < 18);
        // Rebuilds the button's text font, bold at the chosen size, to measure the wrapped text
        // independently.
        QFont font = large->font();
        font.setBold(true);
        font.setPixelSize(large->fontPixelSize());
        // The measured area is the button's rect inset by 1 px on each side.
        const QRectF box = QRectF(large->rect()).adjusted(1, 1, -1, -1);
        QVERIFY(QFontMetricsF(font)
                    .boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, large->text())
                    .height()
            <= box.height());
    }

    void scrollingSlidesTheTitleBarAwayAndBack()
    {
        Phone phone(m_project.path());
        phone.show(RenderExhibit{
            {sampleExhibit(std::nullopt, QStringLiteral("/audio/en.mp3")), QStringLiteral("en")}});
        auto *page = phone.find<GuideScrollPage>();
        auto *header = page->header();
        QScrollBar *bar = page->scrollArea()->verticalScrollBar();
        // The page must scroll well past 300 px, or setting 300 below would clamp and fail to
        // collapse the header.
        QVERIFY(bar->maximum() > 400);
        // titleHeight is how much the header shrinks: with extents 160 and 60 it is 100.
        const int titleHeight = header->maxExtent() - header->minExtent();
        QCOMPARE(header->height(), header->maxExtent());
        bar->setValue(300);
        // Fully collapsed, only the player remains, sitting at the header's top.
        QCOMPARE(header->height(), header->minExtent());
        QCOMPARE(header->player()->geometry().top(), 0);
        // Back up a little: the title bar comes back at once, far from the top of the page.
        bar->setValue(300 - titleHeight / 2);
        // Scrolling up by half the title height restores that much: with the numbers above,
        // scrolling to 250 gives a height of 110, and to 200 gives 160.
        QCOMPARE(header->height(), header->minExtent() + titleHeight / 2);
        bar->setValue(300 - titleHeight);
        QCOMPARE(header->height(), header->maxExtent());
    }

    // The exhibit page's texts draw as the labels they replace did: same wrapping, line spacing,
    // justification, alignment and colour, at every width.
    void textLooksAsTheLabelDid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        // Justified text starts at the top of its box.
        const int justify = int(Qt::AlignJustify | Qt::AlignTop);
        const QString merchants
            = QStringLiteral("Merchants met in this hall for centuries. ").repeated(6);
        QTest::newRow("justified") << merchants << justify;
        QTest::newRow("justified, Latvian")
            << QString::fromUtf8("Tirgotāji šeit pulcējās gadsimtiem. ").repeated(6) << justify;
        // Rich text ran spaces together and dropped them at line starts.
        QTest::newRow("justified, spaces and breaks")
            << QStringLiteral("  Runs   of\tspaces and a break\n  then a line that goes on and on "
                              "until it wraps\n\nafter an empty line.  ")
            << justify;
        // An empty text must still match in size hints and in drawing.
        QTest::newRow("justified, empty") << QString() << justify;
        QTest::newRow("left") << merchants << int(Qt::AlignLeft);
        QTest::newRow("right, bottom") << merchants << int(Qt::AlignRight | Qt::AlignBottom);
        // A single word wider than the box checks how overlong words are laid out.
        QTest::newRow("centred, a word wider than the box") << QStringLiteral(
            "Supercalifragilisticexpialidocious and more") << int(Qt::AlignHCenter);
    }
    void textLooksAsTheLabelDid()
    {
        QFETCH(QString, text);
        QFETCH(int, alignment);
        // Both are built with identical arguments so any difference comes from how each draws.
        GuideLabel label(text, 18, 400, Theme::onPrimary, Qt::Alignment(alignment));
        GuideText guideText(text, 18, 400, Theme::onPrimary, Qt::Alignment(alignment));
        // The exhibit's description keeps its margins on the text itself.
        label.setContentsMargins(20, 0, 20, 0);
        guideText.setContentsMargins(20, 0, 20, 0);
        QCOMPARE(guideText.minimumSizeHint(), label.minimumSizeHint());
        QCOMPARE(guideText.sizeHint(), label.sizeHint());
        // The second width is asked after the first was drawn, so what is kept must follow.
        for (const int width : {360, 200, 360}) {
            QCOMPARE(guideText.heightForWidth(width), label.heightForWidth(width));
            // qMax(1, …) keeps the image non-empty when the text is empty and the height is 0.
            const QSize size(width, qMax(1, label.heightForWidth(width)));
            label.resize(size);
            guideText.resize(size);
            QImage drawnByLabel(size, QImage::Format_RGB32);
            drawnByLabel.fill(Theme::primary);
            // Both images start from the same background fill; the copy is detached when rendered
            // into.
            QImage drawn = drawnByLabel;
            label.render(&drawnByLabel);
            guideText.render(&drawn);
            // A pixel-for-pixel match of the two drawings.
            QCOMPARE(drawn, drawnByLabel);
        }
    }

    // A height that was asked for once is kept, but never past a change of what it depends on.
    void textHeightFollowsWidthTextAndFont_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("change");
        // Two alignments times three changes give six rows, for example "justified, font".
        for (const int alignment : {int(Qt::AlignJustify | Qt::AlignTop), int(Qt::AlignLeft)}) {
            const char *kind = alignment == Qt::AlignLeft ? "left" : "justified";
            for (const char *change : {"width", "text", "font"})
                QTest::addRow("%s, %s", kind, change) << alignment << QString::fromLatin1(change);
        }
    }
    void textHeightFollowsWidthTextAndFont()
    {
        QFETCH(int, alignment);
        QFETCH(QString, change);
        const QString words = QStringLiteral("Merchants met in this hall for centuries. ");
        GuideText text(words.repeated(4), 18, 400, Theme::onPrimary, Qt::Alignment(alignment));
        int width = 300;
        const int before = text.heightForWidth(width);
        // Asking twice at the same width must give the same height.
        QCOMPARE(text.heightForWidth(width), before);
        // Each change makes the text taller: half the width gives more lines, twice the words more
        // lines, and 30 px instead of 18 px taller lines.
        if (change == QLatin1String("width")) {
            width = 150;
        } else if (change == QLatin1String("text")) {
            text.setText(words.repeated(8));
        } else {
            QFont font = text.font();
            font.setPixelSize(30);
            text.setFont(font);
        }
        const int after = text.heightForWidth(width);
        QVERIFY(after > before);
        // As a text that never knew the first answer.
        GuideText fresh(text.text(), 18, 400, Theme::onPrimary, Qt::Alignment(alignment));
        fresh.setFont(text.font());
        QCOMPARE(after, fresh.heightForWidth(width));
        QCOMPARE(text.sizeHint(), fresh.sizeHint());
        QCOMPARE(text.minimumSizeHint(), fresh.minimumSizeHint());
    }

    // A second document on the same screen looks as it would on a screen of its own: another
    // language of the exhibit shown keeps the page and gives its views the new texts (and a
    // fresh quiz), other blocks build the page again.
    void anotherLanguageLooksAsANewPage_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<bool>("paragraphTitle");
        QTest::addColumn<int>("factType");
        QTest::addColumn<bool>("samePage");
        const QString photo = QStringLiteral("/images/tour.png");
        const int fact = int(InterestingFactType::fact);
        // Only "texts only" keeps the English exhibit's photo, paragraph title and fact type, so
        // only it expects the same page object.
        QTest::newRow("texts only") << photo << true << fact << true;
        QTest::newRow("another photo")
            << QStringLiteral("/images/museum.png") << true << fact << false;
        QTest::newRow("no paragraph title") << photo << false << fact << false;
        QTest::newRow("another fact type")
            << photo << true << int(InterestingFactType::loupe) << false;
    }
    void anotherLanguageLooksAsANewPage()
    {
        QFETCH(QString, photo);
        QFETCH(bool, paragraphTitle);
        QFETCH(int, factType);
        QFETCH(bool, samePage);
        const QString tour = QStringLiteral("/images/tour.png");
        // Builds a new Latvian state on each call, one for each phone.
        const auto latvian = [&] {
            return RenderExhibit{
                {twoLanguageExhibit(photo, paragraphTitle, InterestingFactType(factType)),
                    QStringLiteral("lv")}};
        };
        Phone switched(m_project.path());
        switched.show(RenderExhibit{
            {twoLanguageExhibit(tour, true, InterestingFactType::fact), QStringLiteral("en")}});
        // Remembered to tell whether the switch kept the page or built a new one.
        QWidget *first = switched.renderer->screenContent();
        // Answers the quiz (index 1 is wrong, since 0 is correct) and scrolls down, so the switch
        // has state to reset.
        QTest::mouseClick(switched.find<QuizWithAnswers>()->buttons().at(1), Qt::LeftButton);
        auto *page = switched.find<GuideScrollPage>();
        page->scrollArea()->verticalScrollBar()->setValue(200);
        switched.show(latvian());
        QCOMPARE(switched.renderer->screenContent() == first, samePage);

        // The reference: the same Latvian state shown on a phone that never showed anything else.
        Phone fresh(m_project.path());
        fresh.show(latvian());
        // Each text is listed with its object name, content, position relative to the renderer and
        // size, so layout differences show up as well as wording.
        const auto texts = [](const Phone &phone) {
            QStringList shown;
            for (GuideText *text : phone.all<GuideText>())
                shown << QStringLiteral("%1 %2 %3,%4 %5x%6")
                             .arg(text->objectName(), text->text())
                             .arg(text->mapTo(phone.renderer, QPoint()).x())
                             .arg(text->mapTo(phone.renderer, QPoint()).y())
                             .arg(text->width())
                             .arg(text->height());
            return shown;
        };
        QCOMPARE(texts(switched), texts(fresh));
        // A switched page starts at the top again, like a fresh one.
        QCOMPARE(switched.find<GuideScrollPage>()->scrollArea()->verticalScrollBar()->value(), 0);
        for (AnswerButton *button : switched.find<QuizWithAnswers>()->buttons())
            QCOMPARE(button->fill(), Theme::onPrimary);
        const auto pictures = [](const Phone &phone) {
            for (VelkoFileImage *image : phone.all<VelkoFileImage>())
                if (!image->showsPicture())
                    return false;
            return true;
        };
        // Pictures load later, so the test waits until every image on both phones shows its
        // picture before comparing screenshots.
        QTRY_VERIFY(pictures(switched) && pictures(fresh));
        // The whole window must match the fresh phone's pixel for pixel.
        QCOMPARE(switched.window.grab().toImage(), fresh.window.grab().toImage());
    }

    // A new document has the screen to itself at once, while the one before still waits for its
    // deferred delete.
    void theNextDocumentTakesTheWholeScreen()
    {
        Phone phone(m_project.path());
        phone.show(
            RenderRoute{{sampleRoute(QStringLiteral("/images/tour.png")), QStringLiteral("en")}});
        // A QPointer becomes null once its widget is deleted, so a non-null before below means the
        // old screen still exists.
        const QPointer<QWidget> before = phone.renderer->screenContent();
        // Called directly, without settle, with a single event pass, so the check sees the moment
        // right after the switch.
        phone.renderer->showState(
            RenderExhibit{{sampleExhibit(std::nullopt, std::nullopt), QStringLiteral("en")}},
            phone.folder);
        QCoreApplication::processEvents();
        QWidget *shown = phone.renderer->screenContent();
        QVERIFY(before && before != shown);
        // The outgoing screen is hidden while it waits for deletion, so it cannot cover the new
        // one.
        QVERIFY(before->isHidden());
        // The new screen already fills its parent's whole area.
        QCOMPARE(shown->geometry(), shown->parentWidget()->rect());
    }
};

VELKO_TEST_MAIN(GuideViewsTest)

} // namespace tst_guideviews
} // namespace
#include "tst_guideviews.moc"
