#pragma once

#include "core/exporter/exporterstate.h"

#include <QList>
#include <QWidget>

#include <functional>

class QPushButton;

namespace velko {

// The choice page: one card per saved excursion, named by its alias or else its position in
// the document, all unchosen at first; "Start downloading" sends the chosen ones in document
// order (possibly none).
class ExporterExcursionListPage : public QWidget
{
    Q_OBJECT

public:
    using OnStart = std::function<void(const QList<ConstructorPartialExcursionModel> &chosen)>;
    ExporterExcursionListPage(
        const ExporterExcursionsList &state, OnStart onStart, QWidget *parent = nullptr);

    const QList<bool> &chosenExcursions() const { return m_chosen; }
    void toggle(int position);
    QPushButton *startButton() const { return m_start; }
    const QList<QPushButton *> &cards() const { return m_cards; }

private:
    QList<ConstructorPartialExcursionModel> m_excursions;
    QList<bool> m_chosen;
    QList<QPushButton *> m_cards;
    QPushButton *m_start;
};

} // namespace velko
