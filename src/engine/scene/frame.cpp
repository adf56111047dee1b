/*
 * Runs one frame as a fixed sequence of stages, and keeps the steps registered for each stage and
 * the calls scheduled for later. Frame::Step advances the clock, then alternates between component
 * hooks, stage steps, scheduled calls and routines, and ends by freeing what was stopped or
 * destroyed. The lists are file-wide state without locks, so all of this belongs on one thread.
 * Handlers may change the lists while they run: stage lists are swapped whole, and scheduled
 * entries are emptied first and erased later.
 */
#include "engine/scene/frame.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/error.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/running_routine.h"

namespace engine {

namespace {

struct ScheduledCall {
    Callback<> call;  // Emptied when it is over.
    double due;
    std::optional<double> interval;
    int64_t frame;
};

// A stage's list is replaced, never changed, so that running it needs no copy.
using Steps = std::vector<Callback<>>;
std::map<Frame::Stage, std::shared_ptr<const Steps>> stages;
std::vector<ScheduledCall> scheduled;
double unsteppedTime = 0;

Steps StepsOf(Frame::Stage stage) { return stages[stage] ? *stages[stage] : Steps(); }

// The local pointer keeps the list alive if a step calls On or Off. Such a change shows at the
// stage's next run, so a step removed midway is still called in this one.
void RunStage(Frame::Stage stage) {
    if (std::shared_ptr<const Steps> steps = stages[stage])
        for (const Callback<>& step : *steps) Guarded("Frame step", step);
}

void RunScheduledCalls() {
    // Goes by index because a handler may schedule more calls and reallocate the vector. For the
    // same reason the call is copied and the entry brought up to date before the handler runs.
    for (size_t i = 0; i < scheduled.size(); ++i) {
        ScheduledCall& entry = scheduled[i];
        // A call never runs in the frame that scheduled it, even with no delay.
        if (entry.frame == FrameClock::FrameCount() || FrameClock::Now() + FrameClock::kTolerance < entry.due) continue;
        Callback<> call = entry.call;
        if (entry.interval)
            entry.due = std::max(entry.due + *entry.interval, FrameClock::Now());
        else
            entry.call = nullptr;
        Guarded("Scheduled call", call);
    }
    // Also drops calls whose owner has died, since those test false too.
    std::erase_if(scheduled, [](const ScheduledCall& entry) { return !entry.call; });
}

}  // namespace

void Frame::On(Stage stage, Callback<> step) {
    Steps steps = StepsOf(stage);
    std::erase_if(steps, [](const Callback<>& other) { return !other; });
    // Registering an equal callback twice still runs it once per stage, in its first place.
    if (std::ranges::find(steps, step) == steps.end()) steps.push_back(std::move(step));
    stages[stage] = std::make_shared<Steps>(std::move(steps));
}

void Frame::Off(Stage stage, const Callback<>& step) {
    Steps steps = StepsOf(stage);
    std::erase(steps, step);
    stages[stage] = std::make_shared<Steps>(std::move(steps));
}

// Stage steps and the time scale outlast a restart; scheduled calls don't.
void Frame::Restart() {
    FrameClock::delta_ = FrameClock::unscaledDelta_ = 0;
    FrameClock::now_ = FrameClock::unscaledNow_ = 0;
    FrameClock::frameCount_ = 0;
    unsteppedTime = 0;
    scheduled.clear();
}

void Frame::Step(float seconds) {
    ++FrameClock::frameCount_;
    FrameClock::unscaledNow_ += FrameClock::unscaledDelta_ = seconds;
    FrameClock::now_ += FrameClock::delta_ = seconds * FrameClock::timeScale_;

    RunStage(Stage::Input);
    RunStage(Stage::Load);
    Lifecycle::StartNewComponents();

    FrameClock::inFixedStep_ = true;
    // Time left over carries into the next frame: if the fixed step were 0.02, a frame of 0.05
    // would run two and keep 0.01. The tolerance lets a step run that rounding left just short,
    // and the remainder may then fall slightly below zero.
    for (unsteppedTime += FrameClock::delta_; unsteppedTime + FrameClock::kTolerance >= FrameClock::kFixedStep;
         unsteppedTime -= FrameClock::kFixedStep) {
        Lifecycle::RunEverywhere(Lifecycle::kFixedUpdate);
        RunStage(Stage::FixedStep);
        RunningRoutine::ResumeDue(Wait::Stage::FixedStep);
    }
    FrameClock::inFixedStep_ = false;

    Lifecycle::RunEverywhere(Lifecycle::kUpdate);
    RunStage(Stage::Update);
    RunScheduledCalls();
    RunningRoutine::ResumeDue(Wait::Stage::Update);
    Lifecycle::StartNewComponents();
    RunStage(Stage::Animate);

    Lifecycle::RunEverywhere(Lifecycle::kLateUpdate);
    RunStage(Stage::LateUpdate);
    // Comes before layout and drawing, so that what is due for destruction by now isn't drawn once
    // more.
    Lifecycle::DestroyDue();
    Lifecycle::StartNewComponents();  // Nothing is drawn before it has started.
    RunStage(Stage::Layout);
    RunStage(Stage::Draw);

    Lifecycle::RunEverywhere(Lifecycle::kEndOfFrame);
    RunStage(Stage::EndOfFrame);
    RunningRoutine::ResumeDue(Wait::Stage::EndOfFrame);
    Lifecycle::DestroyDue();
    RunningRoutine::FreeStopped();
    Lifecycle::FreeDestroyed();
}

void Schedule::After(double delay, Callback<> call) {
    scheduled.push_back({std::move(call), FrameClock::Now() + delay, std::nullopt, FrameClock::FrameCount()});
}

void Schedule::Every(double interval, double firstDelay, Callback<> call) {
    scheduled.push_back({std::move(call), FrameClock::Now() + firstDelay, interval, FrameClock::FrameCount()});
}

bool Schedule::Has(const Callback<>& call) {
    // Emptied entries stay listed until the next sweep and would equal an empty `call`, hence the
    // first test.
    return std::ranges::any_of(scheduled, [&](const ScheduledCall& entry) { return entry.call && entry.call == call; });
}

void Schedule::Cancel(const Callback<>& call) {
    // Only empties the entries: erasing them would shift the indices under RunScheduledCalls when
    // a handler cancels.
    for (ScheduledCall& entry : scheduled)
        if (entry.call == call) entry.call = nullptr;
}

void Schedule::CancelAll(const Ref<Object>& owner) {
    // Without the test, a null owner could match the calls that have none.
    for (ScheduledCall& entry : scheduled)
        if (owner && entry.call.Owner() == owner) entry.call = nullptr;
}

}  // namespace engine
