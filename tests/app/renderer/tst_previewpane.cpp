#include "appfixture.h"

#include "frame/velkoconstructorframe.h"
#include "renderer/documentsummaryview.h"
#include "renderer/renderer.h"
#include "renderer/rendererbloc.h"
#include "renderer/rendererinitialview.h"
#include "root/appcontext.h"
#include "root/velkoconstructor.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using velko::test::AppFixture;

namespace {

ConstructorCompleteMuseumModel museum()
{
    return ConstructorCompleteMuseumModel(
        7, QString(30, QLatin1Char('k')), QStringLiteral("/images/none.jpg"), Location{56.95, 24.1},
        {{QStringLiteral("en"), {QStringLiteral("Riga History Museum")}},
         {QStringLiteral("lv"), {QStringLiteral("Rīgas vēstures muzejs")}}});
}

} // namespace

class PreviewPaneTest : public QObject
{
    Q_OBJECT

private slots:
    void followsTheLatestRequestWhateverTabIsShown()
    {
        QTemporaryDir project;
        AppFixture app({{QStringLiteral("ASSET_DIRECTORY"), project.path()}});
        Renderer *renderer = app.root().frame()->renderer();
        QVERIFY(qobject_cast<RendererInitialView *>(renderer->screenContent()));
        RendererBloc &bloc = AppContext::of(&app.root()).rendererBloc();

        bloc.add(MuseumRenderRequested{{museum(), QStringLiteral("en")}});
        QTRY_VERIFY(qobject_cast<DocumentSummaryView *>(renderer->screenContent()));
        auto *shown = qobject_cast<DocumentSummaryView *>(renderer->screenContent());
        QCOMPARE(shown->title(), QStringLiteral("Riga History Museum"));

        // The same request again leaves the screen as it is.
        bloc.add(MuseumRenderRequested{{museum(), QStringLiteral("en")}});
        QTest::qWait(50);
        QCOMPARE(renderer->screenContent(), shown);

        bloc.add(MuseumRenderRequested{{museum(), QStringLiteral("lv")}});
        QTRY_VERIFY(renderer->screenContent() != shown);
        auto *latvian = qobject_cast<DocumentSummaryView *>(renderer->screenContent());
        QCOMPARE(latvian->title(), QStringLiteral("Rīgas vēstures muzejs"));

        // Switching tabs does not touch the preview.
        app.tabs().setCurrentIndex(5);
        QTest::qWait(50);
        app.tabs().setCurrentIndex(0);
        QTest::qWait(50);
        QCOMPARE(renderer->screenContent(), latvian);

        const ConstructorCompleteRouteModel route(
            QStringLiteral("/plan.png"),
            {{QStringLiteral("lv"), {QStringLiteral("Kāpiet pa kāpnēm")}}});
        bloc.add(RouteRenderRequested{{route, QStringLiteral("lv")}});
        QTRY_VERIFY(renderer->screenContent() != latvian);
        auto *routeView = qobject_cast<DocumentSummaryView *>(renderer->screenContent());
        QCOMPARE(routeView->body(), QStringLiteral("Kāpiet pa kāpnēm"));
        QCOMPARE(routeView->picturePath(), project.path() + QStringLiteral("/plan.png"));
    }
};

QTEST_MAIN(PreviewPaneTest)
#include "tst_previewpane.moc"
