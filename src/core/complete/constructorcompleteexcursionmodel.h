#pragma once

#include "constructorexcursionstep.h"
#include "core/models/childfriendly.h"
#include "core/models/localization.h"
#include "core/models/locfieldsexcursionmodel.h"

#include <QList>
#include <QString>

#include <chrono>
#include <memory>

namespace velko {

// A validated excursion: duration, picture, optional child-friendly age range, ID, name per
// language and its steps in order (each a complete exhibit or complete route of its own).
class ConstructorCompleteExcursionModel
{
public:
    ConstructorCompleteExcursionModel(std::chrono::minutes excursionDuration, QString imagePath,
        std::shared_ptr<const ChildFriendly> childFriendly, int excursionId,
        QList<Localization<LocFieldsExcursionModel>> locFields, ExcursionSteps excursionSteps);

    std::chrono::minutes excursionDuration() const { return m_excursionDuration; }
    const QString &imagePath() const { return m_imagePath; }
    // Null when the author gave no age range.
    const std::shared_ptr<const ChildFriendly> &childFriendly() const { return m_childFriendly; }
    int excursionId() const { return m_excursionId; }
    const QList<Localization<LocFieldsExcursionModel>> &locFields() const { return m_locFields; }
    const ExcursionSteps &excursionSteps() const { return m_excursionSteps; }

    // By value, except childFriendly, which compares by identity; steps compare by value.
    bool operator==(const ConstructorCompleteExcursionModel &other) const;

private:
    std::chrono::minutes m_excursionDuration;
    QString m_imagePath;
    std::shared_ptr<const ChildFriendly> m_childFriendly;
    int m_excursionId;
    QList<Localization<LocFieldsExcursionModel>> m_locFields;
    ExcursionSteps m_excursionSteps;
};

} // namespace velko
