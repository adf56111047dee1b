/*
 * Keeps handlers by event type and calls them, either at once or from timer events that Update
 * ages on each step. Immediate sends look up the type's record; timed sends copy the handlers into
 * a TimerEvent under a rising serial, so later registrations do not reach it. RemoveTimerEvent
 * merely queues serials, and the next Update ends them before it ages anything. Records of both
 * maps are taken from StObjectPool and go back to it cleaned.
 */
#include "host/foundation/core/event_mgr.h"

#include "host/foundation/core/pools.h"

namespace Host {

namespace {

/// Cleans the record under `key`, if there is one, and moves it from the map to its pool.
template <class Key, class Record>
void Recycle(std::map<Key, std::unique_ptr<Record>>& records, Key key) {
    auto entry = records.extract(key);
    if (entry.empty()) return;
    *entry.mapped() = {};
    StObjectPool<Record>::Free(std::move(entry.mapped()));
}

}  // namespace

bool EventMgr::EventCallback::HasNumberHandlers() {
    return !Slot<int>().IsEmpty() || !Slot<float>().IsEmpty() || !Slot<double>().IsEmpty();
}

EventMgr::EventCallback* EventMgr::Find(int eventType) {
    auto found = allEventHandler_.find(eventType);
    return found == allEventHandler_.end() ? nullptr : found->second.get();
}

EventMgr::EventCallback& EventMgr::RecordOf(int eventType) {
    // A type seen for the first time gets a null entry here, which the next line fills from the
    // pool.
    auto& record = allEventHandler_[eventType];
    if (!record) record = StObjectPool<EventCallback>::Get();
    return *record;
}

void EventMgr::Drop(int eventType) { Recycle(allEventHandler_, eventType); }

// The record is looked up for each slot anew: a handler may have dropped it, and another type taken it from the pool.
template <class Arg, class Sent>
void EventMgr::Deliver(int eventType, Sent param) {
    EventCallback* record = Find(eventType);
    if (!record || record->Slot<Arg>().IsEmpty()) return;
    if constexpr (std::is_integral_v<Arg>)
        record->Slot<Arg>()(Narrow<Arg>(param));
    else
        record->Slot<Arg>()(static_cast<Arg>(param));
}

void EventMgr::SendEvent(int eventType) {
    if (EventCallback* record = Find(eventType)) record->Slot<>()();
}

void EventMgr::SendEvent(int eventType, int param) {
    // The handlers of the sent type run first, then the other two number kinds; an exception in
    // one group keeps the later groups from running.
    Deliver<int>(eventType, param);
    Deliver<float>(eventType, param);
    Deliver<double>(eventType, param);
}

void EventMgr::SendEvent(int eventType, float param) {
    Deliver<float>(eventType, param);
    Deliver<int>(eventType, param);
    Deliver<double>(eventType, param);
}

void EventMgr::SendEvent(int eventType, double param) {
    Deliver<double>(eventType, param);
    Deliver<float>(eventType, param);
    Deliver<int>(eventType, param);
}

void EventMgr::SendEvent(int eventType, const Value& param) {
    EventCallback* record = Find(eventType);
    if (!record) return;
    if (!record->Slot<Value>().IsEmpty()) {
        record->Slot<Value>()(param);
    } else if (!record->Slot<float>().IsEmpty()) {
        // The kind must match exactly: an Integer value that meets float handlers and no object
        // handlers ends in ThrowMismatch and is not converted.
        if (param.GetKind() != Value::Kind::Number) param.ThrowMismatch("a float");
        record->Slot<float>()(param.As<float>());
    } else if (!record->Slot<int>().IsEmpty()) {
        if (param.GetKind() != Value::Kind::Integer) param.ThrowMismatch("an integer");
        record->Slot<int>()(param.As<int>());
    }
}

void EventMgr::SendTimerEvent(int eventType, Param param, float delayTime, int times) {
    // All slots are copied, but Age later calls just the one that matches the type held in
    // `param`. Without a record nothing is scheduled.
    if (EventCallback* record = Find(eventType)) Schedule(eventType, std::move(param), delayTime, times) = *record;
}

void EventMgr::SendTimerHandlerEvent(int eventType, EventNoneHandler handler, float delayTime, int times) {
    if (handler) Schedule(eventType, {}, delayTime, times).Slot<>().Add(std::move(handler));
}

EventMgr::EventCallback& EventMgr::Schedule(int eventType, Param param, float delayTime, int times) {
    // A new serial is the highest so far, which puts the event last in the map and lets Update
    // tell it from older ones. `delayTime` is stored twice, as the running countdown and as the
    // value it restarts from.
    auto& event = listTimerEvent_[++lastSerial_] = StObjectPool<TimerEvent>::Get();
    *event = {eventType, {}, std::move(param), delayTime, times, delayTime};
    return event->callback;
}

void EventMgr::RemoveTimerEvent(int eventType) {
    // Marks the events that exist now; one of the same type scheduled afterwards is kept. A serial
    // queued twice does no harm, as Recycle ignores a key it does not find.
    for (const auto& [serial, event] : listTimerEvent_)
        if (event->eventType == eventType) listTimerEventRemove_.Add(serial);
}

void EventMgr::Cleanup() {
    while (!listTimerEvent_.empty()) End(listTimerEvent_.begin()->first);
    listTimerEventRemove_.Clear();
}

void EventMgr::End(uint64_t serial) { Recycle(listTimerEvent_, serial); }

void EventMgr::Update() {
    // The enumerator holds the list's shared lock until the loop ends, so Clear, which needs the
    // exclusive lock, has to stand after it.
    for (uint64_t serial : listTimerEventRemove_.GetEnumerator()) End(serial);
    listTimerEventRemove_.Clear();

    // Events that are scheduled during the walk wait for the next step.
    const uint64_t last = lastSerial_;
    for (auto next = listTimerEvent_.begin(); next != listTimerEvent_.end() && next->first <= last;) {
        // Copied because Age may end this event and its handlers may call Cleanup, which leaves
        // the iterator invalid. With serials 4, 5 and 7, the search after 5 finds 7 whether or not
        // 5 still exists.
        uint64_t serial = next->first;
        Age(serial, *next->second);
        next = listTimerEvent_.upper_bound(serial);
    }
}

// The bookkeeping comes before the firing, which may drop this very event.
void EventMgr::Age(uint64_t serial, TimerEvent& event) {
    // An event fires once the countdown is below zero, not at zero. With a delay of 1 and steps of
    // 0.5 it goes 0.5, 0, -0.5 and fires on the third step; it then restarts from 1, without
    // carrying the overshoot over.
    event.leftTime -= FrameClock::Delta();
    if (event.leftTime >= 0) return;
    // A copy, because End resets the record and returns it to the pool before the handlers run.
    TimerEvent due = event;
    event.leftTime = event.deltaTime;
    // With 3 times, the count goes 3, 2, 1 and the third firing ends the event. A count of 0 also
    // fires once, while kEndless is left as it is.
    if (event.leftTimes > 1)
        --event.leftTimes;
    else if (event.leftTimes != kEndless)
        End(serial);

    auto fire = [&]<class Arg>(const Arg& param) {
        if constexpr (std::is_same_v<Arg, std::monostate>)
            due.callback.Slot<>()();
        else
            due.callback.Slot<Arg>()(param);
    };
    Guarded("timer event", [&] { std::visit(fire, due.param); });
}

}  // namespace Host
