#pragma once

#include "core/editor/listeditor.h"
#include "exhibitlisttraits.h"

#include <QObject>

namespace velko {

// The exhibit editor: a working list of exhibits (as loaded, plus those created and saved
// since), the list page and the page of one exhibit with its modules. Saving writes the whole
// working list; the editor never deletes or reorders exhibits.
class ExhibitBloc : public QObject
{
    Q_OBJECT

public:
    ExhibitBloc(ConstructorExhibitRepository &exhibits, ConstructorSettingsRepository &settings,
        QObject *parent = nullptr);
    // With the excursions, whose stored steps follow when one is deleted or restored.
    ExhibitBloc(ConstructorExhibitRepository &exhibits, ConstructorExcursionRepository &excursions,
        ConstructorSettingsRepository &settings, QObject *parent = nullptr);

    const ExhibitState &state() const { return m_state; }
    const QList<ConstructorPartialExhibitModel> &workingList() const
    {
        return m_editor.list().items();
    }
    void add(const ExhibitEvent &event);

signals:
    void stateChanged(const velko::ExhibitState &state);

private:
    void handle(const ExhibitEvent &event);
    void handlePage(const ExhibitPageState &page, const ExhibitEvent &event);
    void save(const ExhibitPageState &page, const SaveExhibitRequested &save);
    void importMedia(const ExhibitMediaImported &imported);
    void emitState(const ExhibitState &state);

    ListEditor<ExhibitListTraits> m_editor;
    ExhibitState m_state = ExhibitsListState{};
};

} // namespace velko
