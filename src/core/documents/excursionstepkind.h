#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velko {

// What an excursion step refers to. Documents store the value's name.
enum class ExcursionStepKind { exhibit, route };

QString excursionStepKindName(ExcursionStepKind value);
// None for a text that names no value (names are case-sensitive, as stored).
std::optional<ExcursionStepKind> excursionStepKindFromName(const QString &name);
// Every name, in declaration order.
const QStringList &excursionStepKindNames();

} // namespace velko
