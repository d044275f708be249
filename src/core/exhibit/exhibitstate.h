#pragma once

#include "documents/constructorpartialexhibitmodel.h"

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
    bool operator==(const ExhibitsListState &) const = default;
};

// One exhibit open in its form, with the module changes made since it was opened.
struct ExhibitPageState
{
    std::optional<QString> selectedLanguage;
    ConstructorPartialExhibitModel constructorPartialExhibitModel;
    int position = 0;

    ExhibitPageState copyWith(std::optional<std::optional<QString>> selected,
        std::optional<ConstructorPartialExhibitModel> model = std::nullopt) const
    {
        return ExhibitPageState{selected.value_or(selectedLanguage),
            model.value_or(constructorPartialExhibitModel), position};
    }
    bool operator==(const ExhibitPageState &) const = default;
};

using ExhibitState = std::variant<ExhibitsListState, ExhibitPageState>;

} // namespace velko

Q_DECLARE_METATYPE(velko::ExhibitState)
