/*
 * Builds the validated museum by moving the strings and localized names into the members and
 * copying the location; the constructor checks nothing, including the key length.
 */
#include "constructorcompletemuseummodel.h"

namespace velko {

ConstructorCompleteMuseumModel::ConstructorCompleteMuseumModel(qint64 museumID, QString museumKey,
    QString museumPhoto, Location location,
    QList<Localization<LocFieldsMuseumDescriptionModel>> locFields)
    : m_museumID(museumID)
    , m_museumKey(std::move(museumKey))
    , m_museumPhoto(std::move(museumPhoto))
    , m_location(location)
    , m_locFields(std::move(locFields))
{ }

} // namespace velko
