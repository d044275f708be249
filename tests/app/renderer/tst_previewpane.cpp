/*
 * Tests the renderer's preview pane. Requests posted to RendererBloc replace the screen content
 * with a museum card, route or excursion card. Sending the same request again leaves the shown
 * widget in place, and switching tabs does not touch it. Card texts follow a change of interface
 * language made through SettingsBloc. Each test runs an AppFixture with a temporary project as
 * ASSET_DIRECTORY, and cleanup reloads English so a language change cannot reach later tests.
 */
#include "appfixture.h"
#include "guidesamples.h"
#include "suiteregistry.h"

#include "app/frame/velkoconstructorframe.h"
#include "app/guide/guidelabel.h"
#include "app/guide/icontextrow.h"
#include "app/guide/museumcard.h"
#include "app/guide/route.h"
#include "app/guide/velkofileimage.h"
#include "app/renderer/renderer.h"
#include "core/renderer/rendererbloc.h"
#include "app/renderer/rendererinitialview.h"
#include "app/root/appcontext.h"
#include "app/root/velkoconstructor.h"
#include "core/settings/settingsbloc.h"
#include "core/utils/contentlanguages.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using velko::test::AppFixture;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_previewpane {

// Built with the same fields on every call, so the repeated request below carries an equal museum.
ConstructorCompleteMuseumModel museum()
{
    return ConstructorCompleteMuseumModel(7, QString(30, QLatin1Char('k')),
        QStringLiteral("/images/none.jpg"), Location{56.95, 24.1},
        {{QStringLiteral("en"), {QStringLiteral("Riga History Museum")}},
            {QStringLiteral("lv"), {QStringLiteral("Rīgas vēstures muzejs")}}});
}

// Dereferences the lookup unchecked: the content must hold a GuideLabel named "cardName".
QString cardName(QWidget *content)
{
    return content->findChild<GuideLabel *>(QStringLiteral("cardName"))->plainText();
}

class PreviewPaneTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { S::load(QStringLiteral("en")); }

    void followsTheLatestRequestWhateverTabIsShown()
    {
        QTemporaryDir project;
        AppFixture app({{QStringLiteral("ASSET_DIRECTORY"), project.path()}});
        Renderer *renderer = app.root().frame()->renderer();
        // Before any request the pane shows its initial view.
        QVERIFY(qobject_cast<RendererInitialView *>(renderer->screenContent()));
        RendererBloc &bloc = AppContext::of(&app.root()).rendererBloc();

        bloc.add(MuseumRenderRequested{{museum(), QStringLiteral("en")}});
        // Rendering arrives later through the bloc, so the card is polled for.
        QTRY_VERIFY(renderer->screenContent()->findChild<MuseumCard *>());
        QWidget *shown = renderer->screenContent();
        QCOMPARE(cardName(shown), QStringLiteral("Riga History Museum"));

        // The same request again leaves the screen as it is.
        bloc.add(MuseumRenderRequested{{museum(), QStringLiteral("en")}});
        // A short wait gives a repeated request the chance to act; comparing widget pointers
        // catches a replacement even if the new card looked the same.
        QTest::qWait(50);
        QCOMPARE(renderer->screenContent(), shown);

        // Only the language differs, yet the content must be replaced with the Latvian name.
        bloc.add(MuseumRenderRequested{{museum(), QStringLiteral("lv")}});
        QTRY_VERIFY(renderer->screenContent() != shown);
        QWidget *latvian = renderer->screenContent();
        QCOMPARE(cardName(latvian), QStringLiteral("Rīgas vēstures muzejs"));

        // Switching tabs does not touch the preview.
        app.tabs().setCurrentIndex(5);
        QTest::qWait(50);
        app.tabs().setCurrentIndex(0);
        QTest::qWait(50);
        QCOMPARE(renderer->screenContent(), latvian);

        const ConstructorCompleteRouteModel route(QStringLiteral("/plan.png"),
            {{QStringLiteral("lv"), {QStringLiteral("Kāpiet pa kāpnēm")}}});
        bloc.add(RouteRenderRequested{{route, QStringLiteral("lv")}});
        QTRY_VERIFY(renderer->screenContent() != latvian);
        auto *routeView = renderer->screenContent()->findChild<Route *>();
        QVERIFY(routeView);
        QCOMPARE(routeView->findChild<GuideLabel *>(QStringLiteral("routeText"))->plainText(),
            QStringLiteral("Kāpiet pa kāpnēm"));
        // The route's image path is resolved against the project folder: project.path() +
        // "/plan.png".
        QCOMPARE(routeView->findChild<VelkoFileImage *>()->fullPath(),
            project.path() + QStringLiteral("/plan.png"));
    }

    // The cards' own texts follow a new interface language at once, without another Design.
    void cardsFollowTheInterfaceLanguage_data()
    {
        QTest::addColumn<bool>("museumCard");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("english");
        QTest::addColumn<QStringList>("russian");
        QTest::newRow("museum") << true << QStringList{QStringLiteral("distanceRow")}
                                << QStringList{QStringLiteral("0.0 m")}
                                << QStringList{QStringLiteral("0.0 м")};
        QTest::newRow("excursion")
            << false << QStringList{QStringLiteral("durationRow"), QStringLiteral("ageRow")}
            << QStringList{QStringLiteral("90 min"), QStringLiteral("6-12 years")}
            << QStringList{QStringLiteral("90 мин"), QStringLiteral("6-12 лет")};
    }

    void cardsFollowTheInterfaceLanguage()
    {
        QFETCH(bool, museumCard);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, english);
        QFETCH(QStringList, russian);
        QTemporaryDir project;
        AppFixture app({{QStringLiteral("ASSET_DIRECTORY"), project.path()}});
        Renderer *renderer = app.root().frame()->renderer();
        AppContext &context = AppContext::of(&app.root());
        // Yields an empty string for a row not yet built, so QTRY_COMPARE keeps polling instead of
        // dereferencing null.
        const auto shown = [renderer, &rows] {
            QStringList texts;
            for (const QString &row : rows) {
                const auto *view = renderer->screenContent()->findChild<IconTextRow *>(row);
                texts << (view ? view->text() : QString());
            }
            return texts;
        };
        if (museumCard)
            context.rendererBloc().add(MuseumRenderRequested{
                {velko::test::sampleMuseum({QStringLiteral("en")}, QStringLiteral("/none.jpg")),
                    QStringLiteral("en")}});
        else
            context.rendererBloc().add(ExcursionRenderRequested{
                {velko::test::sampleExcursion(std::chrono::minutes(90), 6, 12),
                    QStringLiteral("en")}});
        QTRY_COMPARE(shown(), english);

        context.settingsBloc().add(
            ConstructorLanguageChangeRequsted{parseLocaleFromTag(QStringLiteral("ru"))});
        // Waits for the locale to switch before checking texts, so a stale English read is not
        // mistaken for a failure.
        QTRY_COMPARE(S::currentLocale(), QStringLiteral("ru"));
        QTRY_COMPARE(shown(), russian);
        context.settingsBloc().add(
            ConstructorLanguageChangeRequsted{parseLocaleFromTag(QStringLiteral("en"))});
        QTRY_COMPARE(shown(), english);
    }
};

VELKO_TEST_MAIN(PreviewPaneTest)

} // namespace tst_previewpane
} // namespace
#include "tst_previewpane.moc"
