#pragma once

#include "moduleform.h"

namespace velko {

// A paragraph module: its title and text in the selected language.
class ParagraphModuleForm : public ModuleForm
{
    Q_OBJECT

public:
    ParagraphModuleForm(
        FormModel *form, const QString &language, OnDelete onDelete, QWidget *parent = nullptr);
};

} // namespace velko
