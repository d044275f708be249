#pragma once

#include "core/editor/listeditor.h"
#include "excursionlisttraits.h"
#include "excursionstepslistmodel.h"

#include <QObject>

#include <functional>

namespace velko {

class ConstructorExhibitRepository;
class ConstructorRouteRepository;
class ConstructorSettingsRepository;

// The excursion editor: a working list of excursions (as loaded, plus those created and saved
// since), the list page and the page of one excursion with its steps. Saving writes the whole
// working list.
class ExcursionBloc : public QObject
{
    Q_OBJECT

public:
    ExcursionBloc(ConstructorExcursionRepository &excursions,
        ConstructorExhibitRepository &exhibits, ConstructorRouteRepository &routes,
        ConstructorSettingsRepository &settings, QObject *parent = nullptr);

    const ExcursionState &state() const { return m_state; }
    const QList<ConstructorPartialExcursionModel> &workingList() const
    {
        return m_editor.list().items();
    }
    void add(const ExcursionEvent &event);

    // The excursions as the editor holds them: the working list, with the open excursion as its
    // page has it (unsaved steps included).
    ProjectListEdit::Excursions heldExcursions() const;

    // The exhibits and routes as stored in the project folder now (the latest saves included,
    // the other editors' unsaved changes not); both empty without a project folder.
    ExcursionStepsListModel getExcursionStepsList() const;

signals:
    void stateChanged(const velko::ExcursionState &state);

private:
    void handle(const ExcursionEvent &event);
    void handlePage(const ExcursionPageState &page, const ExcursionEvent &event);
    // The steps of every excursion held change by the function, which answers what it removed.
    void changeSteps(const std::function<ProjectListEdit::Removal(
                         ProjectListEdit::Excursions &, const ProjectListEdit::Removal &)> &change,
        ExcursionStepsRecord &record, bool restoring);
    void emitState(const ExcursionState &state);

    ConstructorExhibitRepository &m_exhibits;
    ConstructorRouteRepository &m_routes;
    ConstructorSettingsRepository &m_settings;
    ListEditor<ExcursionListTraits> m_editor;
    ExcursionState m_state = ExcursionListState{};
};

} // namespace velko
