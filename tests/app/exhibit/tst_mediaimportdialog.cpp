// Importing a folder of media from the exhibit list: the review table shows every file with its
// status and tick, a conflict ticked by the author is imported with the matches, and Cancel
// changes nothing.

#include "appfixture.h"
#include "editordriver.h"
#include "suiteregistry.h"

#include "app/exhibit/constructorexhibitpage.h"
#include "app/exhibit/mediaimportdialog.h"
#include "app/pickers/nativedialogs.h"
#include "app/root/appcontext.h"
#include "core/exhibit/exhibitbloc.h"
#include "core/media/mediaimporttablemodel.h"
#include "core/models/fieldnames.h"

#include "testsupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

namespace {
namespace tst_mediaimportdialog {

class TestMediaImportDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_project;
    std::unique_ptr<QTemporaryDir> m_source;

    QString project() const { return m_project->path(); }
    // Every exhibit of the project is read from and written to this one JSON file, under the
    // project folder that openApp passes as ASSET_DIRECTORY.
    QString exhibitsFile() const { return project() + u"/texts/exhibits.json"_s; }

    std::unique_ptr<AppFixture> openApp()
    {
        return std::make_unique<AppFixture>(
            m_data->path(), QMap<QString, QString>{{u"ASSET_DIRECTORY"_s, project()}});
    }

    // A solid 40×30 picture: each colour used here gives a different image, so the old photo and
    // the two new ones are distinct files.
    static QImage picture(Qt::GlobalColor colour)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

private slots:
    // Runs before each data row, so the Cancel row starts from fresh folders and the same exhibits
    // file, untouched by what the Import row changed.
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<QTemporaryDir>();
        m_source = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(project() + u"/images"_s));
        QVERIFY(picture(Qt::darkRed).save(project() + u"/images/old.png"_s));
        // Two exhibits: No. 1 "Clock" in lv, which already has /images/old.png as its photo, and
        // No. 2 in en, which has no photo.
        putFile(exhibitsFile(),
            ConstructorPartialExhibitModel::listToJson({
                ConstructorPartialExhibitModel({u"lv"_s},
                    {{fieldnames::kExhibitNumber, u"1"_s}, {fieldnames::kExhibitAlias, u"Clock"_s},
                        {fieldnames::kExhibitPhoto, u"/images/old.png"_s}},
                    {}, {}),
                ConstructorPartialExhibitModel(
                    {u"en"_s}, {{fieldnames::kExhibitNumber, u"2"_s}}, {}, {}),
            }));
        // 1.png matches exhibit 1, whose photo is already set, so it becomes the conflict; 2.png
        // and 2_en.mp3 match exhibit 2; 3.jpg names a number no exhibit has, and its bytes are not
        // a real JPEG.
        QVERIFY(picture(Qt::darkGreen).save(m_source->path() + u"/1.png"_s));
        QVERIFY(picture(Qt::darkBlue).save(m_source->path() + u"/2.png"_s));
        putFile(m_source->path() + u"/2_en.mp3"_s, "ID3");
        putFile(m_source->path() + u"/3.jpg"_s, "JPEG");
        // The picker answers only a folder request, with the source folder; any other kind of
        // request gets no path.
        NativeDialogs::setOverride([folder = m_source->path()](
                                       const NativeDialogs::Request &request) {
            return request.kind == NativeDialogs::Request::Folder ? std::optional<QString>(folder)
                                                                  : std::nullopt;
        });
    }

    // Without this, the folder override would stay in force for the suites that run after this
    // one.
    void cleanup() { NativeDialogs::clearOverride(); }

    // Import with the conflict ticked, or Cancel.
    void review_data()
    {
        QTest::addColumn<bool>("import");
        QTest::newRow("import") << true;
        QTest::newRow("cancel") << false;
    }
    void review()
    {
        QFETCH(bool, import);
        // Taken before the app opens, so the Cancel row can compare the file byte for byte at the
        // end.
        const QByteArray before = fileContent(exhibitsFile());
        auto app = openApp();
        auto *page = qobject_cast<ConstructorExhibitPage *>(openEditorTab(*app, ExhibitsTab));
        QVERIFY(page);
        // Waits until the bloc has loaded both exhibits, so the button acts on the full list.
        QTRY_COMPARE(AppContext::of(page).exhibitBloc().workingList().size(), 2);
        QVERIFY(page->importMediaButton()->isVisible());
        QTest::mouseClick(page->importMediaButton(), Qt::LeftButton);

        MediaImportDialog *dialog = nullptr;
        // The dialog is looked up among the window's children and may appear only after the event
        // loop runs, hence the retrying check.
        QTRY_VERIFY((dialog = page->window()->findChild<MediaImportDialog *>()));
        QTRY_VERIFY(dialog->isVisible());
        MediaImportTableModel *model = dialog->model();
        // One row for each file in the source folder, whether it can be imported or not.
        QCOMPARE(model->rowCount(), 4);
        const auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
            return model->data(model->index(row, column), role);
        };
        // Rows in name order: 1.png, 2.png, 2_en.mp3, 3.jpg.
        QCOMPARE(cell(0, MediaImportTableModel::File).toString(), u"1.png"_s);
        // A file whose exhibit already has a photo is a conflict: its status names the existing
        // path, and it starts unticked.
        QVERIFY(cell(0, MediaImportTableModel::Status).toString().contains(u"/images/old.png"_s));
        QCOMPARE(cell(0, MediaImportTableModel::Exhibit).toString(), u"No. 1 · Clock"_s);
        QCOMPARE(cell(0, MediaImportTableModel::Take, Qt::CheckStateRole).value<Qt::CheckState>(),
            Qt::Unchecked);
        // A matched photo is given a path under /images built from the file's own name.
        QCOMPARE(cell(1, MediaImportTableModel::Sets).toString(), u"Photo as /images/2.png"_s);
        QCOMPARE(cell(1, MediaImportTableModel::Take, Qt::CheckStateRole).value<Qt::CheckState>(),
            Qt::Checked);
        QCOMPARE(cell(2, MediaImportTableModel::Take, Qt::CheckStateRole).value<Qt::CheckState>(),
            Qt::Checked);
        QVERIFY(cell(3, MediaImportTableModel::Status).toString().contains(u"number 3"_s));
        // A file with no matching exhibit gets no check state and no checkable flag, so it can
        // never be ticked.
        QVERIFY(!cell(3, MediaImportTableModel::Take, Qt::CheckStateRole).isValid());
        QVERIFY(!(
            model->flags(model->index(3, MediaImportTableModel::Take)) & Qt::ItemIsUserCheckable));
        // 2.png and 2_en.mp3 make the 2 to import; 1.png is the 1 conflict.
        QVERIFY(dialog->countsLabel()->text().startsWith(u"To import: 2, conflicts: 1"_s));

        // The author ticks the conflict in the table.
        QTableView *table = dialog->table();
        const QModelIndex tick = model->index(0, MediaImportTableModel::Take);
        // Ticking the conflict through the model moves it into the import count: 2 + 1 = 3.
        QVERIFY(model->setData(tick, Qt::Checked, Qt::CheckStateRole));
        QVERIFY(dialog->countsLabel()->text().startsWith(u"To import: 3,"_s));
        QVERIFY(table->isVisible());
        // Nothing changes before Import.
        QCOMPARE(fileContent(exhibitsFile()), before);
        // No file is copied into the project before Import either.
        QVERIFY(!QFileInfo::exists(project() + u"/images/2.png"_s));

        // Cancel has no accessor, so it is found by its object name.
        QTest::mouseClick(import ? dialog->importButton()
                                 : dialog->findChild<QPushButton *>(u"mediaImportCancel"_s),
            Qt::LeftButton);
        QTRY_VERIFY(!page->window()->findChild<MediaImportDialog *>());
        const QList<ConstructorPartialExhibitModel> &list
            = AppContext::of(page).exhibitBloc().workingList();
        if (import) {
            // The list updates asynchronously, so the check waits until exhibit 2 has its new
            // photo.
            QTRY_COMPARE(list.at(1).formFields().value(fieldnames::kExhibitPhoto).text(),
                u"/images/2.png"_s);
        } else {
            // A short wait gives any change that should not happen a chance to show before the
            // checks below.
            QTest::qWait(50);
        }
        // Flushes writes so that the file on disk matches the working list before it is compared.
        AppContext::of(page).finishPendingWrites();

        const QString photo0 = list.at(0).formFields().value(fieldnames::kExhibitPhoto).text();
        // On import the conflict replaces old.png with /images/1.png, but old.png itself stays on
        // disk.
        QCOMPARE(photo0, import ? u"/images/1.png"_s : u"/images/old.png"_s);
        // The audio file goes under /audio, in the field for its language suffix, en.
        QCOMPARE(list.at(1).formFields().value(u"ExhibitAudioPath en"_s).text(),
            import ? u"/audio/2_en.mp3"_s : QString());
        // The list shows the new photos.
        const auto *shown
            = std::get_if<ExhibitsListState>(&AppContext::of(page).exhibitBloc().state());
        QVERIFY(shown);
        QCOMPARE(
            shown->exhibits.at(0).formFields().value(fieldnames::kExhibitPhoto).text(), photo0);
        QCOMPARE(QFileInfo::exists(project() + u"/images/2.png"_s), import);
        QVERIFY(QFileInfo::exists(project() + u"/images/old.png"_s));
        if (import) {
            // Parsing the stored JSON back must give exactly the working list.
            const auto stored
                = ConstructorPartialExhibitModel::listFromJson(fileContent(exhibitsFile()));
            QCOMPARE(stored, list);
        } else {
            QCOMPARE(fileContent(exhibitsFile()), before);
        }
    }
};

VELKO_TEST_MAIN(TestMediaImportDialog)

} // namespace tst_mediaimportdialog
} // namespace
#include "tst_mediaimportdialog.moc"
