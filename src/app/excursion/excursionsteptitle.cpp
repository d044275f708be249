/*
 * Turns an excursion step into the text and the icon name its row shows, looking the step's index
 * up in the list of its kind.
 */
#include "excursionsteptitle.h"

#include "core/models/fieldnames.h"

namespace velko {

QString excursionStepTitle(ExcursionStepKind kind, int index,
    const QList<ConstructorPartialExhibitModel> &exhibits,
    const QList<ConstructorPartialRouteModel> &routes)
{
    const bool exhibit = kind == ExcursionStepKind::exhibit;
    const qsizetype count = exhibit ? exhibits.size() : routes.size();
    // A negative or too large index, or an alias that is missing or empty, falls back to the
    // number: index 5 with three exhibits gives "5".
    if (index >= 0 && index < count) {
        const FormFields &values
            = exhibit ? exhibits.at(index).formFields() : routes.at(index).formFields();
        const QString &alias = exhibit ? fieldnames::kExhibitAlias : fieldnames::kRouteAlias;
        if (values.containsNonEmpty(alias))
            return values.value(alias).toText();
    }
    return QString::number(index);
}

QString excursionStepIcon(ExcursionStepKind kind)
{
    return kind == ExcursionStepKind::exhibit ? QStringLiteral("image") : QStringLiteral("run");
}

} // namespace velko
