#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "plugin/core/prelude.h"
#include "plugin/effects/skills/skill_parts.h"

namespace Fish {

class TouchListener;

/// One use of a laser at a seat. The owner aims it with a touch; the beam leaves the muzzle, rebounds from the edges
/// of the view three times, and every fish that it crosses is reported. The server ends it with the skill's total.
class GameEffectLaser : public Component {
public:
    static void Describe(Class<GameEffectLaser>& c);

    void Init(int seatId, int skillId);

    int seatId = 0;
    int skillId = 0;
    float speed = 1.5f;  ///< Design units a millisecond.
    Ref<Node> transHead;
    Ref<Node> transBody;
    std::vector<Ref<Node>> laserBodies;
    /// The run that the head is on: `moveDir`, `prevPoint`, `nextPoint` and their ticks.
    SkillEffects::EdgeRun run;
    float bodyNextScale = 0;  ///< The run's length over the 640 units that a body spans at scale 1.
    Vec3 bodyCurrScale{1, 1, 1};
    int rebound = 0;
    std::vector<Vec2> edgePoints;  ///< View points: where each run began, and at last where the head stopped.
    std::vector<int> collideFishes;
    float laserWidth = 0;
    bool readyFire = false;
    std::shared_ptr<TouchListener> listener;
    int evtId = 0;
    std::map<int, std::string> laserHead, laserBody, laserTail;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool OnTouchBegin(Vec2 point);
    void OnTouchMove(Vec2 point);
    void OnTouchEnd(Vec2 point);
    void OnLaserFire(int seat, Vec2 point, int skill);
    void OnLaserEnd(int seat, int64_t win);
    void OnPlayerLeave(int64_t userId, int seat);

    Routine FireAfterDelay(Vec2 point);
    Routine PlaySounds();
    Routine _LaserOver(int64_t win);
    void _FireLaser(Vec2 point);
    void _CreatLaser();
    void _MoveToEdgePoint();
    void _OnReachEdgePoint();
    void _CheckCollision();
    void MoveHead();

    bool ending_ = false;
};

}  // namespace Fish
