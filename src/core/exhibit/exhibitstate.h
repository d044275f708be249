#pragma once

#include "core/documents/constructorpartialexhibitmodel.h"

#include <QList>
#include <QMetaType>

#include <optional>
#include <variant>

namespace velko {

// The list page: every exhibit of the working list.
struct ExhibitsListState
{
    QList<ConstructorPartialExhibitModel> exhibits;
    // Why the stored exhibits could not be read, naming the file; the list then starts empty.
    std::optional<QString> loadError;
    // The stored list is still being read (a large one, off the UI thread).
    bool loading = false;
    bool operator==(const ExhibitsListState &) const = default;
};

// One exhibit open in its form, with the module changes made since it was opened.
//
// formRevision names the exhibit the page's forms are built from: the state holder gives a new
// revision whenever an exhibit is opened or created (or the project folder changes), and keeps
// it for saves, language and module changes, which only echo the forms.
struct ExhibitPageState
{
    std::optional<QString> selectedLanguage;
    ConstructorPartialExhibitModel constructorPartialExhibitModel;
    int position = 0;
    int formRevision = 0;
    // The exhibit's languages, number of modules and their order as last opened or saved.
    QStringList savedLocalizations = {};
    qsizetype savedModuleCount = 0;
    QList<int> savedModulesOrder = {};

    ExhibitPageState copyWith(std::optional<std::optional<QString>> selected,
        std::optional<ConstructorPartialExhibitModel> model = std::nullopt) const
    {
        ExhibitPageState next = *this;
        next.selectedLanguage = selected.value_or(selectedLanguage);
        next.constructorPartialExhibitModel = model.value_or(constructorPartialExhibitModel);
        return next;
    }
    // Languages or modules were added, removed or moved since the exhibit was opened or saved.
    bool hasUnsavedStructure() const
    {
        const ConstructorPartialExhibitModel &exhibit = constructorPartialExhibitModel;
        return exhibit.localizations() != savedLocalizations
            || exhibit.modules().size() != savedModuleCount
            || exhibit.modulesOrder() != savedModulesOrder;
    }
    // The same state marked as saved as it stands.
    ExhibitPageState asSaved() const
    {
        ExhibitPageState next = *this;
        next.savedLocalizations = constructorPartialExhibitModel.localizations();
        next.savedModuleCount = constructorPartialExhibitModel.modules().size();
        next.savedModulesOrder = constructorPartialExhibitModel.modulesOrder();
        return next;
    }
    bool operator==(const ExhibitPageState &) const = default;
};

using ExhibitState = std::variant<ExhibitsListState, ExhibitPageState>;

} // namespace velko

Q_DECLARE_METATYPE(velko::ExhibitState)
