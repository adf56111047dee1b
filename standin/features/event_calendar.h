#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "standin/server.h"

namespace standin {

inline constexpr double kDaySeconds = 24 * 3600;

/// The hours of an event in seconds into the UTC day: it opens at `opens` and closes at `closes`, over midnight when
/// `closes` comes first. The whole day by default.
struct EventHours {
    double opens = 0;
    double closes = kDaySeconds;
};

/// When the servers' events are open. Each keeps its hours on the servers' clock; the setting `standin.events.open`
/// (a list of event names, or "all") holds the named ones open whatever the hour, so that a player or a test need not
/// wait for it. Call it from a feature's install, a handler or a timer, or under the stand-in's lock.
///
///     EventCalendar::Add(server, "world_boss", {20 * 3600, 21 * 3600}, [](Server& server, bool open) { ... });
class EventCalendar {
public:
    /// `changed` runs whenever the event opens or closes, and once soon after the start if it is open then.
    using Changed = std::function<void(Server&, bool open)>;

    static void Add(Server& server, std::string name, EventHours hours, Changed changed = {});
    static bool IsOpen(Server& server, std::string_view name);
    /// Whether the event is held open whatever the hour, by `Set`, `HoldAll` or the setting: then the rules that go by
    /// the hour inside its opening (a sign-up that closes early) keep out of the way too.
    static bool IsHeldOpen(Server& server, std::string_view name);
    /// The Unix time at which the open event closes or the closed one opens, by its hours.
    static double NextChange(Server& server, std::string_view name);
    /// Opens or closes the event now and holds it so, whatever its hours and the setting.
    static void Set(Server& server, std::string_view name, bool open);
    /// Holds every event, those added later too, open or closed: a test's world goes by no hour. `Set` then opens one.
    static void HoldAll(Server& server, bool open);
};

}  // namespace standin
