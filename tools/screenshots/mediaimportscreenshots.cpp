/*
 * Builds a three-exhibit project and a delivery folder of pictures and sounds in a scratch
 * directory, then, for English and Latvian, opens the exhibits tab, starts a media import and
 * saves its review dialog. Folder pickers are redirected to the delivery folder before any window
 * exists, and that redirection is removed once both languages are done. In the Latvian run, every
 * row whose plan status is Conflict gets its Take column ticked before the picture is taken. Both
 * scratch folders disappear when the function returns.
 */
#include "mediaimportscreenshots.h"

#include "screenshotwindow.h"

#include "app/exhibit/constructorexhibitpage.h"
#include "app/exhibit/mediaimportdialog.h"
#include "app/pickers/nativedialogs.h"
#include "app/root/velkoconstructor.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/media/mediaimporttablemodel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace velko;
using namespace Qt::StringLiterals;

// Named, since the tool is compiled in one batch with the other screens' files.
namespace mediaimportshots {

// Index of the exhibits tab in the frame. openTab returns null when the index is out of range, and
// a null page ends the language loop.
constexpr int kExhibitsTab = 3;

// Parent folders are created first because QFile does not create directories. If the file cannot
// be opened, nothing is written and no error is reported.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Each picture is a 320×200 block of one colour. The colour only tells the files apart in the
// dialog's thumbnails.
void writePicture(const QString &path, const QColor &colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
}

// Three exhibits in English and Latvian; 12b already has a photo.
void writeProject(const QString &folder)
{
    // The picture lives under images/ and is named by 12b's ExhibitPhoto as "/images/bell.jpg", a
    // path from the project root with a leading slash.
    writePicture(folder + u"/images/bell.jpg"_s, QColor(0x8C, 0x6A, 0x4A));
    const QStringList languages{u"en"_s, u"lv"_s};
    // Each model gets the two languages, a field map and two empty arguments. Only the alias, the
    // number and, for 12b, the photo are filled in.
    const QList<ConstructorPartialExhibitModel> exhibits{
        ConstructorPartialExhibitModel(languages,
            {{u"ExhibitAlias"_s, u"Tower clock"_s}, {u"ExhibitNumber"_s, u"12a"_s}}, {}, {}),
        ConstructorPartialExhibitModel(languages,
            {{u"ExhibitAlias"_s, u"Bell"_s}, {u"ExhibitNumber"_s, u"12b"_s},
                {u"ExhibitPhoto"_s, u"/images/bell.jpg"_s}},
            {}, {}),
        ConstructorPartialExhibitModel(
            languages, {{u"ExhibitAlias"_s, u"Organ"_s}, {u"ExhibitNumber"_s, u"14"_s}}, {}, {}),
    };
    writeFile(
        folder + u"/texts/exhibits.json"_s, ConstructorPartialExhibitModel::listToJson(exhibits));
}

// What a photographer and a studio deliver.
void writeDelivery(const QString &folder)
{
    // The delivery folder mixes several cases. 12a.jpg and 12b.jpg carry exhibit numbers, and 12b
    // already has a photo. 112a.jpg matches no exhibit number. The sound names put a language tag
    // before or after the number, with an underscore or a hyphen. 14_de.mp3 uses a language the
    // project lacks, and notes.txt is neither a picture nor a sound.
    writePicture(folder + u"/12a.jpg"_s, QColor(0x7F, 0xA8, 0xD0));
    writePicture(folder + u"/12b.jpg"_s, QColor(0xD9, 0xB8, 0x8F));
    writePicture(folder + u"/112a.jpg"_s, QColor(0x44, 0x55, 0x77));
    writeFile(folder + u"/12a_lv.mp3"_s, "ID3 lv");
    writeFile(folder + u"/12a-en.m4a"_s, "M4A en");
    writeFile(folder + u"/LV_12b.mp3"_s, "ID3 12b");
    writeFile(folder + u"/14.mp3"_s, "ID3 14");
    writeFile(folder + u"/14_de.mp3"_s, "ID3 de");
    writeFile(folder + u"/notes.txt"_s, "credits");
}

} // namespace mediaimportshots

void mediaImportScreenshots(const QString &output)
{
    QTemporaryDir scratch;
    const QString project = scratch.filePath(u"Cathedral"_s);
    const QString delivery = scratch.filePath(u"Studio delivery"_s);
    mediaimportshots::writeProject(project);
    mediaimportshots::writeDelivery(delivery);
    // The lambda captures delivery by value, so the path stays valid after this line. Folder
    // requests get the delivery path; every other kind of request gets nullopt.
    NativeDialogs::setOverride([delivery](const NativeDialogs::Request &request) {
        return request.kind == NativeDialogs::Request::Folder ? std::optional<QString>(delivery)
                                                              : std::nullopt;
    });
    for (const QString &language : {u"en"_s, u"lv"_s}) {
        ScreenshotWindow window(language, project);
        // The tab is given 400 ms to build its page. The cast yields null if the page is not a
        // ConstructorExhibitPage.
        auto *page = qobject_cast<ConstructorExhibitPage *>(
            window.openTab(mediaimportshots::kExhibitsTab, 400));
        if (!page)
            break;
        // importMedia asks NativeDialogs for a folder, which the override answers. The wait lets
        // the dialog open and fill its table.
        page->importMedia();
        QTest::qWait(400);
        if (auto *dialog = window.root().findChild<MediaImportDialog *>()) {
            // The Latvian picture shows the conflict ticked, the English one not.
            if (language == u"lv"_s) {
                MediaImportTableModel *model = dialog->model();
                // The table row index is used directly as the index into the plan's rows, so the
                // two are read in the same order.
                for (int row = 0; row < model->rowCount(); ++row) {
                    if (model->plan().rows().at(row).status == MediaImportPlan::Status::Conflict)
                        model->setData(model->index(row, MediaImportTableModel::Take), Qt::Checked,
                            Qt::CheckStateRole);
                }
            }
            QTest::qWait(200);
            // The dialog's own rendering is saved. Rejecting it closes it before the window goes
            // out of scope.
            savePicture(dialog->renderOverWindow(), output, u"media-import-"_s + language);
            dialog->reject();
        }
        QTest::qWait(300);
    }
    // Removing the override lets later screens get the normal dialogs again.
    NativeDialogs::clearOverride();
}
