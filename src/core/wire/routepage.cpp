/*
 * Writes a route page as a JSON object holding its type, its text and its image path. It also
 * compares the page with others, first by their actual type and then by both fields.
 */
#include "core/wire/routepage.h"

#include "core/wire/jsonvalues.h"

namespace velko::wire {

RoutePage::RoutePage(std::optional<QString> text, QString imagePath)
    : m_text(std::move(text))
    , m_imagePath(std::move(imagePath))
{ }

void RoutePage::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("type");
    out.value(pageTypeToJson(type()));
    out.key("text");
    writeTextOrNull(out, m_text);
    out.key("image_path");
    out.value(m_imagePath);
    out.endObject();
}

bool RoutePage::equals(const Page &other) const
{
    const auto *route = dynamic_cast<const RoutePage *>(&other);
    // A page of any other kind never equals a route page, even when its fields match.
    return route && *this == *route;
}

bool RoutePage::operator==(const RoutePage &other) const
{
    return m_text == other.m_text && m_imagePath == other.m_imagePath;
}

} // namespace velko::wire
