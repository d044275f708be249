#pragma once

#include "exporter/exporterstate.h"

#include <QWidget>

namespace velko {

class ExporterLabel;

// Every problem found, in order, under a pinned header "Мы нашли ошибки (N)". It has no
// button: the author closes the dialog.
class ExporterExcursionErrorPage : public QWidget
{
    Q_OBJECT

public:
    explicit ExporterExcursionErrorPage(const ExporterErrorState &state, QWidget *parent = nullptr);
    QString headerText() const;

private:
    ExporterLabel *m_header;
};

} // namespace velko
