#pragma once

#include "core/service/result.h"

#include <QList>
#include <QString>

namespace velko {

// One problem found while preparing or running a publication, shown as a heading and a text.
struct VelkoErrorDescription
{
    QString title;
    QString text;
    bool operator==(const VelkoErrorDescription &) const = default;
};

using ErrorDescriptions = QList<VelkoErrorDescription>;

// The outcome of a project-wide check: the value, or every problem found.
template <typename T> using ValidationResult = Result<T, ErrorDescriptions>;

} // namespace velko
