#pragma once

#include "rendererevent.h"

#include <QMetaType>

namespace velko {

struct RendererInitial
{
    bool operator==(const RendererInitial &) const = default;
};

// What the preview shows: the latest request, kept as its own kind.
struct RenderMuseum : RenderRequest<ConstructorCompleteMuseumModel>
{
};
struct RenderRoute : RenderRequest<ConstructorCompleteRouteModel>
{
};
struct RenderExhibit : RenderRequest<ConstructorCompleteExhibitModel>
{
};
struct RenderExcursion : RenderRequest<ConstructorCompleteExcursionModel>
{
};

// States of different kinds are never equal (std::variant compares the kind first).
using RendererState
    = std::variant<RendererInitial, RenderMuseum, RenderRoute, RenderExhibit, RenderExcursion>;

} // namespace velko

Q_DECLARE_METATYPE(velko::RendererState)
