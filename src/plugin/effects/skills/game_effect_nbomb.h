#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "plugin/core/prelude.h"

namespace Fish {

class TouchListener;

/// One nuclear bomb, or super nuclear bomb, at a seat. The owner drops it with a touch; when the server has echoed
/// the shot the bomb flies from the cannon, and 2.7 s later the owner reports the fish inside the blast.
class GameEffectNbomb : public Component {
public:
    static void Describe(Class<GameEffectNbomb>& c);

    void Init(int seatId, int skillId);

    int seatId = 0;
    int skillId = 0;
    std::shared_ptr<TouchListener> listener;
    int evtId = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool OnTouchBegin(Vec2 point);
    void OnTouchEnd(Vec2 point);
    void OnNbombFire(int seat, Vec2 percent);
    void OnNbombExplode(int seat, int64_t win);
    void OnPlayerLeave(int64_t userId, int seat);

    void ShowFlight(Vec2 target);
    Routine Blast(Vec2 target);
    Routine ReportBlast(Vec2 target);
    Routine Result(int64_t gain);

    bool fired_ = false;
    bool ended_ = false;
};

}  // namespace Fish
