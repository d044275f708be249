#pragma once

#include "app/widgets/dialogframe.h"
#include "core/excursion/excursionstate.h"

#include <QList>

#include <optional>

class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace velko {

class ConstructorExcursionStepSelectionCard;
class ExcursionBloc;

// Chooses the next step of the open excursion: an exhibit or a route of the project, as stored
// on disk. Opening it reads them again, so what was saved a moment ago in the other editors is
// offered. "Add" shows once a card is chosen; it adds the step and closes the dialog.
class ExcursionStepAdditionDialog : public DialogFrame
{
    Q_OBJECT

public:
    ExcursionStepAdditionDialog(ExcursionBloc &bloc, QWidget *anyWidgetInWindow);

    QTabWidget *tabs() const { return m_tabs; }
    QPushButton *addButton() const { return m_add; }
    const QList<ConstructorExcursionStepSelectionCard *> &exhibitCards() const
    {
        return m_exhibitCards;
    }
    const QList<ConstructorExcursionStepSelectionCard *> &routeCards() const
    {
        return m_routeCards;
    }
    std::optional<ConstructorPartialExcursionStep> chosen() const { return m_chosen; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void onState(const ExcursionState &state);
    void showSources(const ExcursionPageState &page);
    // The titles of the exhibit cards and of the route cards a state offers.
    static QList<QStringList> offered(const ExcursionPageState &page);
    void fill(QVBoxLayout *column, QList<ConstructorExcursionStepSelectionCard *> &cards,
        ExcursionStepKind kind, int count, const ExcursionPageState &page);
    void choose(const ConstructorPartialExcursionStep &step);
    void add();
    void retranslate();
    void refitBox();

    ExcursionBloc &m_bloc;
    QTabWidget *m_tabs;
    QVBoxLayout *m_exhibitColumn;
    QVBoxLayout *m_routeColumn;
    QLabel *m_error;
    QPushButton *m_add;
    QList<ConstructorExcursionStepSelectionCard *> m_exhibitCards;
    QList<ConstructorExcursionStepSelectionCard *> m_routeCards;
    std::optional<ConstructorPartialExcursionStep> m_chosen;
    std::optional<ExcursionPageState> m_shown;
};

} // namespace velko
