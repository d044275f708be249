#include "app/flags/flaggrid.h"
#include "app/pickers/pickerwidget.h"
#include "app/scaling/velkoscreenutil.h"
#include "suiteregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace velko;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_scaling {

class ScalingTest : public QObject
{
    Q_OBJECT

private slots:
    void ratios_data()
    {
        QTest::addColumn<QSizeF>("design");
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<double>("radius");
        QTest::newRow("half width") << QSizeF(1280, 1080) << QSizeF(640, 1080) << 0.5;
        QTest::newRow("half height") << QSizeF(1280, 1080) << QSizeF(1280, 540) << 0.5;
        QTest::newRow("phone at half") << QSizeF(360, 800) << QSizeF(180, 800) << 0.5;
        QTest::newRow("phone with room to spare") << QSizeF(360, 800) << QSizeF(720, 800) << 1.0;
    }

    void ratios()
    {
        QFETCH(QSizeF, design);
        QFETCH(QSizeF, screen);
        QFETCH(double, radius);
        const ScreenUtilData data(screen, design);
        QCOMPARE(data.radiusRatio(), radius);
        QCOMPARE(data.setRadius(20), 20 * radius);
        QCOMPARE(data.setByScreenHeight(0.65), 0.65 * screen.height());
    }

    void nearestScopeWinsAndOnlySizeChangesNotify()
    {
        auto *inner = new QWidget;
        auto *innerScope = new VelkoScreenUtil(QSizeF(360, 800), inner);
        auto *outerContent = new QWidget;
        auto *outer = new VelkoScreenUtil(QSizeF(1280, 1080), outerContent);
        innerScope->setParent(outerContent);
        auto *probe = new QLabel(inner);
        QList<double> seen;
        VelkoScreenUtil::bind(
            probe, [&seen](const ScreenUtilData &data) { seen << data.radiusRatio(); });

        outer->resize(1280, 1080);
        outer->show();
        innerScope->show();
        innerScope->resize(180, 800);
        QCOMPARE(&VelkoScreenUtil::scope(probe), innerScope);
        QCOMPARE(r(20, probe), 10.0);
        const qsizetype notified = seen.size();
        innerScope->resize(180, 800);
        QCOMPARE(seen.size(), notified);
        innerScope->resize(360, 800);
        QCOMPARE(seen.last(), 1.0);
        delete outer;
    }

    void scalingOutsideAnyScopeIsAProgrammingError()
    {
        QWidget lonely;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, r(10, &lonely));
    }

    void flagGridReportsOnlyUnselectedCards()
    {
        QStringList reported;
        FlagGrid grid({QStringLiteral("en"), QStringLiteral("lv"), QStringLiteral("ru")},
            QStringLiteral("en"), [&reported](const QString &tag) { reported << tag; });
        grid.resize(800, 300);
        grid.show();
        QVERIFY(grid.card(QStringLiteral("en"))->property("selected").toBool());
        for (const QString &tag : {QStringLiteral("en"), QStringLiteral("lv")}) {
            QWidget *card = grid.card(tag);
            QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
        }
        QTRY_COMPARE(reported, QStringList{QStringLiteral("lv")});
    }

    void flagGridWithoutCallbackIgnoresTaps()
    {
        FlagGrid grid({QStringLiteral("en"), QStringLiteral("ge")}, std::nullopt);
        grid.show();
        QWidget *card = grid.card(QStringLiteral("ge"));
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
        QTest::qWait(20);
        QVERIFY(!card->property("selected").toBool());
        QCOMPARE(card->findChild<QLabel *>(QStringLiteral("languageName"))->text(),
            QStringLiteral("ქართული"));
    }

    void pickerWithoutErrorShowsNoErrorLineAndCannotBeTyped()
    {
        int pressed = 0;
        PickerWidget picker(
            {}, QStringLiteral("/a"), {}, QStringLiteral("Change"), [&] { ++pressed; });
        picker.show();
        QVERIFY(picker.errorLabel()->isHidden());
        QCOMPARE(picker.line()->focusPolicy(), Qt::NoFocus);
        QVERIFY(!picker.line()->isEnabled());
        QTest::keyClicks(picker.line(), QStringLiteral("typed"));
        QCOMPARE(picker.label(), QStringLiteral("/a"));
        picker.setError(QStringLiteral("This field cannot be empty"));
        QVERIFY(picker.errorLabel()->isVisible());
        QTest::mouseClick(picker.button(), Qt::LeftButton);
        QCOMPARE(pressed, 1);
    }
};

VELKO_TEST_MAIN(ScalingTest)

} // namespace tst_scaling
} // namespace
#include "tst_scaling.moc"
