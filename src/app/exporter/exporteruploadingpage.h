#pragma once

#include "core/exporter/exporterstate.h"

#include <QWidget>

class QProgressBar;

namespace velko {

class ExporterLabel;

// The step of the publication in progress, and once the files to send are known, a bar of the
// bytes sent with the count of files and bytes.
class ExporterUploadingPage : public QWidget
{
    Q_OBJECT

public:
    explicit ExporterUploadingPage(
        const ExporterUploadingInProcess &state, QWidget *parent = nullptr);
    void setState(const ExporterUploadingInProcess &state);

    QString detailText() const;
    QString transferText() const;
    QProgressBar *progressBar() const { return m_bar; }

private:
    ExporterLabel *m_detail;
    QProgressBar *m_bar;
    ExporterLabel *m_transfer;
};

} // namespace velko
