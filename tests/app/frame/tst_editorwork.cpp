// What becomes of an author's work in a whole window: another project folder starts the editors
// and the preview afresh and writes nothing of the old project into the new one; unsaved
// changes are marked, asked about before the window closes or a route is left, and a save says
// that it happened.

#include "appfixture.h"
#include "editordriver.h"
#include "suiteregistry.h"

#include "app/widgets/briefmessage.h"
#include "app/editor/createfabwrapper.h"
#include "app/editor/emptylisthint.h"
#include "app/editor/localizationscaffold.h"
#include "app/pickers/nativedialogs.h"
#include "app/pickers/pickerwidget.h"
#include "app/editor/unsavedchangesdialog.h"
#include "core/documents/constructorpartialmuseummodel.h"
#include "core/documents/constructorpartialroutemodel.h"
#include "core/form/formmodel.h"
#include "core/l10n/s.h"
#include "app/museum/constructormuseumpage.h"
#include "core/museum/museumbloc.h"
#include "app/museum/museumform.h"
#include "core/renderer/rendererbloc.h"
#include "app/root/appcontext.h"
#include "app/root/velkoconstructor.h"
#include "app/routes/constructorroutepage.h"
#include "core/routes/routebloc.h"
#include "app/routes/routeform.h"
#include "app/cards/cardgrid.h"
#include "app/settings/constructorsettingspage.h"
#include "app/settings/directorypicker.h"
#include "core/store/projectstores.h"

#include "testkeyring.h"
#include "testsupport.h"

#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_editorwork {

// The museum key typed into the first project. At the end the keyring must still hold it for the
// first folder and hold none for the second.
const QString kKey = u"Ab3dE5gH7jK9mN1pQ3sT5vW7yZ9bC1"_s;

// qobject_cast yields null while the scaffold's body is not yet a RouteForm, so
// QTRY_VERIFY(routeForm(...)) waits until the route form has been built.
RouteForm *routeForm(ConstructorRoutePage *page)
{
    return qobject_cast<RouteForm *>(page->scaffold()->body());
}

// Each test runs a whole application window through AppFixture on fresh temporary folders: m_data
// for the program's data, and m_first and m_second as project folders.
class TestEditorWork : public QObject
{
    Q_OBJECT

private slots:
    // New folders for every test, so nothing a test wrote or stored is seen by the next one.
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_first = std::make_unique<QTemporaryDir>();
        m_second = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_first->isValid() && m_second->isValid());
    }

    // Clears the native-dialog override and forgets the museum keys stored for both folders, so
    // the next test starts with an empty keyring.
    void cleanup()
    {
        NativeDialogs::clearOverride();
        forgetMuseumKeys({m_first->path(), m_second->path()});
    }

    // Two project folders: after the switch the editors and the preview start afresh, and a save
    // in the second folder writes only what was typed after the switch; the first folder's
    // museum key stays in the keyring, apart from the second folder's.
    void anotherFolderStartsAfreshAndKeepsTheFirstUntouched()
    {
        VELKO_REQUIRE_KEYRING();
        // The first folder is filled with a museum ID 7, a name and one route with alias, photo
        // and text. Any of these turning up in the second folder shows that old state leaked
        // across.
        putFile(m_first->path() + u"/texts/museum.json"_s,
            ConstructorPartialMuseumModel(
                {u"en"_s}, {{u"MuseumID"_s, u"7"_s}, {u"MuseumName en"_s, u"First"_s}})
                .toJson());
        putFile(m_first->path() + u"/texts/routes.json"_s,
            ConstructorPartialRouteModel::listToJson({ConstructorPartialRouteModel({u"en"_s},
                {{u"RouteAlias"_s, u"Hall"_s}, {u"RoutePhoto"_s, u"/hall.png"_s},
                    {u"RouteText en"_s, u"Left"_s}})}));
        AppFixture app(m_data->path(), {{u"ASSET_DIRECTORY"_s, m_first->path()}});
        auto *museum = qobject_cast<ConstructorMuseumPage *>(openEditorTab(app, MuseumTab));
        QTRY_COMPARE(shownText(museum->museumForm(), u"MuseumID"_s), u"7"_s);
        typeInto(museum->museumForm(), u"MuseumKey"_s, kKey);
        // The save puts the typed key into the keyring; the final checks read it back for the
        // first folder.
        QTest::mouseClick(museum->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!museum->hasUnsavedChanges());
        // Pending writes are finished first, so the snapshots taken here hold exactly what the
        // save wrote and can be compared byte for byte at the end.
        AppContext::of(museum).finishPendingWrites();
        const QByteArray firstMuseum = fileContent(m_first->path() + u"/texts/museum.json"_s);
        const QByteArray firstRoutes = fileContent(m_first->path() + u"/texts/routes.json"_s);

        auto *routes = qobject_cast<ConstructorRoutePage *>(openEditorTab(app, RoutesTab));
        QTRY_COMPARE(routes->list()->cardCount(), 1);
        QTest::mouseClick(routes->list()->card(0), Qt::LeftButton);
        QTRY_VERIFY(routeForm(routes));
        // The design button starts the preview, and the renderer must reach RenderRoute here. Its
        // later return to RendererInitial then shows that the folder switch reset it.
        QTest::mouseClick(routes->designButton(), Qt::LeftButton);
        RendererBloc &renderer = AppContext::of(routes).rendererBloc();
        QTRY_VERIFY(std::holds_alternative<RenderRoute>(renderer.state()));

        // Folder requests are answered with the second folder and every other kind with nullopt,
        // so the directory picker's button switches projects without a native dialog.
        NativeDialogs::setOverride([this](const NativeDialogs::Request &request) {
            return request.kind == NativeDialogs::Request::Folder ? std::optional(m_second->path())
                                                                  : std::nullopt;
        });
        app.tabs().setCurrentIndex(0);
        // Tab 0 holds the settings page, whose directory picker changes ASSET_DIRECTORY.
        auto *settings = qobject_cast<ConstructorSettingsPage *>(app.tabs().widget(0));
        QTest::mouseClick(settings->directoryPicker()->picker()->button(), Qt::LeftButton);
        QTRY_COMPARE(app.storedSettings().value(u"ASSET_DIRECTORY"_s), m_second->path());

        QTRY_VERIFY(std::holds_alternative<RendererInitial>(renderer.state()));
        openEditorTab(app, MuseumTab);
        // The same museum page object is reused, so its fields must be emptied by the switch
        // rather than by building a new page.
        QTRY_COMPARE(shownText(museum->museumForm(), u"MuseumID"_s), QString());
        QCOMPARE(shownText(museum->museumForm(), u"MuseumName en"_s), QString());
        QCOMPARE(shownText(museum->museumForm(), u"MuseumKey"_s), QString());
        // Only MuseumID is typed, so any name or key found in the second folder's file could only
        // have come from the first project.
        typeInto(museum->museumForm(), u"MuseumID"_s, u"8"_s);
        QTest::mouseClick(museum->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!museum->hasUnsavedChanges());

        openEditorTab(app, RoutesTab);
        QTRY_VERIFY(!routes->showsRoute());
        QCOMPARE(routes->list()->cardCount(), 0);
        QTest::mouseClick(
            routes->list()->findChild<CreateFABWrapper *>()->button(), Qt::LeftButton);
        QTRY_VERIFY(routes->showsRoute());
        // Adding a language through the bloc is what makes the route form appear for the new
        // route.
        AppContext::of(routes).routeBloc().add(LanguageLocalizationAdded{u"en"_s});
        QTRY_VERIFY(routeForm(routes));
        typeInto(routeForm(routes), u"RouteAlias"_s, u"Stairs"_s);
        QTest::mouseClick(routes->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!routes->hasUnsavedChanges());
        AppContext::of(routes).finishPendingWrites();

        // The first folder's files must be byte-identical to the snapshots, so the switch and the
        // later saves wrote nothing there.
        QCOMPARE(fileContent(m_first->path() + u"/texts/museum.json"_s), firstMuseum);
        QCOMPARE(fileContent(m_first->path() + u"/texts/routes.json"_s), firstRoutes);
        const auto museumAfter = ConstructorPartialMuseumModel::fromJson(
            fileContent(m_second->path() + u"/texts/museum.json"_s));
        QCOMPARE(museumAfter.formFields().value(u"MuseumID"_s), FormValue(u"8"_s));
        // containsNonEmpty lets the field be either absent or empty; both count as not carried
        // over.
        QVERIFY(!museumAfter.formFields().containsNonEmpty(u"MuseumName en"_s));
        QVERIFY(!museumAfter.formFields().containsNonEmpty(u"MuseumKey"_s));
        const auto routesAfter = ConstructorPartialRouteModel::listFromJson(
            fileContent(m_second->path() + u"/texts/routes.json"_s));
        QCOMPARE(routesAfter.size(), 1);
        QCOMPARE(routesAfter.first().formFields().value(u"RouteAlias"_s), FormValue(u"Stairs"_s));
        QVERIFY(!routesAfter.first().formFields().containsNonEmpty(u"RoutePhoto"_s));
        QVERIFY(!routesAfter.first().formFields().containsNonEmpty(u"RouteText en"_s));
        // A fresh ProjectStores reads the keyring again instead of using the window's store.
        ProjectStores stores;
        MuseumKeyStore &keys = stores.keys();
        // value_or treats a missing key and an empty one the same, so either passes.
        QCOMPARE(keys.get(m_second->path()).value_or(QString()), QString());
        QCOMPARE(keys.get(m_first->path()), std::optional(kKey));
    }

    // Closing the window with unsaved changes asks; Cancel keeps it open, Discard closes
    // without writing, Save writes and closes.
    void closingTheWindowAsks_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        // The choice is stored as an int and passed to answerUnsavedChanges, which presses the
        // matching button.
        QTest::newRow("cancel") << int(UnsavedChangesDialog::Cancel) << false << false;
        QTest::newRow("discard") << int(UnsavedChangesDialog::Discard) << true << false;
        QTest::newRow("save") << int(UnsavedChangesDialog::Save) << true << true;
    }

    void closingTheWindowAsks()
    {
        QFETCH(int, choice);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        AppFixture app(m_data->path(), {{u"ASSET_DIRECTORY"_s, m_first->path()}});
        auto *museum = qobject_cast<ConstructorMuseumPage *>(openEditorTab(app, MuseumTab));
        // Lets queued events settle, so the fresh editor is checked for unsaved changes only after
        // it has loaded.
        QTest::qWait(50);
        QVERIFY(!museum->hasUnsavedChanges());
        QCOMPARE(app.tabs().tabText(MuseumTab), S().museum());
        typeInto(museum->museumForm(), u"MuseumID"_s, u"5"_s);
        // The edit is marked on the Save button and on the tab.
        QVERIFY(museum->hasUnsavedChanges());
        QVERIFY(museum->saveButton()->property("unsaved").toBool());
        QVERIFY(!museum->saveButton()->icon().isNull());
        // The tab keeps the plain title but gains a mark after it, so it differs from S().museum()
        // yet starts with it.
        QVERIFY(app.tabs().tabText(MuseumTab) != S().museum());
        QVERIFY(app.tabs().tabText(MuseumTab).startsWith(S().museum()));

        app.root().close();
        QVERIFY(answerUnsavedChanges(choice));
        // QTRY waits for a close that happens later. The second check after a short wait catches a
        // window that closes late in the cancel row, or reopens after closing.
        QTRY_COMPARE(!app.root().isVisible(), closed);
        QTest::qWait(50);
        QCOMPARE(!app.root().isVisible(), closed);
        AppContext::of(museum).finishPendingWrites();
        const QString file = m_first->path() + u"/texts/museum.json"_s;
        // The first folder starts empty, so Cancel and Discard must leave no museum.json at all,
        // while Save must write one holding MuseumID 5.
        QCOMPARE(QFile::exists(file), written);
        if (written) {
            QCOMPARE(ConstructorPartialMuseumModel::fromJson(fileContent(file))
                         .formFields()
                         .value(u"MuseumID"_s),
                FormValue(u"5"_s));
        }
    }

    // Without unsaved changes the window closes at once.
    void closingWithNothingUnsavedDoesNotAsk()
    {
        AppFixture app(m_data->path(), {{u"ASSET_DIRECTORY"_s, m_first->path()}});
        openEditorTab(app, MuseumTab);
        QTest::qWait(50);
        app.root().close();
        QVERIFY(!app.root().isVisible());
        // No unsaved-changes question may be open after a close with nothing unsaved.
        QCOMPARE(openUnsavedChangesQuestion(), nullptr);
    }

    // The back arrow asks too; Save keeps the route, and a save says "Saved" and clears the
    // marks.
    void leavingARouteAsksAndASaveSaysSo()
    {
        AppFixture app(m_data->path(), {{u"ASSET_DIRECTORY"_s, m_first->path()}});
        auto *page = qobject_cast<ConstructorRoutePage *>(openEditorTab(app, RoutesTab));
        QTest::qWait(50);
        QTest::mouseClick(page->list()->findChild<CreateFABWrapper *>()->button(), Qt::LeftButton);
        QTRY_VERIFY(page->showsRoute());
        // A language added is a change of the route.
        AppContext::of(page).routeBloc().add(LanguageLocalizationAdded{u"lv"_s});
        QTRY_VERIFY(routeForm(page));
        QVERIFY(page->hasUnsavedChanges());
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        // BriefMessage::current is polled because the "Saved" message appears only after the save
        // completes.
        QTRY_VERIFY(BriefMessage::current(page));
        QCOMPARE(BriefMessage::current(page)->text(), S().saved());
        QVERIFY(!page->hasUnsavedChanges());
        QVERIFY(page->saveButton()->icon().isNull());
        // After the save the tab shows the plain title again and the Save button has lost its
        // icon.
        QCOMPARE(app.tabs().tabText(RoutesTab), S().routes());

        typeInto(routeForm(page), u"RouteAlias"_s, u"Garden"_s);
        QVERIFY(page->hasUnsavedChanges());
        QTest::mouseClick(page->backButton(), Qt::LeftButton);
        // Cancel keeps the route open with the typed alias, so nothing typed is lost.
        QVERIFY(answerUnsavedChanges(UnsavedChangesDialog::Cancel));
        QTest::qWait(50);
        QVERIFY(page->showsRoute());
        QCOMPARE(shownText(routeForm(page), u"RouteAlias"_s), u"Garden"_s);

        QTest::mouseClick(page->backButton(), Qt::LeftButton);
        // Save writes the route and then leaves it, so the list shows one card.
        QVERIFY(answerUnsavedChanges(UnsavedChangesDialog::Save));
        QTRY_VERIFY(!page->showsRoute());
        QCOMPARE(page->list()->cardCount(), 1);
        AppContext::of(page).finishPendingWrites();
        const auto stored = ConstructorPartialRouteModel::listFromJson(
            fileContent(m_first->path() + u"/texts/routes.json"_s));
        QCOMPARE(stored.size(), 1);
        // The stored route keeps the language added earlier as well as the alias typed after the
        // first save.
        QCOMPARE(stored.first().localizations(), QStringList{u"lv"_s});
        QCOMPARE(stored.first().formFields().value(u"RouteAlias"_s), FormValue(u"Garden"_s));
    }

private:
    // Created anew in init() for each test.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_first;
    std::unique_ptr<QTemporaryDir> m_second;
};

VELKO_TEST_MAIN(TestEditorWork)

} // namespace tst_editorwork
} // namespace
#include "tst_editorwork.moc"
