#pragma once

#include "core/documents/jsontextwriter.h"
#include "core/wire/excursiondescription.h"
#include "core/wire/page.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

namespace velko::wire {

// One language's copy of an excursion: its steps in order and its header.
struct Excursion
{
    QList<PagePtr> pages;
    QString language;
    ExcursionDescription excursionDescription;

    nlohmann::ordered_json toJson() const;
    void writeJson(JsonTextWriter &out) const;
    bool operator==(const Excursion &other) const;
};

} // namespace velko::wire
