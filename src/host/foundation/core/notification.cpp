/*
 * Keeps two things for each event name: the handler list that is called, and records of who
 * registered which callback. Registering adds to both, and the two ways of removing take from both
 * and erase a name whose records have run out. Triggering uses the handler list alone. Scripts
 * come in through the lambdas in Describe, which turn a script value into an EventOwner and then
 * call the same methods as native code.
 */
#include "host/foundation/core/notification.h"

#include "engine/scene/registry.h"

namespace Host {

EventOwner EventOwner::OfScript(const Value& value) {
    EventOwner owner;
    switch (value.GetKind()) {
        case Value::Kind::Nil: break;
        // The conversion to EventOwner leaves the owner empty when the object's Id is 0.
        case Value::Kind::Object: return value.AsObject();
        case Value::Kind::Integer:
        case Value::Kind::Number:
        // Numbers are identified by their text, so a number and a string with that same text are
        // one owner.
        case Value::Kind::Text: owner.identity_ = value.AsText(); break;
        default: owner.identity_ = value.As<LuaTable>();
    }
    return owner;
}

void Notification::Describe(Class<Notification>& c) {
    auto registerEvent = +[](Notification& self, std::string name, DelegateEventHandler callback, Value obj) {
        self.RegisterEvent(name, callback, EventOwner::OfScript(obj));
    };
    auto removeEvent = +[](Notification& self, std::string name, DelegateEventHandler callback, Value obj) {
        self.RemoveEvent(name, callback, EventOwner::OfScript(obj));
    };
    auto removeAllEvent = +[](Notification& self, Value obj) { self.RemoveAllEvent(EventOwner::OfScript(obj)); };
    DescribeSingleton(c)
        .Method("RegisterEvent", registerEvent)
        .Method("TriggerEvent", &Notification::TriggerEvent)
        .Method("RemoveEvent", removeEvent)
        .Method("RemoveAllEvent", removeAllEvent);
}

void Notification::RegisterEvent(const std::string& eventName, DelegateEventHandler callback, EventOwner obj) {
    if (obj.IsEmpty()) return;
    Event& event = dictionary_[eventName];
    // HandlerList::Add prunes its dead handlers in the same way, so the list and the records stay
    // in step.
    std::erase_if(event.records, [](const DelegateStruct& record) { return !record.callback; });
    // The list gets its copy first, because the next line moves the callback away.
    event.eventHandler.Add(callback);
    event.records.push_back({std::move(callback), std::move(obj)});
}

void Notification::TriggerEvent(const std::string& eventName, const std::string& o) {
    if (auto found = dictionary_.find(eventName); found != dictionary_.end()) found->second.eventHandler(o);
}

void Notification::RemoveEvent(const std::string& eventName, const DelegateEventHandler& callback,
                               const EventOwner& obj) {
    auto found = dictionary_.find(eventName);
    if (found == dictionary_.end() || found->second.eventHandler.IsEmpty()) return;
    auto& [eventHandler, records] = found->second;
    // The list knows no owners, so the callback alone decides here; the record below must match in
    // callback and owner.
    eventHandler.Remove(callback);
    if (auto record = std::ranges::find(records, DelegateStruct{callback, obj}); record != records.end())
        records.erase(record);
    if (records.empty()) dictionary_.erase(found);
}

void Notification::RemoveAllEvent(const EventOwner& obj) {
    for (auto& [name, event] : dictionary_) {
        if (event.eventHandler.IsEmpty()) continue;
        // Removes one occurrence for each record. If this owner registered a handler twice and
        // another owner once, one call remains. The records are erased afterwards, since they tell
        // which callbacks to remove.
        for (const DelegateStruct& record : event.records)
            if (record.obj == obj) event.eventHandler.Remove(record.callback);
        std::erase_if(event.records, [&](const DelegateStruct& record) { return record.obj == obj; });
    }
    // Done after the loop, because erasing a name inside it would invalidate the loop's iterator.
    std::erase_if(dictionary_, [](const auto& entry) { return entry.second.records.empty(); });
}

}  // namespace Host
