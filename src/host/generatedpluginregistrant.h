#pragma once

namespace velko {
class PluginRegistry;
}

// Registers every native service the UI library may reach, each under its plug-in name.
void registerGeneratedPlugins(velko::PluginRegistry &registry);
