/*
 * Runs an import in steps the caller may also use separately. acceptedRows turns the author's
 * ticks into row indices. copyFiles copies those rows' files and collects one Change per file, and
 * applied writes the changes into a copy of the exhibit list. run chains copyFiles and applied,
 * and saves through the repository only after every copy has succeeded.
 */
#include "mediaimport.h"

#include "core/store/constructorexhibitrepository.h"

#include <QFile>

namespace velko {

QList<int> MediaImport::acceptedRows(const MediaImportPlan &plan, const QList<bool> &ticks)
{
    QList<int> accepted;
    for (int i = 0; i < plan.rows().size(); ++i) {
        const MediaImportPlan::Row &row = plan.rows().at(i);
        // A tick list shorter than the plan (the default is empty) leaves the other rows at their
        // default, so acceptedRows(plan) takes exactly the Match rows; a tick on an untickable row
        // is ignored.
        if (row.tickable() && (i < ticks.size() ? ticks.at(i) : row.tickedByDefault()))
            accepted.append(i);
    }
    return accepted;
}

MediaImport::Result MediaImport::copyFiles(const MediaImportPlan &plan, const QList<int> &accepted)
{
    Result result;
    QStringList reserved;
    QStringList made;
    for (const int index : accepted) {
        // Bad indices and untickable rows are skipped rather than failing; the tickable check also
        // ensures row.kind is set before it is dereferenced below.
        if (index < 0 || index >= plan.rows().size() || !plan.rows().at(index).tickable())
            continue;
        const MediaImportPlan::Row &row = plan.rows().at(index);
        const MediaCopy::Result copied
            = MediaCopy::copy(plan.projectFolder(), row.sourcePath, *row.kind, reserved);
        if (!copied.error.isEmpty()) {
            // The files copied so far would only lie about unused: the import did not happen.
            for (const QString &path : std::as_const(made))
                QFile::remove(path);
            return {{}, copied.error};
        }
        // Only files this copy created are remembered for removal; a target reported in place
        // already lay in the project, so a later failure must not delete it.
        if (!copied.target.inPlace)
            made.append(copied.target.fullPath);
        // Each stored path handed out is passed to every later copy of the batch, so two files of
        // the batch are kept apart.
        reserved.append(copied.target.storedPath);
        result.changes.append({row.position, row.field, copied.target.storedPath});
    }
    return result;
}

QList<ConstructorPartialExhibitModel> MediaImport::applied(
    QList<ConstructorPartialExhibitModel> exhibits, const QList<Change> &changes)
{
    for (const Change &change : changes) {
        if (change.position < 0 || change.position >= exhibits.size())
            continue;
        const ConstructorPartialExhibitModel &exhibit = exhibits.at(change.position);
        // Several changes at one position accumulate, since each one reads the exhibit as the
        // previous change left it.
        FormFields fields = exhibit.formFields();
        fields.insert(change.field, change.storedPath);
        exhibits[change.position] = exhibit.copyWith(std::nullopt, fields);
    }
    return exhibits;
}

MediaImport::Result MediaImport::run(const MediaImportPlan &plan, const QList<int> &accepted,
    const QList<ConstructorPartialExhibitModel> &exhibits, ConstructorExhibitRepository &store)
{
    Result result = copyFiles(plan, accepted);
    // Nothing accepted means no changes, so the exhibit document is not rewritten.
    if (result.error.isEmpty() && !result.changes.isEmpty())
        store.saveModel(applied(exhibits, result.changes), plan.projectFolder());
    return result;
}

} // namespace velko
