/*
 * Keeps the running timers in one file-level map and steps them once a frame. The step adds the
 * frame's time to each timer, lets a due one fire and erases it when no repeat is left; the other
 * Timer functions add, find, reset or remove entries of that same map. It has no lock, so the
 * calls belong on one thread. Delayed single calls take another way: they run as routines on a
 * node of their own.
 */
#include "host/foundation/core/timer.h"

#include <algorithm>
#include <map>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace Host {

namespace {

std::map<uint64_t, TimerPtr> timerEvents;  // By serial number, and so in the order they were added.
uint64_t lastSerial = 0;

bool IsListed(const TimerPtr& timer) {
    return std::ranges::any_of(timerEvents, [&](const auto& entry) { return entry.second == timer; });
}

// Hands out its own pointers, so that a caller can walk them while callbacks change the map.
std::vector<TimerPtr> Named(const std::string& timerName) {
    std::vector<TimerPtr> timers;
    for (const auto& [serial, timer] : timerEvents)
        if (timer->timerName == timerName) timers.push_back(timer);
    return timers;
}

/// Hosts the waits' routines.
class TaskBehaviour : public Component {};

// Both parameters are taken by value, because the routine outlives the call that starts it and a
// reference would dangle.
Routine WaitThenCall(float time, Callback<> callback) {
    co_await Seconds(time);
    callback();
}

}  // namespace

void TimerEvent::Update() {
    currentTimer += isIgnoreTimeScale ? FrameClock::UnscaledDelta() : FrameClock::Delta();
    if (currentTimer >= timerSpace) isDone = true;
}

void TimerEvent::CompleteTimer() {
    CallBackTimer();
    if (repeatCount > 0) ++currentRepeat;
    // With a count of 3, the calls leave currentRepeat at 1, 2 and 3, and the third keeps isDone
    // set, so the step erases the timer. With 0, both sides are 0 after the first call. With -1,
    // currentRepeat stays 0 and they never meet.
    if (repeatCount == currentRepeat) return;
    isDone = false;
    // Time beyond the interval is dropped: a timer of 1 s that fires at 1.02 s waits a full second
    // again.
    currentTimer = 0;
}

void TimerEvent::CallBackTimer() const {
    Guarded("timer " + timerName, [this] { callBack(objs); });
}

void TimerEvent::ResetTimer() {
    currentTimer = 0;
    currentRepeat = 0;
}

TimerPtr Timer::AddTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount, std::string timerName,
                         TimerCallBack callBack, ValueList objs) {
    uint64_t serial = ++lastSerial;
    return timerEvents[serial] =
               std::make_shared<TimerEvent>(TimerEvent{.timerName = timerName.empty() ? ToText(serial) : timerName,
                                                       .repeatCount = callBackCount,
                                                       .isIgnoreTimeScale = isIgnoreTimeScale,
                                                       .callBack = std::move(callBack),
                                                       .objs = std::move(objs),
                                                       .timerSpace = spaceTime});
}

TimerPtr Timer::DelayCallBack(float delayTime, TimerCallBack callBack, ValueList objs) {
    return DelayCallBack(delayTime, false, std::move(callBack), std::move(objs));
}

TimerPtr Timer::DelayCallBack(float delayTime, bool isIgnoreTimeScale, TimerCallBack callBack, ValueList objs) {
    return AddTimer(delayTime, isIgnoreTimeScale, 0, "", std::move(callBack), std::move(objs));
}

TimerPtr Timer::CallBackOfIntervalTimer(float spaceTime, Options options, TimerCallBack callBack, ValueList objs) {
    return AddTimer(spaceTime, options.isIgnoreTimeScale, options.callBackCount, std::move(options.timerName),
                    std::move(callBack), std::move(objs));
}

bool Timer::GetIsExistTimer(const std::string& timerName) { return !Named(timerName).empty(); }

TimerPtr Timer::GetTimer(const std::string& timerName) {
    std::vector<TimerPtr> timers = Named(timerName);
    if (timers.empty()) throw Error("Get Timer  Exception not find ->{0}<-", timerName);
    return timers.front();
}

// A timer leaves the list before its last call, which could otherwise destroy it again without end.
void Timer::DestroyTimer(const TimerPtr& timer, bool isCallBack) {
    // Keeps the timer alive through its last call, even if the callback resets the pointer that
    // the caller passed in.
    TimerPtr held = timer;
    if (std::erase_if(timerEvents, [&](const auto& entry) { return entry.second == held; }) == 0)
        Log::Error("Timer DestroyTimer error: dont exist timer QFrameWork.TimerEvent");
    else if (isCallBack)
        held->CallBackTimer();
}

void Timer::DestroyTimer(const std::string& timerName, bool isCallBack) {
    // The last call of one timer may already have removed another of the same name, which would
    // then be logged as an error.
    for (const TimerPtr& timer : Named(timerName))
        if (IsListed(timer)) DestroyTimer(timer, isCallBack);
}

void Timer::DestroyAllTimer(bool isCallBack) {
    // The map is emptied before the calls, so callbacks can add and remove timers without
    // disturbing this loop. What they add is dropped by the clear below.
    if (isCallBack)
        for (const auto& [serial, timer] : std::exchange(timerEvents, {})) timer->CallBackTimer();
    timerEvents.clear();
}

void Timer::ResetTimer(const TimerPtr& timer) {
    if (IsListed(timer))
        timer->ResetTimer();
    else
        Log::Error("Timer ResetTimer error: dont exist timer QFrameWork.TimerEvent");
}

void Timer::ResetTimer(const std::string& timerName) {
    for (const TimerPtr& timer : Named(timerName)) timer->ResetTimer();
}

// Timers that a callback adds are served in the same step.
void Timer::Update() {
    for (auto next = timerEvents.begin(); next != timerEvents.end();) {
        // Copies, since the callback may erase this very entry while its timer is still in use.
        auto [serial, timer] = *next;
        timer->Update();
        if (timer->isDone) timer->CompleteTimer();
        if (timer->isDone) timerEvents.erase(serial);
        // Looked up afresh, as a callback may have erased the neighbours. If timer 5 removes 6,
        // the step goes on with 7.
        next = timerEvents.upper_bound(serial);
    }
}

RoutineHandle WaitTimeManager::WaitTime(float time, Callback<> callback) {
    static Ref<TaskBehaviour> task;
    if (!task) {
        task = Node::Create("#WaitTimeManager#")->Add<TaskBehaviour>();
        task->GetNode()->MakePersistent();
    }
    return task->StartRoutine(WaitThenCall(time, std::move(callback)));
}

void WaitTimeManager::CancelWait(RoutineHandle& handle) { StopRoutine(std::exchange(handle, nullptr)); }

}  // namespace Host
