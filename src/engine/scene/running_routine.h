#pragma once

#include "engine/scene/routine.h"

namespace engine {

/// A started routine and what it waits for. For the scene's own files only.
class RunningRoutine final : public Object {
public:
    explicit RunningRoutine(Routine routine);

    /// Takes it over; the first `Resume` is the caller's.
    static RoutineHandle Add(Routine routine);
    static void ResumeDue(Wait::Stage stage);
    /// Frees the frames of the routines that have ended. No routine may be executing.
    static void FreeStopped();

    void Resume();
    void Stop();
    void Await(Wait wait, std::coroutine_handle<> innermost);

private:
    bool IsDue(Wait::Stage stage) const;

    Routine routine_;
    std::coroutine_handle<> innermost_;
    Wait wait_;
    double dueTime_ = 0;
    int64_t waitFrame_ = 0;
    bool stopped_ = false;
};

}  // namespace engine
