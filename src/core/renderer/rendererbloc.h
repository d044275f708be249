#pragma once

#include "rendererevent.h"
#include "rendererstate.h"

#include <QObject>

namespace velko {

// Keeps the latest preview request; a request equal to what is shown changes nothing.
class RendererBloc : public QObject
{
    Q_OBJECT

public:
    explicit RendererBloc(QObject *parent = nullptr);

    const RendererState &state() const { return m_state; }
    void add(const RendererEvent &event);

signals:
    void stateChanged(const velko::RendererState &state);

private:
    void handle(const RendererEvent &event);

    RendererState m_state = RendererInitial{};
};

} // namespace velko
