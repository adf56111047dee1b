#pragma once

#include <optional>

#include "host/foundation/core/singleton.h"
#include "host/foundation/hall/json_request_data.h"

namespace Host {

/// Keeps the hall connection alive, and has it replaced when it has gone silent. Any frame counts as an answer.
class HeartBeat : public MonoSingleton<HeartBeat> {
public:
    static constexpr const char* kCommand = "heart_beat";

    /// Once, at start-up.
    void Init();
    /// Beats at once, and from then on.
    void startHeartBeat();
    void StopHeartBeat();

private:
    void OnFocus(bool focused) override;
    void onHeartbeatBack() { timeoutNum_ = 0; }
    Routine Beat();

    /// Beats sent, or reconnects asked for, since the last sign of life.
    int timeoutNum_ = 0;
    std::optional<JsonRequestData> heartRequest_;
    RoutineHandle beat_;
};

}  // namespace Host
