#pragma once

#include "core/documents/additionalmodulekind.h"

#include <QList>

#include <memory>

namespace velko {

// An additional module of a complete exhibit: photo, paragraph, interesting fact or quiz. Code
// tells the kinds apart by kind() (or by dynamic_cast).
class ConstructorModuleModel
{
public:
    virtual ~ConstructorModuleModel() = default;

    virtual AdditionalModuleKind kind() const = 0;
    // Same dynamic type and equal values.
    virtual bool equals(const ConstructorModuleModel &other) const = 0;

protected:
    ConstructorModuleModel() = default;
    ConstructorModuleModel(const ConstructorModuleModel &) = default;
    ConstructorModuleModel &operator=(const ConstructorModuleModel &) = default;
};

using ModuleModelPtr = std::shared_ptr<const ConstructorModuleModel>;
using ModuleModels = QList<ModuleModelPtr>;

} // namespace velko
