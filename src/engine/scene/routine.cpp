/*
 * Steps coroutines through their waits from one program-wide list. A `co_await` on a `Wait` stores
 * the wait and the innermost coroutine through `Await`; `ResumeDue` later puts the routines to
 * `IsDue` and resumes the stored coroutine of those that are due. A routine awaited by another
 * runs under the same `RunningRoutine`. Ended routines are only marked at first, and `FreeStopped`
 * frees them later, when no routine is on the stack.
 */
#include "engine/scene/routine.h"

#include <memory>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/frame_clock.h"
#include "engine/scene/running_routine.h"

namespace engine {

namespace {

std::vector<std::unique_ptr<RunningRoutine>>& AllRoutines() {
    static auto* routines = new std::vector<std::unique_ptr<RunningRoutine>>;
    return *routines;
}

double Now(bool unscaled) { return unscaled ? FrameClock::UnscaledNow() : FrameClock::Now(); }

}  // namespace

Wait Seconds(double seconds) { return {.seconds = seconds}; }
Wait UnscaledSeconds(double seconds) { return {.seconds = seconds, .unscaled = true}; }
Wait NextFrame() { return {}; }
Wait NextFixedStep() { return {.stage = Wait::Stage::FixedStep}; }
Wait EndOfFrame() { return {.stage = Wait::Stage::EndOfFrame}; }
Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }
Wait Finished(RoutineHandle routine) {
    return Until([routine] { return !routine; });
}

void Wait::Suspend(RunningRoutine& running, std::coroutine_handle<> routine) { running.Await(*this, routine); }

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Returning the handle starts the awaited routine at once; its `final_suspend` hands control back
// to `caller`.
Routine::Handle Routine::await_suspend(Handle caller) {
    handle_.promise().caller = caller;
    handle_.promise().running = caller.promise().running;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void StopRoutine(const RoutineHandle& routine) {
    if (routine) routine->Stop();
}

RunningRoutine::RunningRoutine(Routine routine) : routine_(std::move(routine)), innermost_(routine_.handle_) {
    routine_.handle_.promise().running = this;
}

RoutineHandle RunningRoutine::Add(Routine routine) {
    return AllRoutines().emplace_back(std::make_unique<RunningRoutine>(std::move(routine))).get();
}

void RunningRoutine::ResumeDue(Wait::Stage stage) {
    // The count is taken beforehand, so routines added meanwhile wait for a later pass. Indexing
    // survives the vector's growth, and the routine itself stays put behind its `unique_ptr`.
    for (size_t i = 0, count = AllRoutines().size(); i < count; ++i) {
        RunningRoutine& routine = *AllRoutines()[i];
        bool due = false;
        if (!Guarded("Routine", [&] { due = routine.IsDue(stage); })) routine.Stop();
        if (due && !routine.stopped_) routine.Resume();
    }
}

void RunningRoutine::FreeStopped() {
    std::vector<std::unique_ptr<RunningRoutine>>
        stopped;  // Their locals' destructors run once the list is whole again.
    for (auto& routine : AllRoutines())
        if (routine->stopped_) stopped.push_back(std::move(routine));
    std::erase(AllRoutines(), nullptr);
}

// The frame stays alive, so a routine that stops itself runs on to its next suspension.
void RunningRoutine::Stop() {
    stopped_ = true;
    RevokeRefs();
}

void RunningRoutine::Await(Wait wait, std::coroutine_handle<> innermost) {
    wait_ = std::move(wait);
    innermost_ = innermost;
    dueTime_ = Now(wait_.unscaled) + wait_.seconds;
    waitFrame_ = FrameClock::FrameCount();
}

bool RunningRoutine::IsDue(Wait::Stage stage) const {
    if (stopped_ || wait_.stage != stage) return false;
    if (stage != Wait::Stage::Update) return true;
    // Without this a `NextFrame` wait, due after 0 seconds, would end in the frame that began it.
    // `Seconds(0.5)` begun at 10 is due once the clock reaches 10.5, less the tolerance.
    if (waitFrame_ == FrameClock::FrameCount()) return false;
    return wait_.condition ? wait_.condition() : Now(wait_.unscaled) + FrameClock::kTolerance >= dueTime_;
}

void RunningRoutine::Resume() {
    innermost_.resume();
    // A nested routine may have run last, so the end is tested on the outermost one.
    if (!routine_.handle_.done()) return;
    Stop();
    Guarded("Routine", [&] { routine_.await_resume(); });
}

}  // namespace engine
