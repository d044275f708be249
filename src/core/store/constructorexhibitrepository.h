/*
 * Ties DocumentListRepository to the exhibit list file. The base class does all the work with the
 * given writer and kFileName.
 */
#pragma once

#include "documentlistrepository.h"
#include "core/documents/constructorpartialexhibitmodel.h"

namespace velko {

// The exhibits of a project: texts/exhibits.json.
class ConstructorExhibitRepository : public DocumentListRepository<ConstructorPartialExhibitModel>
{
public:
    static inline const QString kFileName = QStringLiteral("exhibits.json");

    explicit ConstructorExhibitRepository(DocumentWriter &writer)
        : DocumentListRepository(writer, kFileName)
    { }
};

} // namespace velko
