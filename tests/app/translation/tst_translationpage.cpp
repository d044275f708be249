// The translation overview in a whole window on the golden project: the matrix as the author
// sees it, a cell that opens the exhibit editor in Latvian, and an export and an import done
// through the real dialogs, read back from the documents.

#include "appfixture.h"
#include "goldenproject.h"
#include "suiteregistry.h"

#include "app/pickers/nativedialogs.h"
#include "app/exhibit/constructorexhibitpage.h"
#include "core/exhibit/exhibitbloc.h"
#include "app/frame/lazypage.h"
#include "core/l10n/s.h"
#include "app/root/appcontext.h"
#include "app/root/velkoconstructor.h"
#include "app/translation/translationexportdialog.h"
#include "app/translation/translationimportdialog.h"
#include "app/translation/translationlabels.h"
#include "app/translation/translationpage.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_translationpage {

// Each test works on a fresh copy of the golden project inside one temporary directory that lives
// as long as the test object.
class TestTranslationPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_project;

    // The translation page is the last tab. The tab is selected and its lazy page is made to build
    // its content now. The result is null if that content is not a TranslationPage.
    TranslationPage *openPage(AppFixture &app)
    {
        QTabWidget &tabs = app.tabs();
        const int index = tabs.count() - 1;
        tabs.setCurrentIndex(index);
        auto *page = qobject_cast<TranslationPage *>(
            qobject_cast<LazyPage *>(tabs.widget(index))->ensureContent());
        return page;
    }

private slots:
    void init()
    {
        // Qt's test mode points standard paths at test locations, so the app under test does not
        // use the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // A random name per test, because m_dir is shared by all tests and each needs an untouched
        // project.
        m_project
            = m_dir.filePath(u"p"_s + QString::number(QRandomGenerator::global()->generate()));
        QVERIFY(goldenproject::create(m_project));
    }

    // Clears the dialog answer that a test may have set, so no later test gets its file path.
    void cleanup() { NativeDialogs::clearOverride(); }

    void matrixAndCell()
    {
        AppFixture app({{u"ASSET_DIRECTORY"_s, m_project}, {u"LANGUAGE"_s, u"en"_s}});
        TranslationPage *page = openPage(app);
        QVERIFY(page);
        QTableView *matrix = page->matrix();
        const QAbstractItemModel *cells = matrix->model();
        // Polls until the model is filled. The golden project gives 9 rows and the item column
        // plus two language columns.
        QTRY_COMPARE(cells->rowCount(), 9);
        QCOMPARE(cells->columnCount(), 3);
        const QString header = cells->headerData(2, Qt::Horizontal).toString();
        QVERIFY(header.startsWith(u"LV \u00B7 Latviešu\n"_s));
        // In Latvian: 3 complete, 1 partly and 5 missing, which adds up to the 9 rows.
        QVERIFY(header.endsWith(u"3  \u25D0 1  \u2716 5"_s));
        QCOMPARE(cells->index(2, 0).data().toString(), u"Exhibit: Hall"_s);
        QCOMPARE(cells->index(2, 2).data().toString(), u"\u25D0"_s);
        // However narrow the page, each language's header is read whole; the matrix scrolls.
        app.root().window()->resize(500, app.root().window()->height());
        QTRY_VERIFY(matrix->horizontalScrollBar()->maximum() > 0);
        QHeaderView *sections = matrix->horizontalHeader();
        for (int column = 1; column < cells->columnCount(); ++column)
            QVERIFY2(sections->sectionSize(column) >= sections->sectionSizeHint(column),
                qPrintable(QString::number(column)));

        // The exhibit's Latvian cell opens the exhibit editor on Latvian.
        QTest::mouseClick(matrix->viewport(), Qt::LeftButton, {},
            matrix->visualRect(cells->index(2, 2)).center());
        // Polls until the current tab is a lazy page whose content is the exhibit editor.
        QTRY_VERIFY(qobject_cast<LazyPage *>(app.tabs().currentWidget())
            && qobject_cast<ConstructorExhibitPage *>(
                qobject_cast<LazyPage *>(app.tabs().currentWidget())->content()));
        ExhibitBloc &exhibits = AppContext::of(page).exhibitBloc();
        QTRY_VERIFY(std::holds_alternative<ExhibitPageState>(exhibits.state()));
        const auto &shown = std::get<ExhibitPageState>(exhibits.state());
        // The editor shows the first exhibit with Latvian selected.
        QCOMPARE(shown.position, 0);
        QCOMPARE(shown.selectedLanguage, std::optional<QString>(u"lv"_s));
    }

    // Export to CSV through the dialog, a translator's edit, import through the preview.
    void fieldLabels_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::newRow("subtitle") << u"ExhibitSubtitle"_s << S().exhibitSubtitle();
        // Stored from 0, numbered from 1 in the quiz editor.
        QTest::newRow("first answer") << u"QuizAnswer 0"_s << S().quizAnswer(1);
        QTest::newRow("fourth answer") << u"QuizAnswer 3"_s << S().quizAnswer(4);
        // A key with no known label is returned unchanged.
        QTest::newRow("no editor shows it") << u"QuizAnswer x"_s << u"QuizAnswer x"_s;
    }

    void fieldLabels()
    {
        QFETCH(QString, key);
        QFETCH(QString, label);
        QCOMPARE(translationFieldLabel(key), label);
    }

    void exportThenImport()
    {
        // Latvian interface, so the field label checked in the preview is the Latvian one.
        AppFixture app({{u"ASSET_DIRECTORY"_s, m_project}, {u"LANGUAGE"_s, u"lv"_s}});
        TranslationPage *page = openPage(app);
        QTRY_COMPARE(page->matrix()->model()->rowCount(), 9);
        const QString file = m_dir.filePath(u"lv.csv"_s);
        // Every native file dialog now answers with this one path, so the export writes the file
        // that the import later reads.
        NativeDialogs::setOverride(
            [file](const NativeDialogs::Request &) { return std::optional<QString>(file); });

        QTest::mouseClick(page->exportButton(), Qt::LeftButton);
        TranslationExportDialog *exporting = nullptr;
        QTRY_VERIFY((exporting = app.root().findChild<TranslationExportDialog *>()));
        // Here the export dialog offers Latvian as its language.
        QCOMPARE(exporting->choice().language, u"lv"_s);
        exporting->csvButton()->setChecked(true);
        QTest::mouseClick(exporting->exportButton(), Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(file));
        QByteArray bytes = fileContent(file);
        // The exported file holds an empty Latvian text for Detail. The edit below fills it in, as
        // a translator would.
        QVERIFY(bytes.contains("\"Detail\",\"\""));
        putFile(file, bytes.replace("\"Detail\",\"\"", "\"Detail\",\"Detaļa\""));

        QTest::mouseClick(page->importButton(), Qt::LeftButton);
        TranslationImportDialog *preview = nullptr;
        QTRY_VERIFY((preview = app.root().findChild<TranslationImportDialog *>()));
        // Only the one changed text appears in the preview. Column 4 holds the new text and column
        // 1 names the field.
        QCOMPARE(preview->table()->rowCount(), 1);
        QCOMPARE(preview->table()->item(0, 4)->text(), u"Detaļa"_s);
        // The field named as its editor names it, in the interface language.
        QVERIFY2(preview->table()->item(0, 1)->text().endsWith(u"\nFoto paraksts"_s),
            qPrintable(preview->table()->item(0, 1)->text()));
        // Before Apply the project file is still without the new text, so the preview alone writes
        // nothing.
        QVERIFY(!fileContent(m_project + u"/texts/exhibits.json"_s).contains("Detaļa"));
        QTest::mouseClick(preview->applyButton(), Qt::LeftButton);
        QTRY_VERIFY(fileContent(m_project + u"/texts/exhibits.json"_s)
                        .contains("\"ImageTitle lv\":\"Detaļa\""));
        // The exhibit editor reads the new text.
        ExhibitBloc &exhibits = AppContext::of(page).exhibitBloc();
        // Polls until the exhibit bloc is in list state with both exhibits and the first exhibit's
        // first module holds the imported caption.
        QTRY_VERIFY(std::holds_alternative<ExhibitsListState>(exhibits.state())
            && std::get<ExhibitsListState>(exhibits.state()).exhibits.size() == 2
            && std::get<ExhibitsListState>(exhibits.state())
                    .exhibits.at(0)
                    .modules()
                    .at(0)
                    ->formFields()
                    .value(u"ImageTitle lv"_s)
                    .text()
                == u"Detaļa"_s);
    }

    // The preview of a file made without the exported texts: the text the project holds and
    // the file's, side by side, unticked and left alone by Apply; texts stored for a language
    // the import adds back are shown as texts that will appear.
    void previewHoldsConflictsAndShowsStoredTexts()
    {
        // Stores a Russian title in the project before the app starts, so a stored ru text exists
        // for the second import.
        QVERIFY(goldenproject::setFormValue(
            m_project, u"exhibits.json"_s, 0, u"ExhibitTitle ru"_s, u"Серебряная монета"_s));
        AppFixture app({{u"ASSET_DIRECTORY"_s, m_project}, {u"LANGUAGE"_s, u"en"_s}});
        TranslationPage *page = openPage(app);
        QTRY_COMPARE(page->matrix()->model()->rowCount(), 9);
        const QString file = m_dir.filePath(u"old.csv"_s);
        NativeDialogs::setOverride(
            [file](const NativeDialogs::Request &) { return std::optional<QString>(file); });
        // Clicks Import and waits for the dialog. It returns null when none appears in time, so
        // the caller fails on a check instead of using a null pointer.
        const auto preview = [&]() -> TranslationImportDialog * {
            QTest::mouseClick(page->importButton(), Qt::LeftButton);
            TranslationImportDialog *dialog = nullptr;
            const bool shown = QTest::qWaitFor(
                [&] { return (dialog = app.root().findChild<TranslationImportDialog *>()); });
            return shown ? dialog : nullptr;
        };

        putFile(file,
            "id,en,lv\r\nroute/0/RouteText,Turn left.,Pagriezieties pa kreisi.\r\n"
            "exhibit/0/module/0/ImageTitle,Detail,Detaļa\r\n");
        TranslationImportDialog *dialog = preview();
        QVERIFY(dialog);
        QCOMPARE(dialog->table()->rowCount(), 2);
        const QTableWidgetItem *status = dialog->table()->item(0, 0);
        QVERIFY(status->flags() & Qt::ItemIsUserCheckable);
        // The conflict row can be ticked but starts unticked. Column 3 shows the project's text
        // with a note that it was not exported, and column 4 the file's text.
        QCOMPARE(status->checkState(), Qt::Unchecked);
        QVERIFY(status->text().contains(S().translationConflict()));
        QCOMPARE(dialog->table()->item(0, 3)->text(),
            u"Pa kreisi.\n\n("_s + S().translationNotExported() + u")"_s);
        QCOMPARE(dialog->table()->item(0, 4)->text(), u"Pagriezieties pa kreisi."_s);
        // The new-text row has no tick box.
        QVERIFY(!(dialog->table()->item(1, 0)->flags() & Qt::ItemIsUserCheckable));
        QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
        QTRY_VERIFY(fileContent(m_project + u"/texts/exhibits.json"_s)
                        .contains("\"ImageTitle lv\":\"Detaļa\""));
        // Apply wrote the unticked-free new text but left the conflicting route text as stored.
        QVERIFY(!fileContent(m_project + u"/texts/routes.json"_s).contains("Pagriezieties"));
        // The dialog closes after Apply.
        QTRY_VERIFY(!app.root().findChild<TranslationImportDialog *>());

        // The file adds a ru subtitle. Importing it brings ru back, so the stored ru title is
        // listed too.
        putFile(file, "id,en,ru\r\nexhibit/0/ExhibitSubtitle,Since 1920,С 1920 года\r\n");
        dialog = preview();
        QVERIFY(dialog);
        QCOMPARE(dialog->table()->rowCount(), 2);
        // The second row is the stored title: English text in column 2, the stored Russian one in
        // column 4, and the field label in column 1.
        QCOMPARE(dialog->table()->item(1, 0)->text(), S().translationStoredAppears());
        QCOMPARE(dialog->table()->item(1, 2)->text(), u"Great hall"_s);
        QCOMPARE(dialog->table()->item(1, 4)->text(), u"Серебряная монета"_s);
        QVERIFY(
            dialog->table()->item(1, 1)->text().endsWith(translationFieldLabel(u"ExhibitTitle"_s)));
    }
};

VELKO_TEST_MAIN(TestTranslationPage)

} // namespace tst_translationpage
} // namespace
#include "tst_translationpage.moc"
