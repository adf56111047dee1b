#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/object.h"

namespace engine {

class RunningRoutine;

/// Tests true until its routine has ended or been stopped.
using RoutineHandle = Ref<RunningRoutine>;

/// What a routine waits for; see `Seconds` and the functions after it.
struct Wait {
    enum class Stage : uint8_t { Update, FixedStep, EndOfFrame };

    Stage stage = Stage::Update;
    double seconds = 0;
    bool unscaled = false;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        Suspend(*routine.promise().running, routine);
    }
    void await_resume() const {}

private:
    void Suspend(RunningRoutine& running, std::coroutine_handle<> routine);
};

// A wait for time lasts at least until the next frame.
Wait Seconds(double seconds);
Wait UnscaledSeconds(double seconds);
Wait NextFrame();
Wait NextFixedStep();
/// After this frame has been drawn.
Wait EndOfFrame();
/// Tests at once, then every frame.
Wait Until(std::function<bool()> condition);
Wait Finished(RoutineHandle routine);

/// A frame-stepped routine: a coroutine that `Component::StartRoutine` runs, or that another routine awaits.
///
///     Routine Toast::FadeOut(float delay) { co_await Seconds(delay); ... }
///
/// Take parameters by value, and write routines as methods or functions: a lambda's captures are gone by the
/// first resumption. An exception passes to the awaiting routine; at the top it is logged.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle ended) noexcept { return ended.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class RunningRoutine;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Stops a routine where it stands; a routine may stop itself. Does nothing for one that has ended.
void StopRoutine(const RoutineHandle& routine);

}  // namespace engine
