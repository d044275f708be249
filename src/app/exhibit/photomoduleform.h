#pragma once

#include "moduleform.h"

namespace velko {

// A photo module: the caption in the selected language and the picture.
class PhotoModuleForm : public ModuleForm
{
    Q_OBJECT

public:
    PhotoModuleForm(
        FormModel *form, const QString &language, OnDelete onDelete, QWidget *parent = nullptr);
};

} // namespace velko
