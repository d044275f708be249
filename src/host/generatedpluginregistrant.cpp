#include "generatedpluginregistrant.h"

#include "platform/pluginregistry.h"
#include "standarddirectoriesplugin.h"

void registerGeneratedPlugins(velko::PluginRegistry &registry)
{
    StandardDirectoriesPlugin::registerWith(
        registry.registrarForPlugin(QStringLiteral("StandardDirectoriesPlugin")));
}
