#pragma once

#include "core/exporter/exporterstate.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace velko {

// The languages the museum card, the museum page and each chosen excursion will appear in,
// with, under each excursion, the project's languages it lacks and the steps that lack them;
// then what a visitor downloads per language and the media check's warnings. "Start exporting"
// confirms, warnings or not.
class ExportConfirmationPage : public QWidget
{
    Q_OBJECT

public:
    ExportConfirmationPage(const ExportConfirmationState &state, std::function<void()> onConfirm,
        QWidget *parent = nullptr);
    QPushButton *startButton() const { return m_start; }
    // Names the service the publication will go to, under the title: for a service other than
    // the build's, so that "Start exporting" is never pressed unaware of it.
    void nameOtherService(const QString &baseUrl);

private:
    QPushButton *m_start;
};

} // namespace velko
