/*
 * Declares a paragraph module whose title and text are fixed at construction and only read
 * afterwards.
 */
#pragma once

#include "core/documents/jsontextwriter.h"
#include "core/wire/module.h"

#include <QString>

#include <optional>

namespace velko::wire {

// A titled paragraph of text.
class ParagraphModule final : public Module
{
public:
    ParagraphModule(std::optional<QString> title, std::optional<QString> text);

    // Fixed, so writeJson always writes "paragraph" under type.
    ModuleType type() const override { return ModuleType::paragraph; }
    const std::optional<QString> &title() const { return m_title; }
    const std::optional<QString> &text() const { return m_text; }

    void writeJson(JsonTextWriter &out) const override;
    // Used by sameModules, which calls it through Module pointers.
    bool equals(const Module &other) const override;
    bool operator==(const ParagraphModule &other) const;

private:
    std::optional<QString> m_title;
    // Held as optional so writeJson can tell absence (null) from an empty string (written as
    // text).
    std::optional<QString> m_text;
};

} // namespace velko::wire
