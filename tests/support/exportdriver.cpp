/*
 * Test helpers that drive the export flow of a window. useService points an ExporterBloc at a
 * running local service, and pressUpload clicks the museum form's upload button and waits for the
 * dialog. publishFirstExcursion then walks the excursion list page and the confirmation page.
 * Every step waits through waitFor, so a page that never comes yields null or false.
 */
#include "exportdriver.h"

#include "guideserviceprocess.h"

#include "app/exporter/exportconfirmationpage.h"
#include "core/exporter/exporterbloc.h"
#include "app/exporter/exporterexcursionlistpage.h"
#include "app/museum/constructormuseumpage.h"
#include "app/museum/museumform.h"

#include <QPushButton>
#include <QTest>

namespace velko::test {

void useService(ExporterBloc &bloc, const GuideServiceProcess &service,
    std::optional<std::chrono::milliseconds> stallTimeout)
{
    // Only the service's own certificate is added, and the stall timeout is set only when given,
    // so every other connection setting keeps the ConnectionSettings default.
    ConnectionSettings trusted;
    trusted.extraCaCertificates = service.certificate();
    if (stallTimeout)
        trusted.stallTimeout = *stallTimeout;
    bloc.setService(service.baseUrl(), trusted);
}

ExporterDialog *openExporterDialog(const QWidget *inWindow)
{
    return inWindow->window()->findChild<ExporterDialog *>();
}

ExporterDialog *pressUpload(ConstructorMuseumPage *page)
{
    QTest::mouseClick(page->museumForm()->uploadButton(), Qt::LeftButton);
    ExporterDialog *dialog = nullptr;
    // The dialog can exist before it is shown, so the wait asks for both. The waitFor result is
    // ignored and the same check below decides what is returned.
    waitFor([&] {
        dialog = openExporterDialog(page);
        return dialog && dialog->isVisible();
    });
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

bool publishFirstExcursion(ExporterDialog *dialog)
{
    auto *choice = waitForPage<ExporterExcursionListPage>(dialog);
    if (!choice || choice->cards().isEmpty())
        return false;
    // The first card is selected before Start is pressed; the emptiness check above keeps at(0) in
    // range.
    QTest::mouseClick(choice->cards().at(0), Qt::LeftButton);
    QTest::mouseClick(choice->startButton(), Qt::LeftButton);
    auto *confirmation = waitForPage<ExportConfirmationPage>(dialog);
    if (!confirmation)
        return false;
    QTest::mouseClick(confirmation->startButton(), Qt::LeftButton);
    return true;
}

} // namespace velko::test
