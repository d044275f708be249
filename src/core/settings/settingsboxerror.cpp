#include "settingsboxerror.h"

namespace velko {

// The what() text joins location and reason with ": "; both also stay readable separately.
SettingsBoxError::SettingsBoxError(QString location, QString reason)
    : std::runtime_error((location + QStringLiteral(": ") + reason).toStdString())
    , m_location(std::move(location))
    , m_reason(std::move(reason))
{ }

} // namespace velko
