#pragma once

#include "core/documents/constructorpartialexhibitmodel.h"
#include "mediaimportplan.h"

#include <QList>
#include <QString>

namespace velko {

class ConstructorExhibitRepository;

// Carries out a MediaImportPlan: copies the files the author accepted into the project folder
// and gives the exhibits' fields their stored paths. Copying comes first and is all or nothing:
// when one file cannot be copied, the copies made so far are removed and no document changes.
class MediaImport
{
public:
    // One field of one exhibit set to a stored path.
    struct Change
    {
        int position = -1;
        QString field;
        QString storedPath;
        bool operator==(const Change &) const = default;
    };

    struct Result
    {
        QList<Change> changes;
        // Empty on success; otherwise what failed, naming the file.
        QString error;
    };

    // The rows taken: those the author ticked (ticks parallel to the plan's rows; a row without
    // a tick counts as its default). Rows that cannot be taken are never taken.
    static QList<int> acceptedRows(const MediaImportPlan &plan, const QList<bool> &ticks = {});

    // Copies the accepted rows' files, keeping two files of the batch apart, and answers the
    // changes to make.
    static Result copyFiles(const MediaImportPlan &plan, const QList<int> &accepted);

    // The list with the changes made (positions outside it are left alone).
    static QList<ConstructorPartialExhibitModel> applied(
        QList<ConstructorPartialExhibitModel> exhibits, const QList<Change> &changes);

    // The whole import over the stored exhibits: copies, then writes the exhibit document once
    // through the store (nothing when a copy failed, or nothing changes).
    static Result run(const MediaImportPlan &plan, const QList<int> &accepted,
        const QList<ConstructorPartialExhibitModel> &exhibits, ConstructorExhibitRepository &store);
};

} // namespace velko
