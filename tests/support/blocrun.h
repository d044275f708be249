#pragma once

#include "testkeyring.h"
#include "testsupport.h"

#include "core/settings/constructorsettingsrepository.h"
#include "core/settings/settingsbox.h"
#include "core/store/projectstores.h"

#include <QList>
#include <QSignalSpy>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace velko::test {

namespace blocrun {
template <typename> struct EventOf;
template <typename C, typename R, typename A> struct EventOf<R (C::*)(A)>
{
    using type = std::remove_cvref_t<A>;
};
} // namespace blocrun

// One editor's state holder over a settings box in a data folder (with or without a project
// folder) and one set of project stores, driven one event at a time: send() returns once the
// event and everything it started have been handled, and spy holds every state published.
template <typename Bloc> class BlocRun
{
public:
    using Event = typename blocrun::EventOf<decltype(&Bloc::add)>::type;
    // Makes the state holder over the stores and the settings.
    using Make
        = std::function<std::unique_ptr<Bloc>(ProjectStores &, ConstructorSettingsRepository &)>;

    BlocRun(const QString &dataDir, const std::optional<QString> &projectFolder, const Make &make,
        const QString &keyringService = kTestKeyringService)
        : box(dataDir)
        , settings(box)
        , stores(keyringService)
    {
        if (projectFolder)
            settings.setAssetDirectory(*projectFolder);
        bloc = make(stores, settings);
        spy = std::make_unique<QSignalSpy>(bloc.get(), &Bloc::stateChanged);
    }
    // Every save the run started reaches the disk (or fails) before the next test looks.
    ~BlocRun() { stores.waitForPendingWrites(); }

    BlocRun(const BlocRun &) = delete;
    BlocRun &operator=(const BlocRun &) = delete;

    void send(const Event &event)
    {
        bloc->add(event);
        settle();
    }

    // The current state when it is of kind T, else null.
    template <typename T> const T *stateAs() const { return std::get_if<T>(&bloc->state()); }

    // The list document of the project folder as its file holds it once every write has
    // finished, read as the model reads it, not through the store.
    template <typename Model>
    QList<Model> storedList(const QString &folder, const QString &fileName)
    {
        stores.waitForPendingWrites();
        return Model::listFromJson(fileContent(folder + QStringLiteral("/texts/") + fileName));
    }

    SettingsBox box;
    ConstructorSettingsRepository settings;
    ProjectStores stores;
    std::unique_ptr<Bloc> bloc;
    std::unique_ptr<QSignalSpy> spy;
};

} // namespace velko::test
