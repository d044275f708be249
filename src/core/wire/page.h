#pragma once

#include "core/documents/jsontextwriter.h"
#include "core/wire/pagetype.h"

#include <QList>

#include <nlohmann/json.hpp>

#include <memory>

namespace velko::wire {

// One step of an excursion: an exhibit page or a route page. Each kind writes its own "type";
// pages are shared immutable values held as PagePtr.
class Page
{
public:
    virtual ~Page() = default;

    virtual PageType type() const = 0;
    virtual void writeJson(JsonTextWriter &out) const = 0;
    nlohmann::ordered_json toJson() const;
    // Same kind and equal members.
    virtual bool equals(const Page &other) const = 0;

protected:
    Page() = default;
    Page(const Page &) = default;
    Page &operator=(const Page &) = default;
};

using PagePtr = std::shared_ptr<const Page>;

// Element by element, comparing the pages rather than the pointers.
bool samePages(const QList<PagePtr> &a, const QList<PagePtr> &b);

} // namespace velko::wire
