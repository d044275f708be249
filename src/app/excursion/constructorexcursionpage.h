#pragma once

#include "app/editor/editorpage.h"
#include "core/excursion/excursionstate.h"
#include "excursionstepadditiondialog.h"

#include <QPointer>
#include <QWidget>

class QPushButton;
class QStackedWidget;
class QToolButton;

namespace velko {

class CardGrid;
class CreateFABWrapper;
class DocumentNotReadNotice;
class ExcursionBloc;
class ExcursionForm;
class LocalizationScaffold;

// The excursion editor: the list of excursions, or one excursion in its form with its steps.
class ConstructorExcursionPage : public EditorPage
{
    Q_OBJECT

public:
    explicit ConstructorExcursionPage(QWidget *parent = nullptr);

    QString unsavedWorkName() const override;

    CardGrid *list() const { return m_list; }
    LocalizationScaffold *scaffold() const { return m_scaffold; }
    ExcursionForm *excursionForm() const;
    QPushButton *designButton() const { return m_design; }
    QPushButton *saveButton() const { return m_save; }
    QToolButton *backButton() const { return m_back; }
    QPushButton *addStepButton() const;
    // The step dialog while it is open.
    ExcursionStepAdditionDialog *stepDialog() const { return m_stepDialog; }
    bool showsExcursion() const;

    void design();
    void openStepDialog();

protected:
    void changeEvent(QEvent *event) override;
    void sendSave(const FormFields &values) override;
    void sendGoToList() override;
    void sendRemoveLanguage(const QString &tag) override;

private:
    void onState(const ExcursionState &state);
    void showPage(
        const ExcursionPageState &page, const std::optional<ExcursionPageState> &previous);
    void showBody(const ExcursionPageState &page);
    void showSteps(const ExcursionPageState &page);

    ExcursionBloc &m_bloc;
    QStackedWidget *m_stack;
    CardGrid *m_list;
    CreateFABWrapper *m_page;
    LocalizationScaffold *m_scaffold;
    DocumentNotReadNotice *m_loadError;
    QToolButton *m_back;
    QPushButton *m_design;
    QPushButton *m_save;
    QPointer<ExcursionStepAdditionDialog> m_stepDialog;
    ExcursionState m_state;
};

} // namespace velko
