/*
 * Builds a photo module from an optional caption and an image path. It writes {type, title,
 * image_path} with type "photo", and compares it only with other photo modules.
 */
#include "core/wire/photomodule.h"

#include "core/wire/jsonvalues.h"

namespace velko::wire {

PhotoModule::PhotoModule(std::optional<QString> title, QString imagePath)
    : m_title(std::move(title))
    , m_imagePath(std::move(imagePath))
{ }

void PhotoModule::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("type");
    out.value(moduleTypeToJson(type()));
    out.key("title");
    writeTextOrNull(out, m_title);
    out.key("image_path");
    // The path is always written as text, never null; an empty path is written as it stands.
    out.value(m_imagePath);
    out.endObject();
}

bool PhotoModule::equals(const Module &other) const
{
    const auto *photo = dynamic_cast<const PhotoModule *>(&other);
    // Any other module kind fails the cast and compares unequal.
    return photo && *this == *photo;
}

bool PhotoModule::operator==(const PhotoModule &other) const
{
    return m_title == other.m_title && m_imagePath == other.m_imagePath;
}

} // namespace velko::wire
