#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/script/lua_handles.h"
#include "host/foundation/core/handler_list.h"
#include "host/foundation/core/singleton.h"

namespace Host {

using DelegateEventHandler = Callback<std::string>;

/// Whose a registration is: an object's, or that of a script's table or name.
class EventOwner {
public:
    EventOwner() = default;
    EventOwner(Object* object) : EventOwner(Ref<Object>(object)) {}
    template <class T>
    EventOwner(const Ref<T>& object) {
        if (object.Id() != 0) identity_ = object.Id();
    }
    static EventOwner OfScript(const Value& value);

    bool IsEmpty() const { return identity_.index() == 0; }
    bool operator==(const EventOwner&) const = default;

private:
    std::variant<std::monostate, uint64_t, std::string, LuaTable> identity_;
};

/// The hall's event bus keyed by name, shared with its scripts. Every handler takes one text. Main thread only.
///
///     Notification::Instance()->RegisterEvent("user_info", {this, &StateLogin::OnUserInfo}, this);
class Notification : public Singleton<Notification> {
public:
    static void Describe(Class<Notification>& c);

    /// Ignored without an owner.
    void RegisterEvent(const std::string& eventName, DelegateEventHandler callback, EventOwner obj);
    /// A handler's exception passes to the caller, and the handlers after it are left out.
    void TriggerEvent(const std::string& eventName, const std::string& o = {});
    /// Stops one call of the handler, whoever registered it.
    void RemoveEvent(const std::string& eventName, const DelegateEventHandler& callback, const EventOwner& obj);
    void RemoveAllEvent(const EventOwner& obj);

private:
    /// One registration.
    struct DelegateStruct {
        DelegateEventHandler callback;
        EventOwner obj;

        bool operator==(const DelegateStruct&) const = default;
    };

    /// The handlers of one name, and beside them the records of who registered which.
    struct Event {
        HandlerList<std::string> eventHandler;
        std::vector<DelegateStruct> records;
    };

    std::map<std::string, Event> dictionary_;
};

}  // namespace Host
