#include "core/wire/paragraphmodule.h"

#include "core/wire/jsonobjectbuilder.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

ParagraphModule::ParagraphModule(std::optional<QString> title, std::optional<QString> text)
    : m_title(std::move(title))
    , m_text(std::move(text))
{ }

nlohmann::ordered_json ParagraphModule::toJson() const
{
    return JsonObjectBuilder(3)
        .add("type", jsonText(moduleTypeToJson(type())))
        .add("title", jsonTextOrNull(m_title))
        .add("text", jsonTextOrNull(m_text))
        .take();
}

bool ParagraphModule::equals(const Module &other) const
{
    const auto *paragraph = dynamic_cast<const ParagraphModule *>(&other);
    return paragraph && *this == *paragraph;
}

bool ParagraphModule::operator==(const ParagraphModule &other) const
{
    return m_title == other.m_title && m_text == other.m_text;
}

} // namespace velko::wire
