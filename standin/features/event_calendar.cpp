/*
 * Keeps a set of named events for each server and flips them between open and closed as the clock
 * moves. A repeating check works out whether an event should be open: a hold decides first, then
 * the setting, then the hours. Flips go through one function, which logs the change and tells the
 * feature, and does nothing when the state already matches. Holding an event by hand takes that
 * same path at once instead of waiting for the next check.
 */
#include "standin/features/event_calendar.h"

#include <cmath>
#include <map>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/settings.h"

namespace standin {
namespace {

constexpr double kCheckPeriod = 1;

struct Event {
    EventHours hours;
    EventCalendar::Changed changed;
    bool open = false;
    // Empty leaves the event to the setting and its hours; a held false overrides both just as
    // true does.
    std::optional<bool> held;  // By `Set`.
};

struct Calendar {
    std::map<std::string, Event, std::less<>> events;
    std::optional<bool> heldAll;
    bool ticking = false;
};

Calendar& CalendarOf(Server& server) { return server.State<Calendar>(); }

bool NamedBySetting(std::string_view name) {
    const Json named = Settings::Get("standin.events.open");
    const auto matches = [&](const Json& entry) {
        return entry.IsString() && (entry.AsString() == "all" || entry.AsString() == name);
    };
    if (named.IsArray()) {
        for (const Json& entry : named.Items())
            if (matches(entry)) return true;
        return false;
    }
    return matches(named);
}

double SecondOfDay(double unixTime) {
    // `fmod` keeps the sign of its first argument, so a time of -1 gives -1 here and becomes 86399
    // below.
    const double second = std::fmod(unixTime, kDaySeconds);
    return second < 0 ? second + kDaySeconds : second;
}

bool WithinHours(const EventHours& hours, double unixTime) {
    const double second = SecondOfDay(unixTime);
    // Hours from 79200 to 7200 skip this line and run over midnight: 82800 and 3600 are inside,
    // 43200 is not. Equal hours make an empty range, so such an event opens only by a hold or the
    // setting.
    if (hours.opens <= hours.closes) return second >= hours.opens && second < hours.closes;
    return second >= hours.opens || second < hours.closes;
}

bool WholeDay(const EventHours& hours) { return hours.opens <= 0 && hours.closes >= kDaySeconds; }

/// The first time after `unixTime` that falls at `secondOfDay`.
double NextAt(double secondOfDay, double unixTime) {
    // Starts from today's midnight. Asked at second 75600 for 72000, the first try is an hour
    // past, so a day is added; an exact match also moves on a day.
    double at = unixTime - SecondOfDay(unixTime) + secondOfDay;
    while (at <= unixTime) at += kDaySeconds;
    return at;
}

bool Wanted(const std::string& name, const Event& event, double unixTime) {
    if (event.held) return *event.held;
    return NamedBySetting(name) || WithinHours(event.hours, unixTime);
}

void Apply(Server& server, const std::string& name, Event& event, bool open) {
    if (event.open == open) return;
    // Stored before the callback runs, so a callback that asks `IsOpen` gets the new state.
    event.open = open;
    Log::Info("The event " + name + (open ? " opens" : " closes"));
    if (event.changed) event.changed(server, open);
}

void Check(Server& server) {
    for (auto& [name, event] : CalendarOf(server).events)
        Apply(server, name, event, Wanted(name, event, server.clock.Now()));
}

}  // namespace

void EventCalendar::Add(Server& server, std::string name, EventHours hours, Changed changed) {
    Calendar& calendar = CalendarOf(server);
    // Adding a name again replaces its hours and callback and resets its hold, but keeps whether
    // it is open.
    Event& event = calendar.events[name];
    event.hours = hours;
    event.changed = std::move(changed);
    event.held = calendar.heldAll;
    // One repeating check serves all events, so only the first addition starts it.
    if (!calendar.ticking) {
        calendar.ticking = true;
        server.clock.Every(kCheckPeriod, [&server] { Check(server); });
    }
    // Opening at the start waits for the clock's first step, when the other features are installed too.
    server.clock.After(0, [&server] { Check(server); });
}

bool EventCalendar::IsOpen(Server& server, std::string_view name) {
    const Calendar& calendar = CalendarOf(server);
    const auto found = calendar.events.find(name);
    return found != calendar.events.end() && found->second.open;
}

bool EventCalendar::IsHeldOpen(Server& server, std::string_view name) {
    const Calendar& calendar = CalendarOf(server);
    const auto found = calendar.events.find(name);
    if (found == calendar.events.end() || !found->second.open) return false;
    const Event& event = found->second;
    return event.held ? *event.held : NamedBySetting(found->first);
}

double EventCalendar::NextChange(Server& server, std::string_view name) {
    const double now = server.clock.Now();
    const Calendar& calendar = CalendarOf(server);
    const auto found = calendar.events.find(name);
    if (found == calendar.events.end()) return now;
    const Event& event = found->second;
    // A whole-day event has no closing hour to report, so the next midnight stands in, open or
    // not.
    if (WholeDay(event.hours)) return NextAt(0, now);
    return NextAt(event.open ? event.hours.closes : event.hours.opens, now);
}

void EventCalendar::Set(Server& server, std::string_view name, bool open) {
    Calendar& calendar = CalendarOf(server);
    const auto found = calendar.events.find(name);
    if (found == calendar.events.end()) return Log::Error("There is no event " + std::string(name));
    found->second.held = open;
    Apply(server, found->first, found->second, open);
}

void EventCalendar::HoldAll(Server& server, bool open) {
    Calendar& calendar = CalendarOf(server);
    // Remembered for `Add`, which gives it to later events as their hold.
    calendar.heldAll = open;
    for (auto& [name, event] : calendar.events) {
        event.held = open;
        Apply(server, name, event, open);
    }
}

}  // namespace standin
