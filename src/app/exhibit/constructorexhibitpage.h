#pragma once

#include "app/editor/editorpage.h"
#include "core/exhibit/exhibitstate.h"

#include <QCoroTask>

#include <QPointer>
#include <QWidget>

class QPushButton;
class QStackedWidget;
class QToolButton;

namespace velko {

class AdditionalModulesList;
class CardGrid;
class CreateFABWrapper;
class DocumentNotReadNotice;
class ExhibitBloc;
class ExhibitForm;
class LocalizationScaffold;

// The exhibit editor: the list of exhibits, or one exhibit in its form with its modules. The page
// keeps one form for the exhibit and one per entry of its modules for as long as the exhibit is
// open, whether or not their fields are shown, so Save and Design see every current value. It
// follows the editor pattern of EditorPage; unsaved module edits count as unsaved changes.
class ConstructorExhibitPage : public EditorPage
{
    Q_OBJECT

public:
    explicit ConstructorExhibitPage(QWidget *parent = nullptr);

    QString unsavedWorkName() const override;

    CardGrid *list() const { return m_list; }
    // The form of the module at that place of the exhibit's modules (storage order).
    FormModel *moduleForm(int place) const { return m_moduleForms.value(place); }
    LocalizationScaffold *scaffold() const { return m_scaffold; }
    ExhibitForm *exhibitForm() const;
    AdditionalModulesList *modulesList() const;
    CreateFABWrapper *addModuleWrapper() const { return m_addModule; }
    QPushButton *designButton() const { return m_design; }
    QPushButton *saveButton() const { return m_save; }
    QToolButton *backButton() const { return m_back; }
    bool showsExhibit() const;

    void design();
    void openModuleDialog();

protected:
    void changeEvent(QEvent *event) override;
    void sendSave(const FormFields &values) override;
    void sendGoToList() override;
    void sendRemoveLanguage(const QString &tag) override;
    bool hasOtherUnsavedChanges() const override;
    bool hasOtherTextsIn(const QString &tag) const override;

private:
    void onState(const ExhibitState &state);
    void showPage(const ExhibitPageState &page, const std::optional<ExhibitPageState> &previous);
    void showBody(const ExhibitPageState &page);
    void confirmDeletion(int position);
    void dropModuleForms();
    // One module per entry of the exhibit's modules, each with its current values: the stored
    // ones with its form's values over them while it is shown; a deleted one as stored.
    QList<PartialModulePtr> currentModules(const ConstructorPartialExhibitModel &exhibit) const;
    // Whether the test holds for a module of the exhibit's order, given its current values and
    // the values it was loaded or saved with.
    bool anyShownModule(
        const std::function<bool(const FormFields &current, const FormFields &stored)> &test) const;

    ExhibitBloc &m_bloc;
    QStackedWidget *m_stack;
    CardGrid *m_list;
    QWidget *m_page;
    LocalizationScaffold *m_scaffold;
    CreateFABWrapper *m_addModule;
    DocumentNotReadNotice *m_loadError;
    QToolButton *m_back;
    QPushButton *m_design;
    QPushButton *m_save;
    QList<FormModel *> m_moduleForms;
    ExhibitState m_state;
};

} // namespace velko
