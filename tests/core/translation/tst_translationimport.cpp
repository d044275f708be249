// Taking a translated file back into the golden project through the editors' stores: an
// untouched file changes nothing, edited targets change exactly those texts, a unit whose
// English text changed waits for consent, and a refused file writes nothing.

#include "goldenproject.h"
#include "suiteregistry.h"
#include "testsupport.h"

#include "store/constructorexcursionrepository.h"
#include "store/constructorexhibitrepository.h"
#include "store/constructormuseumrepository.h"
#include "store/constructorrouterepository.h"
#include "store/documentwriter.h"
#include "store/museumkeystore.h"
#include "settings/constructorsettingsrepository.h"
#include "settings/settingsbox.h"
#include "translation/translationbloc.h"
#include "translation/translationfileformat.h"
#include "translation/translationimportplan.h"
#include "translation/translationinventory.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_translationimport {
using Json = nlohmann::ordered_json;

class TestTranslationImport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_project;
    DocumentWriter m_writer;
    MuseumKeyStore m_keys{u"VelkoConstructorTest"_s, nullptr};
    ConstructorMuseumRepository m_museum{m_writer, m_keys};
    ConstructorExcursionRepository m_excursions{m_writer};
    ConstructorExhibitRepository m_exhibits{m_writer};
    ConstructorRouteRepository m_routes{m_writer};

    TranslationStores stores() { return {m_museum, m_excursions, m_exhibits, m_routes}; }

    // Every file of the texts folder with its bytes (backups included).
    QMap<QString, QByteArray> texts() const
    {
        QMap<QString, QByteArray> files;
        const QDir dir(m_project + u"/texts"_s);
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
            files.insert(name, fileContent(dir.filePath(name)));
        return files;
    }

    Json document(const QString &name) const
    {
        return Json::parse(fileContent(m_project + u"/texts/"_s + name).toStdString());
    }

    TranslationInventory inventory()
    {
        return TranslationInventory::fromDocuments(TranslationDocuments::read(stores(), m_project));
    }

    QString exported(const QString &language, TranslationFileFormat format)
    {
        const QString path = m_dir.filePath(u"export"_s + translationFileSuffix(format));
        putFile(path, writeTranslationFile(inventory().units(language), language, format));
        return path;
    }

    // Reads the file, plans and applies with the accepted source-changed ids, saves, waits.
    TranslationImportPlan import(const QString &path, const QSet<QString> &accepted = {})
    {
        const auto read = readTranslationFile(path);
        if (!std::holds_alternative<TranslationFile>(read))
            return {};
        const TranslationDocuments before = TranslationDocuments::read(stores(), m_project);
        const TranslationInventory items = TranslationInventory::fromDocuments(before);
        const TranslationImportPlan plan
            = TranslationImportPlan::make(items, std::get<TranslationFile>(read));
        const TranslationDocuments after = plan.applyTo(before, items, accepted);
        after.save(stores(), m_project, after.changedFrom(before));
        m_writer.waitForPendingWrites();
        m_keys.waitForPendingWrites();
        return plan;
    }

    void replaceInFile(const QString &path, const QByteArray &from, const QByteArray &to)
    {
        QByteArray bytes = fileContent(path);
        QVERIFY2(bytes.contains(from), from.constData());
        putFile(path, bytes.replace(from, to));
    }

private slots:
    void init()
    {
        m_project = m_dir.filePath(
            u"project-"_s + QString::number(QRandomGenerator::global()->generate()));
        QVERIFY(goldenproject::create(m_project));
    }

    void untouchedFileChangesNothing_data()
    {
        QTest::addColumn<TranslationFileFormat>("format");
        QTest::addColumn<QString>("language");
        QTest::newRow("XLIFF, Latvian") << TranslationFileFormat::xliff << u"lv"_s;
        QTest::newRow("XLIFF, German (new)") << TranslationFileFormat::xliff << u"de"_s;
        QTest::newRow("CSV, Latvian") << TranslationFileFormat::csv << u"lv"_s;
    }

    void untouchedFileChangesNothing()
    {
        QFETCH(TranslationFileFormat, format);
        QFETCH(QString, language);
        const QMap<QString, QByteArray> before = texts();
        const TranslationImportPlan plan = import(exported(language, format));
        QCOMPARE(plan.language, language);
        QVERIFY(plan.changes.isEmpty());
        QVERIFY(plan.unknownIds.isEmpty());
        QCOMPARE(plan.unchanged, inventory().units(language).size());
        QCOMPARE(texts(), before);
    }

    // The translator filled two empty targets and corrected one: exactly those three texts
    // change, and the museum gets Latvian in its language list.
    void editedTargetsChangeExactlyThose()
    {
        const QString path = exported(u"lv"_s, TranslationFileFormat::xliff);
        replaceInFile(path, "<source>Amber Museum</source>",
            "<source>Amber Museum</source><target>Dzintara muzejs</target>");
        replaceInFile(path, "<source>Built in 1920.</source>",
            "<source>Built in 1920.</source>\n<target state=\"translated\">"
            "Uzcelta 1920. gadā.\nOtrā rinda.</target>");
        replaceInFile(path, "Pa kreisi.</target>", "Pagriezieties pa kreisi.</target>");
        const Json museumBefore = document(u"museum.json"_s);
        const Json exhibitsBefore = document(u"exhibits.json"_s);
        const Json routesBefore = document(u"routes.json"_s);
        const QByteArray excursions = fileContent(m_project + u"/texts/excursion.json"_s);

        const TranslationImportPlan plan = import(path);
        QCOMPARE(plan.count(TranslationChangeKind::added), 2);
        QCOMPARE(plan.count(TranslationChangeKind::changed), 1);

        Json museum = museumBefore;
        museum["localization"].push_back("lv");
        museum["formFields"]["MuseumName lv"] = "Dzintara muzejs";
        museum["formFields"].erase("MuseumKey"); // moved to the keyring by every museum save
        QCOMPARE(document(u"museum.json"_s).dump(1), museum.dump(1));
        Json exhibits = exhibitsBefore;
        exhibits[0]["modules"][1]["formFields"]["ParagrapText lv"]
            = "Uzcelta 1920. gadā.\nOtrā rinda.";
        QCOMPARE(document(u"exhibits.json"_s).dump(1), exhibits.dump(1));
        Json routes = routesBefore;
        routes[0]["formFields"]["RouteText lv"] = "Pagriezieties pa kreisi.";
        QCOMPARE(document(u"routes.json"_s).dump(1), routes.dump(1));
        QCOMPARE(fileContent(m_project + u"/texts/excursion.json"_s), excursions);
        // Taken back again, the same file changes nothing more.
        QVERIFY(import(path).changes.isEmpty());
    }

    // A new language: the quiz gets it with the English number of its correct answer, so the
    // module appears in Latvian; the fact module keeps its type.
    void newLanguageForAQuiz()
    {
        const QString path = exported(u"de"_s, TranslationFileFormat::csv);
        replaceInFile(path, "\"How old?\",\"\"", "\"How old?\",\"Wie alt?\"");
        replaceInFile(path, "\"10\",\"\"", "\"10\",\"zehn\"");
        import(path);
        const Json exhibit = document(u"exhibits.json"_s)[0];
        QCOMPARE(exhibit["localizations"].dump(), Json({"en", "lv", "de"}).dump());
        const Json quiz = exhibit["modules"][3]["formFields"];
        QCOMPARE(quiz["QuizQuestion de"].get<std::string>(), "Wie alt?");
        QCOMPARE(quiz["QuizAnswer 0 de"].get<std::string>(), "zehn");
        QCOMPARE(quiz["QuizCorrectAnswer de"].get<int>(), 1);
        QCOMPARE(
            exhibit["modules"][2]["formFields"]["InterestingFactType"].get<std::string>(), "loupe");
    }

    // The author rewrote the English text after the export: the translation is shown, not
    // applied, until the author accepts it.
    void changedSourceIsHeldBack()
    {
        const QString path = exported(u"lv"_s, TranslationFileFormat::xliff);
        replaceInFile(path, "<source>Since 1920</source>",
            "<source>Since 1920</source><target>Kopš 1920</target>");
        QVERIFY(goldenproject::setFormValue(
            m_project, u"exhibits.json"_s, 0, u"ExhibitSubtitle en"_s, u"Since 1921"_s));
        const QMap<QString, QByteArray> before = texts();

        TranslationImportPlan plan = import(path);
        QCOMPARE(plan.changes.size(), 1);
        const TranslationChange change = plan.changes.constFirst();
        QCOMPARE(change.kind, TranslationChangeKind::sourceChanged);
        QCOMPARE(change.exportedSource, u"Since 1920"_s);
        QCOMPARE(change.unit.source, u"Since 1921"_s);
        QCOMPARE(change.newTarget, u"Kopš 1920"_s);
        QCOMPARE(texts(), before);

        plan = import(path, {change.unit.id});
        QCOMPARE(
            document(u"exhibits.json"_s)[0]["formFields"]["ExhibitSubtitle lv"].get<std::string>(),
            "Kopš 1920");
    }

    // Units naming nothing are reported and ignored; a file of another project names nothing.
    void unknownUnits()
    {
        const QString path = exported(u"lv"_s, TranslationFileFormat::csv);
        QByteArray bytes = fileContent(path);
        bytes.append("\"exhibit/7/ExhibitTitle\",\"ExhibitTitle\",\"Ghost\",\"Spoks\",\"\"\r\n");
        bytes.replace("\"Since 1920\",\"\"", "\"Since 1920\",\"Kopš 1920\"");
        putFile(path, bytes);
        TranslationImportPlan plan = import(path);
        QCOMPARE(plan.unknownIds, QStringList{u"exhibit/7/ExhibitTitle"_s});
        QCOMPARE(plan.changes.size(), 1);
        QVERIFY(!plan.namesNothing());

        const QMap<QString, QByteArray> before = texts();
        putFile(path, "id,en,lv\r\nexhibit/7/ExhibitTitle,Ghost,Spoks\r\nmuseum/Nothing,A,B\r\n");
        plan = import(path);
        QVERIFY(plan.namesNothing());
        QCOMPARE(texts(), before);
    }

    // The state holder: a refused file is a notice and writes nothing; a good one is shown as a
    // plan first and written only when confirmed, then the editors are told to reload.
    void blocRefusesThenApplies()
    {
        QTemporaryDir settingsDir;
        SettingsBox box(settingsDir.path());
        ConstructorSettingsRepository settings(box);
        settings.setAssetDirectory(m_project);
        TranslationBloc bloc(stores(), settings);
        QSignalSpy reloads(&bloc, &TranslationBloc::documentsChanged);
        const QMap<QString, QByteArray> before = texts();

        const QString bomb = m_dir.filePath(u"bomb.xlf"_s);
        putFile(bomb,
            "<?xml version=\"1.0\"?>\n<!DOCTYPE x [<!ENTITY a \"aaaa\">\n"
            "<!ENTITY b \"&a;&a;&a;&a;\">]>\n<xliff version=\"1.2\">&b;</xliff>");
        bloc.add(TranslationImportFileChosen{bomb});
        QTRY_VERIFY(bloc.state().notice.has_value());
        QCOMPARE(bloc.state().notice->kind, TranslationNotice::failed);
        QVERIFY2(bloc.state().notice->text.startsWith(u"bomb.xlf: line 3, column "_s),
            qPrintable(bloc.state().notice->text));
        QVERIFY(!bloc.state().importPlan);

        const QString path = exported(u"lv"_s, TranslationFileFormat::xliff);
        replaceInFile(
            path, "<source>Detail</source>", "<source>Detail</source><target>Detaļa</target>");
        bloc.add(TranslationImportFileChosen{path});
        QTRY_VERIFY(bloc.state().importPlan.has_value());
        QCOMPARE(bloc.state().importPlan->changes.size(), 1);
        QCOMPARE(texts(), before);

        bloc.add(TranslationImportConfirmed{});
        QTRY_VERIFY(!bloc.state().importPlan.has_value());
        QCOMPARE(bloc.state().notice->kind, TranslationNotice::imported);
        QCOMPARE(bloc.state().notice->count, 1);
        QCOMPARE(reloads.count(), 1);
        m_writer.waitForPendingWrites();
        QCOMPARE(document(u"exhibits.json"_s)[0]["modules"][0]["formFields"]["ImageTitle lv"]
                     .get<std::string>(),
            "Detaļa");
    }
};

VELKO_TEST_GUILESS_MAIN(TestTranslationImport)

} // namespace tst_translationimport
} // namespace
#include "tst_translationimport.moc"
