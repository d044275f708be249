/*
 * Builds a throwaway project with four exhibits, two routes and one excursion of four steps. For
 * English and then Russian, it opens the excursion tab in a ScreenshotWindow and loads that
 * excursion through its bloc. It captures the page scrolled to its steps, then the step dialog
 * with an exhibit selected. Waits between the steps let queued events settle before each capture.
 */
#include "excursionscreenshots.h"

#include "screenshotwindow.h"

#include "app/excursion/constructorexcursionpage.h"
#include "app/excursion/constructorexcursionstepselectioncard.h"
#include "core/excursion/excursionbloc.h"
#include "app/excursion/excursionstepadditiondialog.h"
#include "app/root/appcontext.h"

#include <QDir>
#include <QFile>
#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeText(const QString &folder, const QString &name, const QByteArray &json)
{
    // The texts folder must already exist; a file that cannot be opened is skipped without a
    // message.
    QFile file(QDir(folder).filePath(QStringLiteral("texts/") + name));
    if (file.open(QIODevice::WriteOnly))
        file.write(json);
}

// Exhibits, routes and one excursion with four steps and a photo.
void writeExcursionProject(const QString &folder)
{
    QDir(folder).mkpath(QStringLiteral("images"));
    QDir(folder).mkpath(QStringLiteral("texts"));
    // A 1000 × 400 picture with a disk and a dark band, saved where ExcursionPhoto points.
    QImage photo(1000, 400, QImage::Format_RGB32);
    photo.fill(QColor(0x2E, 0x4A, 0x62));
    QPainter painter(&photo);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xC9, 0x8B, 0x3E));
    painter.drawEllipse(QPoint(760, 120), 70, 70);
    painter.setBrush(QColor(0x1B, 0x2A, 0x36));
    painter.drawRect(0, 280, 1000, 120);
    painter.end();
    photo.save(QDir(folder).filePath(QStringLiteral("images/old-riga.png")));
    // The third exhibit has no ExhibitAlias, and the third step of the excursion refers to it by
    // index 2.
    writeText(folder, QStringLiteral("exhibits.json"),
        R"([{"localizations":["en"],"formFields":{"ExhibitAlias":"Town hall model"},)"
        R"("modules":[],"modulesOrder":[]},)"
        R"({"localizations":["en"],"formFields":{"ExhibitAlias":"Hanseatic coins"},)"
        R"("modules":[],"modulesOrder":[]},)"
        R"({"localizations":["en"],"formFields":{},"modules":[],"modulesOrder":[]},)"
        R"({"localizations":["en"],"formFields":{"ExhibitAlias":"Guild chest"},)"
        R"("modules":[],"modulesOrder":[]}])");
    writeText(folder, QStringLiteral("routes.json"),
        R"([{"localizations":["en"],"formFields":{"RouteAlias":"Hall to the tower"}},)"
        R"({"localizations":["en"],"formFields":{"RouteAlias":"Tower to the cellar"}}])");
    // Steps point into exhibits.json and routes.json by position: exhibit 0, route 0, exhibit 2,
    // exhibit 1. The child-friendly minimum is 8 while the maximum is the non-numeric x.
    writeText(folder, QStringLiteral("excursion.json"),
        R"([{"excursionID":0,"localizations":["en","ru"],"formFields":{)"
        R"("ExcursionAlias":"Old Riga in an hour","ExcursionName en":"Old Riga",)"
        R"("ExcursionName ru":"Старая Рига","ExcursionDuration":"60",)"
        R"("ExcursionPhoto":"/images/old-riga.png","ExcursionChildFriendlyMin":"8",)"
        R"("ExcursionChildFriendlyMax":"x"},"excursionSteps":[)"
        R"({"excursionStepKind":"exhibit","excursionIndex":0},)"
        R"({"excursionStepKind":"route","excursionIndex":0},)"
        R"({"excursionStepKind":"exhibit","excursionIndex":2},)"
        R"({"excursionStepKind":"exhibit","excursionIndex":1}]}])");
}

} // namespace

void excursionScreenshots(const QString &output)
{
    QTemporaryDir scratch;
    // The project sits in a scratch folder, which is removed when the function returns after both
    // languages.
    const QString project = scratch.filePath(QStringLiteral("Riga History Museum"));
    writeExcursionProject(project);
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("ru")}) {
        ScreenshotWindow window(language, project);
        // Tab 2 is expected to hold the excursion page. If the cast fails, no further language is
        // tried.
        auto *page = qobject_cast<velko::ConstructorExcursionPage *>(window.openTab(2));
        if (!page)
            return;
        // Index 0 selects the only excursion written above.
        velko::AppContext::of(page).excursionBloc().add(velko::OpenExcursionRequested{0});
        QTest::qWait(400);
        // Scrolled to the steps, so the page shows them with the fields above.
        if (auto *scroll = page->findChild<QAbstractScrollArea *>(QStringLiteral("excursionForm")))
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() / 2);
        QTest::qWait(200);
        // No extra wait is passed, since the delays above have already let the page settle.
        window.save(output, QStringLiteral("excursion-page-") + language, 0);

        page->openStepDialog();
        QTest::qWait(500);
        // When stepDialog returns null, the dialog picture for this language is skipped.
        if (velko::ExcursionStepAdditionDialog *dialog = page->stepDialog()) {
            if (!dialog->exhibitCards().isEmpty())
                QTest::mouseClick(dialog->exhibitCards().at(1), Qt::LeftButton);
            QTest::qWait(300);
            savePicture(dialog->renderOverWindow(), output,
                QStringLiteral("excursion-step-dialog-") + language);
            // Rejecting closes the dialog without adding a step, before the window goes away at
            // the end of the iteration.
            dialog->reject();
        }
        QTest::qWait(200);
    }
}
