/*
 * Delivers events by name to the program's listeners and then to the scripts'. Trigger calls them
 * at once, on the caller's stack. Post queues the event in toAdd under a lock; Update moves it to
 * infos and delivers it one call later. The lock covers toAdd alone, so the listener tables and
 * infos belong to the main thread.
 */
#include "plugin/core/events/event_center.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/crash_reporter.h"
#include "engine/base/log.h"
#include "plugin/core/global.h"

namespace Fish {
namespace {

/// Ordered listeners by event name. A name's list is replaced, never changed in place, so that a call walks the list
/// that it began with whatever its listeners add or remove, and without copying it. A name stays once it has been
/// heard; its list may then be empty.
template <class Listener>
class ListenerTable {
public:
    using List = std::vector<Listener>;

    void Add(std::string_view name, const Listener& listener) {
        auto found = lists_.find(name);
        if (found == lists_.end()) found = lists_.emplace(std::string(name), std::make_shared<const List>()).first;
        // Taking out an equal listener first prevents double calls: with A, B in the list, adding
        // A again gives B, A.
        List list = WithoutListener(*found->second, listener);
        list.push_back(listener);
        found->second = std::make_shared<const List>(std::move(list));
    }

    /// Sweeps out the listeners whose owners have gone, too.
    void Remove(std::string_view name, const CallbackBase& listener) {
        if (auto found = lists_.find(name); found != lists_.end())
            found->second = std::make_shared<const List>(WithoutListener(*found->second, listener));
    }

    template <class... Args>
    void Call(std::string_view name, const Args&... args) const {
        const auto found = lists_.find(name);
        if (found == lists_.end()) return;
        // This copy keeps the list alive while a listener's Add or Remove puts another in its
        // place.
        const std::shared_ptr<const List> list = found->second;
        for (const Listener& listener : *list) listener(args...);
    }

    size_t Count(std::string_view name) const {
        const auto found = lists_.find(name);
        if (found == lists_.end()) return 0;
        return std::ranges::count_if(*found->second, [](const Listener& listener) { return bool(listener); });
    }

    // Looks only for a non-empty list, so it can be true when Count gives 0: listeners whose
    // owners have gone stay until the next Add or Remove for that name.
    bool Hears(std::string_view name) const {
        const auto found = lists_.find(name);
        return found != lists_.end() && !found->second->empty();
    }

private:
    static List WithoutListener(const List& list, const CallbackBase& listener) {
        List kept;
        kept.reserve(list.size() + 1);
        for (const Listener& other : list)
            if (other && !other.SameAs(listener)) kept.push_back(other);
        return kept;
    }

    // std::less<> lets find take a string_view without building a std::string for each look-up.
    std::map<std::string, std::shared_ptr<const List>, std::less<>> lists_;
};

struct EventInfo {
    std::string evt;
    ValueList args;
};

struct Bus {
    ListenerTable<DynamicCallback> events;
    ListenerTable<EventCenter::ScriptListener> csevents;
    std::mutex toAddLock;
    std::vector<EventInfo> toAdd;  // Posted, and not yet seen by the main thread.
    std::vector<EventInfo> infos;  // Due in the next update.
};

// Never destroyed: it holds script functions, whose interpreter is gone by the time statics are.
Bus& TheBus() {
    static Bus& bus = *new Bus;
    return bus;
}

void CallScripts(std::string_view name, const ValueList& args) {
    if (TheBus().csevents.Hears(name)) TheBus().csevents.Call(name, std::string(name), args);
}

// A failure ends this event's delivery, scripts included, but the catch lets Update go on with the
// next event.
void DeliverPosted(const EventInfo& info) {
    try {
        TheBus().events.Call(info.evt, info.args);
        CallScripts(info.evt, info.args);
    } catch (const std::exception& failure) {
        Log::Error("EventCenter exception: {0}\nstacktrace: {1}", failure.what(), "a listener of " + info.evt);
    }
}

}  // namespace

void EventCenter::Listen(std::string_view name, const DynamicCallback& listener) {
    TheBus().events.Add(name, listener);
}

void EventCenter::Remove(std::string_view name, const CallbackBase& listener) {
    TheBus().events.Remove(name, listener);
}

void EventCenter::ListenCS(std::string_view name, const ScriptListener& listener) {
    TheBus().csevents.Add(name, listener);
}

void EventCenter::IgnoreCS(std::string_view name, const ScriptListener& listener) {
    TheBus().csevents.Remove(name, listener);
}

void EventCenter::Trigger(std::string_view name, const ValueList& args) {
    try {
        TheBus().events.Call(name, args);
    } catch (const std::exception& failure) {
        // When rethrown, the failure reaches the sender and scripts don't hear the event. When
        // reported instead, scripts are still called, outside the try, so what they throw reaches
        // the sender.
        if (!Global::enableHandleEventException) throw;
        CrashReporter::Report(name, failure);
    }
    CallScripts(name, args);
}

size_t EventCenter::CountListeners(std::string_view name) {
    return TheBus().events.Count(name) + TheBus().csevents.Count(name);
}

bool EventCenter::IsHeard(std::string_view name) {
    return TheBus().events.Hears(name) || TheBus().csevents.Hears(name);
}

void EventCenter::Post(std::string_view name, ValueList args) {
    const std::lock_guard lock(TheBus().toAddLock);
    // The name is copied because the caller's text may be gone by the time of delivery.
    TheBus().toAdd.push_back({std::string(name), std::move(args)});
}

void EventCenter::Update() {
    Bus& bus = TheBus();
    // Runs without the lock, so a listener may call Post, which would otherwise lock the same
    // mutex twice. What it posts joins toAdd, is taken over below and is delivered in the next
    // Update.
    for (const EventInfo& info : std::exchange(bus.infos, {})) DeliverPosted(info);

    const std::lock_guard lock(bus.toAddLock);
    // infos was emptied above, so the swap leaves toAdd empty and no event is delivered twice.
    bus.infos.swap(bus.toAdd);
}

void EventCenter::DropPosted() {
    Bus& bus = TheBus();
    // Both queues have to go: infos holds what Update has already taken over, toAdd what came
    // after.
    bus.infos.clear();
    const std::lock_guard lock(bus.toAddLock);
    bus.toAdd.clear();
}

}  // namespace Fish
