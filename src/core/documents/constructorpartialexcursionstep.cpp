/*
 * Reads and writes one excursion step as a JSON object holding a kind name and an index, with
 * toMap parsing the written text back so the format lives only in writeJson.
 */
#include "constructorpartialexcursionstep.h"

#include "documentjson.h"

namespace velko {

using namespace documentjson;

Json ConstructorPartialExcursionStep::toMap() const
{
    return parse(toJson());
}

void ConstructorPartialExcursionStep::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("excursionStepKind");
    out.value(excursionStepKindName(m_excursionStepKind));
    out.key("excursionIndex");
    out.value(qint64(m_excursionIndex));
    out.endObject();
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
    // The index is read as it is; nothing here checks that it falls inside the exhibit or route
    // list, so a step may name a position that does not exist.
    return ConstructorPartialExcursionStep(*kind, readInt(map, "excursionIndex"));
}

QByteArray ConstructorPartialExcursionStep::toJson() const
{
    return writeDocument(*this);
}

} // namespace velko
