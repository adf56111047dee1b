#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/value.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// An event's name with the types of its arguments. The constants are in the *_events.h headers beside this one.
template <class... Args>
struct Event {
    using Listener = Callback<Args...>;

    std::string_view name;
};

/// The fish game's event bus. It is keyed by text and carries a list of values, because scripts use it too; C++ goes
/// through the typed constants, so that a sender and a listener that disagree do not compile.
///
///     EventCenter::Listen(Events::EVT_READ_MAIL, {this, &MailView::OnMailRead});
///     EventCenter::Trigger(Events::EVT_READ_MAIL, mailId);
///
/// A listener takes all of the arguments or none, and leaves by itself when its owner is destroyed. Listening again
/// moves it to the end of the order. Only Post may be called off the main thread.
class EventCenter {
public:
    /// Hears an event's name and arguments, after the program's own listeners.
    using ScriptListener = Callback<std::string, ValueList>;

    template <class... Args>
    static void Listen(Event<Args...> event, const typename Event<Args...>::Listener& listener) {
        Listen(event.name, ToDynamic(listener));
    }
    template <class... Args>
    static void Ignore(Event<Args...> event, const typename Event<Args...>::Listener& listener) {
        Remove(event.name, listener);
    }
    /// Delivers at once. An event that nothing hears costs a look-up and no more.
    template <class... Args>
    static void Trigger(Event<Args...> event, const std::type_identity_t<Args>&... args) {
        if (IsHeard(event.name)) Trigger(event.name, Pack<Args...>(args...));
    }
    /// Delivers on the main thread, never before the next frame.
    template <class... Args>
    static void Post(Event<Args...> event, const std::type_identity_t<Args>&... args) {
        Post(event.name, Pack<Args...>(args...));
    }

    // For names that come from scripts, templates or the native SDK.
    static void Listen(std::string_view name, const DynamicCallback& listener);
    static void Ignore(std::string_view name, const DynamicCallback& listener) { Remove(name, listener); }
    static void Trigger(std::string_view name, const ValueList& args = {});
    static void Post(std::string_view name, ValueList args = {});

    static void ListenCS(std::string_view name, const ScriptListener& listener);
    static void IgnoreCS(std::string_view name, const ScriptListener& listener);
    /// How many listeners of either kind wait for it, of those whose owners live.
    static size_t CountListeners(std::string_view name);

    /// Delivers what the previous call took over, then takes over what has been posted since. Global runs it.
    static void Update();
    /// Drops what has been posted and not yet delivered. What a program posted is its own: a program that starts
    /// after it in the same process must not hear it. Call it once nothing else posts any more.
    static void DropPosted();

private:
    template <class... Args>
    static ValueList Pack(const Args&... args) {
        ValueList list;
        (list.push_back(Convert<Args>::To(args)), ...);
        return list;
    }
    static void Remove(std::string_view name, const CallbackBase& listener);
    /// Whether the program or a script listens to it.
    static bool IsHeard(std::string_view name);
};

}  // namespace Fish
