#include "core/wire/interestingfactmodule.h"

#include "core/wire/jsonobjectbuilder.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

InterestingFactModule::InterestingFactModule(InterestingFactModuleType factType,
    std::optional<QString> factTitle, std::optional<QString> factText)
    : m_factType(factType)
    , m_factTitle(std::move(factTitle))
    , m_factText(std::move(factText))
{ }

nlohmann::ordered_json InterestingFactModule::toJson() const
{
    return JsonObjectBuilder(4)
        .add("type", jsonText(moduleTypeToJson(type())))
        .add("fact_type", jsonText(interestingFactModuleTypeToJson(m_factType)))
        .add("fact_title", jsonTextOrNull(m_factTitle))
        .add("fact_text", jsonTextOrNull(m_factText))
        .take();
}

bool InterestingFactModule::equals(const Module &other) const
{
    const auto *fact = dynamic_cast<const InterestingFactModule *>(&other);
    return fact && *this == *fact;
}

bool InterestingFactModule::operator==(const InterestingFactModule &other) const
{
    return m_factType == other.m_factType && m_factTitle == other.m_factTitle
        && m_factText == other.m_factText;
}

} // namespace velko::wire
