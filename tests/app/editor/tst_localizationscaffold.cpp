/*
 * Tests a LocalizationScaffold on its own, outside the full app. Each test builds one through
 * makeScaffold, puts it into an AppRoot window, then checks what the scaffold shows and which
 * callbacks it called. The callbacks only append to a Calls record, so a test can read back later
 * which tab index was clicked and which tags were added or removed. The cases cover the hint shown
 * when there are no languages and the body it deletes, one flag tab per language, the plus and
 * minus buttons opening a LanguageDialog, and the left-to-right order of the bar's widgets.
 */
#include "approot.h"
#include "suiteregistry.h"

#include "app/widgets/circleiconbutton.h"
#include "app/flags/flaggrid.h"
#include "app/editor/languagedialog.h"
#include "app/editor/localizationscaffold.h"
#include "app/editor/nolocalizationsfillter.h"
#include "app/flags/wrappedcirclecountry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace velko;
using velko::test::AppRoot;
using velko::test::waitFor;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_localizationscaffold {

// Records what the scaffold's three callbacks reported, each list in call order.
struct Calls
{
    // Indexes of the tabs the user clicked, as passed to the tab callback.
    QList<int> tabs;
    // Tags confirmed in the removal dialog (the minus button).
    QStringList removed;
    // Tags confirmed in the addition dialog (the plus button).
    QStringList added;
};

// The callbacks capture calls by reference, so the Calls object must stay alive for as long as the
// scaffold may call them; leading and trailing widgets go at the two ends of the bar.
LocalizationScaffold *makeScaffold(const QStringList &languages, QWidget *body, Calls &calls,
    QList<QWidget *> leading = {}, QList<QWidget *> trailing = {})
{
    return new LocalizationScaffold(
        languages, body, [&calls](int index) { calls.tabs.append(index); },
        [&calls](const QString &tag) { calls.removed.append(tag); },
        [&calls](const QString &tag) { calls.added.append(tag); }, leading, trailing);
}

class TestLocalizationScaffold : public QObject
{
    Q_OBJECT

private slots:
    void noLanguagesShowsTheHintAndNoBody()
    {
        AppRoot app;
        Calls calls;
        // QPointer turns null once its widget is deleted, which lets the test see that a scaffold
        // with no languages destroys the body it was given rather than keeping it.
        QPointer<QWidget> body = new QLabel(QStringLiteral("form"));
        auto *scaffold = app.put(makeScaffold({}, body, calls));
        QVERIFY(scaffold->fillter());
        QVERIFY(scaffold->fillter()->isVisible());
        QCOMPARE(scaffold->fillter()->text(),
            QStringLiteral("Нажмите на + для добавления первого языка"));
        QCOMPARE(scaffold->body(), nullptr);
        // Waited for, not checked at once, so that a deletion done on a later pass of the event
        // loop still counts.
        QVERIFY(waitFor([&] { return body.isNull(); }));
        QCOMPARE(scaffold->appBar()->tabCount(), 0);
        // With no tabs the plus button must still show, since it is the only way to add the first
        // language.
        QVERIFY(scaffold->appBar()->plusButton()->isVisible());

        // The first language brings the form back in place of the hint.
        scaffold->setLanguages({QStringLiteral("lv")}, 0);
        auto *form = new QLabel(QStringLiteral("lv form"));
        // setLanguages comes first: only once a language exists does setBody replace the hint, so
        // fillter() turns null and the new form is the body.
        scaffold->setBody(form);
        QCOMPARE(scaffold->fillter(), nullptr);
        QCOMPARE(scaffold->body(), form);
        QVERIFY(waitFor([form] { return form->isVisible(); }));
    }

    void removingTheLastLanguageDropsTheBody()
    {
        AppRoot app;
        Calls calls;
        QPointer<QWidget> body = new QLabel(QStringLiteral("form"));
        auto *scaffold = app.put(makeScaffold({QStringLiteral("en")}, body, calls));
        QCOMPARE(scaffold->body(), body.data());
        // Emptying the languages of a scaffold that had one goes back to the start state: the hint
        // returns and the old body is deleted.
        scaffold->setLanguages({});
        QVERIFY(scaffold->fillter());
        QCOMPARE(scaffold->body(), nullptr);
        QVERIFY(waitFor([&] { return body.isNull(); }));
    }

    void tabsFollowTheLanguages()
    {
        AppRoot app;
        Calls calls;
        const QStringList languages
            = {QStringLiteral("en"), QStringLiteral("lv"), QStringLiteral("ru")};
        auto *scaffold = app.put(makeScaffold(languages, new QLabel, calls));
        LocalizationAppBar *bar = scaffold->appBar();
        scaffold->setLanguages(languages, 0);
        QCOMPARE(bar->tabCount(), 3);
        QCOMPARE(scaffold->fillter(), nullptr);
        for (int i = 0; i < 3; ++i) {
            // Each tab carries its flag as a child widget, and tab i must show languages[i], so
            // the tabs keep the order of the list.
            auto *flag = bar->tab(i)->findChild<WrappedCircleCountry *>();
            QVERIFY(flag);
            QCOMPARE(flag->languageTag(), languages[i]);
        }
        QVERIFY(bar->tab(0)->isChecked());

        // A click reports the index once through the tab callback and moves the check mark, so
        // only one tab is checked at a time.
        QTest::mouseClick(bar->tab(2), Qt::LeftButton);
        QCOMPARE(calls.tabs, QList<int>{2});
        QVERIFY(bar->tab(2)->isChecked());
        QVERIFY(!bar->tab(0)->isChecked());
    }

    void plusAndMinusOpenTheDialogs_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::newRow("plus adds") << true;
        QTest::newRow("minus removes") << false;
    }

    void plusAndMinusOpenTheDialogs()
    {
        QFETCH(bool, plus);
        AppRoot app;
        Calls calls;
        const QStringList languages = {QStringLiteral("en"), QStringLiteral("lv")};
        auto *scaffold = app.put(makeScaffold(languages, new QLabel, calls));
        LocalizationAppBar *bar = scaffold->appBar();
        QTest::mouseClick(plus ? bar->plusButton() : bar->minusButton(), Qt::LeftButton);

        LanguageDialog *dialog = nullptr;
        // The dialog is found among the window's children and must be visible, because it opens in
        // response to the click.
        QVERIFY(waitFor([&] {
            dialog = app.root().findChild<LanguageDialog *>();
            return dialog && dialog->isVisible();
        }));
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->type(),
            plus ? LanguageDialogType::languageAddition : LanguageDialogType::languageRemoval);
        // lv is already one of the scaffold's languages, so only the removal dialog offers it; the
        // addition dialog leaves it out.
        QCOMPARE(dialog->grid()->tags().contains(QStringLiteral("lv")), !plus);
        const QString tag = plus ? QStringLiteral("ru") : QStringLiteral("lv");
        QTest::mouseClick(dialog->grid()->card(tag), Qt::LeftButton);
        QVERIFY(waitFor([&] { return dialog->selectedTag() == tag; }));
        QTest::mouseClick(dialog->button(), Qt::LeftButton);
        // After selecting a card, the dialog's button reports the tag through exactly one
        // callback: added for plus, removed for minus.
        QCOMPARE(plus ? calls.added : calls.removed, QStringList{tag});
        QVERIFY((plus ? calls.removed : calls.added).isEmpty());
    }

    void actionsStandAtTheEnds()
    {
        AppRoot app;
        Calls calls;
        auto *back = new QPushButton(QStringLiteral("back"));
        auto *design = new QPushButton(QStringLiteral("design"));
        auto *save = new QPushButton(QStringLiteral("save"));
        auto *scaffold = app.put(
            makeScaffold({QStringLiteral("en")}, new QLabel, calls, {back}, {design, save}));
        // Positions mean nothing until the scaffold is laid out, hence the wait for a visible
        // scaffold with a nonzero width.
        QVERIFY(waitFor([&] { return scaffold->isVisible() && scaffold->width() > 0; }));
        LocalizationAppBar *bar = scaffold->appBar();
        // Maps each widget's origin into the bar's coordinates, so widgets with different parents
        // compare on one axis.
        const auto x = [bar](QWidget *w) { return w->mapTo(bar, QPoint()).x(); };
        QVERIFY(x(back) < x(bar->minusButton()));
        QVERIFY(x(bar->minusButton()) < x(bar->tab(0)));
        QVERIFY(x(bar->tab(0)) < x(bar->plusButton()));
        QVERIFY(x(bar->plusButton()) < x(design));
        QVERIFY(x(design) < x(save));
        // The trailing actions end at the bar's end.
        QVERIFY(bar->width() - (x(save) + save->width()) < 40);
    }
};

VELKO_TEST_MAIN(TestLocalizationScaffold)

} // namespace tst_localizationscaffold
} // namespace
#include "tst_localizationscaffold.moc"
