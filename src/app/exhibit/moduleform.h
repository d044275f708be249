#pragma once

#include "app/widgets/reorderableexpansiontile.h"
#include "core/documents/additionalmodulekind.h"

#include <functional>

namespace velko {

class FormModel;

// The expandable row of one module of an exhibit: the kind's icon as the drag handle, the kind's
// name as the title, the delete button, and the form of the kind as the children. The fields
// are those of the exhibit's selected content language; their values live in the module's form,
// so the fields are made only when the row is first expanded (an exhibit of many modules opens
// at once) and what the author typed outlives them.
class ModuleForm : public ReorderableExpansionTile
{
    Q_OBJECT

public:
    AdditionalModuleKind kind() const { return m_kind; }
    FormModel *form() const { return m_form; }
    QString language() const { return m_language; }
    // Whether the fields have been made (the row has been expanded).
    bool isBuilt() const { return m_built; }

protected:
    ModuleForm(AdditionalModuleKind kind, FormModel *form, const QString &language,
        OnDelete onDelete, QWidget *parent);
    void changeEvent(QEvent *event) override;
    // The kind's form sets what makes its fields; they are made on the first expansion.
    void setBuilder(std::function<void()> build);

private:
    void ensureBuilt();

    AdditionalModuleKind m_kind;
    FormModel *m_form;
    QString m_language;
    std::function<void()> m_build;
    bool m_built = false;
};

} // namespace velko
