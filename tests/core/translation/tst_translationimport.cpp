// Taking a translated file back into the golden project through the editors' stores: an
// untouched file changes nothing, edited targets change exactly those texts, a unit whose
// English text changed waits for consent, and a refused file writes nothing.

#include "goldenproject.h"
#include "suiteregistry.h"
#include "testkeyring.h"
#include "testsupport.h"

#include "core/settings/constructorsettingsrepository.h"
#include "core/settings/settingsbox.h"
#include "core/store/projectstores.h"
#include "core/translation/translationbloc.h"
#include "core/translation/translationfileformat.h"
#include "core/translation/translationimportplan.h"
#include "core/translation/translationinventory.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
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
    ProjectStores m_stores{kTestKeyringService};

    TranslationStores stores() { return TranslationStores::of(m_stores); }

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

    QString exported(
        const QString &language, TranslationFileFormat format, bool fillWithSource = false)
    {
        const QString path = m_dir.filePath(u"export"_s + translationFileSuffix(format));
        putFile(path,
            writeTranslationFile(
                inventory().units(language), language, format, nullptr, fillWithSource));
        return path;
    }

    // A translator's edit of one target, found by its English text (XLIFF, empty target) or by
    // its old target (XLIFF) or by both (CSV).
    void editTarget(const QString &path, TranslationFileFormat format, const QString &source,
        const QString &from, const QString &to)
    {
        if (format == TranslationFileFormat::csv)
            replaceInFile(path, u"\"%1\",\"%2\""_s.arg(source, from).toUtf8(),
                u"\"%1\",\"%2\""_s.arg(source, to).toUtf8());
        else if (from.isEmpty())
            replaceInFile(path, u"<source>%1</source>"_s.arg(source).toUtf8(),
                u"<source>%1</source><target>%2</target>"_s.arg(source, to).toUtf8());
        else
            replaceInFile(
                path, u"%1</target>"_s.arg(from).toUtf8(), u"%1</target>"_s.arg(to).toUtf8());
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
        m_stores.writer().waitForPendingWrites();
        m_stores.keys().waitForPendingWrites();
        return plan;
    }

    static void addFormatRows()
    {
        QTest::addColumn<TranslationFileFormat>("format");
        QTest::newRow("XLIFF") << TranslationFileFormat::xliff;
        QTest::newRow("CSV") << TranslationFileFormat::csv;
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

    // The author corrected a translation after the export and the translator left it alone:
    // taking the file back keeps the author's newer text.
    void untouchedUnitKeepsTheAuthorsNewerText_data() { addFormatRows(); }

    void untouchedUnitKeepsTheAuthorsNewerText()
    {
        QFETCH(TranslationFileFormat, format);
        const QString path = exported(u"lv"_s, format);
        QVERIFY(goldenproject::setFormValue(
            m_project, u"routes.json"_s, 0, u"RouteText lv"_s, u"Pa kreisi, tad taisni."_s));
        const QMap<QString, QByteArray> before = texts();
        const TranslationImportPlan plan = import(path);
        QVERIFY(plan.changes.isEmpty());
        QCOMPARE(texts(), before);
    }

    // The translator changed a text the author changed too since the export: a conflict, shown
    // with both sides and the exported text, applied only when accepted. A file made without
    // the exported texts treats every differing text the project holds so; a text the project
    // lacks is added either way.
    void bothChangedIsAConflict_data()
    {
        QTest::addColumn<TranslationFileFormat>("format");
        QTest::addColumn<bool>("withoutBase");
        QTest::addColumn<QString>("authorsText");
        QTest::newRow("XLIFF") << TranslationFileFormat::xliff << false
                               << u"Pa kreisi, tad taisni."_s;
        QTest::newRow("CSV") << TranslationFileFormat::csv << false << u"Pa kreisi, tad taisni."_s;
        QTest::newRow("XLIFF without the exported texts")
            << TranslationFileFormat::xliff << true << u"Pa kreisi."_s;
        QTest::newRow("CSV without the exported column")
            << TranslationFileFormat::csv << true << u"Pa kreisi."_s;
    }

    void bothChangedIsAConflict()
    {
        QFETCH(TranslationFileFormat, format);
        QFETCH(bool, withoutBase);
        QFETCH(QString, authorsText);
        const QString path = exported(u"lv"_s, format);
        if (withoutBase) {
            QByteArray bytes = fileContent(path);
            if (format == TranslationFileFormat::csv)
                bytes.replace(",\"exported\"\r\n", ",\"later\"\r\n");
            else
                bytes = QString::fromUtf8(bytes)
                            .remove(QRegularExpression(u"<note from=\"velko-base\"[^<]*</note>"_s))
                            .toUtf8();
            QVERIFY(!bytes.contains("exported") && !bytes.contains("velko-base"));
            putFile(path, bytes);
        }
        editTarget(path, format, u"Turn left."_s, u"Pa kreisi."_s, u"Pagriezieties pa kreisi."_s);
        editTarget(path, format, u"Detail"_s, {}, u"Detaļa"_s);
        if (authorsText != u"Pa kreisi.")
            QVERIFY(goldenproject::setFormValue(
                m_project, u"routes.json"_s, 0, u"RouteText lv"_s, authorsText));
        const QByteArray routes = fileContent(m_project + u"/texts/routes.json"_s);

        TranslationImportPlan plan = import(path);
        QCOMPARE(plan.changes.size(), 2);
        QCOMPARE(plan.count(TranslationChangeKind::added), 1);
        QCOMPARE(plan.count(TranslationChangeKind::conflict), 1);
        const auto conflict = std::find_if(plan.changes.cbegin(), plan.changes.cend(),
            [](const TranslationChange &c) { return c.kind == TranslationChangeKind::conflict; });
        QCOMPARE(conflict->unit.id, u"route/0/RouteText"_s);
        QCOMPARE(conflict->unit.target, authorsText);
        QCOMPARE(conflict->base, withoutBase ? QString() : u"Pa kreisi."_s);
        QCOMPARE(conflict->newTarget, u"Pagriezieties pa kreisi."_s);
        QCOMPARE(fileContent(m_project + u"/texts/routes.json"_s), routes);
        QCOMPARE(document(u"exhibits.json"_s)[0]["modules"][0]["formFields"]["ImageTitle lv"]
                     .get<std::string>(),
            "Detaļa");

        import(path, {conflict->unit.id});
        QCOMPARE(document(u"routes.json"_s)[0]["formFields"]["RouteText lv"].get<std::string>(),
            "Pagriezieties pa kreisi.");
    }

    // Untranslated units carry their English text as a placeholder: an untouched placeholder
    // is no translation, in XLIFF (its state) as in CSV (no translation was exported); a
    // placeholder the translator changed, wholly or in part, is taken, even where the tool
    // left its state as it was.
    void sourceFilledExport_data() { addFormatRows(); }

    void sourceFilledExport()
    {
        QFETCH(TranslationFileFormat, format);
        const QMap<QString, QByteArray> before = texts();
        const QString path = exported(u"lv"_s, format, true);
        const QByteArray placeholder = format == TranslationFileFormat::csv
            ? "\"How old?\",\"How old?\""
            : "<target state=\"needs-translation\">How old?</target>";
        QVERIFY(fileContent(path).contains(placeholder));
        TranslationImportPlan plan = import(path);
        QVERIFY(plan.changes.isEmpty());
        QCOMPARE(texts(), before);

        editTarget(path, format, u"Detail"_s, u"Detail"_s, u"Detaļa"_s);
        editTarget(path, format, u"Built in 1920."_s, u"Built in 1920."_s, u"Uzcelta in 1920."_s);
        if (format == TranslationFileFormat::xliff)
            // A tool that copies the English text and calls it translated.
            replaceInFile(path, "<target state=\"needs-translation\">History</target>",
                "<target state=\"translated\">History</target>");
        plan = import(path);
        QCOMPARE(plan.count(TranslationChangeKind::added), 2);
        QCOMPARE(plan.changes.size(), 2);
        const Json exhibit = document(u"exhibits.json"_s)[0];
        QCOMPARE(exhibit["modules"][0]["formFields"]["ImageTitle lv"].get<std::string>(), "Detaļa");
        QCOMPARE(exhibit["modules"][1]["formFields"]["ParagrapText lv"].get<std::string>(),
            "Uzcelta in 1920.");
        QVERIFY(!exhibit["modules"][1]["formFields"].contains("ParagraphTitle lv"));
        QVERIFY(!exhibit["modules"][3]["formFields"].contains("QuizQuestion lv"));
    }

    // Texts an item stores for a language it no longer lists appear when the import adds the
    // language back: the plan lists them, apart from those the file replaces.
    void storedTextsOfAnAddedLanguageAreListed_data()
    {
        QTest::addColumn<bool>("titleTranslated");
        QTest::newRow("title kept") << false;
        QTest::newRow("title translated") << true;
    }

    void storedTextsOfAnAddedLanguageAreListed()
    {
        QFETCH(bool, titleTranslated);
        QVERIFY(goldenproject::setFormValue(
            m_project, u"exhibits.json"_s, 0, u"ExhibitTitle ru"_s, u"Серебряная монета"_s));
        QVERIFY(goldenproject::setFormValue(
            m_project, u"exhibits.json"_s, 0, u"ExhibitDescription ru"_s, u"Старое описание"_s));
        QVERIFY(goldenproject::setFormValue(
            m_project, u"routes.json"_s, 0, u"RouteText ru"_s, u"Налево."_s));
        const QString path = exported(u"ru"_s, TranslationFileFormat::xliff);
        QVERIFY(!fileContent(path).contains("Серебряная монета"));
        // A module's text adds the language to its exhibit.
        editTarget(path, TranslationFileFormat::xliff, u"History"_s, {}, u"История"_s);
        if (titleTranslated)
            editTarget(path, TranslationFileFormat::xliff, u"Great hall"_s, {}, u"Большой зал"_s);

        const TranslationImportPlan plan = import(path);
        QList<TranslationStoredText> revealed;
        if (!titleTranslated)
            revealed.append({u"exhibit/0"_s, u"ExhibitTitle"_s, u"Серебряная монета"_s});
        revealed.append({u"exhibit/0"_s, u"ExhibitDescription"_s, u"Старое описание"_s});
        QCOMPARE(plan.revealed, revealed);
        QVERIFY(document(u"exhibits.json"_s)[0]["localizations"].dump().find("ru")
            != std::string::npos);
    }

    // Units naming nothing are reported and ignored; a file of another project names nothing.
    void unknownUnits()
    {
        const QString path = exported(u"lv"_s, TranslationFileFormat::csv);
        QByteArray bytes = fileContent(path);
        bytes.append(
            "\"exhibit/7/ExhibitTitle\",\"ExhibitTitle\",\"Ghost\",\"Spoks\",\"\",\"\"\r\n");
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

    // The tab is read again whenever it is shown and before an export: documents nobody saved
    // since keep the inventory made of them, and any change, by an editor or by another
    // program, is gathered anew and is what the next export writes.
    void blocGathersOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing saved") << u""_s;
        QTest::newRow("an editor saved") << u"editor"_s;
        QTest::newRow("another program wrote the file") << u"program"_s;
    }

    void blocGathersOnlyWhatChanged()
    {
        QFETCH(QString, change);
        QTemporaryDir settingsDir;
        SettingsBox box(settingsDir.path());
        ConstructorSettingsRepository settings(box);
        settings.setAssetDirectory(m_project);
        TranslationBloc bloc(stores(), settings);
        // The reading shows as loading, then its result (a small project may be read before
        // the loading state is looked at).
        const auto readAgain = [&bloc] {
            QSignalSpy states(&bloc, &TranslationBloc::stateChanged);
            bloc.add(TranslationOverviewRequested{});
            return QTest::qWaitFor([&] { return states.size() >= 2 && !bloc.state().loading; });
        };
        QVERIFY(readAgain());
        const TranslationInventory first = bloc.state().inventory;
        const TranslatableItem *exhibit = first.item(u"exhibit/0"_s);
        QVERIFY(exhibit && exhibit->field(u"ExhibitTitle"_s));
        const QString title = exhibit->text(u"ExhibitTitle"_s, u"en"_s);
        QVERIFY(!title.isEmpty());
        const QString changed = u"Renamed hall"_s;

        if (change == u"editor") {
            QList<ConstructorPartialExhibitModel> exhibits
                = m_stores.exhibits().getModel(m_project).value();
            FormFields fields = exhibits[0].formFields();
            fields.insert(u"ExhibitTitle en"_s, changed);
            exhibits[0] = exhibits[0].copyWith(std::nullopt, fields);
            m_stores.exhibits().saveModel(exhibits, m_project);
            m_stores.writer().waitForPendingWrites();
        } else if (change == u"program") {
            replaceInFile(m_project + u"/texts/exhibits.json"_s,
                Json(title.toStdString()).dump().c_str(),
                Json(changed.toStdString()).dump().c_str());
        }
        QVERIFY(readAgain());
        const QString expected = change.isEmpty() ? title : changed;
        QCOMPARE(bloc.state().inventory.item(u"exhibit/0"_s)->text(u"ExhibitTitle"_s, u"en"_s),
            expected);
        QCOMPARE(bloc.state().inventory.items().isSharedWith(first.items()), change.isEmpty());

        const QString path = m_dir.filePath(u"gathered.xlf"_s);
        bloc.add(
            TranslationExportRequested{u"lv"_s, {}, TranslationFileFormat::xliff, path, false});
        QTRY_VERIFY(bloc.state().notice.has_value());
        QCOMPARE(bloc.state().notice->kind, TranslationNotice::exported);
        QVERIFY(fileContent(path).contains(u"<source>%1</source>"_s.arg(expected).toUtf8()));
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
        m_stores.writer().waitForPendingWrites();
        QCOMPARE(document(u"exhibits.json"_s)[0]["modules"][0]["formFields"]["ImageTitle lv"]
                     .get<std::string>(),
            "Detaļa");
    }
};

VELKO_TEST_GUILESS_MAIN(TestTranslationImport)

} // namespace tst_translationimport
} // namespace
#include "tst_translationimport.moc"
