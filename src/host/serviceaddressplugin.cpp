/*
 * Adds the --service and --ca-file options and turns their parsed values into a service address.
 * It then registers a handler that answers the address channel with that address's message,
 * encoded once.
 */
#include "serviceaddressplugin.h"

#include <QCommandLineParser>

namespace {

const QString kServiceOption = QStringLiteral("service");
const QString kCaFileOption = QStringLiteral("ca-file");

} // namespace

void ServiceAddressPlugin::addOptions(QCommandLineParser &parser)
{
    parser.addOption({kServiceOption,
        QStringLiteral("Publish to the guide service at this https address (a test or staging "
                       "service) instead of the build's; the window names it."),
        QStringLiteral("URL")});
    parser.addOption({kCaFileOption,
        QStringLiteral("Also trust the certificates of this PEM file when publishing."),
        QStringLiteral("PEM")});
}

std::variant<velko::ServiceAddress, QString> ServiceAddressPlugin::read(
    const QCommandLineParser &parser)
{
    // A --service value of only spaces is refused here, before fromOptions sees it. An option that
    // is not given reads as an empty value and is left to fromOptions.
    if (parser.isSet(kServiceOption) && parser.value(kServiceOption).trimmed().isEmpty())
        return QStringLiteral("--service: the address is empty");
    return velko::ServiceAddress::fromOptions(
        parser.value(kServiceOption), parser.value(kCaFileOption));
}

void ServiceAddressPlugin::registerWith(
    velko::PluginRegistry::Registrar registrar, const velko::ServiceAddress &address)
{
    const QByteArray message = address.toMessage();
    // The request is ignored: every request gets the same bytes.
    registrar.setMessageHandler(
        velko::ServiceAddress::kChannel, [message](const QByteArray &) { return message; });
}
