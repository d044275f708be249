#pragma once

#include <QString>

namespace velko {

// A field that shows no label of its own but sits under a section title: the section hands the
// title down, and the field names its controls after it for screen readers.
class LabelledField
{
public:
    virtual ~LabelledField() = default;
    virtual void setFieldLabel(const QString &label) = 0;
};

} // namespace velko
