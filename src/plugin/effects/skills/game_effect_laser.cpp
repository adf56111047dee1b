/*
 * Draws a rebounding laser as a moving head that leaves one stretched body behind for each
 * straight run. A touch by the local player raises LASER_FIRE, and after a short delay _FireLaser
 * places the head and plans the first run. OnUpdate then tests for fish before it moves the head;
 * at each edge the direction is mirrored, a new run is planned and a new body is added. The
 * finished runs stay in edgePoints and go on catching fish after the head has gone. LASER_END sets
 * ending_, fades the bodies and destroys the node.
 */
#include "plugin/effects/skills/game_effect_laser.h"

#include "engine/base/frame_clock.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/field/robots/robot_model.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/input/touch_engine.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/game_effect.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/skill_requests.h"

namespace Fish {
namespace {

constexpr float kFireDelay = 0.4f;
constexpr float kMuzzleGap = 100;  ///< UI units between the muzzle and the beam's start.
constexpr float kBodySpan = 640;   ///< UI units that a body covers at scale 1.
constexpr float kEdgeOvershoot = 0.1f;
constexpr float kTailGrowth = 0.03f;  ///< A frame, once the head has gone.
// Three rebounds make four runs, since the one from the muzzle is not counted.
constexpr int kRebounds = 3;
constexpr float kSoundPeriod = 0.3443f;
constexpr int kForgetFrames = 60;
constexpr float kFadeSeconds = 0.75f;
// Longer than kFadeSeconds, so that the bodies have finished fading when the node is destroyed.
constexpr float kEndDelay = 1;
constexpr float kCreditSeconds = 10;

}  // namespace

void GameEffectLaser::Describe(Class<GameEffectLaser>& c) {
    c.RuntimeField("seatId", &GameEffectLaser::seatId)
        .RuntimeField("skillId", &GameEffectLaser::skillId)
        .Field("speed", &GameEffectLaser::speed)
        .RuntimeField("rebound", &GameEffectLaser::rebound)
        .RuntimeField("readyFire", &GameEffectLaser::readyFire)
        .Method("Init", &GameEffectLaser::Init);
}

void GameEffectLaser::Init(int seat, int skill) {
    seatId = seat;
    skillId = skill;
    for (int level = 1; level <= 4; ++level) {
        const std::string name = "e_shandian_leve0" + std::to_string(level);
        // Level 1 gives 5106 and level 4 gives 5109. The shot looks its skill up with `at`, which
        // throws for an id outside this range.
        const int id = 5105 + level;
        laserBody[id] = name;
        laserHead[id] = name + "_tou";
        laserTail[id] = name + "_mask";
    }
    // Only the local player aims by touch. For other seats the object waits for LASER_FIRE.
    if (seatId != Game::seatId) return;
    readyFire = true;
    listener = std::make_shared<TouchListener>();
    listener->swallow = true;
    listener->onTouchBegin.Add(this, &GameEffectLaser::OnTouchBegin);
    listener->onTouchMove.Add({this, &GameEffectLaser::OnTouchMove});
    listener->onTouchEnd.Add({this, &GameEffectLaser::OnTouchEnd});
    TouchEngine::Add(listener);
}

void GameEffectLaser::OnEnable() {
    EventCenter::Listen(Events::LASER_FIRE, {this, &GameEffectLaser::OnLaserFire});
    EventCenter::Listen(Events::LASER_END, {this, &GameEffectLaser::OnLaserEnd});
    EventCenter::Listen(Events::PLAYER_LEAVE, {this, &GameEffectLaser::OnPlayerLeave});
}

void GameEffectLaser::OnDisable() {
    EventCenter::Ignore(Events::LASER_FIRE, {this, &GameEffectLaser::OnLaserFire});
    EventCenter::Ignore(Events::LASER_END, {this, &GameEffectLaser::OnLaserEnd});
    EventCenter::Ignore(Events::PLAYER_LEAVE, {this, &GameEffectLaser::OnPlayerLeave});
    // The listener is registered outside the event centre and holds callbacks into this object, so
    // it has to be removed here as well.
    if (listener) TouchEngine::Remove(std::exchange(listener, nullptr));
    Audio::StopEffect("laser");
}

bool GameEffectLaser::OnTouchBegin(Vec2 /*point*/) { return readyFire; }

void GameEffectLaser::OnTouchMove(Vec2 point) { EventCenter::Trigger(Events::ROTATE_BATTERY, Me::userId, point); }

void GameEffectLaser::OnTouchEnd(Vec2 point) {
    // Clearing readyFire as it is tested allows one shot: a later touch is refused in OnTouchBegin
    // and ignored here.
    if (!std::exchange(readyFire, false)) return;
    // The local event starts the player's own beam at once, without waiting for the server. The
    // request carries the point as a percentage of the UI.
    EventCenter::Trigger(Events::LASER_FIRE, Game::seatId, point, skillId);
    NetSender::LaserFire(Position::Value2PercentUI(point));
}

void GameEffectLaser::OnLaserFire(int seat, Vec2 point, int /*skill*/) {
    // The bodies are tested too because the head is already empty after the last run, while the
    // beam is still on show.
    if (seat == seatId && !transHead && laserBodies.empty()) StartRoutine(FireAfterDelay(point));
}

Routine GameEffectLaser::FireAfterDelay(Vec2 point) {
    co_await Seconds(kFireDelay);
    // The server may have ended the laser during the delay, in which case no beam is made.
    if (!ending_) _FireLaser(point);
}

void GameEffectLaser::_FireLaser(Vec2 point) {
    const SkillEffects::Aim aim = SkillEffects::AimAt(seatId, point);
    // Has to be set before _MoveToEdgePoint, which plans the run along this direction.
    run.moveDir = aim.direction;
    const Vec2 start = aim.firePoint + (point - aim.firePoint).Normalized() * kMuzzleGap;
    const Vec3 turn{0, 0, aim.rotation};
    transHead = Effects::Load(GetNode(), laserHead.at(skillId));
    if (!transHead) return;
    transHead->SetLocalPosition(start);
    transHead->SetLocalEuler(turn);
    if (const Ref<Node> tail = Effects::Load(GetNode(), laserTail.at(skillId))) {
        tail->SetLocalPosition(start);
        tail->SetLocalEuler(turn);
    }
    // Copies the head's position and angle, so the head must already be in place.
    _CreatLaser();
    run.nextCollideTick = Utils::Tick();
    _MoveToEdgePoint();
    Audio::PlayEffect("laser_fire");
    StartRoutine(PlaySounds());
}

Routine GameEffectLaser::PlaySounds() {
    // Has no exit of its own; the sound is silenced by _LaserOver and OnDisable.
    for (;;) {
        Audio::PlayEffect("laser");
        co_await Seconds(kSoundPeriod);
    }
}

void GameEffectLaser::_CreatLaser() {
    transBody = Effects::Load(GetNode(), laserBody.at(skillId));
    // Without a body the head still flies and catches fish; the code that stretches transBody
    // tests for this.
    if (!transBody) return;
    transBody->SetLocalPosition(transHead->LocalPosition());
    transBody->SetLocalEuler(transHead->LocalEuler());
    // Starts with no length; MoveHead stretches it along y as the head advances.
    transBody->SetLocalScale({bodyCurrScale.x, 0, bodyCurrScale.z});
    // The new body was added after the head, so the head is moved back to the end of the sibling
    // order.
    transHead->SetAsLastSibling();
    laserBodies.push_back(transBody);
}

void GameEffectLaser::_MoveToEdgePoint() {
    run.Plan(transHead->LocalPosition().xy(), speed);
    // A run of 960 units, for example, gives 960 / 640 = 1.5, the body's y scale when the head
    // arrives.
    bodyNextScale = run.Length() / kBodySpan;
    edgePoints.push_back(Position::UI2View(run.prevPoint));
}

void GameEffectLaser::OnUpdate() {
    _CheckCollision();
    MoveHead();
    // After the last run the final body keeps growing by 0.03 * 640 = 19.2 UI units a frame. This
    // stops at ending_, because _LaserOver then animates the scale of the same node.
    if (!transHead && transBody && !ending_) {
        const Vec3 scale = transBody->LocalScale();
        transBody->SetLocalScale({scale.x, scale.y + kTailGrowth, scale.z});
    }
}

void GameEffectLaser::MoveHead() {
    if (!transHead) return;
    const int64_t now = Utils::Tick();
    if (!run.HasArrived(now)) {
        const float progress = run.Progress(now);
        transHead->SetLocalPosition(Lerp(run.prevPoint, run.nextPoint, progress));
        if (transBody) transBody->SetLocalScale({1, progress * bodyNextScale, 1});
        return;
    }
    // Comes before the next plan, because it puts the head on the edge and mirrors the direction
    // that the plan uses.
    _OnReachEdgePoint();
    if (rebound >= kRebounds) {
        // Closes the last run. The four starting points and this one make five points, which
        // _CheckCollision reads as four segments.
        edgePoints.push_back(transHead->WorldPosition().xy());
        Destroy(std::exchange(transHead, {}));
        return;
    }
    _MoveToEdgePoint();
    _CreatLaser();
    ++rebound;
}

void GameEffectLaser::_OnReachEdgePoint() {
    transHead->SetLocalPosition(run.nextPoint);
    // The extra 0.1 makes the body 64 units longer than its run, so that it reaches past the edge.
    if (transBody) transBody->SetLocalScale({1, bodyNextScale + kEdgeOvershoot, 1});
    const SkillEffects::EdgeContact edge = SkillEffects::TouchesEdge(run.nextPoint);
    float z = transHead->LocalEuler().z;
    // Both tests can hold in a corner. An angle of 30 becomes -30 at a side and 150 at the top or
    // bottom; in a corner it becomes 180 - (-30) = 210, which is straight back.
    if (edge.side) {
        run.moveDir.x = -run.moveDir.x;
        z = -z;
    }
    if (edge.topBottom) {
        run.moveDir.y = -run.moveDir.y;
        z = 180 - z;
    }
    transHead->SetLocalEuler({0, 0, z});
}

void GameEffectLaser::_CheckCollision() {
    const Ref<GameView> view = GameView::inst;
    if (!view) return;
    std::vector<int> crossed;
    // The current run has no end point in edgePoints yet, so it is tested from the head back to
    // where it began.
    if (transHead) {
        crossed = view->GetFishAtLine(Position::UI2View(transHead->LocalPosition().xy()),
                                      Position::UI2View(run.prevPoint), laserWidth);
    }
    for (size_t i = 1; i < edgePoints.size(); ++i) {
        const std::vector<int> more = view->GetFishAtLine(edgePoints[i], edgePoints[i - 1], laserWidth);
        crossed.insert(crossed.end(), more.begin(), more.end());
    }
    const auto player = Game::players ? Game::players->Get(seatId) : nullptr;
    for (const int fishId : crossed) {
        // Also drops a fish that crosses two segments in the same frame.
        if (std::ranges::find(collideFishes, fishId) != collideFishes.end()) continue;
        collideFishes.push_back(fishId);
        if (seatId == Game::seatId) NetSender::LaserHitFish(fishId);
        if (player && player->isRobot && RobotModel::isMyRobot(seatId))
            EventCenter::Trigger(Events::EVT_ROBOT_LASER_HIT_FISH, skillId, fishId, seatId);
    }
    // Lets a fish that stays in the beam be reported again. The count is global, not per fish: one
    // reported at frame 59 is skipped at frame 60, after which the list is cleared, and is
    // reported again at frame 61.
    if (FrameClock::FrameCount() % kForgetFrames == 0) collideFishes.clear();
}

void GameEffectLaser::OnLaserEnd(int seat, int64_t win) {
    // The seat is tested first, so another seat's result does not set ending_. A repeated result
    // for this seat is ignored.
    if (seat != seatId || std::exchange(ending_, true)) return;
    if (seat == Game::seatId && Game::play) Game::play->isSkillLaser = false;
    StartRoutine(_LaserOver(win));
}

Routine GameEffectLaser::_LaserOver(int64_t win) {
    for (const Ref<Node>& body : laserBodies) {
        if (!body) continue;
        // Narrows the body to nothing across its width and keeps its length.
        RunAction(body, GAction::ScaleTo(kFadeSeconds, 0, body->LocalScale().y, 1));
    }
    if (seatId == Game::seatId)
        evtId = HandlerPlayerProperty::inst()->RegisterPropertyEvent(kCreditSeconds, 0, SkillEffects::kGoldItem);
    co_await Seconds(kEndDelay);
    Audio::StopEffect("laser");
    if (seatId == Game::seatId && GameEffect::inst) GameEffect::inst->BigWin(win, evtId, 0);
    Destroy(GetNode());
}

// The beam and its sound go with the player who fired it.
void GameEffectLaser::OnPlayerLeave(int64_t /*userId*/, int seat) {
    // The local player's own beam is left to LASER_END.
    if (seat == seatId && seat != Game::seatId) Destroy(GetNode());
}

}  // namespace Fish
