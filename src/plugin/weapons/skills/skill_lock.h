#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

class TouchListener;
struct FishWave;

/// Picks the fish that the local cannon locks on while lock or fury runs: a click on a fish, or the choice of
/// auto-fire or a wing. It marks the fish and tells the server; the server's answer sets the seat's target.
class SkillLock : public Component {
public:
    static void Describe(Class<SkillLock>& c);

    void OnClick(Vec2 point);
    void OnEventSetLock(int seatId, bool on, bool isUseDiamond);
    void OnEventSetFury(int seatId, bool on, bool isUseDiamond);
    void OnEventFishDie(int fishId, int fishResId, int reason);
    void OnEventAutoLockFish(int fishId, int seatId);

    int touchFishId = 0;
    std::shared_ptr<TouchListener> listener;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFireAllow(int seatId, bool allowed);
    void SkillOn();
    void ClearMarks();
};

/// Shows where a summoned group will come in, and reports when its first fish has.
class SkillSummon : public Component {
public:
    static void Describe(Class<SkillSummon>& c);

    void OnEventSummon(int seatId, const std::string& track, bool isUseDiamond);
    void OnEventSummonFishNew(int fishId, int fishResId, bool isLastWave, const std::shared_ptr<FishWave>& wave);

    /// Oldest first.
    std::deque<int> summonPathList;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Fish
