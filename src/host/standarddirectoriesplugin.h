#pragma once

#include "core/platform/pluginregistry.h"

// Answers the UI library's questions for the platform's standard folders.
class StandardDirectoriesPlugin
{
public:
    static void registerWith(velko::PluginRegistry::Registrar registrar);
};
