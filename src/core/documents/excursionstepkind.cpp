/*
 * Converts ExcursionStepKind to and from its JSON name by position in one static list. The enum's
 * int value indexes the names, and a name that is not matched exactly gives nullopt.
 */
#include "excursionstepkind.h"

namespace velko {

const QStringList &excursionStepKindNames()
{
    static const QStringList names{QStringLiteral("exhibit"), QStringLiteral("route")};
    return names;
}

QString excursionStepKindName(ExcursionStepKind value)
{
    return excursionStepKindNames().at(static_cast<int>(value));
}

std::optional<ExcursionStepKind> excursionStepKindFromName(const QString &name)
{
    const qsizetype index = excursionStepKindNames().indexOf(name);
    if (index < 0)
        return std::nullopt;
    return static_cast<ExcursionStepKind>(index);
}

} // namespace velko
