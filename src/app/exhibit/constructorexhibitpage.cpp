/*
 * Specializes the state-driven editor for exhibits. It offers a list of exhibit cards with a media
 * import and a picture drop, and an exhibit page whose form is followed by a list of additional
 * modules. Each module has its own FormModel in m_moduleForms, indexed by the module's place.
 * documentFollowed makes and drops these forms as the state changes, and refreshBody and showBody
 * show them through an AdditionalModulesList. currentModules and currentDocument merge the form
 * values back into the stored modules for saving, comparison, restoring and preview. A dropped
 * picture passes through m_droppedPhoto and m_photoOfNewExhibit until the new exhibit's form
 * exists.
 */
#include "constructorexhibitpage.h"

#include "additionalmoduledialog.h"
#include "additionalmoduleslist.h"
#include "app/theme/assets.h"
#include "app/editor/createfabwrapper.h"
#include "app/editor/deleteconfirmationdialog.h"
#include "app/editor/documentnotreadnotice.h"
#include "app/editor/localizationscaffold.h"
#include "app/pickers/mediacopydialog.h"
#include "app/widgets/briefmessage.h"
#include "core/media/mediadrop.h"
#include "core/exhibit/additionalmodulevalidation.h"
#include "core/exhibit/exhibitbloc.h"
#include "core/exhibit/exhibitvalidation.h"
#include "core/exhibit/factmodulevalidation.h"
#include "exhibitform.h"
#include "mediaimportdialog.h"
#include "app/pickers/nativedialogs.h"
#include "app/widgets/briefmessage.h"
#include "core/media/mediaimport.h"
#include "app/cards/cardgrid.h"
#include "core/form/formmodel.h"
#include "core/models/fieldnames.h"
#include "core/models/localizednames.h"
#include "core/renderer/rendererbloc.h"
#include "app/root/appcontext.h"
#include "core/settings/settingsbloc.h"
#include "app/theme/theme.h"

#include <QEvent>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velko {

// What the editor shows of a state; BlocEditor finds it by the state's type.
EditorShell::View editorView(const ExhibitState &state, const QString &projectFolder)
{
    // A list state yields the card grid together with the list's load error and loading flag;
    // every other state is read as a page.
    if (const auto *list = std::get_if<ExhibitsListState>(&state)) {
        return EditorShell::ListView{CardGrid::cardsOf(list->exhibits, fieldnames::kExhibitAlias,
                                         fieldnames::kExhibitPhoto, projectFolder,
                                         {{fieldnames::kExhibitAlias, fieldnames::kExhibitNumber},
                                             {getExhibitTitleNameLocalized}}),
            list->loadError, list->loading};
    }
    const auto &page = std::get<ExhibitPageState>(state);
    const ConstructorPartialExhibitModel &exhibit = page.constructorPartialExhibitModel;
    return EditorShell::DocumentView{page.formRevision, exhibit.formFields(),
        exhibit.localizations(), page.selectedLanguage, page.hasUnsavedStructure(), std::nullopt};
}

// Null while the list is shown, so callers can tell whether an exhibit is open.
const ConstructorPartialExhibitModel *openDocument(const ExhibitState &state)
{
    const auto *page = std::get_if<ExhibitPageState>(&state);
    return page ? &page->constructorPartialExhibitModel : nullptr;
}

ConstructorExhibitPage::ConstructorExhibitPage(QWidget *parent)
    : BlocEditor(AppContext::of(parent).exhibitBloc(), QStringLiteral("constructorExhibitPage"),
        &S::exhibits,
        ListKind{QStringLiteral("exhibitListPage"), &S::noExhibitsYet, &S::addExhibit,
            &S::deleteExhibitConfirmationQuestion, fieldnames::kExhibitAlias,
            ExcursionStepKind::exhibit},
        parent)
{
    // The floating button opens the module choice; documentFollowed hides it while the exhibit has
    // no language.
    m_addModule
        = new CreateFABWrapper(scaffold(), &S::addAdditionalModule, [this] { openModuleDialog(); });
    m_addModule->button()->setObjectName(QStringLiteral("addModuleButton"));
    setPageBody(m_addModule);
    m_importMedia = new QPushButton;
    m_importMedia->setObjectName(QStringLiteral("importMediaButton"));
    connect(m_importMedia, &QPushButton::clicked, this, [this] { importMedia(); });
    addListHeaderControl(m_importMedia);
    retranslateImport();
    // A drop is accepted only when every file is of a recognised media kind. takeDroppedFiles then
    // checks the kind and the count again and explains any refusal.
    list()->setFileDrop(
        [](const QStringList &files) {
            return std::ranges::all_of(
                files, [](const QString &file) { return MediaDrop::kindOf(file).has_value(); });
        },
        [this](const QStringList &files) { takeDroppedFiles(files); });
    start();
}

void ConstructorExhibitPage::retranslateImport()
{
    const S s;
    m_importMedia->setText(s.importMedia());
    m_importMedia->setToolTip(s.importMediaHint());
}

void ConstructorExhibitPage::changeEvent(QEvent *event)
{
    BlocEditor::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateImport();
}

QCoro::Task<> ConstructorExhibitPage::importMedia()
{
    // With no project folder there is nothing to import into.
    const QString folder = projectFolder();
    if (folder.isEmpty())
        co_return;
    const QPointer<ConstructorExhibitPage> self(this);
    // Named, not temporaries of the co_await: GCC 12 may destroy those twice.
    QCoro::Task<std::optional<QString>> chooser = NativeDialogs::chooseFolder(this);
    const std::optional<QString> source = co_await chooser;
    // Each await may outlive the page or span a change of project. self and the folder comparison
    // end the import in either case, and a cancelled chooser gives no source.
    if (!self || !source || projectFolder() != folder)
        co_return;
    // The plan is made from the list as the editor holds it, exhibits not yet saved included;
    // an exhibit open in its form is saved or left first, as when leaving it for the list.
    if (showsDocument()) {
        auto leaving = confirmLeaving();
        if (!co_await leaving || !self)
            co_return;
    }
    // The exhibits are read after any leaving has been confirmed, so the plan sees the list as it
    // stands then.
    const QList<ConstructorPartialExhibitModel> exhibits = bloc().workingList();
    const MediaImportPlan plan = MediaImportPlan::make(folder, exhibits, *source);
    auto review = MediaImportDialog::ask(this, plan, exhibits);
    const std::optional<QList<bool>> ticks = co_await review;
    if (!self || !ticks || projectFolder() != folder)
        co_return;
    // Only the rows the author left ticked are copied.
    const MediaImport::Result result
        = MediaImport::copyFiles(plan, MediaImport::acceptedRows(plan, *ticks));
    // On an error the message is shown and no change is sent to the bloc.
    if (!result.error.isEmpty()) {
        BriefMessage::show(this, S().mediaImportFailed(result.error));
        co_return;
    }
    // An import that changed nothing still reports its count, zero.
    if (!result.changes.isEmpty())
        bloc().add(ExhibitMediaImported{result.changes});
    BriefMessage::show(this, S().mediaImportDone(int(result.changes.size())));
}

QCoro::Task<> ConstructorExhibitPage::takeDroppedFiles(QStringList files)
{
    const S s;
    // Every file must be a picture, so a single audio or unknown file rejects the whole drop.
    // After that, more than one picture is rejected too, so only a single picture goes on.
    if (std::ranges::any_of(files, [](const QString &file) {
            return MediaDrop::kindOf(file) != MediaCopy::Kind::Picture;
        })) {
        BriefMessage::show(this, s.dropAudioOnExhibitList());
        co_return;
    }
    if (files.size() != 1) {
        BriefMessage::show(this, s.dropSeveralPicturesOnExhibitList());
        co_return;
    }
    QPointer<ConstructorExhibitPage> self = this;
    // Named, not a temporary of the co_await: GCC 12 may destroy those twice.
    QCoro::Task<std::optional<QString>> brought
        = MediaCopyDialog::bringIn(this, projectFolder(), files.first(), MediaCopy::Kind::Picture);
    const std::optional<QString> photo = co_await brought;
    // The author may have opened an exhibit meanwhile: the picture makes none then.
    if (!self || !photo || showsDocument())
        co_return;
    // The photo waits in m_droppedPhoto until the exhibit that sendCreate makes is followed;
    // documentFollowed then moves it on to m_photoOfNewExhibit.
    m_droppedPhoto = photo;
    sendCreate();
}

ExhibitForm *ConstructorExhibitPage::exhibitForm() const
{
    // Null whenever the scaffold's body is not an ExhibitForm.
    return qobject_cast<ExhibitForm *>(scaffold()->body());
}

AdditionalModulesList *ConstructorExhibitPage::modulesList() const
{
    const ExhibitForm *form = exhibitForm();
    return form ? form->modulesList() : nullptr;
}

void ConstructorExhibitPage::documentClosed()
{
    // Closing the exhibit frees its module forms, so the next exhibit starts with none.
    dropModuleForms();
}

void ConstructorExhibitPage::dropModuleForms()
{
    for (FormModel *form : std::as_const(m_moduleForms))
        form->deleteLater();
    m_moduleForms.clear();
}

void ConstructorExhibitPage::documentFollowed(bool rebuilt)
{
    const ConstructorPartialExhibitModel &exhibit
        = std::get<ExhibitPageState>(state()).constructorPartialExhibitModel;
    // A dropped picture belongs to the exhibit it created, the first one shown after it.
    m_photoOfNewExhibit = rebuilt ? std::exchange(m_droppedPhoto, std::nullopt) : std::nullopt;
    // When the form was not rebuilt the dropped photo is thrown away, so it can never reach a
    // later exhibit.
    m_droppedPhoto.reset();
    // The module forms follow the exhibit's form: made anew with it, kept as long as it is.
    if (rebuilt) {
        // On a rebuild every module form and the restored snapshot go, and the loop below makes
        // all forms again from the state.
        dropModuleForms();
        m_restored.reset();
    }
    // An addition undone takes its module away.
    while (m_moduleForms.size() > exhibit.modules().size())
        m_moduleForms.takeLast()->deleteLater();
    // Extra forms have just been trimmed, so only places past the forms already made get new ones,
    // and the forms of existing modules keep their unsaved values. Example: 2 forms and 3 modules
    // make one form, for place 2.
    for (qsizetype place = m_moduleForms.size(); place < exhibit.modules().size(); ++place) {
        auto *form = new FormModel(toVariantMap(exhibit.modules().at(place)->formFields()), this);
        connect(form, &FormModel::valueChanged, this, [this] { refreshUnsaved(); });
        // Edits are recorded under a prefix holding the module's place, such as "module 2/", so
        // each module's edits carry its place.
        recordEdits(form, QStringLiteral("module %1/").arg(place));
        // When a snapshot was restored before this form existed, the form takes that snapshot's
        // values for its place.
        if (m_restored && place < m_restored->modules().size())
            form->restoreValues(toVariantMap(m_restored->modules().at(place)->formFields()));
        m_moduleForms.append(form);
    }
    // Module values saved just now count as saved.
    refreshUnsaved();
    // The add button shows only while the exhibit has a language, the same condition
    // openModuleDialog checks.
    m_addModule->button()->setVisible(!exhibit.localizations().isEmpty());
}

void ConstructorExhibitPage::refreshBody()
{
    const ConstructorPartialExhibitModel &exhibit
        = std::get<ExhibitPageState>(state()).constructorPartialExhibitModel;
    // Without an ExhibitForm in the body there is no list to update; showBody builds one.
    if (AdditionalModulesList *modules = modulesList())
        modules->setModules(exhibit.modules(), m_moduleForms, exhibit.modulesOrder());
}

void ConstructorExhibitPage::showBody(const std::optional<QString> &selected)
{
    // The history has started by now, so the photo is an edit the author can undo.
    if (const std::optional<QString> photo = std::exchange(m_photoOfNewExhibit, std::nullopt);
        photo && form())
        form()->setValue(fieldnames::kExhibitPhoto, *photo, FormModel::Edit::FileChoice);
    // With no selected language or no form the body is left unchanged.
    if (!selected || !form())
        return;
    const QString language = *selected;
    // A new list is built for each language, since each row's form is made for one language.
    auto *modules = new AdditionalModulesList(
        language,
        [this](int oldIndex, int newIndex) {
            // The indices come as the list reports them: the old position and the new one counted
            // before the move.
            bloc().add(ReorderAdditionalModuleRequested{oldIndex, newIndex});
        },
        [this](int position) { confirmDeletion(position); });
    // Rows the author had open stay open in the other language.
    if (const AdditionalModulesList *before = modulesList())
        modules->setExpandedPlaces(before->expandedPlaces());
    const ConstructorPartialExhibitModel &exhibit
        = std::get<ExhibitPageState>(state()).constructorPartialExhibitModel;
    modules->setModules(exhibit.modules(), m_moduleForms, exhibit.modulesOrder());
    scaffold()->setBody(
        new ExhibitForm(form(), language, getExhibitValidators(S(), {language}), modules));
}

void ConstructorExhibitPage::openModuleDialog()
{
    // Only an exhibit with at least one language gets modules.
    const auto *page = std::get_if<ExhibitPageState>(&state());
    if (!page || page->constructorPartialExhibitModel.localizations().isEmpty())
        return;
    auto *dialog = new AdditionalModuleDialog(
        [this](
            AdditionalModuleKind kind) { bloc().add(AdditionOfAdditionalModuleRequested{kind}); },
        this);
    dialog->open();
}

void ConstructorExhibitPage::confirmDeletion(int position)
{
    // The deletion is sent only after the author confirms, with the position the row reported.
    auto *dialog = new DeleteConfirmationDialog(
        [this, position] { bloc().add(DeleteAdditionalModuleRequested{position}); },
        &S::deleteModuleConfirmationQuestion, this);
    dialog->open();
}

// Rebuilds the module list with each shown module's values taken from its form, so saving and
// checks see unsaved edits. It keeps one entry per place, in place order rather than shown order,
// and turns a fact type given by name into the type.
QList<PartialModulePtr> ConstructorExhibitPage::currentModules(
    const ConstructorPartialExhibitModel &exhibit) const
{
    QList<PartialModulePtr> modules;
    for (int place = 0; place < exhibit.modules().size(); ++place) {
        const PartialModulePtr &stored = exhibit.modules().at(place);
        const FormModel *form = m_moduleForms.value(place);
        // A deleted module keeps the values it was saved with.
        if (!form || !exhibit.modulesOrder().contains(place)) {
            modules.append(stored);
            continue;
        }
        FormFields values = toFormFields(form->allValues());
        // The form hands a fact type over by name; the document holds the type.
        if (const auto type = factTypeOf(values.value(fieldnames::kInterestingFactType));
            type && stored->kind() == AdditionalModuleKind::fact)
            values.insert(fieldnames::kInterestingFactType, *type);
        // A new shared module is made rather than changing the stored one, which stays as the
        // state holds it.
        modules.append(std::make_shared<const ConstructorPartialAdditionalModuleModel>(
            stored->kind(), values));
    }
    return modules;
}

// Runs test on each shown place with the current and stored values. Places missing from
// modulesOrder are skipped, so deleted modules never count.
bool ConstructorExhibitPage::anyShownModule(
    const std::function<bool(const FormFields &current, const FormFields &stored)> &test) const
{
    const auto *page = std::get_if<ExhibitPageState>(&state());
    if (!page)
        return false;
    const ConstructorPartialExhibitModel &exhibit = page->constructorPartialExhibitModel;
    const QList<PartialModulePtr> current = currentModules(exhibit);
    for (int place : exhibit.modulesOrder()) {
        if (place >= 0 && place < current.size()
            && test(current.at(place)->formFields(), exhibit.modules().at(place)->formFields()))
            return true;
    }
    return false;
}

bool ConstructorExhibitPage::hasOtherTextsIn(const QString &tag) const
{
    // Only the modules' texts are searched here, in the shown modules.
    return anyShownModule([&tag](const FormFields &current, const FormFields &) {
        return hasTextsOfLanguage(current, tag);
    });
}

bool ConstructorExhibitPage::hasOtherUnsavedChanges() const
{
    // A shown module whose form values differ from its stored values counts as an unsaved change.
    return anyShownModule([](const FormFields &current, const FormFields &stored) {
        return !sameFormValues(current, stored);
    });
}

std::any ConstructorExhibitPage::currentDocument() const
{
    const auto *page = std::get_if<ExhibitPageState>(&state());
    // With no open exhibit or no form the result is empty, which sameDocument treats as equal only
    // to another empty value.
    if (!page || !form())
        return {};
    const ConstructorPartialExhibitModel &exhibit = page->constructorPartialExhibitModel;
    // Unlike currentModules, deleted modules also take their form's values, and the fact type is
    // left as the form holds it.
    QList<PartialModulePtr> modules;
    for (int place = 0; place < exhibit.modules().size(); ++place) {
        const PartialModulePtr &stored = exhibit.modules().at(place);
        const FormModel *moduleForm = m_moduleForms.value(place);
        modules.append(moduleForm ? std::make_shared<const ConstructorPartialAdditionalModuleModel>(
                           stored->kind(), toFormFields(moduleForm->allValues()))
                                  : stored);
    }
    return exhibit.copyWith(std::nullopt, toFormFields(form()->allValues()), modules);
}

bool ConstructorExhibitPage::sameDocument(const std::any &a, const std::any &b) const
{
    const auto *first = std::any_cast<ConstructorPartialExhibitModel>(&a);
    const auto *second = std::any_cast<ConstructorPartialExhibitModel>(&b);
    // Two empty values count as the same; an empty value and a filled one differ.
    if (!first || !second)
        return !first && !second;
    // The cheap checks come first: languages, order, module count, then the exhibit's own fields.
    if (first->localizations() != second->localizations()
        || first->modulesOrder() != second->modulesOrder()
        || first->modules().size() != second->modules().size()
        || !sameFormValues(first->formFields(), second->formFields()))
        return false;
    // Modules compare by their kind and values, not by identity.
    for (qsizetype place = 0; place < first->modules().size(); ++place) {
        const PartialModulePtr &one = first->modules().at(place);
        const PartialModulePtr &other = second->modules().at(place);
        if (one->kind() != other->kind() || !sameFormValues(one->formFields(), other->formFields()))
            return false;
    }
    return true;
}

void ConstructorExhibitPage::restoreDocument(const std::any &document)
{
    // The base restores the exhibit's own form; the module values follow here.
    BlocEditor::restoreDocument(document);
    const auto *exhibit = std::any_cast<ConstructorPartialExhibitModel>(&document);
    if (!exhibit)
        return;
    // The snapshot is kept so that forms documentFollowed makes later can take their values from
    // it; the next rebuild drops it.
    m_restored = *exhibit;
    // Modules the state holder puts back take their values once their forms are made.
    for (qsizetype place = 0; place < m_moduleForms.size() && place < exhibit->modules().size();
         ++place)
        m_moduleForms.at(place)->restoreValues(
            toVariantMap(exhibit->modules().at(place)->formFields()));
}

LocalizedText ConstructorExhibitPage::editName(const std::any &before, const std::any &after) const
{
    const auto *first = std::any_cast<ConstructorPartialExhibitModel>(&before);
    const auto *second = std::any_cast<ConstructorPartialExhibitModel>(&after);
    // When the module order differs, the two order lengths and three edit names go to listEditName
    // to pick between an addition, a deletion and a move.
    if (first && second && first->modulesOrder() != second->modulesOrder())
        return listEditName(first->modulesOrder().size(), second->modulesOrder().size(),
            &S::editAddModule, &S::editDeleteModule, &S::editMoveModule);
    return BlocEditor::editName(before, after);
}

void ConstructorExhibitPage::saveDocument(const FormFields &values)
{
    // The exhibit's own values come in values; the modules come from their forms through
    // currentModules.
    if (const auto *page = std::get_if<ExhibitPageState>(&state()))
        bloc().add(
            SaveExhibitRequested{values, currentModules(page->constructorPartialExhibitModel)});
}

void ConstructorExhibitPage::design()
{
    const auto *page = std::get_if<ExhibitPageState>(&state());
    if (!page || !form())
        return;
    const ConstructorPartialExhibitModel &exhibit = page->constructorPartialExhibitModel;
    const QStringList languages = exhibit.localizations();
    const S messages;
    // Modules that fail their check are left out of the preview without a word.
    const ModuleModels modules
        = getCompleteModules(currentModules(exhibit), exhibit.modulesOrder(), languages, messages);
    const FormFields values = toFormFields(form()->allValues());
    // Without a selected language there is nothing to render in.
    if (!page->selectedLanguage)
        return;
    // Only the exhibit's own fields can stop the preview; their problems are reported.
    const QStringList problems = isValidExhibitModel(values, languages);
    if (!problems.isEmpty()) {
        reportProblems(problems, {});
        return;
    }
    // The render request carries the complete exhibit and the language to show it in.
    AppContext::of(this).rendererBloc().add(ExhibitRenderRequested{
        {getExhibitModel(values, languages, modules), *page->selectedLanguage}});
}

} // namespace velko
