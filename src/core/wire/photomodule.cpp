#include "core/wire/photomodule.h"

#include "core/wire/jsonobjectbuilder.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

PhotoModule::PhotoModule(std::optional<QString> title, QString imagePath)
    : m_title(std::move(title))
    , m_imagePath(std::move(imagePath))
{ }

nlohmann::ordered_json PhotoModule::toJson() const
{
    return JsonObjectBuilder(3)
        .add("type", jsonText(moduleTypeToJson(type())))
        .add("title", jsonTextOrNull(m_title))
        .add("image_path", jsonText(m_imagePath))
        .take();
}

bool PhotoModule::equals(const Module &other) const
{
    const auto *photo = dynamic_cast<const PhotoModule *>(&other);
    return photo && *this == *photo;
}

bool PhotoModule::operator==(const PhotoModule &other) const
{
    return m_title == other.m_title && m_imagePath == other.m_imagePath;
}

} // namespace velko::wire
