#include "core/wire/routepage.h"

#include "core/wire/jsonobjectbuilder.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

RoutePage::RoutePage(std::optional<QString> text, QString imagePath)
    : m_text(std::move(text))
    , m_imagePath(std::move(imagePath))
{ }

nlohmann::ordered_json RoutePage::toJson() const
{
    return JsonObjectBuilder(3)
        .add("type", jsonText(pageTypeToJson(type())))
        .add("text", jsonTextOrNull(m_text))
        .add("image_path", jsonText(m_imagePath))
        .take();
}

bool RoutePage::equals(const Page &other) const
{
    const auto *route = dynamic_cast<const RoutePage *>(&other);
    return route && *this == *route;
}

bool RoutePage::operator==(const RoutePage &other) const
{
    return m_text == other.m_text && m_imagePath == other.m_imagePath;
}

} // namespace velko::wire
