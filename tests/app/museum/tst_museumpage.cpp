// The museum editor in a whole window, driven as the author does: typing, switching content
// languages, saving, opening the window again, and asking for the preview. Saving moves the
// museum key into the keyring: run under scripts/with-keyring.sh.

#include "appfixture.h"
#include "editordriver.h"
#include "suiteregistry.h"

#include "app/widgets/briefmessage.h"
#include "app/pickers/filepicker.h"
#include "app/flags/flaggrid.h"
#include "app/pickers/formbuilderimagepickerfield.h"
#include "app/editor/languagedialog.h"
#include "app/editor/localizationscaffold.h"
#include "app/pickers/nativedialogs.h"
#include "app/pickers/pickerwidget.h"
#include "core/documents/constructorpartialmuseummodel.h"
#include "core/form/formmodel.h"
#include "app/form/formtextfield.h"
#include "core/l10n/s.h"
#include "app/museum/constructormuseumpage.h"
#include "core/museum/museumbloc.h"
#include "app/museum/museumform.h"
#include "core/renderer/rendererbloc.h"
#include "app/root/appcontext.h"
#include "app/root/velkoconstructor.h"
#include "app/settings/constructorsettingspage.h"
#include "app/settings/languagechoice.h"

#include "testkeyring.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_museumpage {

// Thirty characters, the one length the key field accepts (the "30" row of
// keyFieldShowsItsErrors). Because it is distinctive, its absence from the saved file can be
// checked byte for byte.
const QString kKey = u"Ab3dE5gH7jK9mN1pQ3sT5vW7yZ9bC1"_s;

// Each test opens the editor in a fresh app window over new temporary folders, drives the museum
// page, and checks the form, the state holders, the preview requests or the file written.
class TestMuseumPage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test. Fresh folders mean no museum file exists unless the
    // test writes one.
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_project->isValid());
        // An images folder inside the project, where picked photo paths such as /images/museum.jpg
        // point.
        QVERIFY(QDir().mkpath(m_project->path() + u"/images"_s));
    }

    // Runs after each test, passed or failed, so one test's settings do not reach the next.
    void cleanup()
    {
        // Drops any dialog override a test set up, so later dialogs are not answered by it.
        NativeDialogs::clearOverride();
        // interfaceLanguageRewordsTheErrors switches the interface to Latvian, while later tests
        // compare against English texts such as "Value must be numeric.".
        S::load(u"en"_s);
        // Keys saved for this project's path are dropped, so none carry over in the keyring into
        // later tests.
        forgetMuseumKeys({m_project->path()});
    }

    // Everything typed and saved in one window, including the key and a second language's name,
    // must appear again when the app is opened a second time over the same folders.
    void typedValuesComeBackInANewWindow()
    {
        VELKO_REQUIRE_KEYRING();
        {
            // The inner scope closes this app before the file is read and a second app opens.
            auto app = openApp();
            ConstructorMuseumPage *page = museumPage(*app);
            QVERIFY(page);
            typeInto(page->museumForm(), u"MuseumID"_s, u"4021"_s);
            typeInto(page->museumForm(), u"MuseumKey"_s, kKey);
            typeInto(page->museumForm(), u"Latitude"_s, u"56.9496"_s);
            typeInto(page->museumForm(), u"Longtitude"_s, u"24.1052"_s);
            typeInto(page->museumForm(), u"MuseumName en"_s, u"Riga History Museum"_s);
            pickPhoto(page, u"/images/museum.jpg"_s);

            // Latvian joins after English; English stays shown.
            LocalizationAppBar *bar = page->scaffold()->appBar();
            // Adding Latvian appends a tab but leaves the selection on English, at index 0.
            QVERIFY(chooseLanguage(bar, LanguageDialogType::languageAddition, u"lv"_s));
            QTRY_COMPARE(bar->languages(), (QStringList{u"en"_s, u"lv"_s}));
            QCOMPARE(bar->selectedIndex(), 0);
            QCOMPARE(page->museumForm()->language(), u"en"_s);

            QTest::mouseClick(bar->tab(1), Qt::LeftButton);
            QTRY_COMPARE(page->museumForm()->language(), u"lv"_s);
            // A newly added language starts with an empty name.
            QCOMPARE(shownText(page->museumForm(), u"MuseumName lv"_s), QString());
            typeInto(page->museumForm(), u"MuseumName lv"_s, u"Rīgas vēstures muzejs"_s);
            QCOMPARE(shownText(page->museumForm(), u"MuseumName lv"_s), u"Rīgas vēstures muzejs"_s);
            QTest::mouseClick(page->saveButton(), Qt::LeftButton);
            MuseumBloc &bloc = AppContext::of(page).museumBloc();
            // The save is complete once the state holder's museum holds the Latvian name.
            QTRY_VERIFY(bloc.state().constructorPartialMuseumModel().formFields().containsNonEmpty(
                u"MuseumName lv"_s));
        }

        // Read after the first app is gone, so its writes have finished.
        const QByteArray file = fileContent(museumFile());
        QVERIFY2(file.contains("Rīgas vēstures muzejs"), file.constData());
        // The key is typed and saved, yet it must not appear anywhere in the file's bytes.
        QVERIFY2(!file.contains(kKey.toUtf8()), "the key must stay out of the file");

        // A new app over the same data and project folders, so only stored values can fill the
        // form.
        auto app = openApp();
        ConstructorMuseumPage *page = museumPage(*app);
        // The stored museum reaches the form after the page is first shown.
        QTRY_COMPARE(shownText(page->museumForm(), u"MuseumID"_s), u"4021"_s);
        // The key comes back even though it is not in the file.
        QCOMPARE(shownText(page->museumForm(), u"MuseumKey"_s), kKey);
        QCOMPARE(shownText(page->museumForm(), u"Latitude"_s), u"56.9496"_s);
        QCOMPARE(shownText(page->museumForm(), u"Longtitude"_s), u"24.1052"_s);
        QCOMPARE(shownText(page->museumForm(), u"MuseumName en"_s), u"Riga History Museum"_s);
        auto *photo = page->museumForm()->findChild<FormBuilderImagePickerField *>();
        // The picker keeps the path relative to the project, exactly as it was picked.
        QCOMPARE(photo->picker()->path(), u"/images/museum.jpg"_s);
        LocalizationAppBar *bar = page->scaffold()->appBar();
        QCOMPARE(bar->languages(), (QStringList{u"en"_s, u"lv"_s}));
        QTest::mouseClick(bar->tab(1), Qt::LeftButton);
        QTRY_COMPARE(page->museumForm()->language(), u"lv"_s);
        QCOMPARE(shownText(page->museumForm(), u"MuseumName lv"_s), u"Rīgas vēstures muzejs"_s);
    }

    // The save sends every value typed, also the name of a language removed meanwhile.
    void nameOfARemovedLanguageIsSaved()
    {
        auto app = openApp();
        ConstructorMuseumPage *page = museumPage(*app);
        LocalizationAppBar *bar = page->scaffold()->appBar();
        typeInto(page->museumForm(), u"MuseumID"_s, u"7"_s);
        QVERIFY(chooseLanguage(bar, LanguageDialogType::languageAddition, u"lv"_s));
        QTRY_COMPARE(bar->tabCount(), 2);
        QTest::mouseClick(bar->tab(1), Qt::LeftButton);
        QTRY_COMPARE(page->museumForm()->language(), u"lv"_s);
        typeInto(page->museumForm(), u"MuseumName lv"_s, u"Muzejs"_s);

        // English cannot be removed; Latvian can, and English is shown again.
        QVERIFY(chooseLanguage(bar, LanguageDialogType::languageRemoval, u"en"_s));
        // A short wait gives a removal time to happen before the list is checked as unchanged.
        QTest::qWait(50);
        QCOMPARE(bar->languages(), (QStringList{u"en"_s, u"lv"_s}));
        QVERIFY(chooseLanguage(bar, LanguageDialogType::languageRemoval, u"lv"_s));
        // Removing Latvian asks for confirmation, and answering yes removes it.
        QVERIFY(answerDeleteQuestion(true));
        QTRY_COMPARE(bar->languages(), QStringList{u"en"_s});
        QTRY_COMPARE(page->museumForm()->language(), u"en"_s);
        QCOMPARE(bar->selectedIndex(), 0);

        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        // The save has reached the state holder once its museum contains MuseumID.
        QTRY_VERIFY(AppContext::of(page)
                        .museumBloc()
                        .state()
                        .constructorPartialMuseumModel()
                        .formFields()
                        .contains(u"MuseumID"_s));
        // Waits for pending file writes so the read below sees the finished file.
        AppContext::of(page).finishPendingWrites();
        const auto stored = ConstructorPartialMuseumModel::fromJson(fileContent(museumFile()));
        // Only English remains a localization, yet the Latvian name typed earlier is kept among
        // the fields.
        QCOMPARE(stored.localizations(), QStringList{u"en"_s});
        QCOMPARE(stored.formFields().value(u"MuseumName lv"_s), FormValue(u"Muzejs"_s));
        QCOMPARE(stored.formFields().value(u"MuseumID"_s), FormValue(u"7"_s));
    }

    // Design sends a museum to the preview only when every required value is valid, sends the same
    // museum only once, and uses the language of the tab shown.
    void designSendsOneRequestForACompleteMuseum()
    {
        auto app = openApp();
        ConstructorMuseumPage *page = museumPage(*app);
        // Counts renderer state changes; each one is a museum sent to the preview.
        QSignalSpy rendered(&AppContext::of(page).rendererBloc(), &RendererBloc::stateChanged);
        typeInto(page->museumForm(), u"MuseumID"_s, u"4021"_s);
        typeInto(page->museumForm(), u"MuseumKey"_s, kKey);
        typeInto(page->museumForm(), u"Latitude"_s, u"56.95"_s);
        typeInto(page->museumForm(), u"Longtitude"_s, u"24.1"_s);
        pickPhoto(page, u"/images/museum.jpg"_s);
        LocalizationAppBar *bar = page->scaffold()->appBar();
        QVERIFY(chooseLanguage(bar, LanguageDialogType::languageAddition, u"lv"_s));
        QTRY_COMPARE(bar->tabCount(), 2);

        // No English name: nothing reaches the preview.
        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        // Even with time allowed to send, nothing arrives and the count stays 0.
        QTest::qWait(50);
        QCOMPARE(rendered.count(), 0);

        // A decimal comma is not a number.
        typeInto(page->museumForm(), u"MuseumName en"_s, u"Riga History Museum"_s);
        typeInto(page->museumForm(), u"Latitude"_s, u"56,95"_s);
        // The comma fails the numeric check, so design still sends nothing.
        QCOMPARE(
            textField(page->museumForm(), u"Latitude"_s)->error(), u"Value must be numeric."_s);
        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(rendered.count(), 0);

        typeInto(page->museumForm(), u"Latitude"_s, u"56.95"_s);
        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        QTRY_COMPARE(rendered.count(), 1);
        // get_if yields nullptr if the renderer state holds any other alternative, and QVERIFY
        // catches that.
        const auto *shown = std::get_if<RenderMuseum>(&AppContext::of(page).rendererBloc().state());
        QVERIFY(shown);
        // English, the tab shown when design was clicked.
        QCOMPARE(shown->languageTag, u"en"_s);
        // Latvian has no name yet: the museum has English only.
        const QList<Localization<LocFieldsMuseumDescriptionModel>> english
            = {{u"en"_s, {u"Riga History Museum"_s}}};
        QCOMPARE(shown->model.locFields(), english);
        // The typed "4021" arrives as a number, and Latitude then Longtitude make up the location
        // 56.95, 24.1.
        QCOMPARE(shown->model.museumID(), qint64(4021));
        QCOMPARE(shown->model.location(), (Location{56.95, 24.1}));
        QCOMPARE(shown->model.museumPhoto(), u"/images/museum.jpg"_s);

        // The same museum again changes nothing.
        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        QTest::qWait(50);
        // An identical museum causes no state change, so the count stays 1.
        QCOMPARE(rendered.count(), 1);

        // From the Latvian tab, with its name, it is sent in Latvian.
        QTest::mouseClick(bar->tab(1), Qt::LeftButton);
        QTRY_COMPARE(page->museumForm()->language(), u"lv"_s);
        typeInto(page->museumForm(), u"MuseumName lv"_s, u"Muzejs"_s);
        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        QTRY_COMPARE(rendered.count(), 2);
        shown = std::get_if<RenderMuseum>(&AppContext::of(page).rendererBloc().state());
        QVERIFY(shown);
        QCOMPARE(shown->languageTag, u"lv"_s);
        // Both languages now have names, so both are sent.
        QCOMPARE(shown->model.locFields().size(), 2);
    }

    // A save sends the fields shown so far; names of languages not shown yet stay part of the
    // museum, in the file and in the preview alike.
    void designAfterASaveKeepsNamesNotShownYet()
    {
        // The museum file lives in texts under the project, where museumFile points.
        QVERIFY(QDir().mkpath(m_project->path() + u"/texts"_s));
        {
            QFile file(museumFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Writes a complete museum with both names before the app opens, so the Latvian name
            // exists even though its tab is never shown.
            file.write(ConstructorPartialMuseumModel({u"en"_s, u"lv"_s},
                {{u"MuseumID"_s, u"4021"_s}, {u"MuseumKey"_s, kKey}, {u"Latitude"_s, u"56.95"_s},
                    {u"Longtitude"_s, u"24.1"_s}, {u"MuseumPhoto"_s, u"/images/museum.jpg"_s},
                    {u"MuseumName en"_s, u"Museum"_s}, {u"MuseumName lv"_s, u"Muzejs"_s}})
                           .toJson());
        }
        auto app = openApp();
        ConstructorMuseumPage *page = museumPage(*app);
        // Waits until the stored museum fills the form.
        QTRY_COMPARE(shownText(page->museumForm(), u"MuseumID"_s), u"4021"_s);
        RendererBloc &renderer = AppContext::of(page).rendererBloc();
        QSignalSpy rendered(&renderer, &RendererBloc::stateChanged);
        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        QTRY_COMPARE(rendered.count(), 1);
        // Both names are sent, even though only English has been shown.
        QCOMPARE(std::get<RenderMuseum>(renderer.state()).model.locFields().size(), 2);

        // Only the English name changes; the save then sends the fields shown so far.
        typeInto(page->museumForm(), u"MuseumName en"_s, u"Riga Museum"_s);
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(AppContext::of(page)
                         .museumBloc()
                         .state()
                         .constructorPartialMuseumModel()
                         .formFields()
                         .value(u"MuseumName en"_s),
            FormValue(u"Riga Museum"_s));
        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        QTRY_COMPARE(rendered.count(), 2);
        const QList<Localization<LocFieldsMuseumDescriptionModel>> names
            = {{u"en"_s, {u"Riga Museum"_s}}, {u"lv"_s, {u"Muzejs"_s}}};
        // After the save the English name is updated and the Latvian one kept, in the order
        // English then Latvian.
        QCOMPARE(std::get<RenderMuseum>(renderer.state()).model.locFields(), names);

        AppContext::of(page).finishPendingWrites();
        const auto stored = ConstructorPartialMuseumModel::fromJson(fileContent(museumFile()));
        // The file also keeps the Latvian name.
        QCOMPARE(stored.formFields().value(u"MuseumName lv"_s), FormValue(u"Muzejs"_s));
    }

    // Design with something required missing names the first missing field (and its language,
    // whose tab it shows) instead of doing nothing.
    void designNamesTheFirstMissingField()
    {
        auto app = openApp();
        ConstructorMuseumPage *page = museumPage(*app);
        QSignalSpy rendered(&AppContext::of(page).rendererBloc(), &RendererBloc::stateChanged);
        typeInto(page->museumForm(), u"MuseumID"_s, u"4021"_s);
        typeInto(page->museumForm(), u"MuseumKey"_s, kKey);
        typeInto(page->museumForm(), u"Latitude"_s, u"56.95"_s);
        typeInto(page->museumForm(), u"Longtitude"_s, u"24.1"_s);
        LocalizationAppBar *bar = page->scaffold()->appBar();
        QVERIFY(chooseLanguage(bar, LanguageDialogType::languageAddition, u"lv"_s));
        QTRY_COMPARE(bar->tabCount(), 2);
        QTest::mouseClick(bar->tab(1), Qt::LeftButton);
        QTRY_COMPARE(page->museumForm()->language(), u"lv"_s);
        typeInto(page->museumForm(), u"MuseumName lv"_s, u"Muzejs"_s);
        const S s;

        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        QTRY_VERIFY(BriefMessage::current(page));
        // The photo is checked before the names: with Latvian named and English not, the message
        // still names the photo.
        QCOMPARE(BriefMessage::current(page)->text(),
            s.previewNeedsField(s.museumPhoto(), s.requiredError()));
        QTest::qWait(50);
        // The photo belongs to no language, so the Latvian tab stays shown.
        QCOMPARE(page->museumForm()->language(), u"lv"_s);

        pickPhoto(page, u"/images/museum.jpg"_s);
        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        QTRY_COMPARE(BriefMessage::current(page)->text(),
            s.previewNeedsField(s.museumName() + u" (English)"_s, s.requiredError()));
        // The English tab is brought forward so the missing field can be seen.
        QTRY_COMPARE(page->museumForm()->language(), u"en"_s);
        QCOMPARE(bar->selectedIndex(), 0);
        // Neither click reached the preview.
        QCOMPARE(rendered.count(), 0);
    }

    // Rows: 29 and 31 characters fail the length rule, 30 blanks count as empty, and 30 letters
    // pass with no error.
    void keyFieldShowsItsErrors_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("error");
        QTest::newRow("29") << QString(29, u'k') << "The key length must be 30 characters";
        QTest::newRow("31") << QString(31, u'k') << "The key length must be 30 characters";
        // Input made only of blanks is treated as empty, not as 30 characters.
        QTest::newRow("30 blanks") << QString(30, u' ') << "This field cannot be empty";
        // An empty error string means the field accepts the key.
        QTest::newRow("30") << QString(30, u'k') << "";
    }

    void keyFieldShowsItsErrors()
    {
        QFETCH(QString, key);
        QFETCH(QString, error);
        auto app = openApp();
        ConstructorMuseumPage *page = museumPage(*app);
        FormTextField *field = textField(page->museumForm(), u"MuseumKey"_s);
        QVERIFY(field);
        // The key is typed hidden.
        QCOMPARE(field->lineEdit()->echoMode(), QLineEdit::Password);
        // Validated at once: the empty key shows its error before any typing.
        QCOMPARE(field->error(), u"This field cannot be empty"_s);
        typeInto(page->museumForm(), u"MuseumKey"_s, key);
        QCOMPARE(field->error(), error);
    }

    // Switching the interface language re-labels the page and re-words the errors it shows.
    void interfaceLanguageRewordsTheErrors()
    {
        auto app = openApp();
        ConstructorMuseumPage *page = museumPage(*app);
        // Both fields get an error first, so there are errors to re-word.
        typeInto(page->museumForm(), u"MuseumKey"_s, u"short"_s);
        typeInto(page->museumForm(), u"Latitude"_s, u"56,95"_s);
        // The settings page is the first tab.
        app->tabs().setCurrentIndex(0);
        auto *settings = qobject_cast<ConstructorSettingsPage *>(app->tabs().widget(0));
        QWidget *latvian = settings->languageChoice()->grid()->card(u"lv"_s);
        QVERIFY(latvian);
        // Clicks the middle of the Latvian card in the settings page's language grid.
        QTest::mouseClick(latvian, Qt::LeftButton, {}, latvian->rect().center());
        QTRY_COMPARE(S::currentLocale(), u"lv"_s);
        const S lv;
        // Guards against a Latvian text equal to the English one, which would let the next checks
        // pass without any re-labelling.
        QVERIFY(lv.render() != u"Design"_s);
        QCOMPARE(page->designButton()->text(), lv.render());
        QCOMPARE(page->saveButton()->text(), lv.save());
        QCOMPARE(
            textField(page->museumForm(), u"MuseumKey"_s)->error(), lv.museumKeyLengthRequired(30));
        QCOMPARE(
            textField(page->museumForm(), u"Latitude"_s)->error(), lv.numericValidationError());
    }

    // A museum file that is not JSON leaves the form empty and shows a label naming the file.
    void unreadableMuseumShowsWhichFile()
    {
        QVERIFY(QDir().mkpath(m_project->path() + u"/texts"_s));
        {
            QFile file(museumFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not json");
        }
        auto app = openApp();
        ConstructorMuseumPage *page = museumPage(*app);
        auto *error = page->findChild<QLabel *>(u"loadError"_s);
        QVERIFY(error);
        QTRY_VERIFY(error->isVisible());
        // The label must include the file's path under the project, and the failure message prints
        // the label's text.
        QVERIFY2(error->text().contains(u"texts/museum.json"_s), qPrintable(error->text()));
        QCOMPARE(shownText(page->museumForm(), u"MuseumID"_s), QString());
    }

private:
    // Each call builds a new app over the same data folder, with the project as ASSET_DIRECTORY.
    // Calling it twice in one test is how typedValuesComeBackInANewWindow reopens the window.
    std::unique_ptr<AppFixture> openApp()
    {
        return std::make_unique<AppFixture>(
            m_data->path(), QMap<QString, QString>{{u"ASSET_DIRECTORY"_s, m_project->path()}});
    }

    // Opens the museum tab and casts it to ConstructorMuseumPage, giving nullptr if the cast
    // fails.
    ConstructorMuseumPage *museumPage(AppFixture &app)
    {
        auto *page = qobject_cast<ConstructorMuseumPage *>(openEditorTab(app, MuseumTab));
        // Let the state holder's first load arrive.
        QTest::qWait(50);
        return page;
    }

    // Picks the photo through the form's picker and checks that the form value equals the stored
    // path, which is relative to the project.
    void pickPhoto(ConstructorMuseumPage *page, const QString &stored)
    {
        pickPicture(page->museumForm(), m_project->path(), u"MuseumPhoto"_s, stored);
        QCOMPARE(page->form()->value(u"MuseumPhoto"_s).toString(), stored);
    }

    // texts/museum.json under the project: where the museum is saved, and where two tests write a
    // file before opening the app.
    QString museumFile() const { return m_project->path() + u"/texts/museum.json"_s; }

    // App data folder, new for each test.
    std::unique_ptr<QTemporaryDir> m_data;
    // Project folder, new for each test; the app reads and writes the museum file here.
    std::unique_ptr<QTemporaryDir> m_project;
};

VELKO_TEST_MAIN(TestMuseumPage)

} // namespace tst_museumpage
} // namespace
#include "tst_museumpage.moc"
