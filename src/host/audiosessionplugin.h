#pragma once

#include "core/platform/pluginregistry.h"

#include <QCborMap>

// The audio session behind the UI library's channel. A desktop has no separate earpiece route:
// the sound stays on the normal output, and the session keeps the configuration it was given so
// that it can be asked for it.
class AudioSessionPlugin
{
public:
    static void registerWith(velko::PluginRegistry::Registrar registrar);

    QByteArray handle(const QByteArray &message);

private:
    QCborMap m_configuration;
};
