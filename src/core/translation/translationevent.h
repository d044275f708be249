#pragma once

#include "core/editor/projectevents.h"
#include "translationfileformat.h"

#include <QSet>
#include <QString>

#include <variant>

namespace velko {

// The overview is shown, or should read the saved documents again.
struct TranslationOverviewRequested
{
    bool operator==(const TranslationOverviewRequested &) const = default;
};

// The author chose a language (items, none for all) and a format, and where to write.
struct TranslationExportRequested
{
    QString language;
    QSet<QString> itemIds;
    TranslationFileFormat format = TranslationFileFormat::xliff;
    QString path;
    // Untranslated texts carry their English text as a placeholder target.
    bool fillWithSource = false;
    bool operator==(const TranslationExportRequested &) const = default;
};

// The author chose a translated file to take back: its plan is shown before anything changes.
struct TranslationImportFileChosen
{
    QString path;
    bool operator==(const TranslationImportFileChosen &) const = default;
};

// The author applies the shown plan, with the held-back units ticked (source changed or
// changed on both sides).
struct TranslationImportConfirmed
{
    QSet<QString> accepted;
    bool operator==(const TranslationImportConfirmed &) const = default;
};

struct TranslationImportCancelled
{
    bool operator==(const TranslationImportCancelled &) const = default;
};

using TranslationEvent = std::variant<TranslationOverviewRequested, TranslationExportRequested,
    TranslationImportFileChosen, TranslationImportConfirmed, TranslationImportCancelled,
    ProjectFolderChanged>;

} // namespace velko
