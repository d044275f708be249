// The route editor in a whole window, driven as the author does: the list of cards, a new
// route, content languages, typing, saving, opening the window again, the preview, and a routes
// file that cannot be read.

#include "appfixture.h"
#include "editordriver.h"
#include "suiteregistry.h"

#include "app/widgets/briefmessage.h"
#include "app/cards/constructorcard.h"
#include "app/editor/createfabwrapper.h"
#include "app/editor/documentnotreadnotice.h"
#include "app/editor/emptylisthint.h"
#include "app/pickers/filepicker.h"
#include "app/pickers/formbuilderimagepickerfield.h"
#include "app/editor/languagedialog.h"
#include "app/editor/localizationscaffold.h"
#include "app/pickers/nativedialogs.h"
#include "app/editor/nolocalizationsfillter.h"
#include "app/pickers/pickerwidget.h"
#include "app/editor/unsavedchangesdialog.h"
#include "core/documents/constructorpartialroutemodel.h"
#include "core/form/formmodel.h"
#include "app/form/formtextfield.h"
#include "core/l10n/s.h"
#include "core/renderer/rendererbloc.h"
#include "app/root/appcontext.h"
#include "app/routes/constructorroutepage.h"
#include "core/routes/routebloc.h"
#include "app/routes/routeform.h"
#include "app/cards/cardgrid.h"
#include "app/root/velkoconstructor.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_routepage {

ConstructorCard *card(ConstructorRoutePage *page, int position)
{
    return qobject_cast<ConstructorCard *>(page->list()->card(position));
}

// The first route of the working list has been saved with an alias.
bool savedAlias(ConstructorRoutePage *page)
{
    const auto &routes = AppContext::of(page).routeBloc().workingList();
    return !routes.isEmpty() && routes.first().formFields().containsNonEmpty(u"RouteAlias"_s);
}

RouteForm *routeForm(ConstructorRoutePage *page)
{
    return qobject_cast<RouteForm *>(page->scaffold()->body());
}

class TestRoutePage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_project->isValid());
    }

    void cleanup()
    {
        NativeDialogs::clearOverride();
        S::load(u"en"_s);
    }

    // A new route shows the hint until it has a language; unsaved, it stands on the list as its
    // position number and is not written; a save of another route writes it as it was made.
    void newRouteOnTheListAndInTheFile()
    {
        const ConstructorPartialRouteModel hall({u"en"_s}, {{u"RouteAlias"_s, u"Hall"_s}});
        const QByteArray original = ConstructorPartialRouteModel::listToJson({hall});
        putFile(routesFile(), original);
        auto app = openApp();
        ConstructorRoutePage *page = routePage(*app);
        QTRY_COMPARE(page->list()->cardCount(), 1);
        QCOMPARE(card(page, 0)->shownTitle(), u"Hall"_s);

        QVERIFY(createRoute(page));
        QVERIFY(page->scaffold()->fillter());
        QCOMPARE(
            page->scaffold()->fillter()->text(), u"Нажмите на + для добавления первого языка"_s);
        QCOMPARE(page->scaffold()->appBar()->tabCount(), 0);
        QCOMPARE(routeForm(page), nullptr);

        QTest::mouseClick(page->backButton(), Qt::LeftButton);
        QTRY_VERIFY(!page->showsRoute());
        QCOMPARE(page->list()->cardCount(), 2);
        QCOMPARE(card(page, 1)->shownTitle(), u"1"_s);
        AppContext::of(page).finishPendingWrites();
        QCOMPARE(fileContent(routesFile()), original);

        QTest::mouseClick(card(page, 0), Qt::LeftButton);
        QTRY_VERIFY(page->showsRoute());
        QTRY_VERIFY(routeForm(page));
        QCOMPARE(shownText(routeForm(page), u"RouteAlias"_s), u"Hall"_s);
        typeInto(routeForm(page), u"RouteAlias"_s, u"Main hall"_s);
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(AppContext::of(page).routeBloc().workingList().first().formFields().value(
                         u"RouteAlias"_s),
            FormValue(u"Main hall"_s));
        AppContext::of(page).finishPendingWrites();
        const auto stored = ConstructorPartialRouteModel::listFromJson(fileContent(routesFile()));
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.first().localizations(), QStringList{u"en"_s});
        QCOMPARE(stored.first().formFields().value(u"RouteAlias"_s), FormValue(u"Main hall"_s));
        QCOMPARE(stored.last(), ConstructorPartialRouteModel({}, {}));
    }

    // Cards take the height their width needs: the picture and the whole title show.
    void cardsShowTheirWholeTitle_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("wide") << QSize(1800, 900);
        QTest::newRow("one column") << QSize(1000, 700);
        QTest::newRow("small") << QSize(960, 600);
    }

    void cardsShowTheirWholeTitle()
    {
        QFETCH(QSize, window);
        QImage picture(500, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(QDir().mkpath(m_project->path() + u"/routes"_s));
        QVERIFY(picture.save(m_project->path() + u"/routes/a.png"_s));
        QList<ConstructorPartialRouteModel> routes;
        for (int i = 0; i < 5; ++i) {
            routes << ConstructorPartialRouteModel({u"en"_s},
                {{u"RouteAlias"_s, u"Route %1"_s.arg(i)}, {u"RoutePhoto"_s, u"/routes/a.png"_s}});
        }
        putFile(routesFile(), ConstructorPartialRouteModel::listToJson(routes));
        AppFixture app(m_data->path(), {{u"ASSET_DIRECTORY"_s, m_project->path()}}, window);
        ConstructorRoutePage *page = routePage(app);
        QTRY_COMPARE(page->list()->cardCount(), 5);
        QTRY_VERIFY(card(page, 0)->showsPicture());
        QTest::qWait(50);
        for (int i = 0; i < 5; ++i) {
            // The list shows the cards near its visible part, which read their pictures when
            // shown: each one is scrolled to.
            page->list()->scrollToCard(i);
            ConstructorCard *shown = card(page, i);
            QTRY_VERIFY(shown->isVisible());
            QTRY_VERIFY(shown->showsPicture());
            QVERIFY2(shown->height() >= shown->heightForWidth(shown->width()),
                qPrintable(u"card %1: %2 x %3, needs %4"_s.arg(i)
                               .arg(shown->width())
                               .arg(shown->height())
                               .arg(shown->heightForWidth(shown->width()))));
            auto *title = shown->findChild<QLabel *>(u"cardTitle"_s);
            QVERIFY(title->geometry().bottom() < shown->height());
        }
    }

    void typedRouteComesBackInANewWindow()
    {
        QImage picture(50, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(QDir().mkpath(m_project->path() + u"/routes"_s));
        QVERIFY(picture.save(m_project->path() + u"/routes/stairs.png"_s));
        {
            auto app = openApp();
            ConstructorRoutePage *page = routePage(*app);
            QVERIFY(createRoute(page));
            LocalizationAppBar *bar = page->scaffold()->appBar();
            // The first language added becomes the shown one.
            QVERIFY(chooseLanguage(bar, LanguageDialogType::languageAddition, u"lv"_s));
            QTRY_VERIFY(routeForm(page));
            QCOMPARE(routeForm(page)->language(), u"lv"_s);
            QCOMPARE(bar->selectedIndex(), 0);
            QVERIFY(chooseLanguage(bar, LanguageDialogType::languageAddition, u"en"_s));
            QTRY_COMPARE(bar->tabCount(), 2);
            QCOMPARE(routeForm(page)->language(), u"lv"_s);

            typeInto(routeForm(page), u"RouteAlias"_s, u"Stairs"_s);
            typeInto(routeForm(page), u"RouteText lv"_s, u"Kāpnes pa kreisi"_s);
            pickPhoto(page, u"/routes/stairs.png"_s);
            QTest::mouseClick(bar->tab(1), Qt::LeftButton);
            QTRY_COMPARE(routeForm(page)->language(), u"en"_s);
            typeInto(routeForm(page), u"RouteText en"_s, u"Stairs on the left"_s);
            QTest::mouseClick(page->saveButton(), Qt::LeftButton);
            QTRY_COMPARE(AppContext::of(page).routeBloc().workingList().size(), 1);
            QTRY_VERIFY(AppContext::of(page)
                            .routeBloc()
                            .workingList()
                            .first()
                            .formFields()
                            .containsNonEmpty(u"RouteText en"_s));
        }

        auto app = openApp();
        ConstructorRoutePage *page = routePage(*app);
        QTRY_COMPARE(page->list()->cardCount(), 1);
        QCOMPARE(card(page, 0)->shownTitle(), u"Stairs"_s);
        QTRY_VERIFY(card(page, 0)->showsPicture());
        QTest::mouseClick(card(page, 0), Qt::LeftButton);
        QTRY_VERIFY(routeForm(page));
        QCOMPARE(page->scaffold()->appBar()->languages(), (QStringList{u"lv"_s, u"en"_s}));
        QCOMPARE(routeForm(page)->language(), u"lv"_s);
        QCOMPARE(shownText(routeForm(page), u"RouteAlias"_s), u"Stairs"_s);
        QCOMPARE(shownText(routeForm(page), u"RouteText lv"_s), u"Kāpnes pa kreisi"_s);
        auto *photo = routeForm(page)->findChild<FormBuilderImagePickerField *>();
        QCOMPARE(photo->picker()->path(), u"/routes/stairs.png"_s);
        QTest::mouseClick(page->scaffold()->appBar()->tab(1), Qt::LeftButton);
        QTRY_COMPARE(routeForm(page)->language(), u"en"_s);
        QCOMPARE(shownText(routeForm(page), u"RouteText en"_s), u"Stairs on the left"_s);
    }

    void designSendsOneRequestForACompleteRoute()
    {
        auto app = openApp();
        ConstructorRoutePage *page = routePage(*app);
        QSignalSpy rendered(&AppContext::of(page).rendererBloc(), &RendererBloc::stateChanged);
        QVERIFY(createRoute(page));

        // Without a language there is nothing to show.
        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(rendered.count(), 0);

        LocalizationAppBar *bar = page->scaffold()->appBar();
        QVERIFY(chooseLanguage(bar, LanguageDialogType::languageAddition, u"lv"_s));
        QTRY_VERIFY(routeForm(page));
        pickPhoto(page, u"/routes/stairs.png"_s);
        // A photo and no text: incomplete.
        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(rendered.count(), 0);

        typeInto(routeForm(page), u"RouteText lv"_s, u"Pa kreisi"_s);
        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        QTRY_COMPARE(rendered.count(), 1);
        const auto *shown = std::get_if<RenderRoute>(&AppContext::of(page).rendererBloc().state());
        QVERIFY(shown);
        QCOMPARE(shown->languageTag, u"lv"_s);
        QCOMPARE(shown->model,
            ConstructorCompleteRouteModel(u"/routes/stairs.png"_s, {{u"lv"_s, {u"Pa kreisi"_s}}}));
        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(rendered.count(), 1);

        // Removing the last language leaves none shown, and Design does nothing.
        QVERIFY(chooseLanguage(bar, LanguageDialogType::languageRemoval, u"lv"_s));
        QVERIFY(answerDeleteQuestion(true));
        QTRY_VERIFY(page->scaffold()->fillter());
        QCOMPARE(bar->tabCount(), 0);
        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(rendered.count(), 1);

        // Added again, the language shows the text the form kept; the route is the one shown.
        QVERIFY(chooseLanguage(bar, LanguageDialogType::languageAddition, u"lv"_s));
        QTRY_VERIFY(routeForm(page));
        QCOMPARE(routeForm(page)->language(), u"lv"_s);
        QCOMPARE(shownText(routeForm(page), u"RouteText lv"_s), u"Pa kreisi"_s);
        QTest::mouseClick(page->designButton(), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(rendered.count(), 1);
    }

    void removingTheShownLanguageShowsTheFirstRemaining()
    {
        putFile(routesFile(),
            ConstructorPartialRouteModel::listToJson(
                {ConstructorPartialRouteModel({u"en"_s, u"lv"_s, u"ru"_s}, {})}));
        auto app = openApp();
        ConstructorRoutePage *page = routePage(*app);
        QTRY_COMPARE(page->list()->cardCount(), 1);
        QTest::mouseClick(card(page, 0), Qt::LeftButton);
        QTRY_VERIFY(routeForm(page));
        LocalizationAppBar *bar = page->scaffold()->appBar();
        QTest::mouseClick(bar->tab(2), Qt::LeftButton);
        QTRY_COMPARE(routeForm(page)->language(), u"ru"_s);
        typeInto(routeForm(page), u"RouteText ru"_s, u"Налево"_s);
        QVERIFY(chooseLanguage(bar, LanguageDialogType::languageRemoval, u"ru"_s));
        QVERIFY(answerDeleteQuestion(true));
        QTRY_COMPARE(bar->languages(), (QStringList{u"en"_s, u"lv"_s}));
        QTRY_COMPARE(routeForm(page)->language(), u"en"_s);
        QCOMPARE(bar->selectedIndex(), 0);
        // Going back asks about what was not saved; discarded, the route opens as last saved.
        QTest::mouseClick(page->backButton(), Qt::LeftButton);
        QVERIFY(answerUnsavedChanges(UnsavedChangesDialog::Discard));
        QTRY_VERIFY(!page->showsRoute());
        QTest::mouseClick(card(page, 0), Qt::LeftButton);
        QTRY_VERIFY(page->showsRoute());
        QTRY_COMPARE(bar->languages(), (QStringList{u"en"_s, u"lv"_s, u"ru"_s}));
        QVERIFY(!page->form()->value(u"RouteText ru"_s).isValid());
    }

    // The list starts empty under the error naming the file; the next save keeps the unreadable
    // file aside, byte for byte.
    void unreadableRoutesFileIsShownAndKeptAside()
    {
        const QByteArray broken = "[{\"localizations\": [\"lv\"], \"formFields\": {\"RouteAl";
        putFile(routesFile(), broken);
        auto app = openApp();
        ConstructorRoutePage *page = routePage(*app);
        auto *error = page->findChild<QLabel *>(u"loadError"_s);
        QVERIFY(error);
        QTRY_VERIFY(error->isVisible());
        QVERIFY2(error->text().contains(u"texts/routes.json"_s), qPrintable(error->text()));
        QCOMPARE(page->list()->cardCount(), 0);

        QVERIFY(newRouteTyped(page, u"lv"_s, u"New"_s));
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(savedAlias(page));
        AppContext::of(page).finishPendingWrites();

        const QStringList backups = QDir(m_project->path() + u"/texts"_s)
                                        .entryList({u"routes.json.unreadable-*"_s}, QDir::Files);
        QCOMPARE(backups.size(), 1);
        QCOMPARE(fileContent(m_project->path() + u"/texts/"_s + backups.first()), broken);
        const auto stored = ConstructorPartialRouteModel::listFromJson(fileContent(routesFile()));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().localizations(), QStringList{u"lv"_s});
        QCOMPARE(stored.first().formFields().value(u"RouteAlias"_s), FormValue(u"New"_s));
    }

    // An empty list says how to begin; the hint goes once a route is there.
    void emptyListShowsAHint()
    {
        auto app = openApp();
        ConstructorRoutePage *page = routePage(*app);
        EmptyListHint *hint = page->list()->emptyHint();
        QTRY_VERIFY(hint->isVisible());
        QCOMPARE(hint->text(), S().noRoutesYet());
        QVERIFY(hint->text().contains(S().addRoute()));
        QVERIFY(createRoute(page));
        QTest::mouseClick(page->backButton(), Qt::LeftButton);
        QTRY_VERIFY(!page->showsRoute());
        QCOMPARE(page->list()->cardCount(), 1);
        QVERIFY(!hint->isVisible());
        QVERIFY(card(page, 0)->isVisible());
    }

    // A multi-line text shows whole when it opens, and again after the window was narrow.
    void multiLineTextShowsWhole()
    {
        const QString text = u"Go up the stairs to the second floor.\nThen turn left. "_s
            + u"The hall with the old maps is the third door on the right. "_s.repeated(6);
        putFile(routesFile(),
            ConstructorPartialRouteModel::listToJson(
                {ConstructorPartialRouteModel({u"en"_s}, {{u"RouteText en"_s, text}})}));
        auto app = openApp();
        ConstructorRoutePage *page = routePage(*app);
        QTRY_COMPARE(page->list()->cardCount(), 1);
        QTest::mouseClick(card(page, 0), Qt::LeftButton);
        QTRY_VERIFY(routeForm(page));
        QTextEdit *box = textField(routeForm(page), u"RouteText en"_s)->textEdit();
        QVERIFY(box);
        const auto showsWhole = [box] {
            const int lines
                = qRound(box->document()->size().height() / box->fontMetrics().lineSpacing());
            return lines >= 3 && box->viewport()->height() >= box->document()->size().height();
        };
        QTRY_VERIFY2(showsWhole(),
            qPrintable(u"%1 high for %2"_s.arg(box->viewport()->height())
                           .arg(box->document()->size().height())));
        for (const QSize size : {QSize(900, 700), QSize(1600, 900), QSize(1000, 800)}) {
            app->root().resize(size);
            QTRY_VERIFY2(showsWhole(),
                qPrintable(u"%1 wide: %2 high for %3"_s.arg(size.width())
                               .arg(box->viewport()->height())
                               .arg(box->document()->size().height())));
        }
    }

    // In the Latvian interface the notice is Latvian, names the file and what happens to it, and
    // gives the parser's reason on a second line; it keeps the page's margins.
    void unreadableNoticeSpeaksTheInterfaceLanguage()
    {
        putFile(routesFile(), "[{\"localizations\": [\"lv\"]");
        AppFixture app(
            m_data->path(), {{u"ASSET_DIRECTORY"_s, m_project->path()}, {u"LANGUAGE"_s, u"lv"_s}});
        QTRY_COMPARE(S::currentLocale(), u"lv"_s);
        ConstructorRoutePage *page = routePage(app);
        auto *notice = page->findChild<DocumentNotReadNotice *>();
        QVERIFY(notice);
        QTRY_VERIFY(notice->isVisible());
        const S lv;
        QCOMPARE(notice->message()->text(),
            lv.documentNotReadNotice(u"texts/routes.json"_s, u"routes.json.unreadable-…"_s));
        QVERIFY(notice->reason()->isVisible());
        QVERIFY(!notice->reason()->text().isEmpty());
        QVERIFY(!notice->reason()->text().contains(u"texts/routes.json"_s));
        QVERIFY(QFontInfo(notice->reason()->font()).pixelSize()
            < QFontInfo(notice->message()->font()).pixelSize());
        QVERIFY(notice->message()->mapTo(page, QPoint()).x() >= 10);
    }

    // Another program (a sync client, a script) changed the routes while the editor had them:
    // the save keeps that version aside, byte for byte, and the author reads where it went.
    void changedRoutesFileIsKeptAsideAndTheAuthorIsTold()
    {
        const ConstructorPartialRouteModel hall({u"en"_s}, {{u"RouteAlias"_s, u"Hall"_s}});
        putFile(routesFile(), ConstructorPartialRouteModel::listToJson({hall}));
        auto app = openApp();
        ConstructorRoutePage *page = routePage(*app);
        QTRY_COMPARE(page->list()->cardCount(), 1);
        QTest::mouseClick(card(page, 0), Qt::LeftButton);
        QTRY_VERIFY(routeForm(page));
        // Changed while the author has the route open.
        const QByteArray other = ConstructorPartialRouteModel::listToJson(
            {ConstructorPartialRouteModel({u"lv"_s}, {{u"RouteAlias"_s, u"Zāle"_s}})});
        putFile(routesFile(), other);
        typeInto(routeForm(page), u"RouteAlias"_s, u"Main hall"_s);
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(AppContext::of(page).routeBloc().workingList().first().formFields().value(
                         u"RouteAlias"_s),
            FormValue(u"Main hall"_s));
        AppContext::of(page).finishPendingWrites();

        const QStringList copies = QDir(m_project->path() + u"/texts"_s)
                                       .entryList({u"routes.json.changed-*"_s}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        const QString backup = m_project->path() + u"/texts/"_s + copies.first();
        QCOMPARE(fileContent(backup), other);
        const auto stored = ConstructorPartialRouteModel::listFromJson(fileContent(routesFile()));
        QCOMPARE(stored.first().formFields().value(u"RouteAlias"_s), FormValue(u"Main hall"_s));
        const QString expected = S().changedDocumentKept(routesFile(), backup);
        QTRY_VERIFY(BriefMessage::current(page));
        QTRY_COMPARE(BriefMessage::current(page)->text(), expected);
    }

    // The project folder went away while the tool runs (removed, or its disk unplugged): a save
    // says so, and does not make the folder again, empty.
    void removedProjectFolderIsReportedOnSave()
    {
        auto app = openApp();
        ConstructorRoutePage *page = routePage(*app);
        QVERIFY(newRouteTyped(page, u"en"_s, u"Garden"_s));
        QVERIFY(QDir(m_project->path()).removeRecursively());
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(savedAlias(page));
        AppContext::of(page).finishPendingWrites();
        const QString expected = S().projectFolderMissing(m_project->path());
        QTRY_VERIFY(BriefMessage::current(page));
        QTRY_COMPARE(BriefMessage::current(page)->text(), expected);
        QVERIFY(!QFileInfo::exists(m_project->path()));
    }

private:
    std::unique_ptr<AppFixture> openApp()
    {
        return std::make_unique<AppFixture>(
            m_data->path(), QMap<QString, QString>{{u"ASSET_DIRECTORY"_s, m_project->path()}});
    }

    ConstructorRoutePage *routePage(AppFixture &app)
    {
        auto *page = qobject_cast<ConstructorRoutePage *>(openEditorTab(app, RoutesTab));
        QTest::qWait(50);
        return page;
    }

    // Presses "+" under the list; true once the new route's editor shows.
    static bool createRoute(ConstructorRoutePage *page)
    {
        QTest::mouseClick(page->list()->findChild<CreateFABWrapper *>()->button(), Qt::LeftButton);
        return waitFor([page] { return page->showsRoute(); });
    }

    // A new route in one language with its alias typed, not saved yet.
    static bool newRouteTyped(
        ConstructorRoutePage *page, const QString &language, const QString &alias)
    {
        if (!createRoute(page))
            return false;
        AppContext::of(page).routeBloc().add(LanguageLocalizationAdded{language});
        if (!waitFor([page] { return routeForm(page) != nullptr; }))
            return false;
        typeInto(routeForm(page), u"RouteAlias"_s, alias);
        return shownText(routeForm(page), u"RouteAlias"_s) == alias;
    }

    void pickPhoto(ConstructorRoutePage *page, const QString &stored)
    {
        pickPicture(routeForm(page), m_project->path(), u"RoutePhoto"_s, stored);
        QCOMPARE(page->form()->value(u"RoutePhoto"_s).toString(), stored);
    }

    QString routesFile() const { return m_project->path() + u"/texts/routes.json"_s; }

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_project;
};

VELKO_TEST_MAIN(TestRoutePage)

} // namespace tst_routepage
} // namespace
#include "tst_routepage.moc"
