#pragma once

#include "core/l10n/s.h"

#include <QString>

#include <functional>

namespace velko {

// A text of the catalogue, read anew whenever a view shows it, so views that take one can
// re-label themselves when the interface language changes. An accessor works as is
// (&S::museumName); a text with arguments is a lambda ([](const S &s) { return s.quizAnswer(2); }).
using LocalizedText = std::function<QString(const S &)>;

inline QString localized(const LocalizedText &text)
{
    return text ? text(S()) : QString();
}

} // namespace velko
