/*
 * Checks the language dialog three ways: which flag tags it offers for a given list of current
 * languages and dialog type, what its button hands to the callback for each way of choosing, and
 * how it is laid out on a 1600 × 900 screen. Each test builds an AppRoot, opens a LanguageDialog
 * on its root, checks the static offeredTags result or the opened widgets, and rejects the dialog
 * if it is still open. The first two tests are table driven: their _data functions add one row per
 * case, and the test reads the columns back with QFETCH.
 */
#include "approot.h"
#include "suiteregistry.h"

#include "app/flags/flaggrid.h"
#include "app/editor/languagedialog.h"
#include "app/scaling/velkoscreenutil.h"
#include "core/l10n/s.h"
#include "core/utils/contentlanguages.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>

using namespace velko;
using velko::test::AppRoot;
using velko::test::waitFor;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_languagedialog {

// The full tag list, in the order offeredFlags requires contentLanguageTags() to return. Every
// expected offering below is derived from it, so its order is the order the addition rows expect.
const QStringList kAll = {QStringLiteral("en"), QStringLiteral("lv"), QStringLiteral("ru"),
    QStringLiteral("lt"), QStringLiteral("ee"), QStringLiteral("pl"), QStringLiteral("de"),
    QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("it"), QStringLiteral("se"),
    QStringLiteral("fi"), QStringLiteral("dk"), QStringLiteral("no"), QStringLiteral("ua"),
    QStringLiteral("ge"), QStringLiteral("am"), QStringLiteral("il"), QStringLiteral("ro"),
    QStringLiteral("cn"), QStringLiteral("kr"), QStringLiteral("jp")};

class TestLanguageDialog : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the dialog type, the languages already current, and the exact list of tags
    // the dialog must offer, order included.
    void offeredFlags_data()
    {
        QTest::addColumn<LanguageDialogType>("type");
        QTest::addColumn<QStringList>("current");
        QTest::addColumn<QStringList>("offered");

        // Starts from all 22 tags and drops en and lv, leaving 20 in kAll's order. The row lists
        // lv before en as current, so a result that followed the current list's order would fail.
        QStringList withoutEnLv = kAll;
        withoutEnLv.removeAll(QStringLiteral("en"));
        withoutEnLv.removeAll(QStringLiteral("lv"));
        QTest::newRow("addition: offered minus current, in offered order")
            << LanguageDialogType::languageAddition
            << QStringList{QStringLiteral("lv"), QStringLiteral("en")} << withoutEnLv;
        QTest::newRow("addition: nothing current offers all")
            << LanguageDialogType::languageAddition << QStringList() << kAll;
        // Every tag current leaves nothing to add, so the grid must be empty.
        QTest::newRow("addition: all 22 current offers none")
            << LanguageDialogType::languageAddition << kAll << QStringList();
        // Removal offers exactly the current list in its own order. Since ru, en, jp is not kAll's
        // order, a result sorted by kAll would fail.
        QTest::newRow("removal: current, in their order")
            << LanguageDialogType::languageRemoval
            << QStringList{QStringLiteral("ru"), QStringLiteral("en"), QStringLiteral("jp")}
            << QStringList{QStringLiteral("ru"), QStringLiteral("en"), QStringLiteral("jp")};
    }

    void offeredFlags()
    {
        QFETCH(LanguageDialogType, type);
        QFETCH(QStringList, current);
        QFETCH(QStringList, offered);
        // Checked first so that, if the application's tag list changes, the failure points at kAll
        // rather than at every row built from it.
        QCOMPARE(contentLanguageTags(), kAll);
        // The static result is checked without any widget. The opened dialog's grid must then show
        // the same list, and each tag must have a card.
        QCOMPARE(LanguageDialog::offeredTags(current, type), offered);

        AppRoot app;
        auto *dialog = new LanguageDialog(nullptr, current, type, &app.root());
        dialog->open();
        QCOMPARE(dialog->grid()->tags(), offered);
        for (const QString &tag : offered)
            QVERIFY2(dialog->grid()->card(tag), qPrintable(tag));
        dialog->reject();
    }

    // Tapped is the flag clicked before the button, empty for none. Passed is what the callback
    // must receive, empty when pressing the button must do nothing.
    void buttonPassesSelectedTag_data()
    {
        QTest::addColumn<LanguageDialogType>("type");
        QTest::addColumn<QStringList>("current");
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<QString>("passed");

        const QStringList enRu = {QStringLiteral("en"), QStringLiteral("ru")};
        // Addition with only ru current and nothing tapped: en is chosen in advance, so the button
        // passes en.
        QTest::newRow("add without tapping")
            << LanguageDialogType::languageAddition << QStringList{QStringLiteral("ru")}
            << QString() << QStringLiteral("en");
        // In removal, and in addition without English to offer, nothing is chosen before a flag
        // is tapped: a press does nothing.
        QTest::newRow("add without tapping, English there")
            << LanguageDialogType::languageAddition << enRu << QString() << QString();
        QTest::newRow("delete without tapping")
            << LanguageDialogType::languageRemoval << enRu << QString() << QString();
        QTest::newRow("add after tapping lv") << LanguageDialogType::languageAddition << enRu
                                              << QStringLiteral("lv") << QStringLiteral("lv");
        QTest::newRow("delete after tapping ru") << LanguageDialogType::languageRemoval << enRu
                                                 << QStringLiteral("ru") << QStringLiteral("ru");
        QTest::newRow("delete after tapping en") << LanguageDialogType::languageRemoval << enRu
                                                 << QStringLiteral("en") << QStringLiteral("en");
    }

    // Records each tag the callback receives in chosen and counts finished signals. QPointer lets
    // the last check hold even if the dialog is deleted once it finishes.
    void buttonPassesSelectedTag()
    {
        QFETCH(LanguageDialogType, type);
        QFETCH(QStringList, current);
        QFETCH(QString, tapped);
        QFETCH(QString, passed);

        AppRoot app;
        QStringList chosen;
        QPointer<LanguageDialog> dialog = new LanguageDialog(
            [&chosen](const QString &tag) { chosen.append(tag); }, current, type, &app.root());
        QSignalSpy finished(dialog.data(), &QDialog::finished);
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // With no tap, the expected tag must already be selected when the dialog opens. For the
        // first row, preselected is en and the button starts enabled; in every row with a tap,
        // nothing is selected before it.
        const QString preselected = tapped.isEmpty() ? passed : QString();
        QCOMPARE(dialog->selectedTag(), preselected);
        QCOMPARE(dialog->button()->isEnabled(), !preselected.isEmpty());
        // Only the preselected card carries a true selected property; every other offered card is
        // false.
        for (const QString &tag : LanguageDialog::offeredTags(current, type)) {
            QVERIFY2(
                dialog->grid()->card(tag)->property("selected").toBool() == (tag == preselected),
                qPrintable(tag));
        }

        if (!tapped.isEmpty()) {
            QWidget *card = dialog->grid()->card(tapped);
            QVERIFY(card);
            QTest::mouseClick(card, Qt::LeftButton);
            QVERIFY(waitFor([&] { return dialog->selectedTag() == tapped; }));
            // The grid marks the tapped flag.
            QVERIFY(waitFor([&] {
                QWidget *marked = dialog->grid()->card(tapped);
                return marked && marked->property("selected").toBool();
            }));
        }
        QCOMPARE(dialog->button()->text(),
            type == LanguageDialogType::languageAddition ? S().add() : S().delete_());
        QCOMPARE(dialog->button()->isEnabled(), !passed.isEmpty());
        QTest::mouseClick(dialog->button(), Qt::LeftButton);
        // Nothing chosen: the callback never ran, finished was not emitted and the dialog is still
        // shown, so the test closes it itself.
        if (passed.isEmpty()) {
            QVERIFY(chosen.isEmpty());
            QCOMPARE(finished.count(), 0);
            QVERIFY(dialog->isVisible());
            dialog->reject();
            return;
        }
        // One press passes the tag once and finishes the dialog once; afterwards the dialog is
        // either gone or hidden.
        QCOMPARE(chosen, QStringList{passed});
        QCOMPARE(finished.count(), 1);
        QVERIFY(!dialog || !dialog->isVisible());
    }

    void laidOutAgainstTheWideDesign()
    {
        // A 1600 × 900 screen against a 1920 × 1080 design. The scroll area must be qRound(0.65 ×
        // 900) = 585 pixels high, while the box stays no wider than DialogFrame::kMaxWidth.
        AppRoot app(std::nullopt, QSize(1600, 900));
        auto *dialog = new LanguageDialog(
            nullptr, {QStringLiteral("en")}, LanguageDialogType::languageAddition, &app.root());
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(dialog->scope());
        QCOMPARE(dialog->scope()->data().designSize(), QSizeF(1920, 1080));
        QCOMPARE(dialog->geometry().size(), QSize(1600, 900));
        // The flags scroll in 65 % of the height; the box keeps to its 400.
        QCOMPARE(dialog->scrollArea()->height(), qRound(0.65 * 900));
        QVERIFY(dialog->box()->width() <= DialogFrame::kMaxWidth);
        // The title label is found by its object name and must show the localized prompt.
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("languageDialogTitle"))->text(),
            S().chooseLanguage());
        dialog->reject();
    }
};

VELKO_TEST_MAIN(TestLanguageDialog)

} // namespace tst_languagedialog
} // namespace
#include "tst_languagedialog.moc"
