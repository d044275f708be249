/*
 * Shows one page at a time for the export state holder's current state and turns each page's
 * buttons back into events added to that holder. The constructor subscribes to stateChanged and
 * then shows the state the holder already has, so the first page matches it without waiting for a
 * change. An uploading state updates an uploading page already on screen instead of replacing it;
 * every other state builds a new page. A state that matches no branch leaves the current page as
 * it is.
 */
#include "exporterdialog.h"

#include "exportcompletepage.h"
#include "exportconfirmationpage.h"
#include "exporterexcursionerrorpage.h"
#include "exporterexcursionlistpage.h"
#include "exporterspinner.h"
#include "exporteruploadingpage.h"

#include "core/exporter/exporterbloc.h"
#include "core/l10n/s.h"
#include "core/service/apiurl.h"

#include <QPointer>
#include <QVBoxLayout>

namespace velko {

namespace {

// The page for ExporterInitial: the spinner alone, held in the middle by a stretch above and
// below.
QWidget *spinnerPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("exporterInitialPage"));
    auto *column = new QVBoxLayout(page);
    column->addStretch();
    column->addWidget(new ExporterSpinner, 0, Qt::AlignCenter);
    column->addStretch();
    return page;
}

} // namespace

ExporterDialog::ExporterDialog(ExporterBloc &bloc, QWidget *anyWidgetInWindow)
    : DialogFrame(anyWidgetInWindow, QSizeF(kDesignWidth, kDesignHeight))
    , m_bloc(bloc)
{
    setObjectName(QStringLiteral("exporterDialog"));
    // Connected before the current state is shown, so a change emitted after this point still
    // reaches the dialog.
    connect(&bloc, &ExporterBloc::stateChanged, this, &ExporterDialog::showState);
    showState(bloc.state());
}

ExporterDialog *ExporterDialog::openFor(ExporterBloc &bloc, QWidget *anyWidgetInWindow)
{
    // The init event is added before the dialog exists; the constructor then shows whatever state
    // the holder has by that time.
    bloc.add(InitExporter{S()});
    auto *dialog = new ExporterDialog(bloc, anyWidgetInWindow);
    dialog->open();
    return dialog;
}

void ExporterDialog::showState(const ExporterState &state)
{
    // Checked first because only this state may keep the current page and refresh it through
    // setState.
    if (const auto *uploading = std::get_if<ExporterUploadingInProcess>(&state)) {
        // The spinner keeps turning while the text changes.
        if (auto *page = qobject_cast<ExporterUploadingPage *>(content())) {
            page->setState(*uploading);
            return;
        }
        setContent(new ExporterUploadingPage(*uploading));
        return;
    }
    // The page callbacks capture the holder's address, so a click adds its event straight to the
    // holder.
    ExporterBloc *bloc = &m_bloc;
    if (std::holds_alternative<ExporterInitial>(state)) {
        setContent(spinnerPage());
    } else if (const auto *list = std::get_if<ExporterExcursionsList>(&state)) {
        setContent(new ExporterExcursionListPage(
            *list, [bloc](const QList<ConstructorPartialExcursionModel> &chosen) {
                bloc->add(UploadingDataInitializationAsked{chosen, S()});
            }));
    } else if (const auto *errors = std::get_if<ExporterErrorState>(&state)) {
        // Copied out of the state, which is a reference only valid during this call, so the
        // callback holds its own value.
        const std::optional<UploadingAsked> retry = errors->retry;
        setContent(new ExporterExcursionErrorPage(
            *errors, [this] { reject(); },
            [bloc, retry] {
                if (retry)
                    bloc->add(*retry);
            }));
    } else if (const auto *confirmation = std::get_if<ExportConfirmationState>(&state)) {
        // Copied for the same reason as retry above: the callback outlives this state reference.
        const UploadingAsked confirm = confirmation->onConfirmation;
        auto *page
            = new ExportConfirmationPage(*confirmation, [bloc, confirm] { bloc->add(confirm); });
        // Only a base URL differing from apiURL is named on the page.
        if (m_bloc.serviceBaseUrl() != apiURL)
            page->nameOtherService(m_bloc.serviceBaseUrl());
        setContent(page);
    } else if (std::holds_alternative<ExportComplete>(state)) {
        setContent(new ExportCompletePage);
    }
}

} // namespace velko
