#pragma once

#include "app/widgets/localizedtext.h"
#include "core/form/formconversion.h"

class QWidget;

namespace velko {

class FormModel;

// A section of a module form holding one text field whose label repeats the section's title.
// The field runs its validator (from validators, by name; none when absent) from the start.
QWidget *moduleTextSection(FormModel *form, const QString &name, LocalizedText title,
    LocalizedText hint, const FieldValidators &validators, bool multiline = false);

} // namespace velko
