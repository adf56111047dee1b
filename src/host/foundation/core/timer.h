#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/value.h"
#include "host/foundation/prelude.h"

namespace Host {

using TimerCallBack = DynamicCallback;

/// One interval timer.
struct TimerEvent {
    /// Adds this frame's time.
    void Update();
    /// Fires, and begins the next interval unless that was the last.
    void CompleteTimer();
    /// The callback's exception is logged.
    void CallBackTimer() const;
    void ResetTimer();

    std::string timerName;
    /// 0 and 1 fire once; below 0 is endless.
    int repeatCount = 0;
    int currentRepeat = 0;
    bool isIgnoreTimeScale = false;
    TimerCallBack callBack;
    ValueList objs;
    float timerSpace = 0;
    float currentTimer = 0;
    bool isDone = false;
};

using TimerPtr = std::shared_ptr<TimerEvent>;

/// The hall's named interval timers. Each fires at most once a frame.
class Timer {
public:
    static constexpr int kEndless = -1;

    struct Options {
        bool isIgnoreTimeScale = false;
        int callBackCount = kEndless;
        /// Need not be unique. Without one, the timer is named by a number.
        std::string timerName;
    };

    static TimerPtr AddTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount, std::string timerName,
                             TimerCallBack callBack, ValueList objs = {});
    static TimerPtr DelayCallBack(float delayTime, TimerCallBack callBack, ValueList objs = {});
    static TimerPtr DelayCallBack(float delayTime, bool isIgnoreTimeScale, TimerCallBack callBack, ValueList objs = {});
    static TimerPtr CallBackOfIntervalTimer(float spaceTime, Options options, TimerCallBack callBack,
                                            ValueList objs = {});

    static bool GetIsExistTimer(const std::string& timerName);
    /// The first of that name; throws when there is none.
    static TimerPtr GetTimer(const std::string& timerName);

    // With `isCallBack`, each timer fires one last time.
    static void DestroyTimer(const TimerPtr& timer, bool isCallBack = false);
    static void DestroyTimer(const std::string& timerName, bool isCallBack = false);
    static void DestroyAllTimer(bool isCallBack = false);

    static void ResetTimer(const TimerPtr& timer);
    static void ResetTimer(const std::string& timerName);

    /// The frame step.
    static void Update();
};

/// Single delayed calls on scaled game time, which outlive scene changes.
class WaitTimeManager {
public:
    static RoutineHandle WaitTime(float time, Callback<> callback);
    /// Also clears the handle.
    static void CancelWait(RoutineHandle& handle);
};

}  // namespace Host
