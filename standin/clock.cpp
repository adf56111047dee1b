/*
 * Timers sit in a map by id, each due at a point of uptime, not of Unix time. Advance moves uptime
 * and hands the due ids to Run, which reschedules or erases a timer before calling it.
 */
#include "standin/clock.h"

#include <algorithm>
#include <vector>

#include "standin/prelude.h"

namespace standin {

Clock::TimerId Clock::After(double seconds, std::function<void()> run) {
    timers_[++lastId_] = {uptime_ + seconds, 0, std::move(run)};
    return lastId_;
}

Clock::TimerId Clock::Every(double period, std::function<void()> run) {
    timers_[++lastId_] = {uptime_ + period, period, std::move(run)};
    return lastId_;
}

void Clock::Advance(double seconds, double unixNow) {
    uptime_ += seconds;
    now_ = unixNow;

    // Collected before any runs, because a callback may add or cancel timers; equal times run in
    // id order.
    std::vector<std::pair<double, TimerId>> due;
    for (const auto& [id, timer] : timers_) {
        if (timer.due <= uptime_) due.emplace_back(timer.due, id);
    }
    std::ranges::sort(due);
    for (const auto& [time, id] : due) Run(id);
}

void Clock::Run(TimerId id) {
    const auto found = timers_.find(id);
    if (found == timers_.end()) return;  // An earlier one has cancelled it.

    Timer& timer = found->second;
    // A copy, since the erase below would destroy the stored function.
    const std::function<void()> run = timer.run;
    if (timer.period > 0) {
        timer.due += timer.period;
        if (timer.due <= uptime_) timer.due = uptime_ + timer.period;
    } else {
        timers_.erase(found);
    }
    Guarded("Stand-in timer", run);
}

}  // namespace standin
