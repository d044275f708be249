#pragma once

#include "core/exporter/exporterstate.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace velko {

class ExporterLabel;

// Every problem found, in order, under a pinned header "Мы нашли ошибки (N)", with "Close" and,
// when the fault may pass by itself (the network, the service), "Try again".
class ExporterExcursionErrorPage : public QWidget
{
    Q_OBJECT

public:
    // "Try again" is shown when the state offers a run to start again.
    ExporterExcursionErrorPage(const ExporterErrorState &state, std::function<void()> onClose,
        std::function<void()> onRetry, QWidget *parent = nullptr);
    QString headerText() const;
    QPushButton *closeButton() const { return m_close; }
    // None when the problems are the author's to mend.
    QPushButton *retryButton() const { return m_retry; }

private:
    ExporterLabel *m_header;
    QPushButton *m_close;
    QPushButton *m_retry = nullptr;
};

} // namespace velko
