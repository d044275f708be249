// After a publication through the export dialog and through velko-cli, the museum key is
// nowhere in the clear: not in the project folder, the settings, the program's log, the home
// folder, standard output and error, nor the guide service's request log. The key's Base64 form and
// the Base64 of "number:key" (what the Authorization header carries) are searched as well. The test
// runs on a home and XDG folders of its own, so that everything the tool writes there is searched.
// The key the test stores goes into the keyring under the tests' own service name and is removed
// again.

#include "appfixture.h"
#include "clirun.h"
#include "editordriver.h"
#include "exportdriver.h"
#include "goldenproject.h"
#include "guideserviceprocess.h"
#include "testkeyring.h"
#include "testsupport.h"

#include "app/exporter/exportcompletepage.h"
#include "core/exporter/exporterbloc.h"
#include "app/exporter/exporterdialog.h"
#include "app/museum/constructormuseumpage.h"
#include "app/root/appcontext.h"
#include "app/root/velkoconstructor.h"
#include "core/store/museumkeystore.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <utility>
#include <unistd.h>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

namespace {

QString g_home;

// The three forms of the secret that must never appear.
QStringList secretForms()
{
    const QString key = goldenproject::kMuseumKey;
    const QByteArray credentials
        = QByteArray::number(goldenproject::kMuseumId) + ':' + key.toUtf8();
    return {key, QString::fromLatin1(key.toUtf8().toBase64()),
        QString::fromLatin1(credentials.toBase64())};
}

// Standard output and error of this process go to a file while it lives.
class CapturedOutput
{
public:
    explicit CapturedOutput(const QString &path)
    {
        std::fflush(stdout);
        std::fflush(stderr);
        m_savedOut = ::dup(STDOUT_FILENO);
        m_savedErr = ::dup(STDERR_FILENO);
        if (std::FILE *file = std::fopen(qPrintable(path), "w")) {
            ::dup2(::fileno(file), STDOUT_FILENO);
            ::dup2(::fileno(file), STDERR_FILENO);
            std::fclose(file);
        }
    }
    ~CapturedOutput()
    {
        std::fflush(stdout);
        std::fflush(stderr);
        ::dup2(m_savedOut, STDOUT_FILENO);
        ::dup2(m_savedErr, STDERR_FILENO);
        ::close(m_savedOut);
        ::close(m_savedErr);
    }
    CapturedOutput(const CapturedOutput &) = delete;
    CapturedOutput &operator=(const CapturedOutput &) = delete;

private:
    int m_savedOut;
    int m_savedErr;
};

} // namespace

class TestPublicationSecrets : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<GuideServiceProcess> m_service;
    // Every place searched, with the number of files it held (for the report).
    QStringList m_searched;
    // The project folders whose key the test put into the keyring.
    QStringList m_keyFolders;

    // The files below the places that hold any form of the secret, as "file: form".
    QStringList hits(const QStringList &places)
    {
        QStringList found;
        for (const QString &place : places) {
            const QFileInfo info(place);
            for (const QString &form : secretForms()) {
                const QStringList files = info.isDir()
                    ? filesHolding(place, form)
                    : (fileContent(place).contains(form.toUtf8()) ? QStringList{place}
                                                                  : QStringList());
                for (const QString &file : files)
                    found.append(file + u": "_s + form);
            }
        }
        return found;
    }

    QString newProject(const QString &name)
    {
        // Inside the home folder, where an author keeps it.
        const QString folder = g_home + u"/Museums/"_s + name;
        if (!goldenproject::create(folder))
            return {};
        for (const QString &asset : goldenproject::assetNames())
            putFile(folder + asset, goldenproject::assetContent(asset) + name.toUtf8());
        // The key lives in the keyring, as after the author saved it in the museum editor.
        if (!goldenproject::setFormValue(folder, u"museum.json"_s, 0, u"MuseumKey"_s, {}, true))
            return {};
        return folder;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_service = std::make_unique<GuideServiceProcess>(
            goldenproject::kMuseumId, goldenproject::kMuseumKey, m_dir.filePath(u"service"_s));
        QVERIFY2(m_service->start(), qPrintable(m_service->lastError()));
    }

    // What a test stored leaves the keyring again, even after a failure; new stores, which ask
    // the keyring itself, find nothing under the test service nor under the application's.
    void cleanup()
    {
        const QStringList folders = std::exchange(m_keyFolders, {});
        for (const QString &folder : folders) {
            MuseumKeyStore keys(kTestKeyringService, nullptr);
            keys.set(folder, QString());
            keys.waitForPendingWrites();
            QVERIFY2(keys.lastError().isEmpty(), qPrintable(keys.lastError()));
            for (const QString &service : {kTestKeyringService, MuseumKeyStore::kService}) {
                MuseumKeyStore later(service, nullptr);
                const std::optional<QString> left = later.get(folder);
                QVERIFY2(later.lastError().isEmpty(), qPrintable(later.lastError()));
                QVERIFY2(!left, qPrintable(u"a key is left under "_s + service));
            }
        }
    }

    // The search finds what is there: each form, planted in a hidden folder, is a hit.
    void searchFindsPlantedSecrets()
    {
        const QStringList forms = secretForms();
        for (qsizetype i = 0; i < forms.size(); ++i) {
            QTemporaryDir planted;
            const QString file = planted.filePath(u".hidden/deep/note.txt"_s);
            putFile(file, "x" + forms.at(i).toUtf8() + "y");
            const QStringList found = hits({planted.path()});
            QVERIFY(found.contains(file + u": "_s + forms.at(i)));
        }
    }

    void dialogPublication()
    {
        VELKO_REQUIRE_KEYRING();
        const QString project = newProject(u"dialog"_s);
        QVERIFY(!project.isEmpty());
        m_keyFolders.append(project);
        const QString output = m_dir.filePath(u"dialog-output.txt"_s);
        QString settings;
        bool completed = false;
        {
            CapturedOutput captured(output);
            // A data folder that outlives the window, so that what it left there is searched.
            AppFixture app(m_dir.filePath(u"dialog-data"_s),
                QMap<QString, QString>{{u"ASSET_DIRECTORY"_s, project}}, QSize(1600, 1000));
            settings = app.dataDirectory();
            AppContext &context = AppContext::of(app.root().window());
            context.museumKeyStore().set(project, goldenproject::kMuseumKey);
            context.museumKeyStore().waitForPendingWrites();
            useService(context.exporterBloc(), *m_service);

            auto *page = qobject_cast<ConstructorMuseumPage *>(openEditorTab(app, MuseumTab));
            QVERIFY(page);
            ExporterDialog *dialog = pressUpload(page);
            QVERIFY(dialog);
            QVERIFY(publishFirstExcursion(dialog));
            completed = waitForPage<ExportCompletePage>(dialog, 60000) != nullptr;
            dialog->reject();
        }
        QVERIFY(completed);
        // The application kept the key under the test service, where cleanup() removes it.
        QCOMPARE(MuseumKeyStore(kTestKeyringService, nullptr).get(project),
            std::optional(goldenproject::kMuseumKey));
        // The run is in the log, which is searched like every other place.
        const QString log = settings + u"/velko.log"_s;
        QVERIFY2(fileContent(log).contains("velko publication: published: "),
            fileContent(log).constData());
        const QStringList places{
            project, settings, log, g_home, output, m_service->requestLogPath()};
        const QStringList found = hits(places);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
        qInfo("dialog publication: 0 hits of %lld forms in %s", qlonglong(secretForms().size()),
            qPrintable(places.join(u", "_s)));
    }

    void cliPublication()
    {
        const QString project = newProject(u"cli"_s);
        QVERIFY(!project.isEmpty());
        const QString caFile = m_dir.filePath(u"service.pem"_s);
        QVERIFY(m_service->writeCaFile(caFile));

        const CliRun run = runCli({u"publish"_s, project, u"--service"_s, m_service->baseUrl(),
                                      u"--ca-file"_s, caFile, u"--key-stdin"_s},
            goldenproject::kMuseumKey.toUtf8() + '\n');
        QCOMPARE(run.code, 0);
        QVERIFY2(run.err.contains("Published."), run.err.constData());
        const QString output = m_dir.filePath(u"cli-output.txt"_s);
        putFile(output, run.out + run.err);

        // velko-cli writes to the desktop program's log, in the data location under the home.
        const QString log = g_home + u"/.local/share/Velko/VelkoConstructor/velko.log"_s;
        QVERIFY2(fileContent(log).contains("velko-cli publication: published: "),
            fileContent(log).constData());
        const QStringList places{project, log, g_home, output, m_service->requestLogPath()};
        const QStringList found = hits(places);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
        qInfo("velko-cli publication: 0 hits of %lld forms in %s", qlonglong(secretForms().size()),
            qPrintable(places.join(u", "_s)));
    }
};

int main(int argc, char **argv)
{
    // A home of the test's own, set before anything reads it.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    g_home = home.path();
    qputenv("HOME", g_home.toLocal8Bit());
    for (const auto &[variable, folder] :
        {std::pair{"XDG_CONFIG_HOME", "/.config"}, std::pair{"XDG_DATA_HOME", "/.local/share"},
            std::pair{"XDG_CACHE_HOME", "/.cache"}, std::pair{"XDG_STATE_HOME", "/.local/state"}}) {
        QDir().mkpath(g_home + QLatin1String(folder));
        qputenv(variable, (g_home + QLatin1String(folder)).toLocal8Bit());
    }
    useTestKeyringService();
    QApplication app(argc, argv);
    TestPublicationSecrets test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_publicationsecrets.moc"
