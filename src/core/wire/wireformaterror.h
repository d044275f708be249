#pragma once

#include <stdexcept>
#include <string>

namespace velko::wire {

// Thrown when a JSON value received from the guide service does not have the shape of the
// record it should become. The message names the record and the offending key.
class WireFormatError : public std::runtime_error
{
public:
    explicit WireFormatError(const std::string &message)
        : std::runtime_error(message)
    { }
};

} // namespace velko::wire
