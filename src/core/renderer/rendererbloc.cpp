/*
 * Turns each preview request into the state of the matching kind, copying its model and language
 * tag. The new state is emitted unless it equals the current one.
 */
#include "rendererbloc.h"

#include <QTimer>

namespace velko {

namespace {

RendererState stateFor(const RendererEvent &event)
{
    return std::visit(
        [](const auto &request) -> RendererState {
            using Request = std::decay_t<decltype(request)>;
            // RendererReset, the only other alternative, falls to the last branch and returns the
            // preview to its initial state.
            if constexpr (std::is_same_v<Request, MuseumRenderRequested>)
                return RenderMuseum{{request.model, request.languageTag}};
            else if constexpr (std::is_same_v<Request, RouteRenderRequested>)
                return RenderRoute{{request.model, request.languageTag}};
            else if constexpr (std::is_same_v<Request, ExhibitRenderRequested>)
                return RenderExhibit{{request.model, request.languageTag}};
            else if constexpr (std::is_same_v<Request, ExcursionRenderRequested>)
                return RenderExcursion{{request.model, request.languageTag}};
            else
                return RendererInitial{};
        },
        event);
}

} // namespace

RendererBloc::RendererBloc(QObject *parent)
    : QObject(parent)
{ }

void RendererBloc::add(const RendererEvent &event)
{
    // The event is copied into a zero-delay timer, so the state changes on a later event-loop pass
    // and add never emits from inside its caller.
    QTimer::singleShot(0, this, [this, event] { handle(event); });
}

void RendererBloc::handle(const RendererEvent &event)
{
    RendererState next = stateFor(event);
    // A repeated identical request, such as the same museum in the same language, emits nothing.
    if (next == m_state)
        return;
    m_state = std::move(next);
    emit stateChanged(m_state);
}

} // namespace velko
