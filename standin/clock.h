#pragma once

#include <functional>
#include <map>

namespace standin {

/// The servers' time and timers. It moves only when it is advanced: by the real clock in play, by the frames of a test.
class Clock {
public:
    using TimerId = int;

    explicit Clock(double unixNow) : now_(unixNow) {}

    /// Unix seconds: what "nowServerTime" carries. It may jump; timers don't go by it.
    double Now() const { return now_; }

    TimerId After(double seconds, std::function<void()> run);
    /// First after one period. It runs once for a jump over several.
    TimerId Every(double period, std::function<void()> run);
    void Cancel(TimerId id) { timers_.erase(id); }

    /// Lets `seconds` pass, after which it is `unixNow`, and runs the timers that are due, earliest first.
    void Advance(double seconds, double unixNow);

private:
    struct Timer {
        double due;
        double period;  // 0 runs it once.
        std::function<void()> run;
    };

    void Run(TimerId id);

    double now_;
    double uptime_ = 0;
    TimerId lastId_ = 0;
    std::map<TimerId, Timer> timers_;
};

}  // namespace standin
