/*
 * Holds an exhibit page's main module, its extra modules and an optional page number, and writes
 * them as an object whose type key comes from pageTypeToJson. Equality against any Page goes
 * through dynamic_cast, so a page of any other class compares unequal.
 */
#include "core/wire/exhibitpage.h"

#include "core/wire/jsonvalues.h"

namespace velko::wire {

ExhibitPage::ExhibitPage(MainModule mainModule, QList<ModulePtr> modules, std::optional<int> number)
    : m_mainModule(std::move(mainModule))
    , m_modules(std::move(modules))
    , m_number(number)
{ }

void ExhibitPage::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("type");
    out.value(pageTypeToJson(type()));
    out.key("main_module");
    m_mainModule.writeJson(out);
    out.key("modules");
    out.beginArray();
    for (const ModulePtr &module : m_modules)
        module->writeJson(out);
    out.endArray();
    out.key("number");
    // An empty number still writes the key, with null.
    writeIntOrNull(out, m_number);
    out.endObject();
}

bool ExhibitPage::equals(const Page &other) const
{
    const auto *exhibit = dynamic_cast<const ExhibitPage *>(&other);
    return exhibit && *this == *exhibit;
}

bool ExhibitPage::operator==(const ExhibitPage &other) const
{
    // Modules are compared by content, not by pointer, so two pages built separately from equal
    // modules compare equal.
    return m_mainModule == other.m_mainModule && sameModules(m_modules, other.m_modules)
        && m_number == other.m_number;
}

} // namespace velko::wire
