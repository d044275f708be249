/*
 * Builds a paragraph module from an optional title and text. It writes the module as {type, title,
 * text} with type "paragraph", and compares it only with other paragraph modules.
 */
#include "core/wire/paragraphmodule.h"

#include "core/wire/jsonvalues.h"

namespace velko::wire {

ParagraphModule::ParagraphModule(std::optional<QString> title, std::optional<QString> text)
    : m_title(std::move(title))
    , m_text(std::move(text))
{ }

void ParagraphModule::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("type");
    out.value(moduleTypeToJson(type()));
    out.key("title");
    // Either part may be empty and is then written as null, keeping all three keys present.
    writeTextOrNull(out, m_title);
    out.key("text");
    writeTextOrNull(out, m_text);
    out.endObject();
}

bool ParagraphModule::equals(const Module &other) const
{
    // A module of another kind fails the cast, so equals returns false without comparing members.
    const auto *paragraph = dynamic_cast<const ParagraphModule *>(&other);
    return paragraph && *this == *paragraph;
}

bool ParagraphModule::operator==(const ParagraphModule &other) const
{
    return m_title == other.m_title && m_text == other.m_text;
}

} // namespace velko::wire
