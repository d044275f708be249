#include "thirdpartycomponent.h"

namespace velko {

const QList<ThirdPartyComponent> &ThirdPartyComponent::all()
{
    // Linked: Qt, QtKeychain, QCoro; compiled in: nlohmann/json; carried as files: the flags and
    // the icons; used by name from the system: the Noto fonts; loaded by Qt Multimedia for
    // sound: FFmpeg.
    static const QList<ThirdPartyComponent> list{
        {QStringLiteral("Qt 6"), QStringLiteral("LGPL-3.0-only"),
            QStringLiteral("https://www.qt.io")},
        {QStringLiteral("QtKeychain"), QStringLiteral("BSD-3-Clause"),
            QStringLiteral("https://github.com/frankosterfeld/qtkeychain")},
        {QStringLiteral("QCoro"), QStringLiteral("MIT"),
            QStringLiteral("https://github.com/qcoro/qcoro")},
        {QStringLiteral("nlohmann/json"), QStringLiteral("MIT"),
            QStringLiteral("https://github.com/nlohmann/json")},
        {QStringLiteral("FFmpeg"), QStringLiteral("LGPL-2.1-or-later"),
            QStringLiteral("https://ffmpeg.org")},
        {QStringLiteral("Noto fonts"), QStringLiteral("OFL-1.1"),
            QStringLiteral("https://notofonts.github.io")},
        {QStringLiteral("flag-icons"), QStringLiteral("MIT"),
            QStringLiteral("https://github.com/lipis/flag-icons")},
        {QStringLiteral("Material Design Icons"), QStringLiteral("Apache-2.0"),
            QStringLiteral("https://pictogrammers.com/library/mdi/")},
    };
    return list;
}

} // namespace velko
