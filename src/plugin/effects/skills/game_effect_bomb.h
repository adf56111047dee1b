#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
}

namespace Fish {

class GameEffectCounter;

/// The bomb crab: once caught it stays on the table, explodes while it jumps from quadrant to quadrant, and explodes
/// a last time where it lands. The owner draws the order of the jumps and reports the fish of each blast.
class GameEffectBomb : public Component {
public:
    static void Describe(Class<GameEffectBomb>& c);

    static constexpr int kMaxBursts = 5;

    void Init(int seatId, Vec2 fishPos, int burstTimes, int fishID, int fishResId);
    void InitSkillId();
    /// The jump targets, ending with 0. The rules keep the draw from running into a dead end.
    static std::vector<int> RandomBurstPosition(int burstTimes, Vec2 ptFrom);
    static bool FirstBurstPositionRestrcit(int index, Vec2 ptFrom);
    static bool RandomBurstPositionRestrcit(int index, int previous);
    static Vec2 _getPosByIndex(int index);

    int seatId = 0;
    int relativeSeat = 0;
    int fishId = 0;
    int fishResId = 0;
    int skillId = 0;
    Vec2 ptFrom;
    std::vector<int> burstPosList;
    int burstIndex = 0;
    Ref<Node> sbomb_go;
    Ref<Node> warningCircle_go;
    Ref<GameEffectCounter> counterGo;
    Ref<Animator> wholeAnimator, crabAnimator, sbombAnimator;
    float explodeDelayTime = 0.25f;
    float countRotateTime = 1.1f;
    float radius = 0.1f;
    float timer = 0;
    float angle = 0;
    Vec2 counterPos;
    int64_t gain = 0;
    int evtId = 0;
    Ref<Node> titlePanel;
    Ref<Node> turntableGo;
    bool isRobot = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Routine FirstBurst();
    void SbombBurst();
    void ExplodeAt(Vec3 at);
    Routine _SendSbombBurst(Vec2 point, int index, float delay);
    Routine _Blowup(Vec3 from, Vec3 to);
    Routine _BlowupBulletTime(Vec3 from, Vec3 to);
    void SetSpeed(float speed) const;
    void _WarningCircle(Vec3 pos);
    void CalaCounterPos(float seconds);
    void OnLocations(const std::vector<int>& locations);
    void OnBurst(int seat, int locIndex, int64_t gain);
    Routine Pay();
    void _TurntableEffect();
    void OnPlayerLeave(int64_t userId, int seat);

    bool exploded_ = false;
    bool paid_ = false;
};

}  // namespace Fish
