#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velko {

// The symbol that marks an interesting fact. Documents store the value's name.
enum class InterestingFactType { fact, question, loupe };

QString interestingFactTypeName(InterestingFactType value);
// None for a text that names no value (names are case-sensitive, as stored).
std::optional<InterestingFactType> interestingFactTypeFromName(const QString &name);
// Every name, in declaration order.
const QStringList &interestingFactTypeNames();

} // namespace velko
