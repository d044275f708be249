#pragma once

#include "core/models/localization.h"
#include "core/models/locfieldsmuseumdescriptionmodel.h"
#include "core/models/location.h"

#include <QList>
#include <QString>

namespace velko {

// The validated museum: credentials, photo, location and its name per language (in the order of
// the museum's language list).
class ConstructorCompleteMuseumModel
{
public:
    ConstructorCompleteMuseumModel(qint64 museumID, QString museumKey, QString museumPhoto,
        Location location, QList<Localization<LocFieldsMuseumDescriptionModel>> locFields);

    qint64 museumID() const { return m_museumID; }
    // Exactly 30 characters; the secret half of the service credentials.
    const QString &museumKey() const { return m_museumKey; }
    const QString &museumPhoto() const { return m_museumPhoto; }
    const Location &location() const { return m_location; }
    const QList<Localization<LocFieldsMuseumDescriptionModel>> &locFields() const
    {
        return m_locFields;
    }

    bool operator==(const ConstructorCompleteMuseumModel &other) const = default;

private:
    qint64 m_museumID;
    QString m_museumKey;
    QString m_museumPhoto;
    Location m_location;
    QList<Localization<LocFieldsMuseumDescriptionModel>> m_locFields;
};

} // namespace velko
