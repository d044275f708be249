#pragma once

#include "moduleform.h"

namespace velko {

// A quiz module in the selected language: the question, six answers and the correct one.
class QuizModuleForm : public ModuleForm
{
    Q_OBJECT

public:
    QuizModuleForm(
        FormModel *form, const QString &language, OnDelete onDelete, QWidget *parent = nullptr);
};

} // namespace velko
