#pragma once

#include "moduleform.h"

namespace velko {

// An interesting-fact module: the type that marks it, and its title and text in the selected
// language.
class FactModuleForm : public ModuleForm
{
    Q_OBJECT

public:
    FactModuleForm(
        FormModel *form, const QString &language, OnDelete onDelete, QWidget *parent = nullptr);
};

} // namespace velko
