// The export dialog in a whole window, as the author publishes: the museum editor's "Upload",
// the choice of excursions, the error page, the confirmation with its languages, the progress
// and the end, against the local guide service over TLS. With VELKO_SCREENSHOT_DIR set, each
// page is also saved there as a picture.

#include "appfixture.h"
#include "editordriver.h"
#include "exportdriver.h"
#include "goldenproject.h"
#include "guideserviceprocess.h"
#include "servicefaults.h"
#include "suiteregistry.h"
#include "testsupport.h"

#include "app/widgets/dialogframe.h"
#include "app/widgets/dividerwithtext.h"
#include "app/flags/flaggrid.h"
#include "app/exporter/exportcompletepage.h"
#include "app/exporter/exportconfirmationpage.h"
#include "app/widgets/servicebanner.h"
#include "core/exporter/exporterbloc.h"
#include "app/exporter/exporterdialog.h"
#include "app/exporter/exporterexcursionerrorpage.h"
#include "app/exporter/exporterexcursionlistpage.h"
#include "app/exporter/exporteruploadingpage.h"
#include "app/exporter/mediawarningsview.h"
#include "core/l10n/s.h"
#include "app/museum/constructormuseumpage.h"
#include "app/museum/museumform.h"
#include "app/root/appcontext.h"
#include "app/root/velkoconstructor.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_exporterdialog {
using Json = nlohmann::json;

class TestExporterDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_project;
    std::unique_ptr<GuideServiceProcess> m_service;
    std::unique_ptr<AppFixture> m_app;

    ConstructorMuseumPage *museumPage()
    {
        auto *page = qobject_cast<ConstructorMuseumPage *>(openEditorTab(*m_app, MuseumTab));
        QTest::qWait(50);
        return page;
    }

    void screenshot(ExporterDialog *dialog, const QString &name)
    {
        const QString folder = qEnvironmentVariable("VELKO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        settle();
        QVERIFY(dialog->renderOverWindow().save(folder + u"/"_s + name + u".png"_s));
    }

    QStringList uploadedSince(int mark) const { return m_service->uploadedSince(mark); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_service = std::make_unique<GuideServiceProcess>(
            goldenproject::kMuseumId, goldenproject::kMuseumKey, m_dir.filePath(u"service"_s));
        QVERIFY2(m_service->start(), qPrintable(m_service->lastError()));
    }

    void init()
    {
        m_service->setFaults(Json::array());
        m_project
            = m_dir.filePath(u"project-"_s + QString::number(QDateTime::currentMSecsSinceEpoch()));
        QVERIFY(goldenproject::create(m_project));
        m_app = std::make_unique<AppFixture>(
            QMap<QString, QString>{{u"ASSET_DIRECTORY"_s, m_project}}, QSize(1600, 1000));
    }

    void cleanup()
    {
        if (m_app) {
            ExporterBloc &bloc = AppContext::of(m_app->root().window()).exporterBloc();
            QVERIFY(waitFor([&] { return !bloc.isPublishing(); }, 30000));
        }
        m_app.reset();
    }

    void publishesFromTheUploadButton()
    {
        ConstructorMuseumPage *page = museumPage();
        QVERIFY(page);
        ExporterBloc &bloc = AppContext::of(page).exporterBloc();
        useService(bloc, *m_service);

        // A Russian route text the exhibits lack: explained on the confirmation page.
        QVERIFY(goldenproject::setFormValue(
            m_project, u"routes.json"_s, 0, u"RouteText ru"_s, u"Налево."_s));
        QVERIFY(goldenproject::setLanguages(
            m_project, u"routes.json"_s, 0, {u"en"_s, u"lv"_s, u"ru"_s}));

        ExporterDialog *dialog = pressUpload(page);
        QVERIFY(dialog);
        auto *choice = waitForPage<ExporterExcursionListPage>(dialog);
        QVERIFY(choice);
        QCOMPARE(choice->cards().size(), 1);
        QCOMPARE(choice->cards().at(0)->text(), u"Main"_s);
        QCOMPARE(choice->chosenExcursions(), QList<bool>{false});
        QTest::mouseClick(choice->cards().at(0), Qt::LeftButton);
        QCOMPARE(choice->chosenExcursions(), QList<bool>{true});
        screenshot(dialog, u"export-choice"_s);
        QTest::mouseClick(choice->startButton(), Qt::LeftButton);

        auto *confirmation = waitForPage<ExportConfirmationPage>(dialog);
        QVERIFY(confirmation);
        // The local service is not the build's: the page names it where "Start" is pressed.
        auto *banner = confirmation->findChild<ServiceBanner *>();
        QVERIFY(banner);
        QVERIFY(banner->text().contains(m_service->baseUrl()));
        const auto grids = confirmation->findChildren<FlagGrid *>();
        QCOMPARE(grids.size(), 4);
        QCOMPARE(grids.at(0)->tags(), QStringList{u"en"_s});
        QCOMPARE(grids.at(1)->tags(), QStringList{u"en"_s});
        QCOMPARE(grids.at(2)->tags(), (QStringList{u"en"_s, u"lv"_s}));
        QCOMPARE(grids.at(3)->tags(), (QStringList{u"en"_s, u"lv"_s}));
        QCOMPARE(confirmation->findChild<DividerWithText *>()->text(), u"Main"_s);
        // The golden project's files are no real pictures or recordings: each is warned about
        // once, and the publication below goes ahead all the same.
        QCOMPARE(confirmation->findChild<MediaWarningsView *>()->texts().size(),
            goldenproject::assetNames().size());
        auto *missing = confirmation->findChild<QLabel *>(u"missingLanguages"_s);
        QVERIFY(missing);
        QVERIFY2(
            missing->text().endsWith(u"\nru: exhibit 0, exhibit 1"_s), qPrintable(missing->text()));
        // What a visitor downloads: en and lv, the museum and the one excursion.
        auto *sizes = confirmation->findChild<QTableWidget *>(u"downloadSizesTable"_s);
        QVERIFY(sizes);
        QCOMPARE(sizes->rowCount(), 2);
        QCOMPARE(sizes->columnCount(), 2);
        QCOMPARE(sizes->item(1, 0)->text(), u"not offered"_s);
        // The explanation of missing languages and the sizes sit at the end of the list.
        auto *scroll = confirmation->findChild<QScrollArea *>(u"exportConfirmationScroll"_s);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        screenshot(dialog, u"export-confirmation"_s);

        // The first upload stalls a moment so that the progress page can be seen.
        m_service->setFaults(
            Json::array({{{"method", "POST"}, {"path", "/admin/add_asset"}, {"action", "stall"}}}));
        const int mark = m_service->logMark();
        QTest::mouseClick(confirmation->startButton(), Qt::LeftButton);
        auto *progress = waitForPage<ExporterUploadingPage>(dialog);
        QVERIFY(progress);
        QTRY_VERIFY(progress->detailText().startsWith(u"Downloading: "_s));
        QVERIFY(progress->progressBar()->isVisibleTo(progress));
        // The first file has gone out whole while the service holds its answer.
        QTRY_VERIFY2(progress->transferText().startsWith(u"Sent 1 of 7 files ("_s),
            qPrintable(progress->transferText()));
        screenshot(dialog, u"export-progress"_s);

        // Closing the dialog leaves the run going; opening it again shows the same run.
        dialog->reject();
        QTRY_VERIFY(!openExporterDialog(m_app->root().window()));
        QVERIFY(bloc.isPublishing());
        dialog = pressUpload(page);
        QVERIFY(qobject_cast<ExporterUploadingPage *>(dialog->content()));
        settle();
        QVERIFY(qobject_cast<ExporterUploadingPage *>(dialog->content()));

        // The stalled upload is let go by a restart of the service: the network error. The
        // next run finishes the job.
        m_service->stop();
        auto *error = waitForPage<ExporterExcursionErrorPage>(dialog, 60000);
        QVERIFY(error);
        QCOMPARE(error->headerText(), u"Мы нашли ошибки (1)"_s);
        QVERIFY2(m_service->start(), qPrintable(m_service->lastError()));
        m_service->setFaults(Json::array());
        useService(bloc, *m_service);
        dialog->reject();

        dialog = pressUpload(page);
        choice = waitForPage<ExporterExcursionListPage>(dialog);
        QVERIFY(choice);
        QTest::mouseClick(choice->cards().at(0), Qt::LeftButton);
        QTest::mouseClick(choice->startButton(), Qt::LeftButton);
        confirmation = waitForPage<ExportConfirmationPage>(dialog);
        QVERIFY(confirmation);
        QTest::mouseClick(confirmation->startButton(), Qt::LeftButton);
        QVERIFY(waitForPage<ExportCompletePage>(dialog));
        screenshot(dialog, u"export-complete"_s);
        QCOMPARE(uploadedSince(mark), goldenproject::assetNames());
        QCOMPARE(m_service->logEntries(u"document"_s, mark).size(), 1);
    }

    // What the author sees of the service's faults: one row per description kind, a stall
    // (the bounded wait) and a certificate for another host. The error page names the one
    // problem, and the next run from the same dialog ends on the completion page.
    void serviceFaultsOnTheErrorPage_data()
    {
        QTest::addColumn<int>("fault");
        const QList<ServiceFault> faults = serviceFaults();
        for (const QString &name :
            {u"400 at the asset list"_s, u"503 at the upload"_s, u"500 at the publication"_s,
                u"stall at the upload"_s, u"certificate for another host"_s}) {
            const auto found = std::find_if(faults.cbegin(), faults.cend(),
                [&](const ServiceFault &f) { return f.name == name; });
            QVERIFY(found != faults.cend());
            QTest::newRow(qPrintable(name)) << static_cast<int>(found - faults.cbegin());
        }
    }
    void serviceFaultsOnTheErrorPage()
    {
        QFETCH(int, fault);
        const ServiceFault expected = serviceFaults().at(fault);
        for (const QString &name : goldenproject::assetNames())
            putFile(m_project + name, goldenproject::assetContent(name) + m_project.toUtf8());
        ConstructorMuseumPage *page = museumPage();
        QVERIFY(page);
        useService(AppContext::of(page).exporterBloc(), *m_service, std::chrono::seconds(3));
        m_service->setFaults(expected.rules);
        int mark = m_service->logMark();
        ExporterDialog *dialog = pressUpload(page);
        QVERIFY(dialog);
        QVERIFY(publishFirstExcursion(dialog));
        auto *error = waitForPage<ExporterExcursionErrorPage>(dialog, 60000);
        QVERIFY(error);
        QCOMPARE(error->headerText(), u"Мы нашли ошибки (1)"_s);
        QStringList texts;
        for (QLabel *label : error->findChildren<QLabel *>()) {
            if (label->objectName() == u"exporterErrorTitle"
                || label->objectName() == u"exporterErrorText")
                texts.append(label->text());
        }
        QCOMPARE(texts, (QStringList{expected.title, expected.text}));
        QVERIFY(m_service->logEntries(u"document"_s, mark).isEmpty());
        dialog->reject();
        QTRY_VERIFY(!openExporterDialog(m_app->root().window()));

        m_service->setFaults(Json::array());
        mark = m_service->logMark();
        dialog = pressUpload(page);
        QVERIFY(dialog);
        QVERIFY(publishFirstExcursion(dialog));
        QVERIFY(waitForPage<ExportCompletePage>(dialog, 60000));
        QCOMPARE(m_service->logEntries(u"document"_s, mark).size(), 1);
    }

    // The error page's way on: "Close" always, and "Try again" where the fault may pass,
    // which runs the confirmed publication again in the same dialog.
    void errorPageClosesOrRunsAgain_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("retry");
        const QList<ServiceFault> faults = serviceFaults();
        for (const auto &[name, retry] :
            {std::pair{u"400 at the asset list"_s, false}, std::pair{u"503 at the upload"_s, true},
                std::pair{u"500 at the publication"_s, true}}) {
            const auto found = std::find_if(faults.cbegin(), faults.cend(),
                [&](const ServiceFault &f) { return f.name == name; });
            QVERIFY(found != faults.cend());
            QTest::newRow(qPrintable(name)) << static_cast<int>(found - faults.cbegin()) << retry;
        }
    }
    void errorPageClosesOrRunsAgain()
    {
        QFETCH(int, fault);
        QFETCH(bool, retry);
        for (const QString &name : goldenproject::assetNames())
            putFile(m_project + name, goldenproject::assetContent(name) + m_project.toUtf8());
        ConstructorMuseumPage *page = museumPage();
        QVERIFY(page);
        useService(AppContext::of(page).exporterBloc(), *m_service, std::chrono::seconds(3));
        m_service->setFaults(serviceFaults().at(fault).rules);
        const int mark = m_service->logMark();
        ExporterDialog *dialog = pressUpload(page);
        QVERIFY(dialog);
        QVERIFY(publishFirstExcursion(dialog));
        auto *error = waitForPage<ExporterExcursionErrorPage>(dialog, 60000);
        QVERIFY(error);
        QVERIFY(error->closeButton()->isVisibleTo(error));
        QCOMPARE(error->closeButton()->text(), u"Close"_s);
        QCOMPARE(error->retryButton() != nullptr, retry);
        if (!retry) {
            QTest::mouseClick(error->closeButton(), Qt::LeftButton);
            QTRY_VERIFY(!openExporterDialog(m_app->root().window()));
            QVERIFY(m_service->logEntries(u"document"_s, mark).isEmpty());
            return;
        }
        QVERIFY(error->retryButton()->isVisibleTo(error));
        QCOMPARE(error->retryButton()->text(), u"Try again"_s);
        screenshot(dialog, u"export-error-retry"_s);
        m_service->setFaults(Json::array());
        QTest::mouseClick(error->retryButton(), Qt::LeftButton);
        QVERIFY(waitForPage<ExportCompletePage>(dialog, 60000));
        QCOMPARE(openExporterDialog(m_app->root().window()), dialog);
        QCOMPARE(uploadedSince(mark), goldenproject::assetNames());
        QCOMPARE(m_service->logEntries(u"document"_s, mark).size(), 1);
    }

    void problemsAreListedOnOnePage()
    {
        QVERIFY(goldenproject::setFormValue(
            m_project, u"museum.json"_s, 0, u"MuseumKey"_s, u"short"_s));
        QVERIFY(QFile::remove(m_project + u"/images/tour.jpg"_s));
        ConstructorMuseumPage *page = museumPage();
        ExporterDialog *dialog = pressUpload(page);
        auto *choice = waitForPage<ExporterExcursionListPage>(dialog);
        QVERIFY(choice);
        QTest::mouseClick(choice->cards().at(0), Qt::LeftButton);
        QTest::mouseClick(choice->startButton(), Qt::LeftButton);
        auto *error = waitForPage<ExporterExcursionErrorPage>(dialog);
        QVERIFY(error);
        QCOMPARE(error->headerText(), u"Мы нашли ошибки (2)"_s);
        QStringList texts;
        for (QLabel *label : error->findChildren<QLabel *>()) {
            if (label->objectName() == u"exporterErrorTitle"
                || label->objectName() == u"exporterErrorText")
                texts.append(label->text());
        }
        QCOMPARE(texts,
            (QStringList{u"Museum"_s, u"MuseumKey The key length must be 30 characters"_s,
                u"Can't find the file"_s, u"Selected path to the file: /images/tour.jpg"_s}));
        screenshot(dialog, u"export-errors"_s);
        // Only the author can mend these: no "Try again", and "Close" closes.
        QVERIFY(!error->retryButton());
        QTest::mouseClick(error->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!openExporterDialog(m_app->root().window()));
    }
};

VELKO_TEST_MAIN(TestExporterDialog)

} // namespace tst_exporterdialog
} // namespace
#include "tst_exporterdialog.moc"
