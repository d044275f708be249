#pragma once

#include "app/guide/descriptionmodels.h"
#include "app/guide/guidemodels.h"
#include "core/renderer/rendererstate.h"

#include <optional>

namespace velko {

// What the guide's views show for a preview state, in the state's language. Nothing when the
// document has no entry in that language (the screen then stays empty).
class GuideContent
{
public:
    static std::optional<MuseumDescriptionModel> museum(const RenderMuseum &state);
    static std::optional<ExcursionDescriptionModel> excursion(const RenderExcursion &state);
    static std::optional<ExhibitModel> exhibit(const RenderExhibit &state);
    // The exhibit entry's audio track, when it has one.
    static std::optional<QString> exhibitAudio(const RenderExhibit &state);
    static std::optional<QString> exhibitTitle(const RenderExhibit &state);
    static std::optional<RouteModel> route(const RenderRoute &state);
};

} // namespace velko
