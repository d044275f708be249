#pragma once

#include "app/editor/bloceditor.h"
#include "core/excursion/excursionbloc.h"
#include "core/excursion/excursionstate.h"
#include "excursionstepadditiondialog.h"

#include <QPointer>

namespace velko {

class CreateFABWrapper;
class ExcursionForm;

// The open document, which the editor's history holds; nothing while the list is shown.
const ConstructorPartialExcursionModel *openDocument(const ExcursionState &state);

// The excursion editor: the list of excursions, or one excursion in its form with its steps.
class ConstructorExcursionPage
    : public BlocEditor<ExcursionBloc,
          ListEvents<OpenExcursionRequested, NewExcursionRequested, GoToExcursionListRequested>>
{
    Q_OBJECT

public:
    explicit ConstructorExcursionPage(QWidget *parent = nullptr);

    ExcursionForm *excursionForm() const;
    QPushButton *addStepButton() const;
    // The step dialog while it is open.
    ExcursionStepAdditionDialog *stepDialog() const { return m_stepDialog; }
    bool showsExcursion() const { return showsDocument(); }

    void design() override;
    void openStepDialog();

protected:
    void showBody(const std::optional<QString> &language) override;
    void refreshBody() override;
    void saveDocument(const FormFields &values) override;
    LocalizedText editName(const std::any &before, const std::any &after) const override;

private:
    CreateFABWrapper *m_addStep;
    QPointer<ExcursionStepAdditionDialog> m_stepDialog;
};

} // namespace velko
