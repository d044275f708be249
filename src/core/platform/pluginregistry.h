#pragma once

#include "binarymessenger.h"

#include <QHash>
#include <QString>

#include <functional>

namespace velko {

// The host's registry of native services. A plug-in asks for a registrar under its name and
// sets a handler on each channel it serves.
class PluginRegistry : public BinaryMessenger
{
public:
    using Handler = std::function<QByteArray(const QByteArray &message)>;

    class Registrar
    {
    public:
        Registrar(PluginRegistry &registry, QString pluginName);
        void setMessageHandler(const QString &channel, Handler handler);
        const QString &pluginName() const { return m_pluginName; }

    private:
        PluginRegistry &m_registry;
        QString m_pluginName;
    };

    Registrar registrarForPlugin(const QString &pluginName);
    QStringList registeredPlugins() const { return m_plugins; }
    bool hasChannel(const QString &channel) const { return m_handlers.contains(channel); }

    QByteArray send(const QString &channel, const QByteArray &message) override;

private:
    QHash<QString, Handler> m_handlers;
    QStringList m_plugins;
};

} // namespace velko
