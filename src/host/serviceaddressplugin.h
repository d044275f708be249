#pragma once

#include "core/platform/pluginregistry.h"
#include "core/service/serviceaddress.h"

#include <variant>

class QCommandLineParser;

// Tells the interface library which guide service to publish to: the one the command line
// names (--service URL, --ca-file PEM) or the build's.
class ServiceAddressPlugin
{
public:
    static void addOptions(QCommandLineParser &parser);
    // The address the parsed options name, or a message naming the option that is wrong.
    static std::variant<velko::ServiceAddress, QString> read(const QCommandLineParser &parser);
    static void registerWith(
        velko::PluginRegistry::Registrar registrar, const velko::ServiceAddress &address);
};
