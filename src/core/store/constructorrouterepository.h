/*
 * Points the list store at the project's routes file. Loading and saving are inherited from
 * DocumentListRepository, built with the writer and kFileName.
 */
#pragma once

#include "documentlistrepository.h"
#include "core/documents/constructorpartialroutemodel.h"

namespace velko {

// The routes of a project: texts/routes.json.
class ConstructorRouteRepository : public DocumentListRepository<ConstructorPartialRouteModel>
{
public:
    static inline const QString kFileName = QStringLiteral("routes.json");

    explicit ConstructorRouteRepository(DocumentWriter &writer)
        : DocumentListRepository(writer, kFileName)
    { }
};

} // namespace velko
