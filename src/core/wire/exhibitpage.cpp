#include "core/wire/exhibitpage.h"

#include "core/wire/jsonobjectbuilder.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

ExhibitPage::ExhibitPage(MainModule mainModule, QList<ModulePtr> modules, std::optional<int> number)
    : m_mainModule(std::move(mainModule))
    , m_modules(std::move(modules))
    , m_number(number)
{ }

nlohmann::ordered_json ExhibitPage::toJson() const
{
    auto modules = jsonArray(m_modules.size());
    for (const ModulePtr &module : m_modules)
        modules.push_back(module->toJson());
    return JsonObjectBuilder(4)
        .add("type", jsonText(pageTypeToJson(type())))
        .add("main_module", m_mainModule.toJson())
        .add("modules", std::move(modules))
        .add("number", jsonIntOrNull(m_number))
        .take();
}

bool ExhibitPage::equals(const Page &other) const
{
    const auto *exhibit = dynamic_cast<const ExhibitPage *>(&other);
    return exhibit && *this == *exhibit;
}

bool ExhibitPage::operator==(const ExhibitPage &other) const
{
    return m_mainModule == other.m_mainModule && sameModules(m_modules, other.m_modules)
        && m_number == other.m_number;
}

} // namespace velko::wire
