/*
 * Renders the translation tab, its export dialog and its import preview for English and Latvian
 * from a made-up project and a returned XLIFF file, all in one scratch folder. Each language gets
 * its own window. The page is shown first, then the export dialog is opened, adjusted, rendered
 * and rejected. Finally the returned file is fed to the translation bloc as if it had been chosen,
 * and the import dialog is captured the same way. The translation page is taken as the frame's
 * last tab.
 */
#include "translationscreenshots.h"

#include "screenshotwindow.h"

#include "app/frame/velkoconstructorframe.h"
#include "app/root/appcontext.h"
#include "app/root/velkoconstructor.h"
#include "core/translation/translationbloc.h"
#include "app/translation/translationexportdialog.h"
#include "app/translation/translationimportdialog.h"
#include "app/translation/translationpage.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates the parent folders before writing; if the file cannot be opened, nothing is written.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

// A museum half translated into Latvian, with a German start.
void writeTranslationProject(const QString &folder)
{
    // The museum lists three languages, but German has only the museum name. That gives the
    // overview a nearly empty language next to a partly filled one.
    writeFile(folder + QStringLiteral("/texts/museum.json"),
        R"({"localization":["en","lv","de"],"formFields":{"MuseumID":"7",)"
        R"("MuseumName en":"Riga History Museum","MuseumName lv":"Rīgas vēstures muzejs",)"
        R"("MuseumName de":"Museum für Geschichte Rigas"}})");
    writeFile(folder + QStringLiteral("/texts/excursion.json"),
        R"([{"excursionID":0,"localizations":["en","lv"],"formFields":{)"
        R"("ExcursionAlias":"Old Riga in an hour","ExcursionName en":"Old Riga",)"
        R"("ExcursionName lv":"Vecrīga"},"excursionSteps":[]}])");
    // Exhibit 0 has Latvian for its title, its description and its paragraph module, but not for
    // its subtitle or its quiz. Exhibit 1 is English only, and exhibit 2 has no modules.
    writeFile(folder + QStringLiteral("/texts/exhibits.json"),
        R"([{"localizations":["en","lv"],"formFields":{"ExhibitAlias":"Town hall model",)"
        R"("ExhibitTitle en":"Town hall","ExhibitTitle lv":"Rātsnams",)"
        R"("ExhibitSubtitle en":"A model of 1750","ExhibitDescription en":"Carved in oak.",)"
        R"("ExhibitDescription lv":"Izgrebts ozolkokā."},)"
        R"("modules":[{"kind":"paragraph","formFields":{"ParagraphTitle en":"History",)"
        R"("ParagrapText en":"Built in 1334.","ParagraphTitle lv":"Vēsture",)"
        R"("ParagrapText lv":"Uzcelts 1334. gadā."}},)"
        R"({"kind":"quiz","formFields":{"QuizQuestion en":"When was it built?",)"
        R"("QuizAnswer 0 en":"1334","QuizAnswer 1 en":"1750","QuizCorrectAnswer en":0}}],)"
        R"("modulesOrder":[0,1]},)"
        R"({"localizations":["en"],"formFields":{"ExhibitAlias":"Hanseatic coins",)"
        R"("ExhibitTitle en":"Hanseatic coins"},"modules":[{"kind":"photo","formFields":{)"
        R"("ImageTitle en":"A silver penny"}}],"modulesOrder":[0]},)"
        R"({"localizations":["en","lv"],"formFields":{"ExhibitAlias":"Guild chest",)"
        R"("ExhibitTitle en":"Guild chest","ExhibitTitle lv":"Ģildes lāde"},)"
        R"("modules":[],"modulesOrder":[]}])");
    writeFile(folder + QStringLiteral("/texts/routes.json"),
        R"([{"localizations":["en","lv"],"formFields":{"RouteAlias":"Hall to the tower",)"
        R"("RouteText en":"Take the stairs up.","RouteText lv":"Kāpiet augšā pa kāpnēm."}},)"
        R"({"localizations":["en"],"formFields":{"RouteAlias":"Tower to the cellar",)"
        R"("RouteText en":"Go down to the cellar."}}])");
}

// What a translator sends back: two new texts, a correction, one text whose English source
// was rewritten meanwhile and a unit of another project.
QByteArray translatedFile()
{
    // The units are addressed by kind, index and field, with module/N for a module of an exhibit.
    // The source "Carved in pine." differs from the project's "Carved in oak." for
    // exhibit/0/ExhibitDescription. exhibit/9 names an index past the three exhibits, which occupy
    // indices 0 to 2.
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<xliff xmlns=\"urn:oasis:names:tc:xliff:document:1.2\" version=\"1.2\">\n"
        "<file original=\"texts\" datatype=\"plaintext\" source-language=\"en\" "
        "target-language=\"lv\"><body>\n"
        "<trans-unit id=\"exhibit/0/ExhibitSubtitle\"><source>A model of 1750</source>"
        "<target>1750. gada makets</target></trans-unit>\n"
        "<trans-unit id=\"exhibit/0/module/1/QuizQuestion\"><source>When was it built?</source>"
        "<target>Kad tas tika uzcelts?</target></trans-unit>\n"
        "<trans-unit id=\"route/0/RouteText\"><source>Take the stairs up.</source>"
        "<target>Uzkāpiet augšā pa kāpnēm.</target></trans-unit>\n"
        "<trans-unit id=\"exhibit/0/ExhibitDescription\"><source>Carved in pine.</source>"
        "<target>Izgrebts priedē.</target></trans-unit>\n"
        "<trans-unit id=\"exhibit/9/ExhibitTitle\"><source>Ghost</source>"
        "<target>Spoks</target></trans-unit>\n"
        "</body></file></xliff>\n");
}

} // namespace

void translationScreenshots(const QString &output)
{
    QTemporaryDir scratch;
    const QString project = scratch.filePath(QStringLiteral("Riga History Museum"));
    writeTranslationProject(project);
    const QString returned = scratch.filePath(QStringLiteral("translation-lv.xlf"));
    writeFile(returned, translatedFile());
    // Unlike the media screens, a missing page here returns at once, so no later language is
    // tried.
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("lv")}) {
        ScreenshotWindow window(language, project);
        velko::VelkoConstructor &root = window.root();
        auto *page = qobject_cast<velko::TranslationPage *>(
            window.openTab(root.frame()->tabs()->count() - 1, 400));
        if (!page)
            return;
        // No extra wait is needed because openTab has already waited 400 ms.
        window.save(output, QStringLiteral("translations-") + language, 0);

        page->exportFile();
        QTest::qWait(400);
        if (auto *dialog = root.findChild<velko::TranslationExportDialog *>()) {
            // The first language in the box is chosen, and the third entry of the item list, when
            // present, is unticked, so the picture shows a partial selection.
            dialog->languageBox()->setCurrentIndex(0);
            if (dialog->itemList()->count() > 2)
                dialog->itemList()->item(2)->setCheckState(Qt::Unchecked);
            QTest::qWait(200);
            savePicture(dialog->renderOverWindow(), output,
                QStringLiteral("translation-export-") + language);
            dialog->reject();
        }
        QTest::qWait(300);

        // The import is started through the bloc with the file path, which skips any file picker.
        // The longer 600 ms wait covers reading the file and building the preview.
        velko::AppContext::of(page).translationBloc().add(
            velko::TranslationImportFileChosen{returned});
        QTest::qWait(600);
        if (auto *dialog = root.findChild<velko::TranslationImportDialog *>()) {
            // The Latvian picture shows the held-back text accepted, the English one not.
            QTableWidget *table = dialog->table();
            // Column 0 of the last row holds that row's check box. The count test keeps an empty
            // table from being indexed at row -1.
            if (language == QStringLiteral("lv") && table->rowCount() > 0)
                table->item(table->rowCount() - 1, 0)->setCheckState(Qt::Checked);
            QTest::qWait(200);
            savePicture(dialog->renderOverWindow(), output,
                QStringLiteral("translation-import-") + language);
            // The dialog is rejected rather than accepted, so the returned texts are not applied
            // before the next window.
            dialog->reject();
        }
        QTest::qWait(300);
    }
}
