/*
 * Keeps timers that are identified by their callback, and calls them back as unscaled time passes.
 * New timers wait in `_toAdd` and join `_items` at the end of `Update`; removed ones are marked
 * and swept there. Callbacks may therefore add and remove timers while `_items` is being walked.
 */
#include "plugin/core/actions/timers.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"

namespace Fish {
namespace {

// `Count` calls back at most once per pass, so this interval comes due in every frame that lasts a
// millisecond or longer.
constexpr float kEveryFrame = 0.001f;
/// What a timer is late by counts towards its next call, up to this much: a slow frame is not made up for.
constexpr float kMostCarried = 0.03f;

}  // namespace

void Timers::Describe(Class<Timers>& c) {
    c.StaticProperty("inst", &Timers::inst)
        .Method("Add", &Timers::Add)
        .Method("CallLater", &Timers::CallLater)
        .Method("AddUpdate", &Timers::AddUpdate)
        .Method("Exists", &Timers::Exists)
        .Method("Remove", &Timers::Remove);
}

Timers& Timers::inst() {
    static Timers timers;
    return timers;
}

void Timers::Add(float interval, int repeat, TimerCallback callback, Value callbackParam) {
    if (!callback) return Log::Warning("timer callback is null, {0},{1}", interval, repeat);
    if (!_engine) {
        const Ref<Node> gameObject = Node::Create("Timers");
        gameObject->MakePersistent();
        _engine = gameObject->Add<TimersEngine>();
    }
    Anymous_T timer{interval, repeat, std::move(callback), std::move(callbackParam)};
    // Adding a known callback replaces its timer in place, with new interval, count and parameter,
    // so a callback has at most one timer across the two lists.
    for (std::vector<Anymous_T>* list : {&_items, &_toAdd}) {
        const auto known = std::ranges::find(*list, timer.callback, &Anymous_T::callback);
        if (known == list->end()) continue;
        *known = std::move(timer);
        return;
    }
    _toAdd.push_back(std::move(timer));
}

void Timers::CallLater(TimerCallback callback, Value param) {
    Add(kEveryFrame, 1, std::move(callback), std::move(param));
}

void Timers::AddUpdate(TimerCallback callback, Value param) {
    Add(kEveryFrame, 0, std::move(callback), std::move(param));
}

bool Timers::Exists(const TimerCallback& callback) const {
    const auto matches = [&](const Anymous_T& timer) { return timer.callback == callback && !timer.deleted; };
    return std::ranges::any_of(_toAdd, matches) || std::ranges::any_of(_items, matches);
}

void Timers::Remove(const TimerCallback& callback) {
    // Waiting timers can be erased at once because `Update` doesn't walk them while callbacks run;
    // those in `_items` may only be marked.
    std::erase_if(_toAdd, [&](const Anymous_T& timer) { return timer.callback == callback; });
    for (Anymous_T& timer : _items)
        if (timer.callback == callback) timer.deleted = true;
}

void Timers::Update() {
    for (Anymous_T& timer : _items)
        if (!timer.deleted) Count(timer, FrameClock::UnscaledDelta());
    std::erase_if(_items, [](const Anymous_T& timer) { return timer.deleted || !timer.callback; });
    // Joining after the walk means that a timer added by a callback is first counted in the next
    // pass.
    std::ranges::move(_toAdd, std::back_inserter(_items));
    _toAdd.clear();
}

void Timers::Count(Anymous_T& timer, float dt) {
    timer.elapsed += dt;
    if (timer.elapsed < timer.interval) return;
    timer.elapsed -= timer.interval;
    // With an interval of 1, reaching 1.02 carries 0.02 over, so the next call is due 0.98 later.
    // Reaching 1.2 would carry 0.2, which is over the limit, so counting starts again from 0.
    if (timer.elapsed > kMostCarried) timer.elapsed = 0;
    // A repeat of 0 skips the countdown and runs until removed. The mark must be set before the
    // callback: if the callback adds itself again, the fresh timer overwrites the marked one and
    // survives the sweep.
    if (timer.repeat > 0 && --timer.repeat == 0) timer.deleted = true;
    const Value param = timer.param;  // The callback may re-arm its own timer.
    Guarded("Timer", [&] { timer.callback(param); });
}

void TimersEngine::OnDestroy() {
    // Timers still waiting in `_toAdd` are dropped along with the running ones.
    Timers& timers = Timers::inst();
    timers._items.clear();
    timers._toAdd.clear();
}

}  // namespace Fish
