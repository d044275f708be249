#pragma once

// Drives the export dialog of a whole window as the author publishes: "Upload" in the museum
// editor, the choice of excursions, the confirmation.

#include "testsupport.h"

#include "app/exporter/exporterdialog.h"

#include <chrono>
#include <optional>

class GuideServiceProcess;

namespace velko {
class ConstructorMuseumPage;
class ExporterBloc;
} // namespace velko

namespace velko::test {

// Points the window's exporter at the local service, trusting its certificate; the stall
// timeout, when given, replaces the default one.
void useService(ExporterBloc &bloc, const GuideServiceProcess &service,
    std::optional<std::chrono::milliseconds> stallTimeout = std::nullopt);

// The export dialog open over the window of the widget, if any.
ExporterDialog *openExporterDialog(const QWidget *inWindow);
// Presses "Upload" and waits until the dialog shows; null when it did not.
ExporterDialog *pressUpload(ConstructorMuseumPage *page);

// Waits until the dialog shows a page of the type; null when it did not in time.
template <typename Page> Page *waitForPage(ExporterDialog *dialog, int timeoutMs = 30000)
{
    Page *page = nullptr;
    waitFor([&] { return (page = qobject_cast<Page *>(dialog->content())) != nullptr; }, timeoutMs);
    return page;
}

// On the choice of excursions, takes the first and starts; then starts on the confirmation.
// False when either page did not come.
bool publishFirstExcursion(ExporterDialog *dialog);

} // namespace velko::test
