// The exhibit editor in a whole window, driven as the author does: a new exhibit with modules of
// every kind in two languages, some collapsed or scrolled away, saved and read back in a new
// window; the module dialog; reordering and deleting modules; and the preview leaving an
// incomplete module out.

#include "appfixture.h"
#include "editordriver.h"
#include "suiteregistry.h"

#include "app/cards/constructorcard.h"
#include "app/editor/createfabwrapper.h"
#include "app/editor/deleteconfirmationdialog.h"
#include "app/pickers/filepicker.h"
#include "app/pickers/formbuilderimagepickerfield.h"
#include "app/editor/localizationappbar.h"
#include "app/editor/localizationscaffold.h"
#include "app/editor/languagedialog.h"
#include "app/pickers/nativedialogs.h"
#include "app/widgets/reorderablelist.h"
#include "app/editor/unsavedchangesdialog.h"
#include "core/complete/constructorphotomodulemodel.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "app/exhibit/additionalmoduledialog.h"
#include "app/exhibit/additionalmoduleslist.h"
#include "app/exhibit/constructorexhibitpage.h"
#include "app/cards/constructorselectioncard.h"
#include "core/exhibit/exhibitbloc.h"
#include "app/exhibit/exhibitform.h"
#include "app/cards/cardgrid.h"
#include "app/exhibit/moduleform.h"
#include "app/form/formdropdownfield.h"
#include "core/form/formmodel.h"
#include "core/renderer/rendererbloc.h"
#include "app/root/appcontext.h"

#include "testsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_exhibitpage {

using Kind = AdditionalModuleKind;

// Each test opens its own app through openApp on two temporary directories that init fills with
// pictures and audio, and reaches the exhibit page through exhibitPage. The exhibit comes either
// from the UI, through the list's create button and addModule, or from texts/exhibits.json written
// with putFile before the app opens. The helpers below read the open page: its form, its module
// rows, their count and the exhibit bloc's state fetched through AppContext. Tests that check the
// file call finishPendingWrites after saving and before reading, and the first test closes its app
// before opening a second one on the same directories.
ExhibitForm *exhibitForm(ConstructorExhibitPage *page)
{
    return page->exhibitForm();
}

// Null while the page shows no modules list, so callers that go on to use the row rely on an
// exhibit being open.
ModuleForm *moduleRow(ConstructorExhibitPage *page, int position)
{
    AdditionalModulesList *list = page->modulesList();
    return list ? list->moduleForm(position) : nullptr;
}

// -1 rather than 0 when there is no list, so a QTRY_COMPARE against a row count keeps waiting
// until the list exists instead of matching an empty one.
int rowCount(ConstructorExhibitPage *page)
{
    AdditionalModulesList *list = page->modulesList();
    return list ? list->count() : -1;
}

// Null when the exhibit bloc's state holds some alternative other than ExhibitPageState;
// std::get_if does not throw.
const ExhibitPageState *pageState(ConstructorExhibitPage *page)
{
    return std::get_if<ExhibitPageState>(&AppContext::of(page).exhibitBloc().state());
}

// Drop-downs are looked up by object name, for example "dropdownField_QuizCorrectAnswer en";
// findChild searches all descendants, so a whole page or a single row works as the scope.
FormDropdownField *dropdown(QWidget *within, const QString &name)
{
    return within->findChild<FormDropdownField *>(u"dropdownField_"_s + name);
}

// Opens the module dialog with the page's button, taps the kind's card and presses "Add".
void addModule(ConstructorExhibitPage *page, Kind kind)
{
    // Counted first so that the wait at the end checks that exactly one row was added.
    const int before = rowCount(page);
    QTest::mouseClick(page->addModuleWrapper()->button(), Qt::LeftButton);
    AdditionalModuleDialog *dialog = nullptr;
    // The assignment inside the doubled parentheses is retried until the dialog exists and leaves
    // it in dialog.
    QTRY_VERIFY((dialog = page->window()->findChild<AdditionalModuleDialog *>()));
    QTRY_VERIFY(dialog->isVisible());
    // Cards are named "moduleCard_" followed by the kind's name.
    const auto *card = dialog->findChild<ConstructorSelectionCard *>(
        u"moduleCard_"_s + additionalModuleKindName(kind));
    QVERIFY(card);
    // The card is held through a const pointer, while QTest::mouseClick needs a non-const widget.
    QTest::mouseClick(const_cast<ConstructorSelectionCard *>(card), Qt::LeftButton);
    QVERIFY(card->isSelected());
    QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
    // Waits for the new row and then for the dialog to close, so the next call does not find this
    // dialog still in the window.
    QTRY_COMPARE(rowCount(page), before + 1);
    QTRY_VERIFY(!page->window()->findChild<AdditionalModuleDialog *>());
}

class TestExhibitPage : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each test starts with empty data and project
    // directories.
    void init()
    {
        // m_data is passed to the app as its data directory; m_project becomes its
        // ASSET_DIRECTORY.
        m_data = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_project->isValid());
        QImage picture(60, 24, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // QImage::save does not create missing directories, so images/ is made first.
        QVERIFY(QDir().mkpath(m_project->path() + u"/images"_s));
        QVERIFY(picture.save(m_project->path() + u"/images/clock.png"_s));
        QVERIFY(picture.save(m_project->path() + u"/images/dial.png"_s));
        putFile(m_project->path() + u"/audio/en.mp3"_s, "ID3");
        putFile(m_project->path() + u"/audio/lv.mp3"_s, "ID3");
    }

    // Clears any NativeDialogs override so none carries over into the next test function.
    void cleanup() { NativeDialogs::clearOverride(); }

    // Every value typed in a module of every kind, in two languages, also of a module collapsed
    // and of modules scrolled out of view, reaches the file and comes back in a new window.
    void wholeExhibitComesBackInANewWindow()
    {
        {
            // The app lives only inside this block; leaving it destroys the first window before
            // the file is read and a second app opens.
            auto app = openApp();
            ConstructorExhibitPage *page = exhibitPage(*app);
            QTest::mouseClick(
                page->list()->findChild<CreateFABWrapper *>()->button(), Qt::LeftButton);
            QTRY_VERIFY(page->showsExhibit());
            // No module can be added before the exhibit has a language.
            QVERIFY(page->addModuleWrapper()->button()->isHidden());
            LocalizationAppBar *bar = page->scaffold()->appBar();
            QVERIFY(chooseLanguage(bar, LanguageDialogType::languageAddition, u"en"_s));
            QTRY_VERIFY(exhibitForm(page));
            QVERIFY(!page->addModuleWrapper()->button()->isHidden());
            QVERIFY(chooseLanguage(bar, LanguageDialogType::languageAddition, u"lv"_s));
            QTRY_COMPARE(bar->tabCount(), 2);
            QCOMPARE(exhibitForm(page)->language(), u"en"_s);

            typeInto(exhibitForm(page), u"ExhibitAlias"_s, u"Clock"_s);
            typeInto(exhibitForm(page), u"ExhibitTitle en"_s, u"Tower clock"_s);
            typeInto(exhibitForm(page), u"ExhibitNumber"_s, u"12a"_s);
            typeInto(exhibitForm(page), u"ExhibitSubtitle en"_s, u"1890"_s);
            typeInto(exhibitForm(page), u"ExhibitDescription en"_s, u"Brass and oak."_s);
            pickPicture(
                exhibitForm(page), m_project->path(), u"ExhibitPhoto"_s, u"/images/clock.png"_s);
            pickPicture(
                exhibitForm(page), m_project->path(), u"ExhibitAudioPath en"_s, u"/audio/en.mp3"_s);

            // Added in this order so that rows 0 to 3 are photo, paragraph, fact and quiz, as
            // fillModules's rowOf expects.
            for (Kind kind : {Kind::photo, Kind::paragraph, Kind::fact, Kind::quiz})
                addModule(page, kind);
            fillModules(page, u"en"_s);
            // Index 2 is read back from the file as InterestingFactType::loupe and shown again at
            // index 2 after reopening.
            dropdown(moduleRow(page, 2), u"InterestingFactType"_s)->choose(2);
            pickPicture(
                moduleRow(page, 0), m_project->path(), u"ImagePath"_s, u"/images/dial.png"_s);

            // Tab 1 is the second language added, lv.
            QTest::mouseClick(bar->tab(1), Qt::LeftButton);
            QTRY_COMPARE(exhibitForm(page)->language(), u"lv"_s);
            // The audio picker follows the language: the Latvian track is not chosen yet.
            QCOMPARE(
                exhibitForm(page)->findChild<QWidget *>(u"imagePickerField_ExhibitAudioPath en"_s),
                nullptr);
            QVERIFY(
                exhibitForm(page)->findChild<QWidget *>(u"imagePickerField_ExhibitAudioPath lv"_s));
            typeInto(exhibitForm(page), u"ExhibitTitle lv"_s, u"Torņa pulkstenis"_s);
            pickPicture(
                exhibitForm(page), m_project->path(), u"ExhibitAudioPath lv"_s, u"/audio/lv.mp3"_s);
            // Switching the language keeps the same four rows; only the localized fields change.
            QCOMPARE(rowCount(page), 4);
            fillModules(page, u"lv"_s);

            // The paragraph collapsed, and the view scrolled back to the top so the quiz and the
            // fact lie out of sight.
            ModuleForm *paragraph = moduleRow(page, 1);
            QVERIFY(paragraph->isExpanded());
            QTest::mouseClick(paragraph->expandButton(), Qt::LeftButton);
            QTRY_VERIFY(!paragraph->isExpanded());
            // The paragraph is now folded and the view is back at the top, so Save must carry
            // values from a collapsed row and from rows outside the viewport.
            exhibitForm(page)->verticalScrollBar()->setValue(0);
            // Gives the scroll time to take effect before positions are measured.
            QTest::qWait(20);
            // Both rectangles are in viewport coordinates, so if they do not intersect the quiz
            // row is fully out of sight.
            const QRect visible(QPoint(0, 0), exhibitForm(page)->viewport()->size());
            QWidget *quiz = moduleRow(page, 3);
            const QRect quizArea(
                quiz->mapTo(exhibitForm(page)->viewport(), QPoint(0, 0)), quiz->size());
            QVERIFY(!visible.intersects(quizArea));

            QTest::mouseClick(page->saveButton(), Qt::LeftButton);
            // Waits until the bloc's working list holds the saved exhibit with all four modules.
            QTRY_VERIFY(!AppContext::of(page).exhibitBloc().workingList().isEmpty());
            QTRY_COMPARE(
                AppContext::of(page).exhibitBloc().workingList().first().modules().size(), 4);
            // Flushes the write to disk before the app is destroyed and the file is read.
            AppContext::of(page).finishPendingWrites();
        }

        // A raw byte search first: each expected value, Latvian diacritics included, must appear
        // as UTF-8 in the file.
        const QByteArray file = fileContent(m_project->path() + u"/texts/exhibits.json"_s);
        for (const auto &[name, value] : expectedValues()) {
            QVERIFY2(file.contains(value.toUtf8()), qPrintable(name + u" missing: "_s + value));
        }
        const auto stored = ConstructorPartialExhibitModel::listFromJson(file);
        QCOMPARE(stored.size(), 1);
        // Modules keep the order in which they were added.
        QCOMPARE(stored.first().modulesOrder(), (QList<int>{0, 1, 2, 3}));
        const FormFields fact = stored.first().modules().at(2)->formFields();
        QCOMPARE(fact.value(u"InterestingFactType"_s), FormValue(InterestingFactType::loupe));
        const FormFields quizValues = stored.first().modules().at(3)->formFields();
        QCOMPARE(quizValues.value(u"QuizCorrectAnswer en"_s), FormValue(1));
        QCOMPARE(quizValues.value(u"QuizCorrectAnswer lv"_s), FormValue(0));

        auto app = openApp();
        ConstructorExhibitPage *page = exhibitPage(*app);
        QTRY_COMPARE(page->list()->cardCount(), 1);
        auto *card = qobject_cast<ConstructorCard *>(page->list()->card(0));
        QCOMPARE(card->shownTitle(), u"Clock"_s);
        QTRY_VERIFY(card->showsPicture());
        QTest::mouseClick(card, Qt::LeftButton);
        QTRY_VERIFY(exhibitForm(page));
        QCOMPARE(rowCount(page), 4);
        // Rows of a reopened exhibit start folded, and their fields are only made when expanded,
        // so each row is opened before values are read.
        for (int i = 0; i < 4; ++i) {
            if (!moduleRow(page, i)->isExpanded())
                QTest::mouseClick(moduleRow(page, i)->expandButton(), Qt::LeftButton);
        }
        // English is checked first; for Latvian the second tab is clicked once and the test waits
        // for the form to switch.
        for (const QString &language : {u"en"_s, u"lv"_s}) {
            if (exhibitForm(page)->language() != language) {
                QTest::mouseClick(page->scaffold()->appBar()->tab(1), Qt::LeftButton);
                QTRY_COMPARE(exhibitForm(page)->language(), language);
            }
            for (const auto &[name, value] : expectedValues()) {
                // Only the names ending in " en" or " lv" are checked in each pass; ExhibitNumber
                // has no language suffix and is checked on its own below.
                if (!name.endsWith(u" "_s + language))
                    continue;
                const QString shown = shownInPage(page, name);
                QVERIFY2(shown == value, qPrintable(name + u": "_s + shown));
            }
        }
        QCOMPARE(shownText(exhibitForm(page), u"ExhibitNumber"_s), u"12a"_s);
        QCOMPARE(
            dropdown(moduleRow(page, 2), u"InterestingFactType"_s)->comboBox()->currentIndex(), 2);
        QCOMPARE(dropdown(moduleRow(page, 3), u"QuizCorrectAnswer lv"_s)->comboBox()->currentText(),
            u"1"_s);
    }

    // The dialog starts on the quiz; a module is added only through "Add"; deleting asks first
    // and leaves the module in the exhibit's list of modules.
    void moduleDialogAndDeletion()
    {
        // A new app on freshly cleared directories, so the exhibits list starts empty.
        auto app = openApp();
        ConstructorExhibitPage *page = exhibitPage(*app);
        QTest::mouseClick(page->list()->findChild<CreateFABWrapper *>()->button(), Qt::LeftButton);
        QTRY_VERIFY(page->showsExhibit());
        // One language is enough to enable the add-module button.
        QVERIFY(chooseLanguage(
            page->scaffold()->appBar(), LanguageDialogType::languageAddition, u"ru"_s));
        QTRY_VERIFY(exhibitForm(page));

        QTest::mouseClick(page->addModuleWrapper()->button(), Qt::LeftButton);
        AdditionalModuleDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = page->window()->findChild<AdditionalModuleDialog *>()));
        // The dialog opens with the quiz selected, and the quiz's card is the first of the four.
        QCOMPARE(dialog->selectedKind(), Kind::quiz);
        QCOMPARE(dialog->cards().size(), 4);
        QVERIFY(dialog->cards().at(0)->isSelected());
        QCOMPARE(dialog->cards().at(3)->text(), u"Interesting fact"_s);
        // Closing without "Add" adds nothing.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!page->window()->findChild<AdditionalModuleDialog *>());
        QCOMPARE(rowCount(page), 0);

        for (Kind kind : {Kind::photo, Kind::paragraph, Kind::quiz})
            addModule(page, kind);
        QCOMPARE(
            pageState(page)->constructorPartialExhibitModel.modulesOrder(), (QList<int>{0, 1, 2}));
        typeInto(moduleRow(page, 1), u"ParagrapText ru"_s, u"Текст"_s);

        // The quiz moved to the top with the keyboard on its handle.
        QWidget *handle = moduleRow(page, 2)->dragHandle();
        // Each Up press on the focused handle moves the row one place: order {0,1,2} becomes
        // {0,2,1} and then {2,0,1}.
        handle->setFocus();
        QTest::keyClick(handle, Qt::Key_Up);
        QTest::keyClick(handle, Qt::Key_Up);
        QTRY_COMPARE(
            pageState(page)->constructorPartialExhibitModel.modulesOrder(), (QList<int>{2, 0, 1}));
        QCOMPARE(moduleRow(page, 0)->kind(), Kind::quiz);

        // The photo, now in the middle: first declined, then confirmed.
        for (bool confirm : {false, true}) {
            QTest::mouseClick(moduleRow(page, 1)->deleteButton(), Qt::LeftButton);
            DeleteConfirmationDialog *ask = nullptr;
            QTRY_VERIFY((ask = page->window()->findChild<DeleteConfirmationDialog *>()));
            QCOMPARE(ask->question()->text(), u"Do you want to delete this module?"_s);
            QTest::mouseClick(confirm ? ask->confirmButton() : ask->cancelButton(), Qt::LeftButton);
            QTRY_VERIFY(!page->window()->findChild<DeleteConfirmationDialog *>());
        }
        QTRY_COMPARE(rowCount(page), 2);
        const ConstructorPartialExhibitModel &exhibit
            = pageState(page)->constructorPartialExhibitModel;
        // The photo (module 0) is gone from the order, leaving {2,1}, while the modules list still
        // holds all three models.
        QCOMPARE(exhibit.modulesOrder(), (QList<int>{2, 1}));
        QCOMPARE(exhibit.modules().size(), 3);
        QCOMPARE(moduleRow(page, 1)->kind(), Kind::paragraph);
        // The paragraph kept what was typed while its neighbours moved and went.
        QCOMPARE(shownText(moduleRow(page, 1), u"ParagrapText ru"_s), u"Текст"_s);
    }

    // A long list fills a batch of cards at a time, every card in its place; rows of a reopened
    // exhibit make their fields only when expanded, and Save still carries the values of rows
    // never expanded.
    void longListAndFoldedRows()
    {
        // Sixty exhibits, so the card grid fills in several batches.
        QList<ConstructorPartialExhibitModel> exhibits;
        for (int i = 0; i < 60; ++i)
            exhibits << ConstructorPartialExhibitModel(
                {u"en"_s}, {{u"ExhibitAlias"_s, u"E%1"_s.arg(i)}}, {}, {});
        // Only the last exhibit has modules: a quiz with a question and an empty paragraph, in
        // that order.
        exhibits[59] = ConstructorPartialExhibitModel({u"en"_s}, {{u"ExhibitAlias"_s, u"Last"_s}},
            {std::make_shared<const ConstructorPartialAdditionalModuleModel>(
                 Kind::quiz, FormFields{{u"QuizQuestion en"_s, u"Kept?"_s}}),
                std::make_shared<const ConstructorPartialAdditionalModuleModel>(
                    Kind::paragraph, FormFields{})},
            {0, 1});
        putFile(m_project->path() + u"/texts/exhibits.json"_s,
            ConstructorPartialExhibitModel::listToJson(exhibits));
        auto app = openApp();
        ConstructorExhibitPage *page = exhibitPage(*app);
        // Waits until every batch has been added before counting the cards and reaching card 59.
        QTRY_VERIFY(page->list()->isFilled());
        QCOMPARE(page->list()->cardCount(), 60);
        auto *last = qobject_cast<ConstructorCard *>(page->list()->card(59));
        QCOMPARE(last->shownTitle(), u"Last"_s);
        QTest::mouseClick(last, Qt::LeftButton);
        QTRY_COMPARE(rowCount(page), 2);
        // The quiz row has never been expanded, so its fields do not exist yet.
        QVERIFY(!moduleRow(page, 0)->isBuilt());
        QTest::mouseClick(moduleRow(page, 1)->expandButton(), Qt::LeftButton);
        QVERIFY(moduleRow(page, 1)->isBuilt());
        typeInto(moduleRow(page, 1), u"ParagrapText en"_s, u"New text"_s);
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        ExhibitBloc &bloc = AppContext::of(page).exhibitBloc();
        // The typed paragraph text reaches the bloc's working list after Save.
        QTRY_COMPARE(
            bloc.workingList().at(59).modules().at(1)->formFields().value(u"ParagrapText en"_s),
            FormValue(u"New text"_s));
        // The quiz's question survives Save although its row was never built.
        QCOMPARE(
            bloc.workingList().at(59).modules().at(0)->formFields().value(u"QuizQuestion en"_s),
            FormValue(u"Kept?"_s));
    }

    // Typing only in a module marks the exhibit unsaved; going back asks first, and Save from
    // the question keeps the module text.
    void moduleEditIsAnUnsavedChange()
    {
        // One exhibit with a title and an empty paragraph module, written before the app opens so
        // the list loads it.
        putFile(m_project->path() + u"/texts/exhibits.json"_s,
            ConstructorPartialExhibitModel::listToJson(
                {ConstructorPartialExhibitModel({u"en"_s}, {{u"ExhibitTitle en"_s, u"Clock"_s}},
                    {std::make_shared<const ConstructorPartialAdditionalModuleModel>(
                        Kind::paragraph, FormFields{})},
                    {0})}));
        auto app = openApp();
        ConstructorExhibitPage *page = exhibitPage(*app);
        QTRY_COMPARE(page->list()->cardCount(), 1);
        QTest::mouseClick(page->list()->card(0), Qt::LeftButton);
        QTRY_COMPARE(rowCount(page), 1);
        // Opening an exhibit alone does not count as a change.
        QVERIFY(!page->hasUnsavedChanges());
        QTest::mouseClick(moduleRow(page, 0)->expandButton(), Qt::LeftButton);
        typeInto(moduleRow(page, 0), u"ParagrapText en"_s, u"Oak"_s);
        // Typing only in a module row marks the page unsaved.
        QVERIFY(page->hasUnsavedChanges());

        QTest::mouseClick(page->backButton(), Qt::LeftButton);
        // Cancel keeps the exhibit open; with no state change to wait for, a short wait comes
        // before the check.
        QVERIFY(answerUnsavedChanges(UnsavedChangesDialog::Cancel));
        QTest::qWait(50);
        QVERIFY(page->showsExhibit());
        QTest::mouseClick(page->backButton(), Qt::LeftButton);
        // Save from the question stores the exhibit and leaves it.
        QVERIFY(answerUnsavedChanges(UnsavedChangesDialog::Save));
        QTRY_VERIFY(!page->showsExhibit());
        // Flushes the write so the file holds the module text.
        AppContext::of(page).finishPendingWrites();
        const auto stored = ConstructorPartialExhibitModel::listFromJson(
            fileContent(m_project->path() + u"/texts/exhibits.json"_s));
        QCOMPARE(stored.first().modules().first()->formFields().value(u"ParagrapText en"_s),
            FormValue(u"Oak"_s));
    }

    // Design sends the exhibit with the modules that pass their checks, in the order shown.
    void designLeavesAnIncompleteModuleOut()
    {
        const auto module = [](Kind kind, const FormFields &values) {
            return std::make_shared<const ConstructorPartialAdditionalModuleModel>(kind, values);
        };
        // Two languages; the paragraph has only Latvian text, the quiz only one answer and the
        // photo only its image; order {2,1,0} shows photo, quiz, paragraph.
        const ConstructorPartialExhibitModel exhibit({u"en"_s, u"lv"_s},
            {{u"ExhibitTitle en"_s, u"Clock"_s}},
            {module(Kind::paragraph, {{u"ParagrapText lv"_s, u"Teksts"_s}}),
                module(Kind::quiz, {{u"QuizAnswer 0 en"_s, u"A"_s}}),
                module(Kind::photo, {{u"ImagePath"_s, u"/images/dial.png"_s}})},
            {2, 1, 0});
        putFile(m_project->path() + u"/texts/exhibits.json"_s,
            ConstructorPartialExhibitModel::listToJson({exhibit}));
        auto app = openApp();
        ConstructorExhibitPage *page = exhibitPage(*app);
        QTRY_COMPARE(page->list()->cardCount(), 1);
        QTest::mouseClick(page->list()->card(0), Qt::LeftButton);
        QTRY_VERIFY(exhibitForm(page));
        QCOMPARE(rowCount(page), 3);
        // Rows of a reopened exhibit start folded. A caption typed, not saved, reaches the
        // preview.
        QVERIFY(!moduleRow(page, 0)->isExpanded());
        // Row 0 is the photo, because of the order {2,1,0}.
        QTest::mouseClick(moduleRow(page, 0)->expandButton(), Qt::LeftButton);
        typeInto(moduleRow(page, 0), u"ImageTitle en"_s, u"The dial"_s);

        // Design renders the page's current state, so the caption typed above is included without
        // saving.
        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        RendererBloc &renderer = AppContext::of(page).rendererBloc();
        QTRY_VERIFY(std::holds_alternative<RenderExhibit>(renderer.state()));
        const auto &shown = std::get<RenderExhibit>(renderer.state());
        QCOMPARE(shown.languageTag, u"en"_s);
        QCOMPARE(shown.model.locFields().size(), 1);
        const ModuleModels &modules = shown.model.additionModules();
        // The quiz is left out; the photo and the paragraph remain in the shown order, photo
        // first.
        QCOMPARE(modules.size(), 2);
        QCOMPARE(modules.at(0)->kind(), Kind::photo);
        QCOMPARE(modules.at(1)->kind(), Kind::paragraph);
        const auto *photo = dynamic_cast<const ConstructorPhotoModuleModel *>(modules.at(0).get());
        QCOMPARE(photo->locFields().first().field.title, std::optional(u"The dial"_s));

        // Without a title in any language nothing is sent.
        typeInto(exhibitForm(page), u"ExhibitTitle en"_s, QString());
        // The spy is made after the title is cleared so that only what Design emits is counted.
        QSignalSpy rendered(&renderer, &RendererBloc::stateChanged);
        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        // Nothing is expected to happen, so a fixed wait stands in for a condition to wait on.
        QTest::qWait(50);
        QCOMPARE(rendered.count(), 0);
    }

private:
    // Module values typed per language: photo caption, paragraph, fact, quiz.
    static QList<std::pair<QString, QString>> moduleValues(const QString &language)
    {
        // The entries' order matters: fillModules maps index 0 to the photo, 1 and 2 to the
        // paragraph, 3 and 4 to the fact and 5 to 8 to the quiz.
        const bool en = language == u"en"_s;
        return {{u"ImageTitle "_s + language, en ? u"Dial"_s : u"Ciparnīca"_s},
            {u"ParagraphTitle "_s + language, en ? u"History"_s : u"Vēsture"_s},
            {u"ParagrapText "_s + language, en ? u"Made in Riga."_s : u"Izgatavots Rīgā."_s},
            {u"InterestingFactTitle "_s + language, en ? u"Did you know?"_s : u"Vai zināji?"_s},
            {u"InterestingFactText "_s + language,
                en ? u"It never stopped."_s : u"Tas nekad neapstājās."_s},
            {u"QuizQuestion "_s + language, en ? u"How old is it?"_s : u"Cik vecs tas ir?"_s},
            {u"QuizAnswer 0 "_s + language, en ? u"100 years"_s : u"100 gadu"_s},
            {u"QuizAnswer 1 "_s + language, en ? u"130 years"_s : u"130 gadu"_s},
            {u"QuizAnswer 2 "_s + language, en ? u"200 years"_s : u"200 gadu"_s}};
    }

    // Every name ends in a language suffix, which the reopen loop uses to pick what to check on
    // each language's tab.
    static QList<std::pair<QString, QString>> expectedValues()
    {
        QList<std::pair<QString, QString>> values = {
            {u"ExhibitTitle en"_s, u"Tower clock"_s},
            {u"ExhibitSubtitle en"_s, u"1890"_s},
            {u"ExhibitDescription en"_s, u"Brass and oak."_s},
            {u"ExhibitTitle lv"_s, u"Torņa pulkstenis"_s},
            {u"ExhibitAudioPath en"_s, u"/audio/en.mp3"_s},
            {u"ExhibitAudioPath lv"_s, u"/audio/lv.mp3"_s},
        };
        // Both languages' module values are added to the exhibit's own values.
        values << moduleValues(u"en"_s) << moduleValues(u"lv"_s);
        return values;
    }

    // The value a field of the open exhibit shows: a text field or a picker, in the exhibit's
    // own form or in one of its module rows.
    static QString shownInPage(ConstructorExhibitPage *page, const QString &name)
    {
        // Pickers are tried first and report the chosen path; anything else is read as text, and
        // findChild's recursive search also reaches the module rows inside the form.
        if (auto *picker = exhibitForm(page)->findChild<FormBuilderImagePickerField *>(
                u"imagePickerField_"_s + name))
            return picker->picker()->path();
        return shownText(exhibitForm(page), name);
    }

    // Types this language's values into the four module rows (photo, paragraph, fact, quiz) and
    // chooses the quiz's correct answer (the second in English, the first in Latvian).
    void fillModules(ConstructorExhibitPage *page, const QString &language)
    {
        // rowOf gives the row for each entry of moduleValues; for example entry 5, the quiz
        // question, goes to row 3.
        const QList<int> rowOf = {0, 1, 1, 2, 2, 3, 3, 3, 3};
        const auto values = moduleValues(language);
        for (int i = 0; i < values.size(); ++i)
            typeInto(moduleRow(page, rowOf.at(i)), values.at(i).first, values.at(i).second);
        // The index chosen is the zero-based index stored in the file: 1 for English, 0 for
        // Latvian.
        dropdown(moduleRow(page, 3), u"QuizCorrectAnswer "_s + language)
            ->choose(language == u"en"_s ? 1 : 0);
    }

    std::unique_ptr<AppFixture> openApp()
    {
        // Every call builds a new app on the same two directories, so a second app reads what the
        // first one wrote.
        return std::make_unique<AppFixture>(
            m_data->path(), QMap<QString, QString>{{u"ASSET_DIRECTORY"_s, m_project->path()}});
    }

    ConstructorExhibitPage *exhibitPage(AppFixture &app)
    {
        // Null if the tab opened is not an exhibit page; the short wait lets the tab settle before
        // it is used.
        auto *page = qobject_cast<ConstructorExhibitPage *>(openEditorTab(app, ExhibitsTab));
        QTest::qWait(50);
        return page;
    }

    // Recreated by init for each test function, so no files carry over between tests.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_project;
};

VELKO_TEST_MAIN(TestExhibitPage)

} // namespace tst_exhibitpage
} // namespace
#include "tst_exhibitpage.moc"
