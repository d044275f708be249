#pragma once

#include "core/form/formconversion.h"

#include <QScrollArea>

namespace velko {

class AdditionalModulesList;
class FormModel;

// An exhibit's fields for one content language in one scrolling area: the seven sections
// (alias, photo, audio, title, number, sub-title, description), the "Additional modules"
// divider, the module list, and a free gap at the end so the floating button hides no module.
class ExhibitForm : public QScrollArea
{
    Q_OBJECT

public:
    // The form takes the module list into its content.
    ExhibitForm(FormModel *form, const QString &language, const FieldValidators &validators,
        AdditionalModulesList *modules, QWidget *parent = nullptr);

    QString language() const { return m_language; }
    AdditionalModulesList *modulesList() const { return m_modules; }

private:
    QString m_language;
    AdditionalModulesList *m_modules;
};

} // namespace velko
