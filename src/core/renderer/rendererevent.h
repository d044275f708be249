#pragma once

#include "core/complete/constructorcompleteexcursionmodel.h"
#include "core/complete/constructorcompleteexhibitmodel.h"
#include "core/complete/constructorcompletemuseummodel.h"
#include "core/complete/constructorcompleteroutemodel.h"

#include <QString>

#include <variant>

namespace velko {

// A request to show a complete document in the preview, in one content language.
template <typename Model> struct RenderRequest
{
    Model model;
    QString languageTag;
    bool operator==(const RenderRequest &) const = default;
};

struct MuseumRenderRequested : RenderRequest<ConstructorCompleteMuseumModel>
{
};
struct RouteRenderRequested : RenderRequest<ConstructorCompleteRouteModel>
{
};
struct ExhibitRenderRequested : RenderRequest<ConstructorCompleteExhibitModel>
{
};
struct ExcursionRenderRequested : RenderRequest<ConstructorCompleteExcursionModel>
{
};

// The project folder changed: the preview goes back to its first screen.
struct RendererReset
{
    bool operator==(const RendererReset &) const = default;
};

using RendererEvent = std::variant<MuseumRenderRequested, RouteRenderRequested,
    ExhibitRenderRequested, ExcursionRenderRequested, RendererReset>;

} // namespace velko
