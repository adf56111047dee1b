/*
 * Flies a crab to its seat, lets that seat fire one drill, and bounces the drill around the screen
 * until it explodes near the middle and pays out. A touch, a timeout or a robot's request leads to
 * the DRILL_FIRE event, which creates transDrill; OnUpdate then moves it from edge to edge.
 * OnDrillOver clears hasEnergy, the next edge swaps the model, and after a delay readyExplode
 * allows the blast. OnDrillExplode brings the gain and starts Pay, which removes the effect. The
 * drill events are matched by seat and fish.
 */
#include "plugin/effects/skills/game_effect_drill.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/field/robots/robot.h"
#include "plugin/battle/field/robots/robot_model.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/config.h"
#include "plugin/config/fish_rows.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/input/touch_engine.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/game_effect.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/skill_requests.h"
#include "plugin/weapons/wings/wing_tip.h"

namespace Fish {
namespace {

constexpr int kLocalSeatParam = -1;  ///< How a request names the sender's own seat.
constexpr float kSpentSpeed = 0.85f;
constexpr float kCrabWait = 1.5f;
constexpr float kCrabFlight = 1.6f;
// Half of kCrabFlight, so that swelling and shrinking back fill the flight exactly.
constexpr float kCrabSwell = 0.8f;
constexpr float kCrabShrink = 0.3f;
constexpr float kRobotShotFrom = 2, kRobotShotTo = 6;
constexpr float kTrailPeriod = 1.373f;
constexpr float kArmingSeconds = 3.5f;
constexpr float kSparkSeconds = 3;
constexpr float kShakeStep = 0.06f;
constexpr int kForgetFrames = 30;
constexpr float kBlastRequestDelay = 0.5f;
constexpr float kBlastLinger = 2;
constexpr float kMaskLinger = 1;
constexpr float kBlastRadius = 6;  // View units.
constexpr float kBlastSpacing = 1.5f;
// Longer than the 1.5 + 6.5 = 8 seconds after which Pay releases the credit itself.
constexpr float kCreditSeconds = 10;
constexpr float kPayoutDelay = 1.5f;
constexpr float kPayoutRemoval = 6.5f;
constexpr float kBoundary = 0.2f;  ///< Of the canvas, around the middle.

// Zero counts as positive, so the result is never 0 and a direction scaled by it keeps some
// movement.
float Sign(float value) { return value >= 0 ? 1.f : -1.f; }

}  // namespace

void GameEffectDrill::Describe(Class<GameEffectDrill>& c) {
    c.RuntimeField("seatId", &GameEffectDrill::seatId)
        .RuntimeField("skillId", &GameEffectDrill::skillId)
        .RuntimeField("hasEnergy", &GameEffectDrill::hasEnergy)
        .RuntimeField("readyFire", &GameEffectDrill::readyFire)
        .RuntimeField("alreadyFire", &GameEffectDrill::alreadyFire)
        .RuntimeField("gain", &GameEffectDrill::gain)
        .Method("Init", &GameEffectDrill::Init)
        .Method("DelayFire", &GameEffectDrill::DelayFire);
}

void GameEffectDrill::Init(int seat, Vec2 fishPos, int fishId, int resId) {
    seatId = seat;
    isRobot = RobotModel::isMyRobot(seatId);
    drillFishId = fishId;
    fishResId = resId;
    if (seatId == Game::seatId) {
        listener = std::make_shared<TouchListener>();
        listener->swallow = true;
        listener->onTouchBegin.Add(this, &GameEffectDrill::OnTouchBegin);
        listener->onTouchMove.Add({this, &GameEffectDrill::OnTouchMove});
        listener->onTouchEnd.Add({this, &GameEffectDrill::OnTouchEnd});
        TouchEngine::Add(listener);
    }
    relativeSeat = Position::GetRelativeSeat(seatId);
    const Vec2 fire = Position::GetFirePositionUI(relativeSeat);
    const Vec2 low = Position::Percent2ValueUI(-kBoundary, -kBoundary);
    const Vec2 high = Position::Percent2ValueUI(kBoundary, kBoundary);
    // The conversion may turn an axis round, so the ends are sorted. The order is left, right,
    // low, high, and _CheckExplodePosition reads it by index.
    explodeBoundary = {std::min(low.x, high.x), std::max(low.x, high.x), std::min(low.y, high.y),
                       std::max(low.y, high.y)};
    titlePanel = SkillEffects::LoadTitlePanel(GetNode(), "drill_panel", seatId);
    if (const Ref<Node> crab = Effects::Load(GetNode(), "crab_ztp")) {
        crab->SetLocalPosition(fishPos);
        if (relativeSeat >= 3) crab->SetLocalEuler({0, 0, 180});
        // The seat is armed 1.5 + 1.6 = 3.1 seconds after Init, on arrival and before the crab
        // shrinks away.
        RunAction(crab, GAction::Sequence(GAction::DelayTime(kCrabWait),
                                          GAction::Spawn(GAction::MoveTo(kCrabFlight, fire),
                                                         GAction::Sequence(Effects::Zoom(kCrabSwell, 3),
                                                                           Effects::Zoom(kCrabSwell, 1))),
                                          GAction::CallFunc({this, &GameEffectDrill::OnCrabArrived}),
                                          Effects::Zoom(kCrabShrink, 0), GAction::RemoveSelf()));
    } else {
        // Without the crab the seat is still armed, after the same 3.1 seconds.
        Effects::After(GetNode(), kCrabWait + kCrabFlight, {this, &GameEffectDrill::OnCrabArrived});
    }
    gameRoot = Scene::Find("Root3D");
    InitSkillId();
}

void GameEffectDrill::InitSkillId() { skillId = fishResId == 1401 ? 5115 : fishResId == 1406 ? 5118 : 0; }

void GameEffectDrill::OnEnable() {
    EventCenter::Listen(Events::DRILL_FIRE, {this, &GameEffectDrill::OnDrillFire});
    EventCenter::Listen(Events::DRILL_OVER, {this, &GameEffectDrill::OnDrillOver});
    EventCenter::Listen(Events::DRILL_EXPLODE, {this, &GameEffectDrill::OnDrillExplode});
    EventCenter::Listen(Events::PLAYER_LEAVE, {this, &GameEffectDrill::OnPlayerLeave});
}

void GameEffectDrill::OnDisable() {
    EventCenter::Ignore(Events::DRILL_FIRE, {this, &GameEffectDrill::OnDrillFire});
    EventCenter::Ignore(Events::DRILL_OVER, {this, &GameEffectDrill::OnDrillOver});
    EventCenter::Ignore(Events::DRILL_EXPLODE, {this, &GameEffectDrill::OnDrillExplode});
    EventCenter::Ignore(Events::PLAYER_LEAVE, {this, &GameEffectDrill::OnPlayerLeave});
    if (listener) TouchEngine::Remove(std::exchange(listener, nullptr));
    // PlayTrail starts the clip but does not stop it, so the last one is cut off here.
    Audio::StopEffect("boss_1401_trail");
}

// False before the crab arrives and again once the drill has been launched, so touches at those
// times are not claimed.
bool GameEffectDrill::OnTouchBegin(Vec2 /*point*/) { return readyFire; }

void GameEffectDrill::OnTouchMove(Vec2 point) { EventCenter::Trigger(Events::ROTATE_BATTERY, Me::userId, point); }

void GameEffectDrill::OnTouchEnd(Vec2 point) {
    // The shot goes off on release, which leaves time to aim by dragging; alreadyFire blocks a
    // second one.
    if (readyFire && !alreadyFire) LocalShot(point);
}

void GameEffectDrill::OnCrabArrived() {
    readyFire = true;
    EventCenter::Trigger(Events::DRILL_SET, seatId);
    if (isRobot) StartRoutine(RobotShot(Random::Range(kRobotShotFrom, kRobotShotTo)));
    if (seatId == Game::seatId) WingTip::Show("fish_text_launch");
}

Routine GameEffectDrill::RobotShot(float delay) {
    co_await Seconds(delay);
    DelayFire();
}

void GameEffectDrill::DelayFire() {
    // Only sends the request: the drill starts when DRILL_FIRE arrives for this seat. The point
    // goes out as percent, so it does not depend on the size of the sender's canvas.
    NetSender::DrillFire(Position::Value2PercentUI(Robot::GetRandomFirePos()), drillFishId, skillId, seatId);
}

// The server drops its echo of the local shot, so the local event starts the drill.
void GameEffectDrill::LocalShot(Vec2 point) {
    // Once this event has set transDrill, a later DRILL_FIRE for the same seat is ignored in
    // OnDrillFire.
    EventCenter::Trigger(Events::DRILL_FIRE, Game::seatId, point, drillFishId);
    NetSender::DrillFire(Position::Value2PercentUI(point), drillFishId, skillId, kLocalSeatParam);
    if (listener) TouchEngine::Remove(std::exchange(listener, nullptr));
    alreadyFire = true;
    // The text is expected right below the timer's root, so removing its parent removes the whole
    // timer.
    if (countdownText) Destroy(countdownText->GetNode()->Parent());
}

void GameEffectDrill::CheckForceShoot(float seconds) {
    if (seatId != Game::seatId || alreadyFire) return;
    // The time runs from the first update and not from the crab's arrival.
    shootTimer -= seconds;
    if (shootTimer <= countdownTime) {
        if (!countdownText) {
            if (const Ref<Node> timer = Effects::Load(GetNode(), "drill_timer")) {
                timer->SetLocalPosition(Effects::FirePoint(seatId));
                countdownText = timer->GetInChildren<Text>();
            }
        }
        // Rounds so that 1 is the last number shown: 4.3 gives 5, 0.2 gives 1, and a value below 0
        // also gives 1.
        if (countdownText) countdownText->text = std::to_string(static_cast<int>(std::max(shootTimer, 0.f)) + 1);
    }
    // A forced shot goes to the last point fired at, or to the origin without Game::play.
    // LocalShot sets alreadyFire, so this happens once.
    if (shootTimer <= 0) LocalShot(Game::play ? Game::play->lastFirePtUI : Vec2{});
}

void GameEffectDrill::OnDrillFire(int seat, Vec2 point, int fishId) {
    if (seat != seatId || fishId != drillFishId || transDrill) return;
    _FireDrill(point);
    readyFire = false;
    awakeMaskGo = Effects::Load(GetNode(), "boss_mask_alpha");
    if (awakeMaskGo) awakeMaskGo->SetAsFirstSibling();
}

void GameEffectDrill::_FireDrill(Vec2 point) {
    const SkillEffects::Aim aim = SkillEffects::AimAt(seatId, point);
    transDrill = Asset::LoadPrefab(GetNode(), "ui_fire", "drill_bullet_1");
    if (!transDrill) return;
    transDrill->SetLocalPosition(aim.firePoint);
    transDrill->SetLocalEuler({0, 0, aim.rotation});
    run.moveDir = aim.direction;
    run.nextCollideTick = Utils::Tick();
    _MoveToEdgePoint();
    StartRoutine(PlayTrail(transDrill));
}

Routine GameEffectDrill::PlayTrail(Ref<Node> drill) {
    // The routine keeps its own reference to the drill, so it ends when transDrill is replaced or
    // gone. The check comes once per clip, at most about 1.373 seconds late.
    while (drill && drill == transDrill && showTrail) {
        Audio::PlayEffect("boss_1401_trail");
        co_await Seconds(kTrailPeriod);
    }
}

void GameEffectDrill::_MoveToEdgePoint() { run.Plan(transDrill->LocalPosition().xy(), speed); }

void GameEffectDrill::OnUpdate() {
    CheckForceShoot(FrameClock::Delta());
    if (!transDrill) return;
    if (readyExplode) _CheckExplodePosition();
    // _CheckExplodePosition may have just destroyed the drill.
    if (!transDrill) return;
    if (hasEnergy) _CheckCollision();
    const int64_t now = Utils::Tick();
    if (!run.HasArrived(now)) {
        // The place follows from the clock and not from added steps, so slow frames do not bend or
        // delay the path.
        transDrill->SetLocalPosition(Lerp(run.prevPoint, run.nextPoint, run.Progress(now)));
        return;
    }
    _OnReachEdgePoint();
    _MoveToEdgePoint();
}

void GameEffectDrill::_OnReachEdgePoint() {
    // Holds at one edge at most, the first after the energy ran out, because showTrail is cleared
    // at once.
    if (showTrail && !hasEnergy) {
        showTrail = false;
        // Comes before the bounce below, which flips the signs of the revised direction.
        run.moveDir = _ReviseDrillAngle(run.moveDir);
        Destroy(std::exchange(transDrill, {}));
        transDrill = Asset::LoadPrefab(GetNode(), "ui_fire", "drill_bullet_2");
        if (!transDrill) return;
        // This only allows the blast; it goes off when the drill is next found inside the middle
        // box.
        Effects::After(GetNode(), kArmingSeconds, {this, [this] { readyExplode = true; }});
    }
    transDrill->SetLocalPosition(run.nextPoint);
    const SkillEffects::EdgeContact edge = SkillEffects::TouchesEdge(run.nextPoint);
    const float z = transDrill->LocalEuler().z;
    if (edge.side) {
        run.moveDir.x = -run.moveDir.x;
        if (showTrail) transDrill->SetLocalEuler({0, 0, -z});
        drillScreenShake(Sign(run.moveDir.x), screenShakeH);
    }
    if (edge.topBottom) {
        run.moveDir.y = -run.moveDir.y;
        // Read anew because a side contact may have turned it. In a corner 30 becomes -30 and then
        // 180 + 30 = 210, which points straight back.
        if (showTrail) transDrill->SetLocalEuler({0, 0, 180 - transDrill->LocalEuler().z});
        drillScreenShake(Sign(run.moveDir.y), screenShakeV);
    }
    if (const Ref<Node> spark = Effects::Load(GetNode(), "explode_ztp")) {
        spark->SetLocalPosition(run.nextPoint);
        Destroy(spark, kSparkSeconds);
    }
}

void GameEffectDrill::drillScreenShake(float sign, Vec2 delta) {
    Audio::PlayEffect("boss_1401_edge");
    if (!gameRoot) return;
    // The second move undoes the first, so the root does not drift however often the drill
    // bounces.
    RunAction(gameRoot, GAction::Sequence(GAction::MoveBy(kShakeStep, delta * -sign)->Ease(EaseType::ExpoOut),
                                          GAction::MoveBy(kShakeStep, delta * sign)->Ease(EaseType::ExpoOut)));
}

// Keeps the drill off nearly level or upright paths, on which it could bounce for long without
// crossing the middle. Direction (0.1, 0.995) becomes (0.5, 0.865) and (-0.98, 0.2) becomes
// (-0.865, 0.7); signs stay, and the length is not set back to 1.
Vec2 GameEffectDrill::_ReviseDrillAngle(Vec2 direction) {
    const auto revise = [](float value, float least) {
        const float size = std::abs(value);
        if (size < 0.5f) return Sign(value) * least;
        if (size > 0.865f) return Sign(value) * 0.865f;
        return value;
    };
    return {revise(direction.x, 0.5f), revise(direction.y, 0.7f)};
}

void GameEffectDrill::_CheckCollision() {
    const Ref<GameView> view = GameView::inst;
    if (!view || !Game::playing) return;
    const int fishId = view->GetFishAtPosition(Position::UI2View(transDrill->LocalPosition().xy()));
    if (fishId > 0 && std::ranges::find(collideFishes, fishId) == collideFishes.end()) {
        collideFishes.push_back(fishId);
        if (const Ref<Node> spark = Effects::Load(GetNode(), "explode_ztp_jinbi")) {
            const auto fish = Config::GetFish(view->GetFishResID(fishId));
            // A larger fishType gives a larger spark: type 2 scales it by 1.4, while a fish
            // without a config row keeps 1.
            const float scale = 1 + 0.2f * static_cast<float>(fish ? fish->fishType : 0);
            spark->SetLocalPosition(transDrill->LocalPosition().xy());
            spark->SetLocalScale({scale, scale, 1});
            Destroy(spark, kSparkSeconds);
        }
        // The owner or the robot's client reports the hit; elsewhere the same drill just shows
        // sparks.
        if (seatId == Game::seatId) NetSender::DrillHit(fishId, drillFishId, skillId, kLocalSeatParam);
        if (isRobot) NetSender::DrillHit(fishId, drillFishId, skillId, seatId);
    }
    // Forgetting the fish lets a drill that is still over one hit it again. A fish hit on frame 59
    // can be reported again on frame 61.
    if (FrameClock::FrameCount() % kForgetFrames == 0) collideFishes.clear();
}

void GameEffectDrill::OnDrillOver(int seat, int fishId) {
    if (seat != seatId || fishId != drillFishId || !transDrill) return;
    // Hits stop at once, while the new speed and the change of model wait for the next edge.
    speed = kSpentSpeed;
    hasEnergy = false;
}

void GameEffectDrill::_CheckExplodePosition() {
    const Vec3 at = transDrill->LocalPosition();
    if (at.x >= explodeBoundary[0] && at.x <= explodeBoundary[1] && at.y >= explodeBoundary[2] &&
        at.y <= explodeBoundary[3])
        _drillExplodeEffect();
}

void GameEffectDrill::_drillExplodeEffect() {
    // Cleared first, so that one pass through the box gives one blast.
    readyExplode = false;
    const Ref<Node> blast = Effects::Load(GetNode(), "fish_explode_custom");
    if (transDrill) {
        const Vec2 at = transDrill->LocalPosition().xy();
        Destroy(std::exchange(transDrill, {}));
        if (blast) {
            blast->SetLocalPosition(at);
            // Lives 0.5 + 2 = 2.5 seconds, so it is still there when the request goes out.
            Destroy(blast, kBlastRequestDelay + kBlastLinger);
        }
        if (GameEffect::inst) GameEffect::inst->ScreenShake_2();
        StartRoutine(BlastAfter(at));
    }
    if (!awakeMaskGo) return;
    const Ref<Animator> fade = awakeMaskGo->Get<Animator>();
    if (fade && fade->HasState("boss_awake_mask_alpha_disappare"))
        fade->Play("boss_awake_mask_alpha_disappare");
    else
        Log::Error("GameEffectDrill : Not found boss_awake_mask_alpha_disappare animation");
    Destroy(awakeMaskGo, kMaskLinger);
}

Routine GameEffectDrill::BlastAfter(Vec2 point) {
    co_await Seconds(kBlastRequestDelay);
    _CalcExploedFish(point);
}

void GameEffectDrill::_CalcExploedFish(Vec2 point) {
    // The seat may have emptied during the half second of waiting, and a client that does not own
    // it sends nothing.
    if (!Game::players || !Game::players->Get(seatId) || !SkillEffects::IsOwner(seatId)) return;
    NetSender::DrillExplode(SkillEffects::FishesAround(point, kBlastRadius, kBlastSpacing),
                            Position::Value2PercentUI(point), drillFishId, skillId, seatId);
}

void GameEffectDrill::OnDrillExplode(int seat, Vec2 /*point*/, const FishGold& /*caught*/, int64_t explodeGain,
                                     int fishId) {
    if (seat != seatId || fishId != drillFishId) return;
    gain = explodeGain;
    if (seatId == Game::seatId)
        evtId = HandlerPlayerProperty::inst()->RegisterPropertyEvent(kCreditSeconds, gain, SkillEffects::kGoldItem);
    StartRoutine(Pay());
}

Routine GameEffectDrill::Pay() {
    co_await Seconds(kPayoutDelay);
    _TurntableEffect();
    co_await Seconds(kPayoutRemoval);
    // The credit lands 8 seconds after the event, as the turntable goes, where GameEffectBomb
    // releases it as the turntable appears.
    if (seatId == Game::seatId) EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, evtId);
    Destroy(GetNode());
}

void GameEffectDrill::_TurntableEffect() {
    const Vec2 at = titlePanel ? titlePanel->LocalPosition().xy() : Effects::FirePoint(seatId);
    Destroy(std::exchange(titlePanel, {}));
    turntableGo = SkillEffects::LoadTurntable(GetNode(), "gold_drill_turntable", at, gain);
    if (seatId == Game::seatId) Audio::PlayEffect("gold_turntable");
}

void GameEffectDrill::OnPlayerLeave(int64_t /*userId*/, int seat) {
    // Takes everything below the node with it, a drill in flight included; OnDisable then drops
    // the listeners.
    if (seat == seatId) Destroy(GetNode());
}

}  // namespace Fish
