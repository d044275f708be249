/*
 * Declares the interesting-fact module: a final Module whose kind is fixed to fact, and whose
 * sub-kind, title and text are set once in the constructor and only read afterwards.
 */
#pragma once

#include "core/documents/jsontextwriter.h"
#include "core/wire/interestingfactmoduletype.h"
#include "core/wire/module.h"

#include <QString>

#include <optional>

namespace velko::wire {

// An interesting fact, shown with the glyph of its kind (fact, question or loupe).
class InterestingFactModule final : public Module
{
public:
    InterestingFactModule(InterestingFactModuleType factType, std::optional<QString> factTitle,
        std::optional<QString> factText);

    // Always ModuleType::fact; the three fact kinds are told apart by factType, not by type().
    ModuleType type() const override { return ModuleType::fact; }
    InterestingFactModuleType factType() const { return m_factType; }
    const std::optional<QString> &factTitle() const { return m_factTitle; }
    const std::optional<QString> &factText() const { return m_factText; }

    void writeJson(JsonTextWriter &out) const override;
    // Returns true only for another InterestingFactModule with equal members; sameModules calls it
    // through Module pointers.
    bool equals(const Module &other) const override;
    bool operator==(const InterestingFactModule &other) const;

private:
    InterestingFactModuleType m_factType;
    // Either text may be empty; writeJson then puts null under its key.
    std::optional<QString> m_factTitle;
    std::optional<QString> m_factText;
};

} // namespace velko::wire
