#pragma once

#include <QList>
#include <QString>

namespace velko {

// A component the program carries or links with, and the licence it comes under (an SPDX
// identifier). The About box lists them; the package's copyright file holds their texts.
struct ThirdPartyComponent
{
    QString name;
    QString licence;
    QString website;

    static const QList<ThirdPartyComponent> &all();
};

} // namespace velko
