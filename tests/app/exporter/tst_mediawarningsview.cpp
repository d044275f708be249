// The media check's warnings on the confirmation page: listed under their heading, hidden when
// there are none, and never in the way of "Start exporting".

#include "suiteregistry.h"
#include "testsupport.h"

#include "app/exporter/exportconfirmationpage.h"
#include "app/exporter/mediawarningsview.h"
#include "core/l10n/s.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

namespace {
namespace tst_mediawarningsview {

// Builds a real ExportConfirmationPage from a state with mediaWarnings set, then checks that its
// MediaWarningsView is hidden or shown and lists the warning texts, and that the start button
// still confirms.
class TestMediaWarningsView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { S::load(u"en"_s); }

    // One row is an empty list, for which the view must be hidden. The other holds two warnings of
    // different kinds, one with a non-empty third member and one with an empty one, so that their
    // texts are compared in order.
    void confirmationPageListsWarnings_data()
    {
        QTest::addColumn<MediaWarnings>("warnings");
        QTest::newRow("none") << MediaWarnings{};
        QTest::newRow("two") << MediaWarnings{
            {MediaWarning::Kind::largePicture, u"/images/big.jpg"_s, {u"the museum's photo"_s},
                u"/images/big.jpg is too large."_s},
            {MediaWarning::Kind::unused, u"/audio/old.mp3"_s, {},
                u"/audio/old.mp3 is used by nothing."_s}};
    }

    void confirmationPageListsWarnings()
    {
        QFETCH(MediaWarnings, warnings);
        // The page is built from a state at the UploadingAsked stage with a museum. Nothing below
        // compares these fixed values.
        const ConstructorCompleteMuseumModel museum(
            42, QString(30, u'k'), u"/images/museum.jpg"_s, Location{}, {});
        ExportConfirmationState state{{}, {}, {}, {}, {}, {},
            UploadingAsked{PublicationRequest{{}, museum, {}, {}, {}, {}}, S()}, std::nullopt};
        // The warnings are set before the page is built from the state.
        state.mediaWarnings = warnings;
        int confirmed = 0;
        // The callback counts confirmations, and the single click at the end must raise the count
        // to exactly one.
        ExportConfirmationPage page(state, [&] { ++confirmed; });
        page.resize(500, 800);
        page.show();
        // isVisible() is true only when the widget and all its ancestors are shown, so the page is
        // exposed before the view's visibility is compared.
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        auto *view = page.findChild<MediaWarningsView *>();
        QVERIFY(view);
        QCOMPARE(view->isVisible(), !warnings.isEmpty());
        QStringList texts;
        for (const MediaWarning &warning : warnings)
            texts.append(warning.text);
        // texts() must hold each warning's text in list order. For no warnings that is an empty
        // list.
        QCOMPARE(view->texts(), texts);
        if (!warnings.isEmpty()) {
            // The title is found by object name, so renaming it in the view makes this lookup
            // fail.
            auto *title = view->findChild<QLabel *>(u"mediaWarningsTitle"_s);
            QVERIFY(title);
            QCOMPARE(title->text(), S().mediaWarningsTitle());
        }

        // Warnings or not, publishing goes ahead.
        QVERIFY(page.startButton()->isEnabled());
        QTest::mouseClick(page.startButton(), Qt::LeftButton);
        QCOMPARE(confirmed, 1);
    }
};

VELKO_TEST_MAIN(TestMediaWarningsView)

} // namespace tst_mediawarningsview
} // namespace
#include "tst_mediawarningsview.moc"
