/*
 * Writes the publication document in three parts. museum_descriptions and museum are arrays of
 * per-language records. excursions is an array of arrays, with one inner array per excursion
 * holding its languages. toText streams this straight into a text writer, and toJson parses that
 * text back.
 */
#include "core/wire/fullmuseum.h"

#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json FullMuseum::toJson() const
{
    return readBack(*this);
}

void FullMuseum::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("museum_descriptions");
    writeRecordArray(out, museumDescriptions);
    out.key("museum");
    writeRecordArray(out, museum);
    out.key("excursions");
    out.beginArray();
    for (const auto &languages : excursions) {
        out.beginArray();
        for (const auto &excursion : languages) {
            // An empty entry keeps its slot as null, so each inner array keeps one element per
            // entry, empty or not.
            if (excursion)
                excursion->writeJson(out);
            else
                out.null();
        }
        out.endArray();
    }
    out.endArray();
    out.endObject();
}

QByteArray FullMuseum::toText() const
{
    JsonTextWriter out;
    writeJson(out);
    return out.take();
}

} // namespace velko::wire
