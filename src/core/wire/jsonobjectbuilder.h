#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace velko::wire {

// Builds a record's JSON object member by member in the order given, with room for all of them
// from the start: operator[] would search the keys linearly and regrow the members each time, and
// a large publication document has hundreds of thousands of members.
class JsonObjectBuilder
{
public:
    explicit JsonObjectBuilder(std::size_t members)
        : m_json(nlohmann::ordered_json::value_t::object)
    {
        m_json.get_ref<nlohmann::ordered_json::object_t &>().reserve(members);
    }

    // The record formats never repeat a key, so none is looked for.
    JsonObjectBuilder &add(std::string_view key, nlohmann::ordered_json value)
    {
        m_json.get_ref<nlohmann::ordered_json::object_t &>().emplace_back(
            std::string(key), std::move(value));
        return *this;
    }

    nlohmann::ordered_json take() { return std::move(m_json); }

private:
    nlohmann::ordered_json m_json;
};

} // namespace velko::wire
