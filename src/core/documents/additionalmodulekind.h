#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velko {

// The kinds of additional module of an exhibit. Documents store the value's name.
enum class AdditionalModuleKind { quiz, photo, paragraph, fact };

QString additionalModuleKindName(AdditionalModuleKind kind);
// None for a text that names no kind (names are case-sensitive, as stored).
std::optional<AdditionalModuleKind> additionalModuleKindFromName(const QString &name);
// Every name, in declaration order.
const QStringList &additionalModuleKindNames();

} // namespace velko
