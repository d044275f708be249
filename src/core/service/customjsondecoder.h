#pragma once

#include "core/wire/wireformaterror.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace velko {

// Makes one wire record (returned inside std::any) from a JSON object.
using JsonFactory = std::function<std::any(const nlohmann::ordered_json &)>;
using JsonFactoryMap = std::unordered_map<std::type_index, JsonFactory>;

// The process-wide type-to-factory registry. It starts empty; each service method registers
// the records it returns before sending its request. Touched only from the UI thread.
JsonFactoryMap &generatedMapping();

// Adds the factory of T unless T already has one.
template <typename T, typename Factory>
void registerJsonFactory(JsonFactoryMap &registry, Factory factory)
{
    registry.try_emplace(std::type_index(typeid(T)),
        [factory](const nlohmann::ordered_json &json) { return std::any(T(factory(json))); });
}

template <typename T> inline constexpr bool isQList = false;
template <typename U> inline constexpr bool isQList<QList<U>> = true;

template <typename T> std::string jsonTypeName()
{
    if constexpr (requires { T::kTypeName; })
        return std::string(T::kTypeName);
    else
        return typeid(T).name();
}

// Turns parsed response JSON into the expected type:
// - for a list type, a JSON array loses its null elements and every other element is decoded
//   for the element type, in order;
// - nlohmann::ordered_json (an untyped body) is returned unchanged, a JSON string read as QString;
// - a JSON object becomes the record made by the registered factory; a record type without a
//   factory is a programming error (std::logic_error).
// A value of any other shape cannot become the expected type: wire::WireFormatError.
class CustomJsonDecoder
{
public:
    explicit CustomJsonDecoder(JsonFactoryMap &registry)
        : m_registry(registry)
    { }

    template <typename T> T decode(const nlohmann::ordered_json &json) const
    {
        if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
            return json;
        } else if constexpr (std::is_same_v<T, QString>) {
            if (!json.is_string())
                throw wire::WireFormatError("expected a JSON string");
            return QString::fromStdString(json.get<std::string>());
        } else if constexpr (isQList<T>) {
            if (!json.is_array())
                throw wire::WireFormatError("expected a JSON array");
            T list;
            for (const auto &element : json) {
                if (!element.is_null())
                    list.append(decode<typename T::value_type>(element));
            }
            return list;
        } else {
            if (!json.is_object())
                throw wire::WireFormatError("expected a JSON object for " + jsonTypeName<T>());
            const auto factory = m_registry.find(std::type_index(typeid(T)));
            if (factory == m_registry.end())
                throw std::logic_error(missingFactoryMessage(jsonTypeName<T>()));
            return std::any_cast<T>(factory->second(json));
        }
    }

    // The text of the programming error raised for a record type without a factory.
    static std::string missingFactoryMessage(const std::string &typeName);

private:
    JsonFactoryMap &m_registry;
};

} // namespace velko
