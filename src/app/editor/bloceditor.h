#pragma once

#include "app/root/appcontext.h"
#include "core/editor/documentrestored.h"
#include "core/editor/languageevents.h"
#include "core/form/formconversion.h"
#include "core/form/formmodel.h"
#include "core/store/projectstores.h"
#include "editorshell.h"
#include "listitemcommand.h"

#include <QUndoStack>

#include <type_traits>
#include <utility>

namespace velko {

// The events of an editor with a list: open the card at a position, make a new document, go back
// to the list.
template <typename OpenEvent, typename CreateEvent, typename GoToListEvent> struct ListEvents
{
    using Open = OpenEvent;
    using Create = CreateEvent;
    using GoToList = GoToListEvent;
};

// An editor without a list.
struct NoList
{
};

// The store each editor's state holder writes its documents through.
inline const ConstructorMuseumRepository &editorStore(AppContext &context, const MuseumBloc &)
{
    return context.museumRepository();
}
inline const ConstructorRouteRepository &editorStore(AppContext &context, const RouteBloc &)
{
    return context.routeRepository();
}
inline const ConstructorExhibitRepository &editorStore(AppContext &context, const ExhibitBloc &)
{
    return context.exhibitRepository();
}
inline const ConstructorExcursionRepository &editorStore(AppContext &context, const ExcursionBloc &)
{
    return context.excursionRepository();
}

// An editor shell tied to its state holder (add(event), state(), stateChanged(state)). What the
// shell shows of a state comes from the editor's
//
//   EditorShell::View editorView(const State &state, const QString &projectFolder);
//
// declared before the page's constructor. Its history takes the open document from
//
//   const Model *openDocument(const State &state);  // nothing while the list is shown
//
// declared before the page's class; the state holder takes DocumentRestored<Model> to put one back.
// The document's history holds the Model with the form's values in it. The page derives from
// BlocEditor and calls start() once its own parts are made.
template <typename Bloc, typename List = NoList> class BlocEditor : public EditorShell
{
public:
    using State = std::remove_cvref_t<decltype(std::declval<const Bloc &>().state())>;

protected:
    BlocEditor(Bloc &bloc, const QString &objectName, LocalizedText name,
        const std::optional<ListKind> &list, QWidget *parent)
        : EditorShell(objectName, std::move(name), list, parent)
        , m_bloc(bloc)
        , m_state(bloc.state())
    { }

    // Shows the state holder's state and follows it from now on.
    void start()
    {
        QObject::connect(&m_bloc, &Bloc::stateChanged, this, [this](const State &state) {
            m_state = state;
            showView(editorView(m_state, projectFolder()));
        });
        showView(editorView(m_state, projectFolder()));
    }

    Bloc &bloc() const { return m_bloc; }
    // The state shown.
    const State &state() const { return m_state; }

    void sendOpen(int position) override
    {
        if constexpr (!std::is_same_v<List, NoList>)
            m_bloc.add(typename List::Open{position});
    }
    void sendCreate() override
    {
        if constexpr (!std::is_same_v<List, NoList>)
            m_bloc.add(typename List::Create{});
    }
    std::optional<int> openPosition() const override
    {
        if constexpr (!std::is_same_v<List, NoList>) {
            return std::visit(
                [](const auto &state) -> std::optional<int> {
                    if constexpr (requires { state.position; })
                        return state.position;
                    else
                        return std::nullopt;
                },
                m_state);
        }
        return std::nullopt;
    }

    QString itemName(int position) const override
    {
        if constexpr (!std::is_same_v<List, NoList>) {
            const auto &items = m_bloc.workingList();
            const QString &field = listKind() ? listKind()->aliasField : QString();
            if (position >= 0 && position < items.size()
                && items.at(position).formFields().containsNonEmpty(field))
                return items.at(position).formFields().value(field).toText();
        }
        return EditorShell::itemName(position);
    }

    void pushDelete(int position) override
    {
        if constexpr (!std::is_same_v<List, NoList>) {
            if (position < 0 || position >= m_bloc.workingList().size())
                return;
            listUndoStack()->push(command(ListItemCommand<Bloc>::Change::deletion, position,
                S().deleteItemAction(itemName(position))));
        }
    }

    void pushDuplicate(int position, bool openCopy) override
    {
        if constexpr (!std::is_same_v<List, NoList>) {
            if (position < 0 || position >= m_bloc.workingList().size())
                return;
            // Appended: the copy's position is the list's length now.
            const int copy = int(m_bloc.workingList().size());
            listUndoStack()->push(command(ListItemCommand<Bloc>::Change::duplication, position,
                S().duplicateItemAction(itemName(position))));
            if (openCopy)
                m_bloc.add(typename List::Open{copy});
        }
    }

    QString documentPath() const override
    {
        const QString folder = projectFolder();
        if (folder.isEmpty())
            return {};
        return editorStore(AppContext::of(this), m_bloc).filePath(folder);
    }
    void sendRewrite() override
    {
        if constexpr (!std::is_same_v<List, NoList>)
            m_bloc.add(SaveListRequested{});
    }

    void sendGoToList() override
    {
        if constexpr (!std::is_same_v<List, NoList>)
            m_bloc.add(typename List::GoToList{});
    }
    void sendSelectLanguage(const QString &tag) override
    {
        m_bloc.add(ChangeLocalizationRequested{tag});
    }
    void sendAddLanguage(const QString &tag) override
    {
        m_bloc.add(LanguageLocalizationAdded{tag});
    }
    void sendRemoveLanguage(const QString &tag) override
    {
        m_bloc.add(LanguageLocalizationRemoved{tag});
    }

    std::any currentDocument() const override
    {
        const auto *model = openDocument(m_state);
        if (!model || !form())
            return {};
        return model->copyWith(std::nullopt, toFormFields(form()->allValues()));
    }
    bool sameDocument(const std::any &a, const std::any &b) const override
    {
        using Model = std::remove_cvref_t<decltype(*openDocument(m_state))>;
        const auto *first = std::any_cast<Model>(&a);
        const auto *second = std::any_cast<Model>(&b);
        if (!first || !second)
            return !first && !second;
        // Equal values, a missing one counting as empty; the rest as it is.
        return sameFormValues(first->formFields(), second->formFields())
            && first->copyWith(std::nullopt, FormFields())
            == second->copyWith(std::nullopt, FormFields());
    }
    void restoreDocument(const std::any &document) override
    {
        using Model = std::remove_cvref_t<decltype(*openDocument(m_state))>;
        const auto *model = std::any_cast<Model>(&document);
        if (!model)
            return;
        if (form())
            form()->restoreValues(toVariantMap(model->formFields()));
        m_bloc.add(DocumentRestored<Model>{*model});
    }
    LocalizedText editName(const std::any &before, const std::any &after) const override
    {
        using Model = std::remove_cvref_t<decltype(*openDocument(m_state))>;
        const auto *first = std::any_cast<Model>(&before);
        const auto *second = std::any_cast<Model>(&after);
        if (first && second) {
            const qsizetype was = first->localizations().size();
            const qsizetype is = second->localizations().size();
            if (is != was)
                return is > was ? LocalizedText(&S::editAddLanguage)
                                : LocalizedText(&S::editRemoveLanguage);
        }
        return EditorShell::editName(before, after);
    }

private:
    // A template so that an editor without a list never makes one.
    template <typename B = Bloc>
    ListItemCommand<B> *command(
        typename ListItemCommand<B>::Change change, int position, const QString &text)
    {
        const std::optional<ExcursionStepKind> kind
            = listKind() ? listKind()->stepKind : std::nullopt;
        ExcursionBloc *excursions = kind ? &AppContext::of(this).excursionBloc() : nullptr;
        return new ListItemCommand<B>(m_bloc, excursions, kind, change, position, text);
    }

    Bloc &m_bloc;
    State m_state;
};

} // namespace velko
