#include "generatedpluginregistrant.h"

#include "audioplaybackplugin.h"
#include "audiosessionplugin.h"
#include "core/platform/pluginregistry.h"
#include "standarddirectoriesplugin.h"

void registerGeneratedPlugins(velko::PluginRegistry &registry)
{
    // In the host's order; the kinds this program has no use for have no counterpart here.
    AudioSessionPlugin::registerWith(
        registry.registrarForPlugin(QStringLiteral("AudioSessionPlugin")));
    AudioPlaybackPlugin::registerWith(
        registry.registrarForPlugin(QStringLiteral("AudioPlaybackPlugin")));
    StandardDirectoriesPlugin::registerWith(
        registry.registrarForPlugin(QStringLiteral("StandardDirectoriesPlugin")));
}
