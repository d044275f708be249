#pragma once

#include "core/platform/pluginregistry.h"

#include <QHash>
#include <QObject>

class QMediaPlayer;

// The platform audio players behind the UI library's audio playback channel: Qt Multimedia
// players, one per client, each with its own audio output.
class AudioPlaybackPlugin : public QObject
{
    Q_OBJECT

public:
    static void registerWith(velko::PluginRegistry::Registrar registrar);

    QByteArray handle(const QByteArray &message);

private:
    QMediaPlayer *player(qint64 id) const { return m_players.value(id); }

    QHash<qint64, QMediaPlayer *> m_players;
    qint64 m_nextId = 1;
};
