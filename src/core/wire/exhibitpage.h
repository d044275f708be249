#pragma once

#include "core/documents/jsontextwriter.h"
#include "core/wire/mainmodule.h"
#include "core/wire/module.h"
#include "core/wire/page.h"

#include <QList>

#include <optional>

namespace velko::wire {

// An exhibit with its additional modules in one language.
class ExhibitPage final : public Page
{
public:
    // The page-level number stays empty in what this program sends: the exhibit's number
    // travels in the main module.
    ExhibitPage(
        MainModule mainModule, QList<ModulePtr> modules, std::optional<int> number = std::nullopt);

    PageType type() const override { return PageType::exhibit; }
    const MainModule &mainModule() const { return m_mainModule; }
    const QList<ModulePtr> &modules() const { return m_modules; }
    const std::optional<int> &number() const { return m_number; }

    void writeJson(JsonTextWriter &out) const override;
    bool equals(const Page &other) const override;
    bool operator==(const ExhibitPage &other) const;

private:
    MainModule m_mainModule;
    QList<ModulePtr> m_modules;
    std::optional<int> m_number;
};

} // namespace velko::wire
