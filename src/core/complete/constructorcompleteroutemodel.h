/*
 * Declares the route kind of excursion step: kind() reports route, and equals lets sameValues
 * compare it against any step, matching only another route with the same picture and texts.
 */
#pragma once

#include "constructorexcursionstep.h"
#include "core/models/localization.h"
#include "core/models/locfieldroutemodel.h"

#include <QList>
#include <QString>

namespace velko {

// A validated route: its picture and its directions text per language.
class ConstructorCompleteRouteModel final : public ConstructorExcursionStep
{
public:
    ConstructorCompleteRouteModel(
        QString imagePath, QList<Localization<LocFieldRouteModel>> locFields);

    const QString &imagePath() const { return m_imagePath; }
    const QList<Localization<LocFieldRouteModel>> &locFields() const { return m_locFields; }

    ExcursionStepKind kind() const override { return ExcursionStepKind::route; }
    bool equals(const ConstructorExcursionStep &other) const override;
    // Compares image path and localized fields only; unlike equals, it needs both sides to be
    // routes already.
    bool operator==(const ConstructorCompleteRouteModel &other) const;

private:
    QString m_imagePath;
    QList<Localization<LocFieldRouteModel>> m_locFields;
};

} // namespace velko
