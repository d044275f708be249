#pragma once

#include "app/widgets/localizedtext.h"

#include <QCoroTask>
#include <QString>

namespace velko {

// Work of one editor of the window that would be lost when the author leaves it: an editor
// page's form, the route painter's pin. EditorPage asks about it, for one editor or for the
// whole window at once, so every way out asks the same question.
class UnsavedWork
{
public:
    virtual ~UnsavedWork() = default;

    virtual bool hasUnsavedWork() const = 0;
    // The editor's name, as its tab shows it.
    virtual QString unsavedWorkName() const = 0;
    // The question when this work alone is left.
    virtual LocalizedText leavingQuestion() const { return &S::unsavedChangesQuestion; }
    // Saving asks the author something (where to write the file) and may be cancelled there.
    virtual bool savingAsks() const { return false; }
    // Saves; true once nothing is unsaved any more.
    virtual QCoro::Task<bool> saveWork() = 0;
    // Drops what is unsaved, where leaving would not already.
    virtual void discardWork() { }
};

} // namespace velko
