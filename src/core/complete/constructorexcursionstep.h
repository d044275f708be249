#pragma once

#include "core/documents/excursionstepkind.h"

#include <QList>

#include <memory>

namespace velko {

// A step of a complete excursion: a complete exhibit or a complete route. Code that walks the
// steps tells them apart by kind() (or by dynamic_cast).
class ConstructorExcursionStep
{
public:
    virtual ~ConstructorExcursionStep() = default;

    virtual ExcursionStepKind kind() const = 0;
    // Same dynamic type and equal values.
    virtual bool equals(const ConstructorExcursionStep &other) const = 0;

protected:
    ConstructorExcursionStep() = default;
    ConstructorExcursionStep(const ConstructorExcursionStep &) = default;
    ConstructorExcursionStep &operator=(const ConstructorExcursionStep &) = default;
};

using ExcursionStepPtr = std::shared_ptr<const ConstructorExcursionStep>;
using ExcursionSteps = QList<ExcursionStepPtr>;

} // namespace velko
