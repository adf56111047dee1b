#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/value.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Takes the timer's parameter, or nothing.
using TimerCallback = Callback<Value>;

/// Calls back every so many unscaled seconds, whatever becomes of the scene. A timer is known by its callback, and
/// ends with that callback's owner. A new one is first counted in the second update after `Add`.
class Timers : public Object {
public:
    static void Describe(Class<Timers>& c);
    static Timers& inst();

    /// A `repeat` of 0 or less means without end. Adding a callback again re-arms its timer.
    void Add(float interval, int repeat, TimerCallback callback, Value callbackParam = {});
    /// Once, as soon as can be.
    void CallLater(TimerCallback callback, Value param = {});
    /// In every frame.
    void AddUpdate(TimerCallback callback, Value param = {});
    bool Exists(const TimerCallback& callback) const;
    void Remove(const TimerCallback& callback);

private:
    friend class TimersEngine;

    /// One timer.
    struct Anymous_T {
        float interval = 0;
        int repeat = 0;
        TimerCallback callback;
        Value param;
        float elapsed = 0;
        bool deleted = false;
    };

    void Update();
    static void Count(Anymous_T& timer, float dt);

    std::vector<Anymous_T> _items;
    std::vector<Anymous_T> _toAdd;  // So that `_items` keeps its shape while callbacks run.
    Ref<Component> _engine;
};

/// Pumps the timers from a node that survives scene changes. The timers end with it, at the program's end.
class TimersEngine : public Component {
    void OnUpdate() override { Timers::inst().Update(); }
    void OnDestroy() override;
};

}  // namespace Fish
