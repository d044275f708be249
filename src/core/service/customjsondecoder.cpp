/*
 * Holds the process-wide factory registry as a function-local static, built on its first call, and
 * builds the text of the missing-factory error.
 */
#include "core/service/customjsondecoder.h"

namespace velko {

JsonFactoryMap &generatedMapping()
{
    static JsonFactoryMap registry;
    return registry;
}

std::string CustomJsonDecoder::missingFactoryMessage(const std::string &typeName)
{
    return "Could not find factory for type " + typeName + ". Is '" + typeName + ": " + typeName
        + ".fromJsonFactory' included in the CustomJsonDecoder instance creation in "
          "bootstrapper?";
}

} // namespace velko
