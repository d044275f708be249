#include "constructorpartialexcursionstep.h"

#include "documentjson.h"

namespace velko {

using namespace documentjson;

Json ConstructorPartialExcursionStep::toMap() const
{
    Json map = Json::object();
    map["excursionStepKind"] = toUtf8(excursionStepKindName(m_excursionStepKind));
    map["excursionIndex"] = m_excursionIndex;
    return map;
}

ConstructorPartialExcursionStep ConstructorPartialExcursionStep::fromMap(const Json &map)
{
    requireObject(map);
    const QString kindName = readString(map, "excursionStepKind");
    const std::optional<ExcursionStepKind> kind = excursionStepKindFromName(kindName);
    if (!kind) {
        throw DocumentReadError(QStringLiteral("key \"excursionStepKind\" holds the unknown name "
                                               "\"%1\" (expected one of %2)")
                                    .arg(kindName, excursionStepKindNames().join(u", ")));
    }
    return ConstructorPartialExcursionStep(*kind, readInt(map, "excursionIndex"));
}

QByteArray ConstructorPartialExcursionStep::toJson() const
{
    return dump(toMap());
}

} // namespace velko
