/*
 * Maps the enum to its stored names and back through one list kept in declaration order, so a
 * value's index in that list is its enumerator.
 */
#include "interestingfacttype.h"

namespace velko {

const QStringList &interestingFactTypeNames()
{
    static const QStringList names{
        QStringLiteral("fact"), QStringLiteral("question"), QStringLiteral("loupe")};
    return names;
}

QString interestingFactTypeName(InterestingFactType value)
{
    return interestingFactTypeNames().at(static_cast<int>(value));
}

std::optional<InterestingFactType> interestingFactTypeFromName(const QString &name)
{
    // The match is case-sensitive, and an unknown name gives -1, which becomes no value.
    const qsizetype index = interestingFactTypeNames().indexOf(name);
    if (index < 0)
        return std::nullopt;
    return static_cast<InterestingFactType>(index);
}

} // namespace velko
