#pragma once

#include "app/editor/bloceditor.h"
#include "core/exhibit/exhibitbloc.h"
#include "core/exhibit/exhibitstate.h"

class QPushButton;

namespace velko {

class AdditionalModulesList;
class CreateFABWrapper;
class ExhibitForm;

// The open document, which the editor's history holds; nothing while the list is shown.
const ConstructorPartialExhibitModel *openDocument(const ExhibitState &state);

// The exhibit editor: the list of exhibits, or one exhibit in its form with its modules. The page
// keeps one form for the exhibit and one per entry of its modules for as long as the exhibit is
// open, whether or not their fields are shown, so Save and Design see every current value.
// Unsaved module edits count as unsaved changes.
//
// A picture dropped on the list makes a new exhibit, as the add button does, with that photo
// chosen (copied into the project folder first when it lies outside, if the author agrees): the
// photo is the new exhibit's first edit, undone by Ctrl+Z like a choice in the chooser. Several
// pictures, or a recording, change nothing and say why at the bottom of the window: which
// exhibit a recording belongs to only its author knows, and one exhibit per picture of a batch
// is better done by importing the folder.
class ConstructorExhibitPage
    : public BlocEditor<ExhibitBloc,
          ListEvents<OpenExhibitRequested, NewExhibitRequested, GoToExhibitListRequested>>
{
    Q_OBJECT

public:
    explicit ConstructorExhibitPage(QWidget *parent = nullptr);

    // The form of the module at that place of the exhibit's modules (storage order).
    FormModel *moduleForm(int place) const { return m_moduleForms.value(place); }
    ExhibitForm *exhibitForm() const;
    AdditionalModulesList *modulesList() const;
    CreateFABWrapper *addModuleWrapper() const { return m_addModule; }
    bool showsExhibit() const { return showsDocument(); }

    void design() override;
    void openModuleDialog();
    // The list's "Import media": a folder chosen, its files matched to the exhibits by name and
    // reviewed, the ticked ones copied into the project and set on their exhibits in one save.
    QPushButton *importMediaButton() const { return m_importMedia; }
    QCoro::Task<> importMedia();

protected:
    void showBody(const std::optional<QString> &language) override;
    void refreshBody() override;
    void documentFollowed(bool rebuilt) override;
    void documentClosed() override;
    void saveDocument(const FormFields &values) override;
    bool hasOtherUnsavedChanges() const override;
    bool hasOtherTextsIn(const QString &tag) const override;
    // The exhibit's history holds its modules with their forms' values too.
    std::any currentDocument() const override;
    bool sameDocument(const std::any &a, const std::any &b) const override;
    void restoreDocument(const std::any &document) override;
    LocalizedText editName(const std::any &before, const std::any &after) const override;
    void changeEvent(QEvent *event) override;

private:
    QCoro::Task<> takeDroppedFiles(QStringList files);
    void confirmDeletion(int position);
    void dropModuleForms();
    // One module per entry of the exhibit's modules, each with its current values: the stored
    // ones with its form's values over them while it is shown; a deleted one as stored.
    QList<PartialModulePtr> currentModules(const ConstructorPartialExhibitModel &exhibit) const;
    // Whether the test holds for a module of the exhibit's order, given its current values and
    // the values it was loaded or saved with.
    bool anyShownModule(
        const std::function<bool(const FormFields &current, const FormFields &stored)> &test) const;

    void retranslateImport();

    CreateFABWrapper *m_addModule;
    QPushButton *m_importMedia;
    QList<FormModel *> m_moduleForms;
    // The exhibit undo or redo put back last: a module it brings back gets its values.
    std::optional<ConstructorPartialExhibitModel> m_restored;
    // A picture dropped on the list, for the exhibit it makes: waiting for the new exhibit's
    // page, then for its form's history to start.
    std::optional<QString> m_droppedPhoto;
    std::optional<QString> m_photoOfNewExhibit;
};

} // namespace velko
