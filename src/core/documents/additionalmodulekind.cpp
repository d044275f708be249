/*
 * Converts module kinds to and from their stored names by position in one static list, so the list
 * must keep the enum's declaration order.
 */
#include "additionalmodulekind.h"

namespace velko {

const QStringList &additionalModuleKindNames()
{
    static const QStringList names{QStringLiteral("quiz"), QStringLiteral("photo"),
        QStringLiteral("paragraph"), QStringLiteral("fact")};
    return names;
}

QString additionalModuleKindName(AdditionalModuleKind kind)
{
    return additionalModuleKindNames().at(static_cast<int>(kind));
}

std::optional<AdditionalModuleKind> additionalModuleKindFromName(const QString &name)
{
    // indexOf is exact and case-sensitive: "photo" gives 1, which casts back to photo, while
    // "Photo" gives -1 and so no kind.
    const qsizetype index = additionalModuleKindNames().indexOf(name);
    if (index < 0)
        return std::nullopt;
    return static_cast<AdditionalModuleKind>(index);
}

} // namespace velko
