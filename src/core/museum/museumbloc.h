#pragma once

#include "museumevent.h"
#include "museumstate.h"

#include <QObject>

namespace velko {

class ConstructorMuseumRepository;
class ConstructorSettingsRepository;

// Loads the museum once, keeps the editor's working copy and writes it on every save.
class MuseumBloc : public QObject
{
    Q_OBJECT

public:
    MuseumBloc(ConstructorMuseumRepository &museums, ConstructorSettingsRepository &settings,
        QObject *parent = nullptr);

    const MuseumState &state() const { return m_state; }
    void add(const MuseumEvent &event);

signals:
    void stateChanged(const velko::MuseumState &state);

private:
    void handle(const MuseumEvent &event);
    void emitState(const MuseumState &state);

    ConstructorMuseumRepository &m_museums;
    ConstructorSettingsRepository &m_settings;
    MuseumState m_state;
};

} // namespace velko
