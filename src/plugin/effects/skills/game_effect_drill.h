#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "plugin/core/events/payloads.h"
#include "plugin/core/prelude.h"
#include "plugin/effects/skills/skill_parts.h"

namespace engine {
class Text;
}

namespace Fish {

class TouchListener;

/// The drill crab: once caught it flies to its seat's muzzle and gives a drill shot, which bounces around the view
/// reporting every fish it passes until the server says its energy is spent; then it coasts, changes to its spent
/// form, and explodes once it is near the middle of the table.
class GameEffectDrill : public Component {
public:
    static void Describe(Class<GameEffectDrill>& c);

    void Init(int seatId, Vec2 fishPos, int fishId, int fishResId);
    void InitSkillId();
    /// A hosted robot's shot.
    void DelayFire();
    /// A direction kept away from the axes, so that the spent drill crosses the middle.
    static Vec2 _ReviseDrillAngle(Vec2 direction);

    int seatId = 0;
    int relativeSeat = 0;
    int drillFishId = 0;
    int fishResId = 0;
    int skillId = 0;
    float speed = 1.75f;  ///< Design units a millisecond; 0.85 once spent.
    Ref<Node> transDrill;
    /// The run that the drill is on: `moveDir`, `prevPoint`, `nextPoint` and their ticks.
    SkillEffects::EdgeRun run;
    Vec2 screenShakeH{0.05f, 0}, screenShakeV{0, 0.05f};
    std::array<float, 4> explodeBoundary{};  ///< x min, x max, y min, y max.
    std::vector<int> collideFishes;
    bool hasEnergy = true;
    bool showTrail = true;
    bool readyExplode = false;
    bool readyFire = false;
    bool alreadyFire = false;
    std::shared_ptr<TouchListener> listener;
    float shootTimer = 33;
    float countdownTime = 32;
    Ref<Text> countdownText;
    Ref<Node> gameRoot;
    Ref<Node> awakeMaskGo;
    int64_t gain = 0;
    int evtId = 0;
    Ref<Node> titlePanel;
    Ref<Node> turntableGo;
    bool isRobot = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool OnTouchBegin(Vec2 point);
    void OnTouchMove(Vec2 point);
    void OnTouchEnd(Vec2 point);
    void OnCrabArrived();
    Routine RobotShot(float delay);
    void LocalShot(Vec2 point);
    void CheckForceShoot(float seconds);
    void OnDrillFire(int seat, Vec2 point, int fishId);
    void _FireDrill(Vec2 point);
    Routine PlayTrail(Ref<Node> drill);
    void _MoveToEdgePoint();
    void _OnReachEdgePoint();
    void drillScreenShake(float sign, Vec2 delta);
    void _CheckCollision();
    void OnDrillOver(int seat, int fishId);
    void _CheckExplodePosition();
    void _drillExplodeEffect();
    Routine BlastAfter(Vec2 point);
    void _CalcExploedFish(Vec2 point);
    void OnDrillExplode(int seat, Vec2 point, const FishGold& caught, int64_t gain, int fishId);
    Routine Pay();
    void _TurntableEffect();
    void OnPlayerLeave(int64_t userId, int seat);
};

}  // namespace Fish
