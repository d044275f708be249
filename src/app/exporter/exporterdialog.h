#pragma once

#include "app/widgets/dialogframe.h"
#include "core/exporter/exporterstate.h"

namespace velko {

class ExporterBloc;

// The export dialog: shows the page of the export state holder's current state. Closing it
// leaves the state holder and any publication in progress running.
class ExporterDialog : public DialogFrame
{
    Q_OBJECT

public:
    static constexpr double kDesignWidth = 1280;
    static constexpr double kDesignHeight = 1080;

    ExporterDialog(ExporterBloc &bloc, QWidget *anyWidgetInWindow);

    // What the museum editor's "Upload" does: asks the state holder to start over and opens
    // the dialog on it.
    static ExporterDialog *openFor(ExporterBloc &bloc, QWidget *anyWidgetInWindow);

private:
    void showState(const ExporterState &state);

    ExporterBloc &m_bloc;
};

} // namespace velko
