#pragma once

#include "core/service/connectionsettings.h"

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>

#include <optional>
#include <variant>

namespace velko {

// The guide service publications go to, as chosen when the program starts (--service URL and
// --ca-file PEM, for a museum's test or staging service); the build's apiURL when none is given.
struct ServiceAddress
{
    // The channel on which the desktop host tells the interface library the chosen service.
    static inline const QString kChannel = QStringLiteral("velko/service_address");

    // https, a host, no trailing slash.
    QString baseUrl;
    // The PEM file whose certificates are trusted besides the system's; empty for none.
    QString caFile;
    QList<QSslCertificate> certificates;

    // From the options' values (either may be empty), or a message naming the option and the
    // value that is wrong: only https is taken, since every request carries the museum's key.
    static std::variant<ServiceAddress, QString> fromOptions(
        const QString &url, const QString &caFile);

    // Neither another service nor other certificates than the build's.
    bool isBuildDefault() const;
    // The build's settings with the chosen certificates trusted as well.
    ConnectionSettings connectionSettings() const;

    // The form that travels over the channel, and back; nothing from an empty or foreign message.
    QByteArray toMessage() const;
    static std::optional<ServiceAddress> fromMessage(const QByteArray &message);

    bool operator==(const ServiceAddress &) const = default;
};

} // namespace velko
