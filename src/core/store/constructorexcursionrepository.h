/*
 * Binds the shared list store to the project's excursion file. Reading and saving come entirely
 * from DocumentListRepository, which is given the writer and kFileName.
 */
#pragma once

#include "documentlistrepository.h"
#include "core/documents/constructorpartialexcursionmodel.h"

namespace velko {

// The excursions of a project: texts/excursion.json (singular).
class ConstructorExcursionRepository
    : public DocumentListRepository<ConstructorPartialExcursionModel>
{
public:
    static inline const QString kFileName = QStringLiteral("excursion.json");

    explicit ConstructorExcursionRepository(DocumentWriter &writer)
        : DocumentListRepository(writer, kFileName)
    { }
};

} // namespace velko
