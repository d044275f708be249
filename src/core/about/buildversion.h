#pragma once

#include <QString>

namespace velko {

// The version the program was built as: the project version and the commit (git describe) it
// was built from.
class BuildVersion
{
public:
    static QString number();
    static QString commit();
    // "0.1.0 (abc1234def)": what --version and the About box show.
    static QString text();
};

} // namespace velko
