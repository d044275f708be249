// The editors driven by the keyboard alone: the shell's keys on each editor wherever the focus
// is, cards and flags chosen with Enter and Space, the flag grid's arrows, Tab out of a
// multi-line field, the new module in view with the focus, and the dialogs: the safe answer
// first, Escape closing each of them, the focus back where it was.

#include "appfixture.h"
#include "approot.h"
#include "editordriver.h"
#include "goldenproject.h"
#include "suiteregistry.h"

#include "app/cards/cardgrid.h"
#include "app/cards/constructorselectioncard.h"
#include "app/editor/createfabwrapper.h"
#include "app/editor/deleteconfirmationdialog.h"
#include "app/editor/editorshell.h"
#include "app/editor/languagedialog.h"
#include "app/editor/localizationappbar.h"
#include "app/editor/localizationscaffold.h"
#include "app/editor/unsavedchangesdialog.h"
#include "app/excursion/excursionstepadditiondialog.h"
#include "app/exhibit/additionalmoduledialog.h"
#include "app/exhibit/additionalmoduleslist.h"
#include "app/exhibit/constructorexhibitpage.h"
#include "app/exhibit/moduleform.h"
#include "app/exporter/exporterdialog.h"
#include "app/flags/flaggrid.h"
#include "app/widgets/circleiconbutton.h"
#include "app/form/formtextfield.h"
#include "app/root/appcontext.h"
#include "app/root/velkoconstructor.h"
#include "app/translation/translationexportdialog.h"
#include "app/translation/translationimportdialog.h"
#include "app/widgets/briefmessage.h"
#include "app/widgets/reorderableexpansiontile.h"
#include "core/excursion/excursionbloc.h"
#include "core/form/formmodel.h"
#include "core/l10n/s.h"

#include "testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_keyboard {

// Makes the window active, as the author's window is, with the focus on nothing in it.
bool activateWithoutFocus(QWidget *window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    // A dialog closed just now hands the focus back on the next turns of the event loop.
    QTest::qWait(50);
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    return QApplication::focusWidget() == nullptr;
}

// Waits until the dialog is active with the focus inside it.
bool waitForFocusIn(QWidget *dialog)
{
    return waitFor([dialog] {
        QWidget *focused = QApplication::focusWidget();
        return QApplication::activeWindow() == dialog && focused && dialog->isAncestorOf(focused);
    });
}

// Presses the key where the focus is, or on the window when nothing has it.
void press(QWidget *window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// The shown top-level widget of the kind, if any.
template <typename Dialog> Dialog *shown()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<Dialog *>(widget);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_project->isValid());
    }

    void cleanup() { S::load(u"en"_s); }

    void keysWithoutFocus_data() { editorRows(); }

    // With the focus on nothing in the window (as after a dialog under a session without a
    // window manager), Ctrl+N makes a new item on the list, Ctrl+D designs it (naming the first
    // missing field), Ctrl+S saves it and Ctrl+Z undoes. The buttons' tooltips name the keys.
    void keysWithoutFocus()
    {
        QFETCH(int, tab);
        QFETCH(QString, field);
        auto app = openApp();
        EditorShell *shell = openShell(*app, EditorTab(tab));
        QVERIFY(shell);
        QWidget *window = shell->window();
        QVERIFY(shell->designButton()->toolTip().contains(u"Ctrl+D"_s));
        QVERIFY(shell->saveButton()->toolTip().contains(u"Ctrl+S"_s));
        if (shell->list()) {
            QVERIFY(shell->list()->createButton()->toolTip().contains(u"Ctrl+N"_s));
            QVERIFY(!shell->showsDocument());
            // Ctrl+D and Ctrl+S do nothing on the list.
            QVERIFY(activateWithoutFocus(window));
            press(window, Qt::Key_D, Qt::ControlModifier);
            QTest::qWait(20);
            QVERIFY(!BriefMessage::current(shell));
            QVERIFY(activateWithoutFocus(window));
            press(window, Qt::Key_N, Qt::ControlModifier);
            QTRY_VERIFY(shell->showsDocument());
        } else {
            QVERIFY(!shell->createShortcut());
        }
        QVERIFY(addEnglishByKeys(shell));

        QVERIFY(activateWithoutFocus(window));
        press(window, Qt::Key_D, Qt::ControlModifier);
        QTRY_VERIFY(BriefMessage::current(shell));

        typeInto(shell->scaffold()->body(), field, u"77"_s);
        QTRY_VERIFY(shell->hasUnsavedChanges());
        // In a field Ctrl+D still designs: the field does not take it as "delete a character".
        delete BriefMessage::current(shell);
        QLineEdit *line = textField(shell->scaffold()->body(), field)->lineEdit();
        line->setFocus();
        line->setCursorPosition(0);
        press(window, Qt::Key_D, Qt::ControlModifier);
        QTRY_VERIFY(BriefMessage::current(shell));
        QCOMPARE(line->text(), u"77"_s);
        QVERIFY(activateWithoutFocus(window));
        press(window, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!shell->hasUnsavedChanges());

        // Ctrl+Z undoes the typing with the focus on nothing, and Ctrl+Y does it again.
        typeInto(shell->scaffold()->body(), field, u"88"_s);
        QTRY_VERIFY(shell->hasUnsavedChanges());
        QVERIFY(activateWithoutFocus(window));
        press(window, Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY(!shell->hasUnsavedChanges());
        QCOMPARE(line->text(), u"77"_s);
        QVERIFY(activateWithoutFocus(window));
        press(window, Qt::Key_Y, Qt::ControlModifier);
        QTRY_VERIFY(shell->hasUnsavedChanges());
        QCOMPARE(line->text(), u"88"_s);

        // On the shown document Ctrl+N makes nothing new.
        if (shell->list()) {
            const int before = int(shell->list()->cardCount());
            press(window, Qt::Key_N, Qt::ControlModifier);
            QTest::qWait(20);
            QVERIFY(shell->showsDocument());
            QCOMPARE(shell->list()->cardCount(), before);
        }
    }

    void hintsFollowTheInterfaceLanguage()
    {
        auto app = openApp();
        EditorShell *shell = openShell(*app, ExhibitsTab);
        QVERIFY(shell);
        S::load(u"lv"_s);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(shell, &change);
        const QString keys = QKeySequence(Qt::CTRL | Qt::Key_D).toString(QKeySequence::NativeText);
        QCOMPARE(shell->designButton()->toolTip(), S().designShortcut(keys));
        QVERIFY(S().designShortcut(keys) != u"Show it in the preview (%1)"_s.arg(keys));
    }

    void cardOpensWithKey_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("key");
        for (const auto &[name, key] :
            {std::pair{"Enter", Qt::Key_Return}, std::pair{"Space", Qt::Key_Space}}) {
            QTest::addRow("exhibits, %s", name) << int(ExhibitsTab) << int(key);
            QTest::addRow("routes, %s", name) << int(RoutesTab) << int(key);
            QTest::addRow("excursions, %s", name) << int(ExcursionsTab) << int(key);
        }
    }

    // Tab reaches the cards in list order, and Enter or Space on a card opens its item.
    void cardOpensWithKey()
    {
        QFETCH(int, tab);
        QFETCH(int, key);
        QVERIFY(goldenproject::create(m_project->path()));
        auto app = openApp();
        EditorShell *shell = openShell(*app, EditorTab(tab));
        QVERIFY(shell);
        QTRY_VERIFY(shell->list()->isFilled() && shell->list()->cardCount() > 0);
        QWidget *window = shell->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget *first = shell->list()->card(0);
        first->setFocus(Qt::TabFocusReason);
        QWidget *target = first;
        if (shell->list()->cardCount() > 1) {
            // A card, then its menu button, then the next card.
            press(window, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->parentWidget(), first);
            press(window, Qt::Key_Tab);
            target = shell->list()->card(1);
            QCOMPARE(QApplication::focusWidget(), target);
        }
        const int position = target == first ? 0 : 1;
        press(window, key);
        QTRY_VERIFY(shell->showsDocument());
        // The opened item is the one of the focused card.
        const auto *exhibits = qobject_cast<ConstructorExhibitPage *>(shell);
        if (exhibits && position == 1) {
            QTRY_VERIFY(shell->scaffold()->body());
            QCOMPARE(shownText(shell->scaffold()->body(), u"ExhibitTitle en"_s), u"Amber room"_s);
        }
    }

    void flagGridKeys_data()
    {
        QTest::addColumn<QString>("keys"); // one letter a key: l r u d h e (home, end), s, n
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("activated");
        QTest::newRow("right") << u"r"_s << u"lv"_s << QStringList() << QStringList();
        QTest::newRow("right, left") << u"rl"_s << u"en"_s << QStringList() << QStringList();
        QTest::newRow("left at the start") << u"l"_s << u"en"_s << QStringList() << QStringList();
        QTest::newRow("end, right") << u"er"_s << u"uk"_s << QStringList() << QStringList();
        QTest::newRow("down then up")
            << u"dnu"_s << u"en"_s << QStringList{u"de"_s} << QStringList{u"de"_s};
        QTest::newRow("space chooses")
            << u"rs"_s << u"lv"_s << QStringList{u"lv"_s} << QStringList();
        QTest::newRow("enter chooses and activates")
            << u"rrn"_s << u"ru"_s << QStringList{u"ru"_s} << QStringList{u"ru"_s};
        QTest::newRow("space on the selected one")
            << u"hs"_s << u"en"_s << QStringList() << QStringList();
    }

    // Arrows, Home and End move the focus among the flags, Space chooses the focused one and
    // Enter chooses and activates it; the focus stays on the chosen flag once the grid is
    // rebuilt around the choice.
    void flagGridKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, focused);
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, activated);
        QWidget window;
        window.resize(600, 700);
        auto *layout = new QVBoxLayout(&window);
        auto *before = new QLineEdit;
        layout->addWidget(before);
        QStringList chosenTags;
        QStringList activatedTags;
        // Three flags a row; the choice moves the ring, as the interface language's grid does.
        FlagGrid *grid = nullptr;
        grid
            = new FlagGrid({u"en"_s, u"lv"_s, u"ru"_s, u"de"_s, u"fr"_s, u"es"_s, u"it"_s, u"uk"_s},
                u"en"_s, [&chosenTags, &grid](const QString &tag) {
                    chosenTags << tag;
                    grid->setSelected(tag);
                });
        grid->setOnActivated([&activatedTags](const QString &tag) { activatedTags << tag; });
        layout->addWidget(grid);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Tab enters the grid on the selected flag.
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), grid->card(u"en"_s));
        QVERIFY(grid->card(u"de"_s)->geometry().top() > grid->card(u"en"_s)->geometry().top());

        const QHash<QChar, Qt::Key> codes{{u'l', Qt::Key_Left}, {u'r', Qt::Key_Right},
            {u'u', Qt::Key_Up}, {u'd', Qt::Key_Down}, {u'h', Qt::Key_Home}, {u'e', Qt::Key_End},
            {u's', Qt::Key_Space}, {u'n', Qt::Key_Return}};
        for (const QChar letter : keys) {
            QTest::keyClick(QApplication::focusWidget(), codes.value(letter));
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(chosenTags, chosen);
        QCOMPARE(activatedTags, activated);
        QTRY_COMPARE(QApplication::focusWidget(), grid->card(focused));
        // The grid is one stop of the Tab key: Shift+Tab leaves it at once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), before);
    }

    void languageDialogByKeys_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("current");
        QTest::addColumn<QString>("keys"); // r: right, s: space, n: enter
        QTest::addColumn<QString>("chosen"); // empty: the dialog stays open, nothing chosen
        QTest::newRow("add: enter on the first")
            << int(LanguageDialogType::languageAddition) << QStringList() << u"n"_s << u"en"_s;
        QTest::newRow("add: right, enter")
            << int(LanguageDialogType::languageAddition) << QStringList() << u"rn"_s
            << LanguageDialog::offeredTags({}, LanguageDialogType::languageAddition).at(1);
        QTest::newRow("remove: space selects only")
            << int(LanguageDialogType::languageRemoval) << QStringList{u"en"_s, u"lv"_s} << u"rs"_s
            << QString();
        QTest::newRow("remove: right, enter")
            << int(LanguageDialogType::languageRemoval) << QStringList{u"en"_s, u"lv"_s} << u"rn"_s
            << u"lv"_s;
    }

    // The language dialogs open with the focus on their flags; Enter chooses the focused flag
    // and closes, Space only selects it.
    void languageDialogByKeys()
    {
        QFETCH(int, type);
        QFETCH(QStringList, current);
        QFETCH(QString, keys);
        QFETCH(QString, chosen);
        AppRoot app;
        QString got;
        QPointer<LanguageDialog> dialog
            = new LanguageDialog([&got](const QString &tag) { got = tag; }, current,
                LanguageDialogType(type), &app.root());
        dialog->open();
        QVERIFY(waitForFocusIn(dialog));
        QVERIFY2(dialog->grid()->isAncestorOf(QApplication::focusWidget()),
            qPrintable(QApplication::focusWidget()->objectName()));
        for (const QChar letter : keys) {
            const Qt::Key key = letter == u'r' ? Qt::Key_Right
                : letter == u's'               ? Qt::Key_Space
                                               : Qt::Key_Return;
            QTest::keyClick(QApplication::focusWidget(), key);
            QCoreApplication::processEvents();
        }
        if (chosen.isEmpty()) {
            QTest::qWait(20);
            QVERIFY(dialog && dialog->isVisible());
            QCOMPARE(dialog->selectedTag(), current.at(1));
            QVERIFY(got.isEmpty());
            dialog->reject();
            return;
        }
        QTRY_COMPARE(got, chosen);
        QTRY_VERIFY(!dialog || !dialog->isVisible());
    }

    void enterAndSpacePress_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        for (const char *control :
            {"language tab", "add language", "open module", "delete module"}) {
            QTest::addRow("%s, Enter", control)
                << QString::fromLatin1(control) << int(Qt::Key_Return);
            QTest::addRow("%s, Space", control)
                << QString::fromLatin1(control) << int(Qt::Key_Space);
        }
    }

    // The language bar's flags and round buttons and a module row's buttons take Enter as
    // they take Space.
    void enterAndSpacePress()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        QStringList pressed;
        auto *bar = new LocalizationAppBar({u"en"_s, u"lv"_s},
            [&pressed](int index) { pressed << u"tab %1"_s.arg(index); }, {}, {}, {}, {});
        auto *tile = new ReorderableExpansionTile(
            u"drag"_s, u"Module"_s, {new QLineEdit}, [&pressed](int) { pressed << u"delete"_s; });
        connect(bar->plusButton(), &QAbstractButton::clicked, this,
            [&pressed] { pressed << u"add"_s; });
        // The bar's own dialog is not wanted here.
        bar->plusButton()->disconnect(bar);
        column->addWidget(bar);
        column->addWidget(tile);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget *target = control == u"language tab"_s ? static_cast<QWidget *>(bar->tab(1))
            : control == u"add language"_s             ? static_cast<QWidget *>(bar->plusButton())
            : control == u"open module"_s              ? tile->expandButton()
                                                       : tile->deleteButton();
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key(key));
        const QString expected = control == u"language tab"_s ? u"tab 1"_s
            : control == u"add language"_s                    ? u"add"_s
            : control == u"delete module"_s                   ? u"delete"_s
                                                              : QString();
        if (expected.isEmpty())
            QTRY_VERIFY(tile->isExpanded());
        else
            QTRY_COMPARE(pressed, QStringList{expected});
    }

    // Tab and Shift+Tab leave a multi-line field instead of typing a tab into it.
    void tabLeavesMultiLineField()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        FormModel form(QVariantMap{});
        auto *before = new FormTextField(&form, u"Before"_s, {});
        FormTextField::Options multiline;
        multiline.multiline = true;
        auto *text = new FormTextField(&form, u"Text"_s, multiline);
        auto *after = new FormTextField(&form, u"After"_s, {});
        layout->addWidget(before);
        layout->addWidget(text);
        layout->addWidget(after);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        text->textEdit()->setFocus();
        QTest::keyClicks(text->textEdit(), u"ab"_s);
        QTest::keyClick(text->textEdit(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after->editor());
        QTest::keyClick(after->editor(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), text->textEdit());
        QTest::keyClick(text->textEdit(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), before->editor());
        QCOMPARE(text->textEdit()->toPlainText(), u"ab"_s);
    }

    // After "Add module" the new module is in view and its first field has the focus, so the
    // author types on at once.
    void focusGoesToAddedModule()
    {
        QVERIFY(goldenproject::create(m_project->path()));
        auto app = openApp(QSize(1280, 700));
        auto *shell = qobject_cast<ConstructorExhibitPage *>(openShell(*app, ExhibitsTab));
        QVERIFY(shell);
        QTRY_VERIFY(shell->list()->isFilled() && shell->list()->cardCount() > 0);
        // The first exhibit has four modules shown: the new one lies below the fold.
        QTest::keyClick(shell->list()->card(0), Qt::Key_Return);
        QTRY_VERIFY(shell->modulesList() && shell->modulesList()->count() == 4);
        QWidget *window = shell->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QPushButton *add = shell->findChild<QPushButton *>(u"addModuleButton"_s);
        QVERIFY(add && add->isVisible());
        add->setFocus(Qt::TabFocusReason);
        QTest::keyClick(add, Qt::Key_Space);
        AdditionalModuleDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = shown<AdditionalModuleDialog>()) != nullptr);
        QVERIFY(waitForFocusIn(dialog));
        dialog->select(AdditionalModuleKind::paragraph);
        QTest::keyClick(dialog->addButton(), Qt::Key_Space);

        QTRY_COMPARE(shell->modulesList()->count(), 5);
        ModuleForm *added = shell->modulesList()->moduleForm(4);
        QVERIFY(added && added->isExpanded());
        QTRY_VERIFY(QApplication::focusWidget()
            && added->childrenBox()->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget())
            || qobject_cast<QTextEdit *>(QApplication::focusWidget()));
        // The field with the focus lies within the shown part of the page.
        auto *scroll = qobject_cast<QScrollArea *>(shell->scaffold()->body());
        QVERIFY(scroll);
        QWidget *field = QApplication::focusWidget();
        const QRect shownPart = scroll->viewport()->rect();
        const QRect fieldRect(field->mapTo(scroll->viewport(), QPoint()), field->size());
        QVERIFY2(shownPart.contains(fieldRect),
            qPrintable(u"field at %1,%2 of %3"_s.arg(fieldRect.top())
                           .arg(fieldRect.bottom())
                           .arg(shownPart.height())));
    }

    // The Tab key goes through an open document in reading order: the bar (back, flags,
    // minus, plus, Design, Save), the fields from top to bottom, the floating button last; the
    // scrolling areas around them are no stops of their own.
    void tabGoesInReadingOrder()
    {
        QVERIFY(goldenproject::create(m_project->path()));
        auto app = openApp();
        auto *shell = qobject_cast<ConstructorExhibitPage *>(openShell(*app, ExhibitsTab));
        QVERIFY(shell);
        QTRY_VERIFY(shell->list()->isFilled() && shell->list()->cardCount() > 0);
        QTest::keyClick(shell->list()->card(1), Qt::Key_Return);
        QTRY_VERIFY(shell->scaffold()->body());
        QWidget *window = shell->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        shell->backButton()->setFocus(Qt::TabFocusReason);
        QList<QWidget *> stops{shell->backButton()};
        QPushButton *add = shell->findChild<QPushButton *>(u"addModuleButton"_s);
        for (int step = 0; step < 80 && stops.last() != add; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused && shell->isAncestorOf(focused));
            QVERIFY2(!qobject_cast<QScrollArea *>(focused),
                qPrintable(u"a stop on the area "_s + focused->objectName()));
            stops << focused;
        }
        QStringList names;
        for (QWidget *stop : std::as_const(stops))
            names << (stop->objectName().isEmpty() ? stop->parentWidget()->objectName()
                                                   : stop->objectName());
        QVERIFY2(stops.last() == add, qPrintable(names.join(u", "_s)));
        LocalizationAppBar *bar = shell->scaffold()->appBar();
        const int design = int(stops.indexOf(shell->designButton()));
        const int save = int(stops.indexOf(shell->saveButton()));
        const int plus = int(stops.indexOf(bar->plusButton()));
        // The item's menu (Duplicate, Delete) sits beside the back arrow.
        QCOMPARE(stops.indexOf(shell->itemMenuButton()), 1);
        QCOMPARE(stops.indexOf(bar->minusButton()), 2);
        QCOMPARE(stops.indexOf(bar->tab(0)), 3);
        QCOMPARE(stops.indexOf(bar->tab(1)), 4);
        QCOMPARE(plus, 5);
        QVERIFY(design > plus && save == design + 1);
        // The fields come after Save, each lower on the page than the one before.
        auto *form = qobject_cast<QScrollArea *>(shell->scaffold()->body());
        QVERIFY(form);
        QWidget *body = form->widget();
        int lastTop = -1;
        for (int index = save + 1; index < stops.size() - 1; ++index) {
            QWidget *stop = stops.at(index);
            QVERIFY(body->isAncestorOf(stop));
            // Controls side by side in a row may sit a little higher than their neighbour.
            const int top = stop->mapTo(body, QPoint()).y();
            const int middle = top + stop->height() / 2;
            QVERIFY2(middle >= lastTop,
                qPrintable(stop->parentWidget()->objectName() + u" above the stop before"_s));
            lastTop = top;
        }
        QVERIFY(stops.size() - save > 4);
    }

    void deleteQuestionKeepsOnEnter_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    // The question before deleting opens with the focus on "No, don't delete": Enter (or Space)
    // keeps the item, and the focus returns to the control it came from.
    void deleteQuestionKeepsOnEnter()
    {
        QFETCH(int, key);
        AppRoot app;
        auto *field = new QLineEdit;
        app.put(field);
        app.root().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app.root()));
        field->setFocus();
        int deleted = 0;
        QPointer<DeleteConfirmationDialog> dialog = new DeleteConfirmationDialog(
            [&deleted] { ++deleted; }, &S::deleteRouteConfirmationQuestion, &app.root());
        QSignalSpy finished(dialog.data(), &QDialog::finished);
        dialog->open();
        QVERIFY(waitForFocusIn(dialog));
        QCOMPARE(QApplication::focusWidget(), dialog->cancelButton());
        QVERIFY(dialog->cancelButton()->isDefault());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
        QCOMPARE(deleted, 0);
        QTRY_VERIFY(QApplication::activeWindow() == &app.root());
        QCOMPARE(QApplication::focusWidget(), field);
    }

    void escapeClosesEachDialog_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"language addition", "language removal", "delete question",
                 "unsaved changes", "module", "excursion step", "publication", "translation export",
                 "translation import"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    // Escape closes every dialog as cancelled, whatever in it has the focus, and the window
    // gets the focus back on the control that had it.
    void escapeClosesEachDialog()
    {
        QFETCH(QString, kind);
        AppRoot app(m_project->path());
        auto *field = new QLineEdit;
        app.put(field);
        app.root().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app.root()));
        field->setFocus();
        QWidget *anchor = &app.root();
        AppContext &context = app.root().context();
        bool acted = false;
        DialogFrame *dialog = nullptr;
        if (kind == u"language addition"_s || kind == u"language removal"_s) {
            dialog = new LanguageDialog([&acted](const QString &) { acted = true; },
                {u"en"_s, u"lv"_s},
                kind == u"language addition"_s ? LanguageDialogType::languageAddition
                                               : LanguageDialogType::languageRemoval,
                anchor);
        } else if (kind == u"delete question"_s) {
            dialog = new DeleteConfirmationDialog(
                [&acted] { acted = true; }, &S::deleteExhibitConfirmationQuestion, anchor);
        } else if (kind == u"unsaved changes"_s) {
            dialog = new UnsavedChangesDialog(&S::unsavedChanges, anchor);
        } else if (kind == u"module"_s) {
            dialog = new AdditionalModuleDialog(
                [&acted](AdditionalModuleKind) { acted = true; }, anchor);
        } else if (kind == u"excursion step"_s) {
            // The dialog adds to an open excursion.
            ExcursionBloc &excursions = context.excursionBloc();
            excursions.add(InitExcursionList{});
            excursions.add(NewExcursionRequested{});
            QVERIFY(waitFor([&excursions] {
                return std::holds_alternative<ExcursionPageState>(excursions.state());
            }));
            dialog = new ExcursionStepAdditionDialog(excursions, anchor);
        } else if (kind == u"publication"_s) {
            dialog = ExporterDialog::openFor(context.exporterBloc(), anchor);
        } else if (kind == u"translation export"_s) {
            dialog = new TranslationExportDialog(TranslationInventory(), anchor);
        } else {
            dialog = new TranslationImportDialog(
                TranslationImportPlan(), TranslationInventory(), u"file.xlf"_s, anchor);
        }
        QVERIFY(dialog);
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        QSignalSpy finished(dialog, &QDialog::finished);
        if (!dialog->isVisible())
            dialog->open();
        // The publication's first page has nothing to focus; the key goes to the dialog then.
        QVERIFY(waitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        QTest::qWait(20);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(!focused || dialog->isAncestorOf(focused));
        QTest::keyClick(focused ? focused : dialog, Qt::Key_Escape);
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!acted);
        QTRY_VERIFY(QApplication::activeWindow() == &app.root());
        QCOMPARE(QApplication::focusWidget(), field);
        delete dialog;
    }

private:
    static void editorRows()
    {
        QTest::addColumn<int>("tab");
        // A text field every new document of the editor shows.
        QTest::addColumn<QString>("field");
        QTest::newRow("routes") << int(RoutesTab) << u"RouteAlias"_s;
        QTest::newRow("exhibits") << int(ExhibitsTab) << u"ExhibitAlias"_s;
        QTest::newRow("excursions") << int(ExcursionsTab) << u"ExcursionAlias"_s;
        QTest::newRow("museum") << int(MuseumTab) << u"MuseumID"_s;
    }

    std::unique_ptr<AppFixture> openApp(QSize size = QSize(1600, 900))
    {
        return std::make_unique<AppFixture>(m_data->path(),
            QMap<QString, QString>{{u"ASSET_DIRECTORY"_s, m_project->path()}}, size);
    }

    static EditorShell *openShell(AppFixture &app, EditorTab tab)
    {
        // The project tabs come with the first settings state.
        if (!QTest::qWaitFor([&app, tab] { return app.tabs().count() > tab; }))
            return nullptr;
        auto *shell = qobject_cast<EditorShell *>(openEditorTab(app, tab));
        QTest::qWait(50);
        return shell;
    }

    // Adds English to the shown document with the keys: Tab to the plus, Space, Enter on the
    // flag the dialog offers first.
    static bool addEnglishByKeys(EditorShell *shell)
    {
        QWidget *window = shell->window();
        LocalizationAppBar *bar = shell->scaffold()->appBar();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return false;
        bar->plusButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bar->plusButton(), Qt::Key_Space);
        LanguageDialog *dialog = nullptr;
        if (!waitFor([&dialog] { return (dialog = shown<LanguageDialog>()) != nullptr; })
            || !waitForFocusIn(dialog))
            return false;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return waitFor([shell, bar] {
            return bar->languages().contains(u"en"_s) && shell->scaffold()->body() != nullptr;
        });
    }

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_project;
};

VELKO_TEST_MAIN(TestKeyboard)

} // namespace tst_keyboard
} // namespace
#include "tst_keyboard.moc"
