// The export state holder from the dialog's first page to the end of a publication, against the
// local guide service over TLS: what each event leads to, what travels, and what a second run
// skips.

#include "blocrun.h"
#include "goldenproject.h"
#include "guideserviceprocess.h"
#include "servicefaults.h"
#include "suiteregistry.h"
#include "testsupport.h"

#include "core/exporter/assetfiles.h"
#include "core/exporter/exporterbloc.h"
#include "core/exporter/transfertext.h"
#include "core/l10n/s.h"
#include "core/service/constructorexporterrepository.h"
#include "core/settings/constructorsettingsrepository.h"
#include "core/settings/settingsbox.h"
#include "core/store/projectstores.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_exporterbloc {
using Json = nlohmann::json;

template <typename T> const T *as(const ExporterState &state)
{
    return std::get_if<T>(&state);
}

class TestExporterBloc : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_project;
    std::unique_ptr<GuideServiceProcess> m_service;
    std::unique_ptr<ConstructorExporterRepository> m_exporter;
    std::unique_ptr<BlocRun<ExporterBloc>> m_run;

    // Sends the event and waits for the state holder to settle on a state of kind T.
    template <typename T> const T *sendAndWaitFor(const ExporterEvent &event, int timeoutMs = 30000)
    {
        m_run->sendUntil(
            event,
            [](const ExporterState &state) {
                return !as<ExporterUploadingInProcess>(state) && !as<ExporterInitial>(state);
            },
            timeoutMs);
        return as<T>(m_run->bloc->state());
    }

    std::optional<ExportConfirmationState> confirmation(const QList<int> &positions = {0})
    {
        const auto *list = sendAndWaitFor<ExporterExcursionsList>(InitExporter{S()});
        if (!list)
            return std::nullopt;
        QList<ConstructorPartialExcursionModel> chosen;
        for (int position : positions)
            chosen.append(list->excursions.at(position));
        const auto *confirm = sendAndWaitFor<ExportConfirmationState>(
            UploadingDataInitializationAsked{chosen, S()});
        return confirm ? std::optional(*confirm) : std::nullopt;
    }

    // The event of "Start exporting" for the first excursion (or, when the confirmation page
    // was not reached, an event that fails the test's next expectation).
    ExporterEvent confirmEvent()
    {
        const auto found = confirmation();
        return found ? ExporterEvent(found->onConfirmation) : ExporterEvent(InitExporter{S()});
    }

    // The texts of the progress states of the latest run, each once, in order.
    QStringList progressTexts() const
    {
        QStringList texts;
        for (const ExporterState &state : m_run->statesSinceSend()) {
            if (const auto *uploading = as<ExporterUploadingInProcess>(state)) {
                if (texts.isEmpty() || texts.constLast() != uploading->processDetail)
                    texts.append(uploading->processDetail);
            }
        }
        return texts;
    }

    // The transfer reports of the latest run's uploads: every one with the total of the files'
    // sizes, counts that only grow, bytes that are those of the files counted (and of at most
    // the one on its way), and a last report, before the document's step, that counts them all.
    void checkTransferReports(const QStringList &names) const
    {
        QList<qint64> before{0};
        for (const QString &name : names)
            before.append(before.constLast() + QFileInfo(m_project + name).size());
        const qint64 total = before.constLast();
        QList<TransferProgress> reports;
        for (const ExporterState &state : m_run->statesSinceSend()) {
            const auto *uploading = as<ExporterUploadingInProcess>(state);
            if (uploading && uploading->processDetail.startsWith(u"Downloading: "_s)) {
                QVERIFY(uploading->transfer);
                reports.append(*uploading->transfer);
            }
        }
        QVERIFY(!reports.isEmpty());
        for (qsizetype i = 0; i < reports.size(); ++i) {
            const TransferProgress &report = reports.at(i);
            QCOMPARE(report.filesTotal, names.size());
            QCOMPARE(report.bytesTotal, total);
            QVERIFY2(report.bytesSent >= before.at(report.filesSent)
                    && report.bytesSent
                        <= before.at(std::min(report.filesSent + 1, int(names.size()))),
                qPrintable(u"%1 files, %2 bytes"_s.arg(report.filesSent).arg(report.bytesSent)));
            if (i > 0) {
                QVERIFY(report.filesSent >= reports.at(i - 1).filesSent);
                QVERIFY(report.bytesSent >= reports.at(i - 1).bytesSent);
            }
        }
        QCOMPARE(reports.constLast(),
            (TransferProgress{int(names.size()), int(names.size()), total, total}));
    }

    QStringList uploadedSince(int mark) const { return m_service->uploadedSince(mark); }
    static QStringList uploadedSince(const GuideServiceProcess &service, int mark)
    {
        return service.uploadedSince(mark);
    }

private slots:
    void initTestCase()
    {
        S::load(u"en"_s);
        QVERIFY(m_dir.isValid());
        m_service = std::make_unique<GuideServiceProcess>(
            goldenproject::kMuseumId, goldenproject::kMuseumKey, m_dir.filePath(u"service"_s));
        QVERIFY2(m_service->start(), qPrintable(m_service->lastError()));
        ConnectionSettings trusted;
        trusted.extraCaCertificates = m_service->certificate();
        m_exporter = std::make_unique<ConstructorExporterRepository>(trusted);
    }

    void init()
    {
        m_service->setFaults(Json::array());
        m_project
            = m_dir.filePath(u"project-"_s + QString::number(QDateTime::currentMSecsSinceEpoch()));
        QVERIFY(goldenproject::create(m_project));
        // Contents of this test's own, so that nothing is on the service yet.
        for (const QString &name : goldenproject::assetNames())
            putFile(m_project + name, goldenproject::assetContent(name) + m_project.toUtf8());
        m_run = std::make_unique<BlocRun<ExporterBloc>>(m_dir.filePath(u"data"_s), m_project,
            [this](ProjectStores &stores, ConstructorSettingsRepository &settings) {
                auto bloc = std::make_unique<ExporterBloc>(stores.exhibits(), *m_exporter,
                    stores.museum(), stores.routes(), settings, stores.excursions());
                bloc->setServiceBaseUrl(m_service->baseUrl());
                return bloc;
            });
    }

    void cleanup()
    {
        // A run still going would outlive the stores of the next test.
        QVERIFY(waitFor([this] { return !m_run->bloc->isPublishing(); }, 30000));
        m_run.reset();
    }

    // The progress line: sizes that read alike only when every byte has gone, however small
    // the remainder.
    void sizesReadAlikeOnlyWhenAllIsSent_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<qint64>("sent");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all sent") << 11 << qint64(2745) << qint64(2745)
                                  << u"Sent 11 of 11 files (2.68 KiB of 2.68 KiB)"_s;
        QTest::newRow("half sent")
            << 5 << qint64(1372) << qint64(2745) << u"Sent 5 of 11 files (1.34 KiB of 2.68 KiB)"_s;
        QTest::newRow("nothing to send")
            << 11 << qint64(0) << qint64(0) << u"Sent 11 of 11 files (0 bytes of 0 bytes)"_s;
        // A small last file still on its way.
        QTest::newRow("a byte short of kibibytes")
            << 10 << qint64(2744) << qint64(2745) << QString();
        QTest::newRow("some bytes short of kibibytes")
            << 10 << qint64(2740) << qint64(2745) << QString();
        QTest::newRow("a byte short of mebibytes")
            << 10 << qint64(5 * 1024 * 1024 - 1) << qint64(5 * 1024 * 1024) << QString();
        QTest::newRow("a byte short of gibibytes") << 10 << qint64(3) * 1024 * 1024 * 1024 - 1
                                                   << qint64(3) * 1024 * 1024 * 1024 << QString();
    }

    void sizesReadAlikeOnlyWhenAllIsSent()
    {
        QFETCH(int, files);
        QFETCH(qint64, sent);
        QFETCH(qint64, total);
        QFETCH(QString, expected);
        const QString text = transferText(
            TransferProgress{files, 11, sent, total}, S(), QLocale(QLocale::English));
        if (!expected.isEmpty())
            QCOMPARE(text, expected);
        static const QRegularExpression line(u"^Sent (\\d+) of 11 files \\((.+) of (.+)\\)$"_s);
        const QRegularExpressionMatch match = line.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        QCOMPARE(match.captured(1).toInt(), files);
        QCOMPARE(match.captured(2) == match.captured(3), sent == total);
    }

    void noExcursionsSaved()
    {
        QFile::remove(m_project + u"/texts/excursion.json"_s);
        const auto *error = sendAndWaitFor<ExporterErrorState>(InitExporter{S()});
        QVERIFY(error);
        QCOMPARE(error->errors,
            (ErrorDescriptions{{u"You haven't saved any excursions yet"_s, u"Excursions"_s}}));
    }

    void noProjectFolderKeepsThePage()
    {
        QTemporaryDir empty;
        SettingsBox box(empty.path());
        ConstructorSettingsRepository settings(box);
        QVERIFY(!settings.getAssetDirectory());
        ExporterBloc bloc(m_run->stores.exhibits(), *m_exporter, m_run->stores.museum(),
            m_run->stores.routes(), settings, m_run->stores.excursions());
        bloc.add(InitExporter{S()});
        bloc.add(UploadingDataInitializationAsked{{}, S()});
        settle();
        QVERIFY(std::holds_alternative<ExporterInitial>(bloc.state()));
    }

    void confirmationShowsTheLanguagesAndNames()
    {
        // An unnamed excursion chosen second is named 1 among the chosen.
        QVERIFY(goldenproject::setFormValue(
            m_project, u"excursion.json"_s, 0, u"ExcursionAlias"_s, {}, true));
        const QByteArray twice = fileContent(m_project + u"/texts/excursion.json"_s);
        putFile(m_project + u"/texts/excursion.json"_s,
            "[" + twice.mid(1, twice.lastIndexOf(']') - 1) + ","
                + twice.mid(1, twice.lastIndexOf(']') - 1) + "]");
        const auto found = confirmation({1});
        QVERIFY(found);
        const ExportConfirmationState &state = *found;
        QCOMPARE(state.excursionsAliases, QStringList{u"0"_s});
        QCOMPARE(state.excursionsAvalableLanguages, (QList<LanguageSet>{{u"en"_s, u"lv"_s}}));
        QCOMPARE(state.museumAvailableLanguages, (LanguageSet{u"en"_s, u"lv"_s}));
        QCOMPARE(state.possibleMuseumPageLanguages, LanguageSet{u"en"_s});
        QCOMPARE(state.possibleMuseumDescriptionLanguages, LanguageSet{u"en"_s});
        QCOMPARE(state.onConfirmation.request.uploadingAssetCandidates.toList(),
            goldenproject::assetNames());
    }

    // The golden project's files are not real pictures or recordings: the confirmation names
    // each once with the items using it, and publishing still goes ahead.
    void confirmationCarriesTheMediaWarnings()
    {
        const auto found = confirmation();
        QVERIFY(found);
        QStringList shown;
        for (const MediaWarning &warning : found->mediaWarnings) {
            QCOMPARE(warning.kind, MediaWarning::Kind::unreadable);
            shown.append(warning.asset + u": "_s + warning.items.join(u"; "_s));
        }
        QCOMPARE(shown,
            (QStringList{u"/images/museum.jpg: the museum's photo"_s,
                u"/images/tour.jpg: excursion “Main”"_s,
                u"/images/hall.jpg: exhibit 12 “Great hall”"_s,
                u"/audio/hall.mp3: exhibit 12 “Great hall” (en); exhibit 12 “Great hall” (lv)"_s,
                u"/images/detail.jpg: a photo module of exhibit 12 “Great hall”"_s,
                u"/images/way.png: the route at step 2 of “Main”"_s,
                u"/audio/room-lv.mp3: exhibit “Amber room” (lv)"_s}));
        QVERIFY(sendAndWaitFor<ExportComplete>(found->onConfirmation));
    }

    void nothingChosenPublishesTheMuseumAlone()
    {
        const auto found = confirmation({});
        QVERIFY(found);
        const ExportConfirmationState &state = *found;
        QVERIFY(state.excursionsAliases.isEmpty());
        QVERIFY(state.museumAvailableLanguages.isEmpty());
        QCOMPARE(state.possibleMuseumPageLanguages, LanguageSet{u"en"_s});
        const int mark = m_service->logMark();
        QVERIFY(sendAndWaitFor<ExportComplete>(state.onConfirmation));
        QCOMPARE(uploadedSince(mark), QStringList{u"/images/museum.jpg"_s});
        const QList<Json> documents = m_service->logEntries(u"document"_s, mark);
        QCOMPARE(documents.size(), 1);
        const Json sent = Json::parse(
            fileContent(QString::fromStdString(documents.at(0)["file"].get<std::string>()))
                .toStdString());
        QCOMPARE(sent["excursions"].dump(), "[]");
        QCOMPARE(sent["museum"][0]["field"]["excursions"].dump(), "[]");
    }

    // First run: every file and the document; second: the document only; a changed file goes
    // again. The document that arrives is the golden one.
    void publishesOnlyWhatChanged()
    {
        int mark = m_service->logMark();
        QVERIFY(sendAndWaitFor<ExportComplete>(confirmEvent()));
        QCOMPARE(uploadedSince(mark), goldenproject::assetNames());
        QStringList expectedTexts{u"Checking which files are already on the server"_s,
            u"Calculating which files need to be downloaded"_s};
        for (const QString &name : goldenproject::assetNames())
            expectedTexts.append(u"Downloading: "_s + name);
        expectedTexts.append(u"Uploading excursion texts and processing photos and audio"_s);
        QCOMPARE(progressTexts(), expectedTexts);
        checkTransferReports(goldenproject::assetNames());
        const QList<Json> documents = m_service->logEntries(u"document"_s, mark);
        QCOMPARE(documents.size(), 1);
        QCOMPARE(QString::fromStdString(Json::parse(
                     fileContent(QString::fromStdString(documents.at(0)["file"])).toStdString())
                                            .dump(1)),
            QString::fromStdString(
                Json::parse(goldenproject::expectedDocument().toStdString()).dump(1)));

        mark = m_service->logMark();
        QVERIFY(sendAndWaitFor<ExportComplete>(confirmEvent()));
        QVERIFY(uploadedSince(mark).isEmpty());
        QCOMPARE(m_service->logEntries(u"document"_s, mark).size(), 1);
        QCOMPARE(progressTexts().constLast(),
            u"Uploading excursion texts and processing photos and audio"_s);

        putFile(m_project + u"/images/way.png"_s, "a new picture of the way");
        mark = m_service->logMark();
        QVERIFY(sendAndWaitFor<ExportComplete>(confirmEvent()));
        QCOMPARE(uploadedSince(mark), QStringList{u"/images/way.png"_s});
    }

    void serviceFailures_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<VelkoErrorDescription>("expected");
        QTest::addColumn<bool>("anyUpload");
        const VelkoErrorDescription key{
            u"Problem with the access key"_s, u"Please check if the key is correct"_s};
        const VelkoErrorDescription server{
            u"Problem on the server side"_s, u"Inform customer support service"_s};
        const VelkoErrorDescription network{
            u"Unable to connect to server"_s, u"Check your internet connection"_s};
        QTest::newRow("key refused at the listing")
            << QByteArray("GET") << QByteArray("/admin/assets_info") << 400 << key << false;
        QTest::newRow("500 on the document")
            << QByteArray("POST") << QByteArray("/admin/new_excursion_data") << 500 << server
            << true;
        QTest::newRow("503 on an upload")
            << QByteArray("POST") << QByteArray("/admin/add_asset") << 503 << network << false;
    }

    void serviceFailures()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        QFETCH(VelkoErrorDescription, expected);
        QFETCH(bool, anyUpload);
        m_service->setFaults(Json::array({{{"method", method.toStdString()},
            {"path", path.toStdString()}, {"action", "status"}, {"status", status}}}));
        const int mark = m_service->logMark();
        const auto *error = sendAndWaitFor<ExporterErrorState>(confirmEvent());
        QVERIFY(error);
        QCOMPARE(error->errors, ErrorDescriptions{expected});
        QCOMPARE(!uploadedSince(mark).isEmpty(), anyUpload);
    }

    // Each failure of the service: the one description it deserves, no completion and no
    // document on the service, and then a normal run that completes the publication.
    void serviceFaultMatrix_data() { addServiceFaultRows(); }
    void serviceFaultMatrix()
    {
        QFETCH(int, fault);
        const ServiceFault expected = serviceFaults().at(fault);
        ConnectionSettings quick;
        quick.extraCaCertificates = m_service->certificate();
        quick.stallTimeout = std::chrono::seconds(3);
        m_run->bloc->setService(m_service->baseUrl(), quick);
        const auto found = confirmation();
        QVERIFY(found);
        const ExportConfirmationState &state = *found;

        m_service->setFaults(expected.rules);
        int mark = m_service->logMark();
        const auto *error = sendAndWaitFor<ExporterErrorState>(state.onConfirmation, 60000);
        QVERIFY(error);
        QCOMPARE(error->errors, (ErrorDescriptions{{expected.title, expected.text}}));
        // Running again is offered where the fault may pass: the network and the service's own
        // faults, not a refused key. It is the same run as confirmed.
        const bool passing = expected.title == S().canNotConnectToServer()
            || expected.title == S().serverSideProblem();
        QCOMPARE(error->retry.has_value(), passing);
        const std::optional<UploadingAsked> retry = error->retry;
        if (retry)
            QCOMPARE(*retry, state.onConfirmation);
        const QList<ExporterState> states = m_run->statesSinceSend();
        QVERIFY(std::none_of(states.cbegin(), states.cend(),
            [](const ExporterState &s) { return std::holds_alternative<ExportComplete>(s); }));
        QVERIFY(m_service->logEntries(u"document"_s, mark).isEmpty());
        const bool uploadsDone = expected.request == ServiceFault::Request::publication;
        QCOMPARE(uploadedSince(mark), uploadsDone ? goldenproject::assetNames() : QStringList());

        m_service->setFaults(Json::array());
        mark = m_service->logMark();
        QVERIFY(sendAndWaitFor<ExportComplete>(retry ? ExporterEvent(*retry) : confirmEvent()));
        QCOMPARE(uploadedSince(mark), uploadsDone ? QStringList() : goldenproject::assetNames());
        QCOMPARE(m_service->logEntries(u"document"_s, mark).size(), 1);
    }

    // A museum number beyond the 32-bit range reaches the credentials of every request and
    // every "museum_id" of the document unchanged.
    void museumNumberBeyondThirtyTwoBits()
    {
        GuideServiceProcess large(goldenproject::kLargeMuseumId, goldenproject::kMuseumKey,
            m_dir.filePath(u"service-large"_s));
        QVERIFY2(large.start(), qPrintable(large.lastError()));
        ConnectionSettings trusted;
        trusted.extraCaCertificates = large.certificate();
        m_run->bloc->setService(large.baseUrl(), trusted);
        QVERIFY(goldenproject::setMuseumId(m_project, goldenproject::kLargeMuseumId));

        QVERIFY(sendAndWaitFor<ExportComplete>(confirmEvent()));
        const QList<Json> requests = large.logEntries(u"request"_s);
        QCOMPARE(requests.size(), 1 + goldenproject::assetNames().size() + 1);
        for (const Json &request : requests)
            QVERIFY2(request["authorized"].get<bool>(), request.dump().c_str());
        QCOMPARE(uploadedSince(large, 0), goldenproject::assetNames());
        const QList<Json> documents = large.logEntries(u"document"_s);
        QCOMPARE(documents.size(), 1);
        QCOMPARE(QString::fromStdString(Json::parse(
                     fileContent(QString::fromStdString(documents.at(0)["file"])).toStdString())
                                            .dump(1)),
            QString::fromStdString(Json::parse(
                goldenproject::expectedDocument(goldenproject::kLargeMuseumId).toStdString())
                                       .dump(1)));
    }

    void wrongKeyUploadsNothing()
    {
        QVERIFY(goldenproject::setFormValue(
            m_project, u"museum.json"_s, 0, u"MuseumKey"_s, QString(30, u'w')));
        const int mark = m_service->logMark();
        const auto *error = sendAndWaitFor<ExporterErrorState>(confirmEvent());
        QVERIFY(error);
        QCOMPARE(error->errors.at(0).title, u"Problem with the access key"_s);
        QVERIFY(uploadedSince(mark).isEmpty());
        QVERIFY(m_service->logEntries(u"document"_s, mark).isEmpty());
    }

    // The connection drops in the middle of an upload: the network error, and the next run
    // finishes the job, skipping what arrived.
    void resetThenResume()
    {
        // Files already on the service from earlier tests are made new here.
        for (const QString &name : goldenproject::assetNames())
            putFile(m_project + name, goldenproject::assetContent(name) + "resume");
        const auto found = confirmation();
        QVERIFY(found);
        const ExportConfirmationState &state = *found;
        // From the third upload on, the connection is reset after 100 bytes of body.
        int started = 0;
        QString detail;
        const auto watch = connect(
            m_run->bloc.get(), &ExporterBloc::stateChanged, this, [&](const ExporterState &s) {
                const auto *uploading = as<ExporterUploadingInProcess>(s);
                if (!uploading || uploading->processDetail == detail)
                    return;
                detail = uploading->processDetail;
                if (detail.startsWith(u"Downloading: "_s) && ++started == 3)
                    m_service->setFaults(Json::array({{{"method", "POST"},
                        {"path", "/admin/add_asset"}, {"action", "reset"}, {"afterBytes", 100}}}));
            });
        int mark = m_service->logMark();
        const auto *error = sendAndWaitFor<ExporterErrorState>(state.onConfirmation);
        QVERIFY(error);
        QCOMPARE(error->errors.at(0).title, u"Unable to connect to server"_s);
        const QStringList first = uploadedSince(mark);
        QCOMPARE(first, goldenproject::assetNames().mid(0, 2));
        QVERIFY(m_service->logEntries(u"document"_s, mark).isEmpty());
        disconnect(watch);

        m_service->setFaults(Json::array());
        mark = m_service->logMark();
        QVERIFY(sendAndWaitFor<ExportComplete>(confirmEvent()));
        QCOMPARE(uploadedSince(mark), goldenproject::assetNames().mid(2));
        QCOMPARE(m_service->logEntries(u"document"_s, mark).size(), 1);
    }

    // A file that vanishes after the check ends the run on the error page naming it.
    void unreadableFileEndsTheRunWithItsName()
    {
        const auto found = confirmation();
        QVERIFY(found);
        const ExportConfirmationState &state = *found;
        const QString gone = m_project + u"/audio/room-lv.mp3"_s;
        QVERIFY(QFile::remove(gone));
        const auto *error = sendAndWaitFor<ExporterErrorState>(state.onConfirmation);
        QVERIFY(error);
        QCOMPARE(error->errors.size(), 1);
        QCOMPARE(error->errors.at(0).title, u"The file could not be read"_s);
        // The file's own path, whatever the settings' folder ends with.
        QVERIFY2(error->errors.at(0).text.startsWith(gone + u" "_s),
            qPrintable(error->errors.at(0).text));
        QVERIFY(!m_run->bloc->isPublishing());
    }

    // While a run goes on, opening the dialog again shows it and a second run cannot start.
    // The confirmation tells what a visitor downloads. The museum page exists in en only: its
    // photo and the excursion's picture. The excursion in en: its picture, the hall's photo and
    // recording, the photo module's picture and the route's; in lv also the room's Latvian
    // recording (the hall's is the same file in both languages).
    void confirmationCountsWhatVisitorsDownload()
    {
        const auto bytes = [this](const QStringList &names) {
            qint64 sum = 0;
            for (const QString &name : names)
                sum += QFileInfo(m_project + name).size();
            return sum;
        };
        const auto found = confirmation();
        QVERIFY(found);
        QVERIFY(found->downloadSizes);
        using Total = DownloadSizes::Total;
        const QStringList excursion{u"/images/tour.jpg"_s, u"/images/hall.jpg"_s,
            u"/audio/hall.mp3"_s, u"/images/detail.jpg"_s, u"/images/way.png"_s};
        const QList<DownloadSizes::Language> expected{
            {u"en"_s, Total{bytes({u"/images/museum.jpg"_s, u"/images/tour.jpg"_s}), 0},
                {Total{bytes(excursion), 0}}},
            {u"lv"_s, std::nullopt,
                {Total{bytes(excursion + QStringList{u"/audio/room-lv.mp3"_s}), 0}}}};
        QVERIFY(found->downloadSizes->languages() == expected);
        QVERIFY(found->downloadSizes->unmeasured().isEmpty());
    }

    void oneRunAtATime()
    {
        for (const QString &name : goldenproject::assetNames())
            putFile(m_project + name, goldenproject::assetContent(name) + "once");
        const auto found = confirmation();
        QVERIFY(found);
        const ExportConfirmationState &state = *found;
        m_service->setFaults(Json::array(
            {{{"method", "GET"}, {"path", "/admin/assets_info"}, {"action", "stall"}}}));
        ExporterEvent confirm = state.onConfirmation;
        const int mark = m_service->logMark();
        m_run->bloc->add(confirm);
        QVERIFY(waitFor([this] { return m_run->bloc->isPublishing(); }));
        m_run->bloc->add(InitExporter{S()});
        m_run->bloc->add(UploadingDataInitializationAsked{{}, S()});
        m_run->bloc->add(confirm);
        settle();
        const auto *progress = as<ExporterUploadingInProcess>(m_run->bloc->state());
        QVERIFY(progress);
        QCOMPARE(progress->processDetail, u"Checking which files are already on the server"_s);
        // The one listing of the run that goes on, and no request of a second run.
        QVERIFY(waitFor([&] { return !m_service->logEntries(u"request"_s, mark).isEmpty(); }));
        settle();
        const QList<Json> requests = m_service->logEntries(u"request"_s, mark);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(QString::fromStdString(requests.at(0)["path"].get<std::string>()),
            u"/admin/assets_info"_s);
        // The stalled listing ends as a network error once the service answers nothing; here
        // the run is let go by a service restart.
        m_service->stop();
        QVERIFY(waitFor([this] { return !m_run->bloc->isPublishing(); }, 60000));
        QVERIFY(as<ExporterErrorState>(m_run->bloc->state()));
        QVERIFY2(m_service->start(), qPrintable(m_service->lastError()));
        m_run->bloc->setServiceBaseUrl(m_service->baseUrl());
    }
};

VELKO_TEST_GUILESS_MAIN(TestExporterBloc)

} // namespace tst_exporterbloc
} // namespace
#include "tst_exporterbloc.moc"
