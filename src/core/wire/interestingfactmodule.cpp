/*
 * Builds an interesting-fact module from its kind, title and text. It writes the module as an
 * object of type, fact_type, fact_title and fact_text, and compares it with other modules by kind
 * and members.
 */
#include "core/wire/interestingfactmodule.h"

#include "core/wire/jsonvalues.h"

namespace velko::wire {

InterestingFactModule::InterestingFactModule(InterestingFactModuleType factType,
    std::optional<QString> factTitle, std::optional<QString> factText)
    : m_factType(factType)
    , m_factTitle(std::move(factTitle))
    , m_factText(std::move(factText))
{ }

void InterestingFactModule::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("type");
    // type() is ModuleType::fact, so this writes "fact"; fact_type below carries which of fact,
    // question or loupe it is.
    out.value(moduleTypeToJson(type()));
    out.key("fact_type");
    out.value(interestingFactModuleTypeToJson(m_factType));
    out.key("fact_title");
    // A missing title or text is written as null rather than left out.
    writeTextOrNull(out, m_factTitle);
    out.key("fact_text");
    writeTextOrNull(out, m_factText);
    out.endObject();
}

bool InterestingFactModule::equals(const Module &other) const
{
    // Only another InterestingFactModule can be equal; any other module kind fails the cast and
    // gives false.
    const auto *fact = dynamic_cast<const InterestingFactModule *>(&other);
    return fact && *this == *fact;
}

bool InterestingFactModule::operator==(const InterestingFactModule &other) const
{
    return m_factType == other.m_factType && m_factTitle == other.m_factTitle
        && m_factText == other.m_factText;
}

} // namespace velko::wire
