// The excursion editor in a whole window, driven as the author does: a new excursion, its
// fields and languages, steps chosen in the step dialog (which offers what the exhibit editor
// saved a moment ago), reordered and deleted, saving, opening the window again, and Design.

#include "appfixture.h"
#include "editordriver.h"
#include "suiteregistry.h"

#include "app/cards/constructorcard.h"
#include "app/editor/deleteconfirmationdialog.h"
#include "app/pickers/filepicker.h"
#include "app/pickers/formbuilderimagepickerfield.h"
#include "app/editor/localizationscaffold.h"
#include "app/form/microcopy.h"
#include "app/pickers/nativedialogs.h"
#include "app/widgets/reorderabletile.h"
#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/documents/constructorpartialroutemodel.h"
#include "app/excursion/constructorexcursionpage.h"
#include "app/excursion/constructorexcursionstepselectioncard.h"
#include "core/excursion/excursionbloc.h"
#include "app/excursion/excursionform.h"
#include "app/cards/cardgrid.h"
#include "app/excursion/excursionstepadditiondialog.h"
#include "app/excursion/excursionstepslist.h"
#include "core/form/formmodel.h"
#include "app/form/formtextfield.h"
#include "core/renderer/rendererbloc.h"
#include "app/root/appcontext.h"
#include "core/store/constructorexhibitrepository.h"

#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_excursionpage {

// Builds a one-language exhibit whose only field is its alias. An empty alias leaves the
// ExhibitAlias key out entirely, so the step list falls back to showing the exhibit's index
// instead of a name.
ConstructorPartialExhibitModel exhibitNamed(const QString &alias)
{
    FormFields values;
    if (!alias.isEmpty())
        values.insert(u"ExhibitAlias"_s, alias);
    return ConstructorPartialExhibitModel({u"en"_s}, values, {}, {});
}

// Returns null when the widget at that position is not a ConstructorCard. Callers dereference the
// result directly, so they wait on cardCount first.
ConstructorCard *card(ConstructorExcursionPage *page, int position)
{
    return qobject_cast<ConstructorCard *>(page->list()->card(position));
}

// Collects the dialog cards' texts in list order, so a comparison also checks the order the dialog
// offers them in.
QStringList cardTexts(const QList<ConstructorExcursionStepSelectionCard *> &cards)
{
    QStringList texts;
    for (const auto *shown : cards)
        texts << shown->text();
    return texts;
}

// The step titles the page shows, in order.
QStringList stepTitles(ConstructorExcursionPage *page)
{
    // Reads the tiles of the current form at call time. Callers fetch it again after every change
    // instead of keeping an earlier list.
    QStringList titles;
    ExcursionStepsList *steps = page->excursionForm()->stepsList();
    for (int i = 0; i < steps->count(); ++i)
        titles << steps->tile(i)->title();
    return titles;
}

// The confirmation dialog shown now, or nothing.
DeleteConfirmationDialog *shownConfirmation()
{
    // Scans all top-level widgets on each call. Callers therefore call it again after each click
    // rather than keeping the dialog pointer, and a hidden dialog counts as none.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<DeleteConfirmationDialog *>(widget);
            dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Each test function opens its own app fixture over fresh temporary data and project directories.
// Helpers then drive the excursion tab the way a user would: clicks, keys and typing.
class TestExcursionPage : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs this before every test function and before every row of a data-driven one. Replacing
    // the two unique_ptrs deletes the previous directories, so no files carry over between tests.
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_project->isValid());
        // Seeds one exhibit named Vase and one route named Stairs. The step dialog offers these as
        // its cards, and a step index points into these lists.
        putFile(
            exhibitsFile(), ConstructorPartialExhibitModel::listToJson({exhibitNamed(u"Vase"_s)}));
        putFile(routesFile(),
            ConstructorPartialRouteModel::listToJson(
                {ConstructorPartialRouteModel({u"en"_s}, {{u"RouteAlias"_s, u"Stairs"_s}})}));
        // The picture lives under the project directory, and the project directory is passed as
        // ASSET_DIRECTORY. The stored photo value "/images/tour.png" is therefore relative to that
        // directory.
        QImage picture(500, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(QDir().mkpath(m_project->path() + u"/images"_s));
        QVERIFY(picture.save(m_project->path() + u"/images/tour.png"_s));
    }

    // Runs after every test function, so a native-dialog override set during one test never
    // reaches the next.
    void cleanup() { NativeDialogs::clearOverride(); }

    // The exhibit is saved after the excursion was opened: on disk by the time the dialog
    // opens, or only on its way there through the shared writer.
    void exhibitSavedMeanwhileIsOffered_data()
    {
        // One row writes the exhibits file directly, bypassing the app. The other saves through
        // the app's exhibit repository with the project path, so the data may not yet be on disk
        // when the dialog opens.
        QTest::addColumn<bool>("throughTheStore");
        QTest::newRow("on disk") << false;
        QTest::newRow("write still pending") << true;
    }

    void exhibitSavedMeanwhileIsOffered()
    {
        // The page is opened before the Sword exhibit exists. The dialog can only offer Sword by
        // reading the exhibits again when it opens.
        QFETCH(bool, throughTheStore);
        auto app = openApp();
        ConstructorExcursionPage *page = excursionPage(*app);
        QVERIFY(page);
        QTest::mouseClick(page->list()->createButton(), Qt::LeftButton);
        QTRY_VERIFY(page->showsExcursion());
        QTRY_VERIFY(page->excursionForm());
        // The first MicroCopy in the form must carry this exact text; the test fails if the
        // wording changes.
        QCOMPARE(page->excursionForm()->findChild<MicroCopy *>()->text(),
            u"The choice of localisation has no effect on the excursion steps. The "
            u"excursion language is added to the excursion if all excursion steps have "
            u"that language in the localisation."_s);

        const QList<ConstructorPartialExhibitModel> saved
            = {exhibitNamed(u"Vase"_s), exhibitNamed(u"Sword"_s)};
        if (throughTheStore)
            AppContext::of(page).exhibitRepository().saveModel(saved, m_project->path());
        else
            putFile(exhibitsFile(), ConstructorPartialExhibitModel::listToJson(saved));

        ExcursionStepAdditionDialog *dialog = openStepDialog(page);
        // A retrying comparison, because the dialog's card list may still be reloading when it
        // first appears.
        QTRY_COMPARE(cardTexts(dialog->exhibitCards()), (QStringList{u"Vase"_s, u"Sword"_s}));
        QCOMPARE(cardTexts(dialog->routeCards()), QStringList{u"Stairs"_s});
        QCOMPARE(dialog->tabs()->tabText(0), u"Exhibits"_s);
        QCOMPARE(dialog->tabs()->tabText(1), u"Routes"_s);
        // Nothing to add until a card is chosen.
        QVERIFY(!dialog->addButton()->isVisible());
        // Clicks the second card (Sword). The check that follows confirms selection is single:
        // Vase stays unselected.
        QTest::mouseClick(dialog->exhibitCards().at(1), Qt::LeftButton);
        QVERIFY(dialog->exhibitCards().at(1)->isSelected());
        QVERIFY(!dialog->exhibitCards().at(0)->isSelected());
        QTRY_VERIFY(dialog->addButton()->isVisible());
        QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
        QTRY_VERIFY(!page->stepDialog());
        // Adding closes the dialog and appends Sword as the only step.
        QTRY_COMPARE(stepTitles(page), QStringList{u"Sword"_s});
    }

    void builtExcursionComesBackInANewWindow()
    {
        // Replaces the seeded exhibits with Vase plus an exhibit without an alias. That second
        // exhibit shows up as step title "1", its index in the exhibit list.
        putFile(exhibitsFile(),
            ConstructorPartialExhibitModel::listToJson(
                {exhibitNamed(u"Vase"_s), exhibitNamed(QString())}));
        {
            // The first window lives only inside this block. Closing it before reading the file
            // proves the save reached disk, and the second window below must load everything back
            // from there.
            auto app = openApp();
            ConstructorExcursionPage *page = excursionPage(*app);
            QVERIFY(page);
            QTest::mouseClick(page->list()->createButton(), Qt::LeftButton);
            QTRY_VERIFY(page->excursionForm());
            LocalizationAppBar *bar = page->scaffold()->appBar();
            QCOMPARE(bar->languages(), QStringList{u"en"_s});
            // Adding Latvian gives the bar a second tab but leaves the form on English, as the
            // next two checks confirm.
            QVERIFY(chooseLanguage(bar, LanguageDialogType::languageAddition, u"lv"_s));
            QTRY_COMPARE(bar->tabCount(), 2);
            QCOMPARE(page->excursionForm()->language(), u"en"_s);

            typeInto(page->excursionForm(), u"ExcursionAlias"_s, u"Morning tour"_s);
            typeInto(page->excursionForm(), u"ExcursionName en"_s, u"Old Riga"_s);
            typeInto(page->excursionForm(), u"ExcursionDuration"_s, u"90"_s);
            typeInto(page->excursionForm(), u"ExcursionChildFriendlyMin"_s, u"6"_s);
            typeInto(page->excursionForm(), u"ExcursionChildFriendlyMax"_s, u"12"_s);
            pickPicture(page->excursionForm(), m_project->path(), u"ExcursionPhoto"_s,
                u"/images/tour.png"_s);
            // Switches to the Latvian tab so the Latvian name field can be typed into.
            QTest::mouseClick(bar->tab(1), Qt::LeftButton);
            QTRY_COMPARE(page->excursionForm()->language(), u"lv"_s);
            typeInto(page->excursionForm(), u"ExcursionName lv"_s, u"Vecrīga"_s);

            // Four steps in this order: exhibit 0 (Vase), route 0 (Stairs), exhibit 1 (titled
            // "1"), route 0 again. The same route may appear twice.
            addStep(page, ExcursionStepKind::exhibit, 0);
            addStep(page, ExcursionStepKind::route, 0);
            addStep(page, ExcursionStepKind::exhibit, 1);
            addStep(page, ExcursionStepKind::route, 0);
            // The exhibit without an alias shows its index.
            QTRY_COMPARE(
                stepTitles(page), (QStringList{u"Vase"_s, u"Stairs"_s, u"1"_s, u"Stairs"_s}));

            // The third step moves up to the front, with the keys of its handle.
            ExcursionStepsList *steps = page->excursionForm()->stepsList();
            // Up on the third tile's drag handle swaps it with the second: Vase, 1, Stairs,
            // Stairs. Down on the first tile then swaps positions 0 and 1: 1, Vase, Stairs,
            // Stairs.
            QTest::keyClick(steps->tile(2)->dragHandle(), Qt::Key_Up);
            QTRY_COMPARE(
                stepTitles(page), (QStringList{u"Vase"_s, u"1"_s, u"Stairs"_s, u"Stairs"_s}));
            QTest::keyClick(
                page->excursionForm()->stepsList()->tile(0)->dragHandle(), Qt::Key_Down);
            QTRY_COMPARE(
                stepTitles(page), (QStringList{u"1"_s, u"Vase"_s, u"Stairs"_s, u"Stairs"_s}));

            // Deleting asks first, in the words of the step's kind; "No" keeps the step.
            QTest::mouseClick(
                page->excursionForm()->stepsList()->tile(3)->deleteButton(), Qt::LeftButton);
            // The question names the kind of the step at tile 3, a route. The tile 1 question
            // below names an exhibit.
            QTRY_VERIFY(shownConfirmation());
            QCOMPARE(
                shownConfirmation()->question()->text(), u"Do you want to delete this route?"_s);
            QTest::mouseClick(shownConfirmation()->cancelButton(), Qt::LeftButton);
            QTRY_VERIFY(!shownConfirmation());
            // After cancelling, all four steps remain. Confirming on tile 1 then removes Vase,
            // leaving 1, Stairs, Stairs.
            QCOMPARE(stepTitles(page).size(), 4);
            QTest::mouseClick(
                page->excursionForm()->stepsList()->tile(1)->deleteButton(), Qt::LeftButton);
            QTRY_VERIFY(shownConfirmation());
            QCOMPARE(
                shownConfirmation()->question()->text(), u"Do you want to delete this exhibit?"_s);
            QTest::mouseClick(shownConfirmation()->confirmButton(), Qt::LeftButton);
            QTRY_COMPARE(stepTitles(page), (QStringList{u"1"_s, u"Stairs"_s, u"Stairs"_s}));
            // Typed values survive the step changes.
            QCOMPARE(shownText(page->excursionForm(), u"ExcursionName lv"_s), u"Vecrīga"_s);

            // Saving puts exactly one excursion in the bloc's working list. The test then waits
            // until it also holds the Latvian name typed on the other tab.
            QTest::mouseClick(page->saveButton(), Qt::LeftButton);
            QTRY_COMPARE(AppContext::of(page).excursionBloc().workingList().size(), 1);
            QTRY_VERIFY(AppContext::of(page)
                            .excursionBloc()
                            .workingList()
                            .first()
                            .formFields()
                            .containsNonEmpty(u"ExcursionName lv"_s));
        }

        const auto stored
            = ConstructorPartialExcursionModel::listFromJson(fileContent(excursionsFile()));
        QCOMPARE(stored.size(), 1);
        const ConstructorPartialExcursionModel &saved = stored.first();
        // A new excursion is stored with ID 0, and its localizations keep the order in which they
        // were added.
        QCOMPARE(saved.excursionID(), 0);
        QCOMPARE(saved.localizations(), (QStringList{u"en"_s, u"lv"_s}));
        // Each stored step is a kind plus an index into that kind's list. Exhibit 1 is the
        // alias-less exhibit, so the reordering and the deletion both show up here.
        const QList<ConstructorPartialExcursionStep> expectedSteps
            = {{ExcursionStepKind::exhibit, 1}, {ExcursionStepKind::route, 0},
                {ExcursionStepKind::route, 0}};
        QCOMPARE(saved.excursionSteps(), expectedSteps);
        const FormFields expectedValues = {{u"ExcursionAlias"_s, u"Morning tour"_s},
            {u"ExcursionName en"_s, u"Old Riga"_s}, {u"ExcursionName lv"_s, u"Vecrīga"_s},
            {u"ExcursionDuration"_s, u"90"_s}, {u"ExcursionPhoto"_s, u"/images/tour.png"_s},
            {u"ExcursionChildFriendlyMin"_s, u"6"_s}, {u"ExcursionChildFriendlyMax"_s, u"12"_s}};
        // Only these keys are checked. Any other fields the model stores are not compared.
        for (const auto &[key, value] : expectedValues)
            QCOMPARE(saved.formFields().value(key), value);

        // A fresh window over the same directories. It must rebuild the card, the form values,
        // both languages and the steps purely from the files.
        auto app = openApp();
        ConstructorExcursionPage *page = excursionPage(*app);
        QVERIFY(page);
        QTRY_COMPARE(page->list()->cardCount(), 1);
        QCOMPARE(card(page, 0)->shownTitle(), u"Morning tour"_s);
        // Retried, because the card's picture is loaded from the asset directory after the card
        // appears.
        QTRY_VERIFY(card(page, 0)->showsPicture());
        QTest::mouseClick(card(page, 0), Qt::LeftButton);
        QTRY_VERIFY(page->excursionForm());
        QCOMPARE(page->scaffold()->appBar()->languages(), (QStringList{u"en"_s, u"lv"_s}));
        QCOMPARE(page->excursionForm()->language(), u"en"_s);
        ExcursionForm *form = page->excursionForm();
        QCOMPARE(shownText(form, u"ExcursionAlias"_s), u"Morning tour"_s);
        QCOMPARE(shownText(form, u"ExcursionName en"_s), u"Old Riga"_s);
        QCOMPARE(shownText(form, u"ExcursionDuration"_s), u"90"_s);
        QCOMPARE(shownText(form, u"ExcursionChildFriendlyMin"_s), u"6"_s);
        QCOMPARE(shownText(form, u"ExcursionChildFriendlyMax"_s), u"12"_s);
        // Taken as the form's first image picker field; its picker must hold the path stored
        // earlier.
        auto *photo = form->findChild<FormBuilderImagePickerField *>();
        QCOMPARE(photo->picker()->path(), u"/images/tour.png"_s);
        QCOMPARE(stepTitles(page), (QStringList{u"1"_s, u"Stairs"_s, u"Stairs"_s}));
        QTest::mouseClick(page->scaffold()->appBar()->tab(1), Qt::LeftButton);
        QTRY_COMPARE(page->excursionForm()->language(), u"lv"_s);
        QCOMPARE(shownText(page->excursionForm(), u"ExcursionName lv"_s), u"Vecrīga"_s);
        // The Latvian tab shows the same step list as English, because steps do not depend on the
        // chosen language.
        QCOMPARE(stepTitles(page), (QStringList{u"1"_s, u"Stairs"_s, u"Stairs"_s}));
    }

    // Design sends the excursion without its steps, only when complete; ages the same on both
    // ends keep it from the preview although the form shows no error.
    void designSendsACompleteExcursionWithoutSteps()
    {
        // An excursion with ID 3, English and Russian, one route step, and both child-friendly
        // ages set to 6. The equal ages are what keep Design from rendering at first.
        putFile(excursionsFile(),
            ConstructorPartialExcursionModel::listToJson({ConstructorPartialExcursionModel(3,
                {u"en"_s, u"ru"_s},
                {{u"ExcursionName en"_s, u"Old Riga"_s}, {u"ExcursionName ru"_s, u"Старая Рига"_s},
                    {u"ExcursionDuration"_s, u"45"_s}, {u"ExcursionPhoto"_s, u"/images/tour.png"_s},
                    {u"ExcursionChildFriendlyMin"_s, u"6"_s},
                    {u"ExcursionChildFriendlyMax"_s, u"6"_s}},
                {{ExcursionStepKind::route, 0}})}));
        auto app = openApp();
        ConstructorExcursionPage *page = excursionPage(*app);
        QVERIFY(page);
        // The spy exists before either Design click, so any renderer state change from either
        // click is counted.
        QSignalSpy rendered(&AppContext::of(page).rendererBloc(), &RendererBloc::stateChanged);
        QTRY_COMPARE(page->list()->cardCount(), 1);
        QTest::mouseClick(card(page, 0), Qt::LeftButton);
        QTRY_VERIFY(page->excursionForm());
        // The form shows no error for the equal ages, yet the first Design click must produce no
        // render.
        QVERIFY(
            textField(page->excursionForm(), u"ExcursionChildFriendlyMin"_s)->error().isEmpty());
        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        // The absence of a signal cannot be retried, so the test waits a fixed 50 ms and then
        // expects the count to still be zero.
        QTest::qWait(50);
        QCOMPARE(rendered.count(), 0);

        // Raising the maximum to 10 makes the ages differ. The switch to the Russian tab then
        // decides which language the render uses.
        typeInto(page->excursionForm(), u"ExcursionChildFriendlyMax"_s, u"10"_s);
        QTest::mouseClick(page->scaffold()->appBar()->tab(1), Qt::LeftButton);
        QTRY_COMPARE(page->excursionForm()->language(), u"ru"_s);
        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        QTRY_COMPARE(rendered.count(), 1);
        // The renderer state must hold the RenderExcursion alternative; get_if returns null for
        // any other alternative, and the check that follows would then fail.
        const auto *shown
            = std::get_if<RenderExcursion>(&AppContext::of(page).rendererBloc().state());
        QVERIFY(shown);
        QCOMPARE(shown->languageTag, u"ru"_s);
        // The rendered model carries ID 0 even though the stored excursion has ID 3. Its duration
        // becomes 45 minutes, and its upper child age is the newly typed 10.
        QCOMPARE(shown->model.excursionId(), 0);
        QCOMPARE(shown->model.excursionDuration(), std::chrono::minutes(45));
        QCOMPARE(shown->model.childFriendly()->toAge, std::optional(10));
        // The stored route step is dropped. The localized fields still hold two entries, matching
        // the two stored languages.
        QVERIFY(shown->model.excursionSteps().isEmpty());
        QCOMPARE(shown->model.locFields().size(), 2);
    }

private:
    // The first argument is the fixture's data directory. The project directory reaches the app
    // only through the ASSET_DIRECTORY entry.
    std::unique_ptr<AppFixture> openApp()
    {
        return std::make_unique<AppFixture>(
            m_data->path(), QMap<QString, QString>{{u"ASSET_DIRECTORY"_s, m_project->path()}});
    }

    // Returns null if the tab bar never grows past the excursions tab index, or if the opened tab
    // is not an excursion page. Callers check that with QVERIFY.
    ConstructorExcursionPage *excursionPage(AppFixture &app)
    {
        // The project tabs come with the first settings state.
        if (!QTest::qWaitFor([&app] { return app.tabs().count() > ExcursionsTab; }))
            return nullptr;
        auto *page = qobject_cast<ConstructorExcursionPage *>(openEditorTab(app, ExcursionsTab));
        // A short pause after opening the tab, before the caller starts clicking in the page.
        QTest::qWait(50);
        return page;
    }

    // Returns null if no visible dialog appears within qWaitFor's timeout. addStep verifies that,
    // while the first test uses the result directly.
    ExcursionStepAdditionDialog *openStepDialog(ConstructorExcursionPage *page)
    {
        QTest::mouseClick(page->addStepButton(), Qt::LeftButton);
        if (!QTest::qWaitFor(
                [page] { return page->stepDialog() && page->stepDialog()->isVisible(); }))
            return nullptr;
        return page->stepDialog();
    }

    // Adds the card at the given index from the exhibit or route tab, then waits for the dialog to
    // close. Index 0 on the route tab is always Stairs here.
    void addStep(ConstructorExcursionPage *page, ExcursionStepKind kind, int index)
    {
        ExcursionStepAdditionDialog *dialog = openStepDialog(page);
        QVERIFY(dialog);
        const bool exhibit = kind == ExcursionStepKind::exhibit;
        // Tab 0 holds exhibits and tab 1 routes, the order the first test checks by tab text.
        dialog->tabs()->setCurrentIndex(exhibit ? 0 : 1);
        // The cards are made anew when the reload brings other names: take the one shown now,
        // once the author can click it (inside the dialog's box).
        const auto shownCard = [&]() -> QWidget * {
            const auto &cards = exhibit ? dialog->exhibitCards() : dialog->routeCards();
            // The lambda reads the card list afresh each time it is called. A card counts only
            // once it is visible and its centre falls inside the dialog's box, so the click lands
            // on it.
            if (cards.size() <= index || !cards.at(index)->isVisible())
                return nullptr;
            QWidget *shown = cards.at(index);
            const QPoint centre = shown->mapTo(dialog->box(), shown->rect().center());
            return dialog->box()->rect().contains(centre) ? shown : nullptr;
        };
        QTRY_VERIFY(shownCard());
        // Calls the lambda again instead of reusing the pointer it returned, because a reload
        // between the two calls may have replaced the cards.
        QTest::mouseClick(shownCard(), Qt::LeftButton);
        QTRY_VERIFY(dialog->addButton()->isVisible());
        QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
        QTRY_VERIFY(!page->stepDialog());
    }

    // All three JSON files sit under the texts folder of the project directory. The fixture's data
    // directory does not hold them.
    QString exhibitsFile() const { return m_project->path() + u"/texts/exhibits.json"_s; }
    QString routesFile() const { return m_project->path() + u"/texts/routes.json"_s; }
    QString excursionsFile() const { return m_project->path() + u"/texts/excursion.json"_s; }

    // Both directories are recreated in init for each test function and removed when replaced or
    // when the test object is destroyed.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_project;
};

VELKO_TEST_MAIN(TestExcursionPage)

} // namespace tst_excursionpage
} // namespace
#include "tst_excursionpage.moc"
