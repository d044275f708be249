/*
 * Checks the constructor window's frame by driving a whole window through AppFixture. It covers
 * which tabs a start shows for the stored folder and language, and what choosing a folder or a
 * language on the settings page does to the tabs, labels and stored settings. It also checks how
 * the splitter shares the width between the editors and the phone-shaped preview, and that a
 * dragged split is kept across starts. Each test builds its own fixture, optionally with stored
 * settings, a data folder or a window size. NativeDialogs overrides answer the folder chooser
 * without a real dialog, and cleanup clears them and restores the default locale that init saved.
 */
#include "appfixture.h"
#include "suiteregistry.h"

#include "app/flags/flaggrid.h"
#include "app/pickers/nativedialogs.h"
#include "app/pickers/pickerwidget.h"
#include "app/form/formtextfield.h"
#include "app/frame/lazypage.h"
#include "app/frame/velkoconstructorframe.h"
#include "core/l10n/s.h"
#include "app/renderer/renderer.h"
#include "app/renderer/rendererinitialview.h"
#include "app/root/velkoconstructor.h"
#include "app/settings/constructorsettingspage.h"
#include "app/settings/directorypicker.h"
#include "app/settings/languagechoice.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QPushButton>
#include <QSplitter>
#include <QMouseEvent>
#include <QTabWidget>
#include <QtTest>

using namespace velko;
using velko::test::AppFixture;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_frame {

// Keys of the stored settings: tests seed the fixture with them and read back what the window
// wrote under them.
const QString kFolder = QStringLiteral("ASSET_DIRECTORY");
const QString kLanguage = QStringLiteral("LANGUAGE");

// The catalogue's text of a key in a language, read the way the window reads it.
QString textIn(const QString &language, QString (S::*accessor)() const)
{
    // The catalogue is switched only for this one read and the previous locale is loaded back, so
    // S::currentLocale() is the same after the call as before it; expected labels in another
    // language can be computed mid-test.
    const QString previous = S::currentLocale();
    S::load(language);
    const QString text = (S().*accessor)();
    S::load(previous);
    return text;
}

ConstructorSettingsPage *settingsPage(AppFixture &app)
{
    // The settings page is taken from tab 0; qobject_cast gives null if that tab holds another
    // widget type.
    return qobject_cast<ConstructorSettingsPage *>(app.tabs().widget(0));
}

void clickCard(FlagGrid *grid, const QString &tag)
{
    // QVERIFY here returns from this helper only, and the failure is recorded for the running
    // test; the click lands at the card's centre.
    QWidget *card = grid->card(tag);
    QVERIFY(card);
    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
}

// Counts the language-change notifications a widget receives.
class LanguageChangeCounter : public QObject
{
public:
    // Number of QEvent::LanguageChange events seen since installation; other event types are not
    // counted.
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        // Returning false lets every event, LanguageChange included, reach the watched object as
        // usual.
        return false;
    }
};

class FrameTest : public QObject
{
    Q_OBJECT

private slots:
    // Saved so cleanup can undo a test's QLocale::setDefault, which would otherwise carry over to
    // later tests.
    void init() { m_locale = QLocale(); }

    void cleanup()
    {
        // Removes any chooser override, so answers set by one test never reach the next.
        NativeDialogs::clearOverride();
        QLocale::setDefault(m_locale);
    }

    void firstRunShowsSettingsAloneInEnglish()
    {
        // The system locale does not choose the interface language.
        QLocale::setDefault(QLocale(QLocale::Latvian, QLocale::Latvia));
        // With no stored settings the window starts with only the settings tab and English, even
        // under the Latvian default locale set above.
        AppFixture app;
        QCOMPARE(app.tabTitles(), QStringList{QStringLiteral("Settings")});
        QCOMPARE(S::currentLocale(), QStringLiteral("en"));
        auto *page = settingsPage(app);
        QCOMPARE(
            page->directoryPicker()->picker()->label(), QStringLiteral("Folder is not selected"));
        QCOMPARE(page->languageChoice()->grid()->selected(),
            std::optional<QString>(QStringLiteral("en")));
        // A first start with nothing chosen writes no settings at all.
        QVERIFY(app.storedSettings().isEmpty());
        auto *initial
            = qobject_cast<RendererInitialView *>(app.root().frame()->renderer()->screenContent());
        QVERIFY(initial);
        QCOMPARE(initial->hint(),
            QStringLiteral("Click on Design to see the application widget layout here"));
    }

    // Each row pairs the stored language value with the catalogue language it must resolve to;
    // "ru_RU" must give the Russian titles, as a bare "ru" would.
    void storedFolderAndLanguageStartWithSixTranslatedTabs_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("language");
        QTest::newRow("lv") << "lv"
                            << "lv";
        QTest::newRow("ru with country") << "ru_RU"
                                         << "ru";
    }

    void storedFolderAndLanguageStartWithSixTranslatedTabs()
    {
        QFETCH(QString, stored);
        QFETCH(QString, language);
        // The folder need not exist: a stored folder alone is enough to bring up the editors'
        // tabs.
        AppFixture app({{kFolder, QStringLiteral("/museums/riga")}, {kLanguage, stored}});
        // Seven titles in tab order, the settings tab and six more, each read from the catalogue
        // in the expected language.
        const QStringList expected = {textIn(language, &S::settings), textIn(language, &S::museum),
            textIn(language, &S::excursions), textIn(language, &S::exhibits),
            textIn(language, &S::routes), textIn(language, &S::routePainter),
            textIn(language, &S::translations)};
        QCOMPARE(app.tabTitles(), expected);
        // Ensures the expected titles really are translated, so the comparison above cannot pass
        // with English labels.
        QVERIFY(expected.first() != QStringLiteral("Settings"));
        QCOMPARE(settingsPage(app)->directoryPicker()->picker()->label(),
            QStringLiteral("/museums/riga"));
    }

    void choosingAFolderAddsTabsAndKeepsSettingsSelected()
    {
        AppFixture app;
        auto *counter = new LanguageChangeCounter;
        // The counter watches the frame itself; choosing only a folder must not send it any
        // language change.
        app.root().frame()->installEventFilter(counter);
        // Only a folder request gets an answer, a path with backslashes; any other request is
        // treated as cancelled.
        NativeDialogs::setOverride([](const NativeDialogs::Request &request) {
            return request.kind == NativeDialogs::Request::Folder
                ? std::optional<QString>(QStringLiteral("D:\\Museum\\Project"))
                : std::nullopt;
        });
        QTest::mouseClick(settingsPage(app)->directoryPicker()->picker()->button(), Qt::LeftButton);
        // QTRY waits for the event loop to add the tabs: the settings tab plus six editors makes
        // 7.
        QTRY_COMPARE(app.tabs().count(), 7);
        QCOMPARE(app.tabs().currentIndex(), 0);
        // The backslashes of "D:\Museum\Project" come back as "D:/Museum/Project" both on the
        // picker's label and in the stored setting.
        QCOMPARE(settingsPage(app)->directoryPicker()->picker()->label(),
            QStringLiteral("D:/Museum/Project"));
        QCOMPARE(app.storedSettings().value(kFolder), QStringLiteral("D:/Museum/Project"));
        // The language did not change: nothing was re-labelled.
        QCOMPARE(counter->count, 0);
        delete counter;
    }

    void cancellingTheChooserChangesNothing()
    {
        AppFixture app;
        // Every request is answered as cancelled.
        NativeDialogs::setOverride([](const NativeDialogs::Request &) { return std::nullopt; });
        QTest::mouseClick(settingsPage(app)->directoryPicker()->picker()->button(), Qt::LeftButton);
        // Nothing is expected to change, so there is no state to wait for; a fixed wait gives any
        // queued reaction time to show up before the checks.
        QTest::qWait(100);
        QCOMPARE(app.tabs().count(), 1);
        QVERIFY(!app.storedSettings().contains(kFolder));
        QCOMPARE(settingsPage(app)->directoryPicker()->picker()->label(),
            QStringLiteral("Folder is not selected"));
    }

    void choosingRussianRelabelsAllAtOnceAndKeepsInput()
    {
        // A real empty folder as the project, so the museum editor on tab 1 can open with its
        // form.
        QTemporaryDir project;
        AppFixture app({{kFolder, project.path()}});
        // Unsaved input in the museum editor survives the re-labelling.
        app.tabs().setCurrentIndex(1);
        auto *nameField = app.tabs().widget(1)->findChild<FormTextField *>(
            QStringLiteral("textField_MuseumName en"));
        QVERIFY(nameField);
        QTest::keyClicks(nameField->lineEdit(), QStringLiteral("Riga History Museum"));
        // The field's English label, kept to show later that the label was translated.
        const QString museumLabel = nameField->label()->text();
        app.tabs().setCurrentIndex(0);
        // The same line-edit object is checked after the switch, so the typed text must survive in
        // the widget that already exists.
        QLineEdit *typed = nameField->lineEdit();
        clickCard(settingsPage(app)->languageChoice()->grid(), QStringLiteral("ru"));
        // The language card's click takes effect through the event loop, so the locale is polled
        // until it becomes Russian.
        QTRY_COMPARE(S::currentLocale(), QStringLiteral("ru"));
        QCOMPARE(app.tabTitles().first(), textIn(QStringLiteral("ru"), &S::settings));
        QCOMPARE(app.tabTitles().last(), textIn(QStringLiteral("ru"), &S::translations));
        auto *page = settingsPage(app);
        QCOMPARE(page->directoryPicker()->picker()->button()->text(),
            textIn(QStringLiteral("ru"), &S::chooseDirectory));
        auto *initial
            = qobject_cast<RendererInitialView *>(app.root().frame()->renderer()->screenContent());
        // The renderer's initial hint is relabelled too, not only the tabs and the settings page.
        QCOMPARE(initial->hint(), textIn(QStringLiteral("ru"), &S::enterRenderToSeeRender));
        QCOMPARE(typed->text(), QStringLiteral("Riga History Museum"));
        QVERIFY(nameField->label()->text() != museumLabel);
        QCOMPARE(app.tabs().currentIndex(), 0);
        QCOMPARE(page->languageChoice()->grid()->selected(),
            std::optional<QString>(QStringLiteral("ru")));
        // The chosen language is stored as the bare tag "ru".
        QCOMPARE(app.storedSettings().value(kLanguage), QStringLiteral("ru"));
    }

    void previewKeepsItsShapeAndTheLeftPaneTwiceItsWidth_data()
    {
        // Three window sizes of different proportions, wide, tall and small, to show the ratios
        // hold for each.
        QTest::addColumn<QSize>("window");
        QTest::newRow("wide") << QSize(1800, 900);
        QTest::newRow("tall") << QSize(1200, 1000);
        QTest::newRow("small") << QSize(960, 600);
    }

    void previewKeepsItsShapeAndTheLeftPaneTwiceItsWidth()
    {
        QFETCH(QSize, window);
        AppFixture app({}, window);
        // A short wait lets the window's layout settle before widths are read.
        QTest::qWait(20);
        auto *frame = app.root().frame();
        const double left = frame->leftPane()->width();
        const double right = frame->previewPane()->width();
        // Left must be twice the preview's width within 2 px: left 1200 with right 600 passes,
        // while left 1200 with right 603 gives |1200 − 1206| = 6 and fails.
        QVERIFY2(qAbs(left - 2 * right) <= 2,
            qPrintable(QStringLiteral("%1 vs %2").arg(left).arg(right)));
        const QSize phone = frame->renderer()->size();
        // 0.5625 is 9/16, a portrait width to height: 360×640 gives 0.5625 and passes, while
        // 360×600 gives 0.6 and fails.
        QVERIFY2(qAbs(phone.width() / double(phone.height()) - 0.5625) < 0.01,
            qPrintable(QStringLiteral("%1x%2").arg(phone.width()).arg(phone.height())));
    }

    // The split the author dragged stays as a share of the width: after a restart, in a window of
    // another size, and as the window is resized.
    void splitIsKeptAcrossStarts()
    {
        // Both fixtures share this data folder, so the second start reads what the first one
        // stored.
        QTemporaryDir data;
        QVERIFY(data.isValid());
        double dragged = 0;
        {
            // The inner scope ends the first window before the second is built from the same data
            // folder.
            AppFixture app(data.path(), {}, QSize(1500, 900));
            VelkoConstructorFrame *frame = app.root().frame();
            QCOMPARE(frame->editorShare(), VelkoConstructorFrame::kDefaultEditorShare);
            // Handle 1 is the one between the two panes (a QSplitter's handle 0 is never shown).
            QSplitterHandle *handle = frame->splitter()->handle(1);
            const QPoint grip = handle->rect().center();
            QTest::mousePress(handle, Qt::LeftButton, {}, grip);
            // Dragging 300 px left in a 1500 px window takes about 0.2 of the width from the
            // editors, well beyond the 0.1 the check below demands.
            QTest::mouseMove(handle, grip - QPoint(300, 0));
            QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(300, 0));
            dragged = frame->editorShare();
            QVERIFY2(dragged < VelkoConstructorFrame::kDefaultEditorShare - 0.1,
                qPrintable(QString::number(dragged)));
        }
        AppFixture app(data.path(), {}, QSize(1200, 800));
        VelkoConstructorFrame *frame = app.root().frame();
        // The stored share comes back almost exactly, although this window is 1200 px wide and not
        // 1500.
        QVERIFY2(qAbs(frame->editorShare() - dragged) < 0.001,
            qPrintable(QString::number(frame->editorShare())));
        // The share the splitter actually shows: sizes 600 and 600 give 0.5.
        const auto shownShare = [frame] {
            const QList<int> sizes = frame->splitter()->sizes();
            return sizes.at(0) / double(sizes.at(0) + sizes.at(1));
        };
        QVERIFY2(qAbs(shownShare() - dragged) < 0.01, qPrintable(QString::number(shownShare())));
        app.root().window()->resize(1700, 900);
        // Resizing relays the splitter out later, so the share is polled until it matches again.
        QTRY_VERIFY2(
            qAbs(shownShare() - dragged) < 0.01, qPrintable(QString::number(shownShare())));
    }

    void keptSplitOutOfBoundsIsIgnored_data()
    {
        // Each row is a stored share that must be rejected: text that does not parse, and the ends
        // 0 and 1.
        QTest::addColumn<QString>("kept");
        QTest::newRow("not a number") << QStringLiteral("wide");
        QTest::newRow("no editors") << QStringLiteral("0");
        QTest::newRow("no preview") << QStringLiteral("1");
    }

    void keptSplitOutOfBoundsIsIgnored()
    {
        QFETCH(QString, kept);
        AppFixture app(
            {{QLatin1String(VelkoConstructorFrame::kEditorShareKey), kept}}, QSize(1500, 900));
        // Any of these values leaves the frame at its default share.
        QCOMPARE(app.root().frame()->editorShare(), VelkoConstructorFrame::kDefaultEditorShare);
    }

private:
    // The default locale before the test, which a test may change.
    QLocale m_locale;
};

VELKO_TEST_MAIN(FrameTest)

} // namespace tst_frame
} // namespace
#include "tst_frame.moc"
