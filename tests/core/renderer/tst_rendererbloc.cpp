// The preview's state holder: every request replaces what is shown, a repeat of what is shown
// changes nothing.

#include "core/renderer/rendererbloc.h"
#include "suiteregistry.h"

#include "testsupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

using velko::test::fileContent;
using velko::test::putFile;
using velko::test::settle;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_rendererbloc {

// The English name can vary, so two calls with the same name give equal models, while a different
// name gives a different document; the Latvian name is always Muzejs.
ConstructorCompleteMuseumModel museum(const QString &englishName = u"Museum"_s)
{
    return ConstructorCompleteMuseumModel(12, QString(30, u'k'), u"/images/museum.jpg"_s,
        Location{56.95, 24.1}, {{u"en"_s, {englishName}}, {u"lv"_s, {u"Muzejs"_s}}});
}

// Each call returns an equal model, which the repeated-route row and stateCarriesTheRequest rely
// on.
ConstructorCompleteRouteModel route()
{
    return ConstructorCompleteRouteModel(u"/routes/stairs.png"_s, {{u"lv"_s, {u"Pa kreisi"_s}}});
}

ConstructorCompleteExhibitModel exhibit()
{
    return ConstructorCompleteExhibitModel(u"/images/vase.jpg"_s, {}, {});
}

class TestRendererBloc : public QObject
{
    Q_OBJECT

private slots:
    void startsInitial()
    {
        RendererBloc bloc;
        // A freshly made bloc holds RendererInitial before any event arrives.
        QVERIFY(std::holds_alternative<RendererInitial>(bloc.state()));
    }

    // Requests in order; how many states they emit.
    void requestsAndEmissions_data()
    {
        QTest::addColumn<QList<int>>("requests");
        QTest::addColumn<int>("emitted");
        // 0: museum in en, 1: the same again, 2: the museum in lv, 3: another museum in en,
        // 4: a route in lv, 5: an exhibit in lv.
        QTest::newRow("same request twice emits once") << QList<int>{0, 1} << 1;
        QTest::newRow("another tag emits") << QList<int>{0, 2} << 2;
        QTest::newRow("another document emits") << QList<int>{0, 3} << 2;
        QTest::newRow("another kind with the same tag emits") << QList<int>{2, 4, 5} << 3;
        QTest::newRow("back to an earlier request emits") << QList<int>{0, 4, 0} << 3;
        QTest::newRow("same route twice emits once") << QList<int>{4, 4} << 1;
    }

    void requestsAndEmissions()
    {
        QFETCH(QList<int>, requests);
        QFETCH(int, emitted);
        // The data rows pick events by their index in this list. Entries 0 and 1 are built
        // separately, and a repeat of them emits once, so requests are compared by value.
        const QList<RendererEvent> events = {
            MuseumRenderRequested{{museum(), u"en"_s}},
            MuseumRenderRequested{{museum(), u"en"_s}},
            MuseumRenderRequested{{museum(), u"lv"_s}},
            MuseumRenderRequested{{museum(u"Other museum"_s), u"en"_s}},
            RouteRenderRequested{{route(), u"lv"_s}},
            ExhibitRenderRequested{{exhibit(), u"lv"_s}},
        };
        RendererBloc bloc;
        QSignalSpy spy(&bloc, &RendererBloc::stateChanged);
        for (const int index : std::as_const(requests)) {
            bloc.add(events.at(index));
            // settle lets each request be handled before the next one is added.
            settle();
        }
        // For example, {0, 4, 0} emits three states: a museum, then a route, then the museum
        // again, because only a repeat of what is currently shown is dropped.
        QCOMPARE(spy.count(), emitted);
        // The last emitted state must equal the one the bloc now holds.
        QCOMPARE(spy.last().first().value<RendererState>(), bloc.state());
    }

    void stateCarriesTheRequest()
    {
        RendererBloc bloc;
        bloc.add(RouteRenderRequested{{route(), u"lv"_s}});
        settle();
        // get_if gives null unless the state is a RenderRoute.
        const auto *shown = std::get_if<RenderRoute>(&bloc.state());
        QVERIFY(shown);
        QCOMPARE(shown->model, route());
        QCOMPARE(shown->languageTag, u"lv"_s);
    }

    void kindsNeverEqual()
    {
        const QList<RendererState> states = {
            RendererInitial{},
            RenderMuseum{{museum(), u"en"_s}},
            RenderRoute{{route(), u"en"_s}},
            RenderExhibit{{exhibit(), u"en"_s}},
        };
        // Every pair is compared, each state with itself included, so equality holds only when i
        // equals j; RenderRoute and RenderExhibit with the same tag still differ.
        for (int i = 0; i < states.size(); ++i) {
            for (int j = 0; j < states.size(); ++j)
                QCOMPARE(states[i] == states[j], i == j);
        }
    }
};

VELKO_TEST_GUILESS_MAIN(TestRendererBloc)

} // namespace tst_rendererbloc
} // namespace
#include "tst_rendererbloc.moc"
