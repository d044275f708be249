/*
 * Implements the in-process registry. Registrars write handlers into the registry's channel table,
 * and send looks up a channel's handler and calls it synchronously.
 */
#include "pluginregistry.h"

namespace velko {

PluginRegistry::Registrar::Registrar(PluginRegistry &registry, QString pluginName)
    : m_registry(registry)
    , m_pluginName(std::move(pluginName))
{ }

void PluginRegistry::Registrar::setMessageHandler(const QString &channel, Handler handler)
{
    // A second handler on the same channel replaces the first.
    m_registry.m_handlers.insert(channel, std::move(handler));
}

PluginRegistry::Registrar PluginRegistry::registrarForPlugin(const QString &pluginName)
{
    // Names are appended even when already listed, so asking twice lists the plug-in twice.
    m_plugins << pluginName;
    return Registrar(*this, pluginName);
}

QByteArray PluginRegistry::send(const QString &channel, const QByteArray &message)
{
    const auto handler = m_handlers.constFind(channel);
    // An unknown channel answers with an empty array.
    if (handler == m_handlers.constEnd())
        return {};
    // Deep copies both ways: neither side keeps a reference into the other's data.
    const QByteArray copied(message.constData(), message.size());
    const QByteArray reply = (*handler)(copied);
    return QByteArray(reply.constData(), reply.size());
}

} // namespace velko
