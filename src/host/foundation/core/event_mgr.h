#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <variant>

#include "engine/scene/value.h"
#include "host/foundation/core/handler_list.h"
#include "host/foundation/core/lists.h"
#include "host/foundation/core/singleton.h"

namespace Host {

namespace GMEventType {
/// Carries the key of the top-level state to change to.
inline constexpr int GAMESTATECHANGE = 0;
}  // namespace GMEventType

using EventNoneHandler = Callback<>;
using EventIntHandler = Callback<int>;
using EventFloatHandler = Callback<float>;
using EventDoubleHandler = Callback<double>;
using EventObjectHandler = Callback<Value>;

/// The hall's integer-keyed event bus. A number reaches the int, float and double handlers alike.
///
///     EventMgr::Instance()->Register(GMEventType::GAMESTATECHANGE, EventIntHandler{this, &GameManager::OnState});
class EventMgr : public Singleton<EventMgr> {
public:
    static constexpr int kEndless = -1;
    /// What a timer event delivers, and so to which kind of handler.
    using Param = std::variant<std::monostate, int, float, double, Value>;

    static void Destroy() { SetInstance(nullptr); }

    template <class... Arg>
    void Register(int eventType, Callback<Arg...> handler) {
        RecordOf(eventType).Slot<Arg...>().Add(std::move(handler));
    }

    /// Also cancels the type's timer events. With the last handler of its group (none, the numbers, or object) all
    /// other handlers of the type go too.
    template <class... Arg>
    void Unregister(int eventType, const Callback<Arg...>& handler) {
        EventCallback* record = Find(eventType);
        if (!record) return;
        record->Slot<Arg...>().Remove(handler);
        RemoveTimerEvent(eventType);
        constexpr bool isNumber = (std::is_arithmetic_v<Arg> || ...);
        if (isNumber ? !record->HasNumberHandlers() : record->Slot<Arg...>().IsEmpty()) Drop(eventType);
    }

    // A handler's exception passes to the sender.
    void SendEvent(int eventType);
    void SendEvent(int eventType, int param);
    void SendEvent(int eventType, float param);
    void SendEvent(int eventType, double param);
    /// Reaches only the first kind that has handlers, of object, float and int.
    void SendEvent(int eventType, const Value& param);

    /// Sends `times` times, every `delayTime` seconds, to the handlers of that one kind which are registered now.
    void SendTimerEvent(int eventType, Param param, float delayTime, int times);
    void SendTimerEvent(int eventType, float delayTime, int times) { SendTimerEvent(eventType, {}, delayTime, times); }

    /// The same for one handler, registered or not.
    template <class Arg>
    void SendTimerHandlerEvent(int eventType, Callback<Arg> handler, std::type_identity_t<Arg> param, float delayTime,
                               int times) {
        if (handler) Schedule(eventType, param, delayTime, times).template Slot<Arg>().Add(std::move(handler));
    }
    void SendTimerHandlerEvent(int eventType, EventNoneHandler handler, float delayTime, int times);

    /// Takes effect at the start of the next step.
    void RemoveTimerEvent(int eventType);
    /// Drops every timer event at once.
    void Cleanup();
    /// The frame step of the timer events.
    void Update();

private:
    /// The handlers of one event type.
    struct EventCallback {
        template <class... Arg>
        HandlerList<Arg...>& Slot() {
            return std::get<HandlerList<Arg...>>(slots);
        }
        bool HasNumberHandlers();

        std::tuple<HandlerList<>, HandlerList<int>, HandlerList<float>, HandlerList<double>, HandlerList<Value>> slots;
    };

    struct TimerEvent {
        int eventType = 0;
        EventCallback callback;
        Param param;
        float leftTime = 0;
        int leftTimes = 0;
        float deltaTime = 0;
    };

    EventCallback* Find(int eventType);
    EventCallback& RecordOf(int eventType);
    void Drop(int eventType);
    template <class Arg, class Sent>
    void Deliver(int eventType, Sent param);

    EventCallback& Schedule(int eventType, Param param, float delayTime, int times);
    void Age(uint64_t serial, TimerEvent& event);
    void End(uint64_t serial);

    std::map<int, std::unique_ptr<EventCallback>> allEventHandler_;
    std::map<uint64_t, std::unique_ptr<TimerEvent>> listTimerEvent_;  // By serial number, and so in order.
    ThreadSafeList<uint64_t> listTimerEventRemove_;
    uint64_t lastSerial_ = 0;
};

}  // namespace Host
