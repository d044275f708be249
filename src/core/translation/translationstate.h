#pragma once

#include "translationimportplan.h"
#include "translationinventory.h"
#include "translationmatrix.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace velko {

// What the last action of the page came to, for a brief message.
struct TranslationNotice
{
    enum Kind {
        // count texts written to text (the file's path).
        exported,
        // count texts taken into the language text.
        imported,
        // The file could not be written or read; text says why (naming the file).
        failed,
    };
    Kind kind = exported;
    int count = 0;
    QString text;
    // Tells two equal notices in a row apart.
    int serial = 0;
    bool operator==(const TranslationNotice &) const = default;
};

struct TranslationState
{
    TranslationInventory inventory;
    TranslationMatrix matrix;
    // Why the saved documents could not be read (naming the file); the matrix is then empty.
    std::optional<QString> loadError;
    // The documents are being read anew for the overview (off the UI thread); the matrix shown
    // meanwhile is the last one.
    bool loading = false;
    // The plan of the chosen file while its preview is shown.
    std::optional<TranslationImportPlan> importPlan;
    QString importFileName;
    // The name of the file being read for import, until its plan or refusal is known.
    QString importReading;
    std::optional<TranslationNotice> notice;
    bool operator==(const TranslationState &) const = default;
};

} // namespace velko

Q_DECLARE_METATYPE(velko::TranslationState)
