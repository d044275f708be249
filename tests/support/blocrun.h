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
#include <utility>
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
    using State = std::remove_cvref_t<decltype(std::declval<const Bloc &>().state())>;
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
        m_sentAt = spy->count();
        bloc->add(event);
        settle();
    }

    // Sends the event and, turning the event loop, waits until the latest state published since
    // meets the predicate; false when none has when the time runs out. For work that goes on
    // off the window's thread (a service's answers, a file read on a worker).
    bool sendUntil(
        const Event &event, const std::function<bool(const State &)> &reached, int timeoutMs = 5000)
    {
        m_sentAt = spy->count();
        bloc->add(event);
        return waitFor(
            [&] { return spy->count() > m_sentAt && reached(publishedAt(spy->count() - 1)); },
            timeoutMs);
    }

    // The states published since the latest event sent through send() or sendUntil() (before
    // any, since the state holder was made), in order.
    QList<State> statesSinceSend() const
    {
        QList<State> states;
        for (qsizetype i = m_sentAt; i < spy->count(); ++i)
            states.append(publishedAt(i));
        return states;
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

private:
    State publishedAt(qsizetype index) const
    {
        return spy->at(index).first().template value<State>();
    }

    qsizetype m_sentAt = 0;
};

} // namespace velko::test
