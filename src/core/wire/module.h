#pragma once

#include "core/documents/jsontextwriter.h"
#include "core/wire/moduletype.h"

#include <QList>

#include <nlohmann/json.hpp>

#include <memory>

namespace velko::wire {

// An additional module of an exhibit page: photo, paragraph, interesting fact or quiz. Each kind
// writes its own "type"; modules are shared immutable values held as ModulePtr.
class Module
{
public:
    virtual ~Module() = default;

    virtual ModuleType type() const = 0;
    virtual void writeJson(JsonTextWriter &out) const = 0;
    nlohmann::ordered_json toJson() const;
    // Same kind and equal members.
    virtual bool equals(const Module &other) const = 0;

protected:
    Module() = default;
    Module(const Module &) = default;
    Module &operator=(const Module &) = default;
};

using ModulePtr = std::shared_ptr<const Module>;

// Element by element, comparing the modules rather than the pointers.
bool sameModules(const QList<ModulePtr> &a, const QList<ModulePtr> &b);

} // namespace velko::wire
