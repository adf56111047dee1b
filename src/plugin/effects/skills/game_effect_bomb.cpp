/*
 * Plays a caught bomb crab from Init to its payout. Init takes over the crab's model and starts a
 * timer; after that SbombBurst and the jump routines call each other, one target of burstPosList
 * at a time, until target 0 or the end of the list brings the last explosion. The client that owns
 * the seat or runs its robot draws the list and reports the fish near the blasts, while
 * OnLocations takes in a list announced by event. The payout runs apart from the jumps: OnBurst
 * starts Pay when the final burst is announced.
 */
#include "plugin/effects/skills/game_effect_bomb.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/base/frame_clock.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "plugin/battle/field/fish/special_fish_views.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/field/robots/robot_model.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/effects/counters/boss_displays.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/game_effect.h"
#include "plugin/effects/skills/skill_parts.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/skill_requests.h"

namespace Fish {
namespace {

constexpr int kLastBurst = 0;
constexpr float kFirstBurstDelay = 3;
constexpr float kExplosionSeconds = 2.6f;
// Removes the effect even if no payout is announced. Pay needs 1.5 + 6.5 = 8 seconds, so it can
// finish if its event comes within 2 seconds of the last explosion.
constexpr float kRemovalAfterLast = 10;
constexpr float kLandedWait = 2.2f;
constexpr float kHalfJump = 0.6667f;
constexpr float kCrabDepth = 90000;
constexpr float kBlastRadius = 4;  // View units.
constexpr float kBlastSpacing = 1.5f;
constexpr float kPayoutDelay = 1.5f;
constexpr float kPayoutRemoval = 6.5f;
constexpr float kCanvasToSea = 0.006f;
constexpr char kJumpState[] = "fish_crab_lhzd_Rotate_Animation";

}  // namespace

void GameEffectBomb::Describe(Class<GameEffectBomb>& c) {
    c.RuntimeField("seatId", &GameEffectBomb::seatId)
        .RuntimeField("skillId", &GameEffectBomb::skillId)
        .RuntimeField("burstIndex", &GameEffectBomb::burstIndex)
        .RuntimeField("gain", &GameEffectBomb::gain)
        .Method("Init", &GameEffectBomb::Init);
}

Vec2 GameEffectBomb::_getPosByIndex(int index) {
    // Quadrants 1 to 4 run from lower left through lower right and upper right to upper left; 0
    // and an index out of range give the middle.
    constexpr Vec2 kTargets[] = {{0, 0}, {-0.25f, -0.25f}, {0.25f, -0.25f}, {0.25f, 0.25f}, {-0.25f, 0.25f}};
    const Vec2 percent = index >= 0 && index < std::ssize(kTargets) ? kTargets[index] : Vec2{};
    return Position::Percent2ValueUI(percent.x, percent.y);
}

// The first jump goes to the quadrant diagonally opposite the crab.
bool GameEffectBomb::FirstBurstPositionRestrcit(int index, Vec2 ptFrom) {
    const Vec2 v = Position::Value2PercentUI(ptFrom);
    const bool right = index == 2 || index == 3, top = index == 3 || index == 4;
    // Exactly one quadrant passes. A crab at the upper right needs an index that is neither right
    // nor top, which is 1; a coordinate of 0 counts as left or low.
    return right != (v.x > 0) && top != (v.y > 0);
}

// No jump straight up or down the same side.
bool GameEffectBomb::RandomBurstPositionRestrcit(int index, int previous) {
    // Quadrants 1 and 4 share the left side, 2 and 3 the right, and both directions are ruled out.
    const auto pair = [&](int a, int b) { return (index == a && previous == b) || (index == b && previous == a); };
    return !pair(1, 4) && !pair(2, 3);
}

// Draws again until an index is new and fits. With 5 bursts and a crab at the upper right the
// first is 1, and the list becomes 1, 2, 4, 3, 0 or 1, 3, 4, 2, 0. One burst gives just 0.
std::vector<int> GameEffectBomb::RandomBurstPosition(int burstTimes, Vec2 ptFrom) {
    std::vector<int> list;
    // The final 0 takes one burst, which leaves at most four, one for each quadrant; a larger
    // count would make the loop below endless.
    burstTimes = std::clamp(burstTimes, 1, kMaxBursts);
    while (std::ssize(list) < burstTimes - 1) {
        const int index = Random::Range(1, 5);
        if (std::ranges::find(list, index) != list.end()) continue;
        const bool fits =
            list.empty() ? FirstBurstPositionRestrcit(index, ptFrom) : RandomBurstPositionRestrcit(index, list.back());
        if (fits) list.push_back(index);
    }
    list.push_back(kLastBurst);
    return list;
}

void GameEffectBomb::Init(int seat, Vec2 fishPos, int burstTimes, int fishID, int resId) {
    seatId = seat;
    fishResId = resId;
    fishId = fishID;
    ptFrom = fishPos;
    isRobot = RobotModel::isMyRobot(seatId);
    InitSkillId();
    if (seatId == Game::seatId || isRobot) {
        burstPosList = RandomBurstPosition(burstTimes, ptFrom);
        // Sent before the crab is looked up, so the order goes out even if this client has no crab
        // to show.
        NetSender::SbombLocs(burstPosList, skillId, seatId);
    }
    const Ref<FishView> view = BattleView::Current() ? BattleView::Current()->GetFishByFishId(fishId) : nullptr;
    const Ref<FishViewBombCrab> crab = !view ? nullptr
                                       : fishResId == 1402
                                           ? Ref<FishViewBombCrab>(view->GetNode()->Get<FishView1402>())
                                           : Ref<FishViewBombCrab>(view->GetNode()->Get<FishView1407>());
    if (!crab) {
        Destroy(GetNode());
        return;
    }
    wholeAnimator = crab->animatorDie;
    crabAnimator = crab->animatorBone;
    sbombAnimator = crab->sbombEffectAni;
    if (wholeAnimator) wholeAnimator->SetEnabled(true);
    sbomb_go = SkillEffects::TakeFishModel(fishId, GetNode());
    sbomb_go->SetLocalPosition({fishPos.x, fishPos.y, kCrabDepth});
    counterGo = Effects::Load<GameEffectCounter>(sbomb_go, "effect_counter");
    // The counter is made for the canvas, and the crab keeps the size that it had in the sea.
    if (counterGo) {
        counterGo->GetNode()->SetLocalPosition({});
        counterGo->GetNode()->SetLocalScale(Vec3::All(kCanvasToSea));
    }
    relativeSeat = Position::GetRelativeSeat(seatId);
    _WarningCircle(sbomb_go->LocalPosition());
    StartRoutine(FirstBurst());
    titlePanel = SkillEffects::LoadTitlePanel(GetNode(), "bomb_panel", seatId);
}

void GameEffectBomb::InitSkillId() { skillId = fishResId == 1402 ? 5116 : fishResId == 1407 ? 5119 : 0; }

void GameEffectBomb::OnEnable() {
    EventCenter::Listen(Events::SBOMB_LOC, {this, &GameEffectBomb::OnLocations});
    EventCenter::Listen(Events::SBOMB_BURST, {this, &GameEffectBomb::OnBurst});
    EventCenter::Listen(Events::PLAYER_LEAVE, {this, &GameEffectBomb::OnPlayerLeave});
}

void GameEffectBomb::OnDisable() {
    EventCenter::Ignore(Events::SBOMB_LOC, {this, &GameEffectBomb::OnLocations});
    EventCenter::Ignore(Events::SBOMB_BURST, {this, &GameEffectBomb::OnBurst});
    EventCenter::Ignore(Events::PLAYER_LEAVE, {this, &GameEffectBomb::OnPlayerLeave});
}

Routine GameEffectBomb::FirstBurst() {
    co_await Seconds(kFirstBurstDelay);
    SbombBurst();
}

void GameEffectBomb::SbombBurst() {
    if (!sbomb_go) return;
    // From now on OnLocations leaves the list alone, since burstIndex already points into it.
    exploded_ = true;
    // Without a list, or past its end, the crab takes the last burst at once and explodes where it
    // stands.
    const int locIndex = burstIndex < std::ssize(burstPosList) ? burstPosList[burstIndex++] : kLastBurst;
    Destroy(std::exchange(warningCircle_go, {}));
    const Vec3 from = sbomb_go->LocalPosition();
    ExplodeAt(from);
    if (locIndex == kLastBurst) {
        Destroy(std::exchange(sbomb_go, {}));
        StartRoutine(_SendSbombBurst(from.xy(), kLastBurst, explodeDelayTime));
        Destroy(GetNode(), kRemovalAfterLast);
        return;
    }
    if (counterGo) {
        counterGo->NumberAdd();
        counterGo->AddEffect();
    }
    // Reports the place just left with the index of the next target: for 1, 3, 0 the burst at the
    // starting place carries 1, that in quadrant 1 carries 3, and the last carries 0.
    StartRoutine(_SendSbombBurst(from.xy(), locIndex, explodeDelayTime));
    const Vec3 to{_getPosByIndex(locIndex), from.z};
    StartRoutine(locIndex == burstPosList.back() ? _BlowupBulletTime(from, to) : _Blowup(from, to));
}

void GameEffectBomb::ExplodeAt(Vec3 at) {
    if (const Ref<Node> blast = Effects::Load(GetNode(), "fish_explode_custom")) {
        blast->SetLocalPosition(at.xy());
        Destroy(blast, kExplosionSeconds);
    }
    if (GameEffect::inst) GameEffect::inst->ScreenShake_2();
}

Routine GameEffectBomb::_SendSbombBurst(Vec2 point, int index, float delay) {
    co_await Seconds(delay);
    // Asked again after the wait, as the answer may have changed since Init.
    isRobot = RobotModel::isMyRobot(seatId);
    if (seatId == Game::seatId || isRobot)
        NetSender::SbombExplode(SkillEffects::FishesAround(point, kBlastRadius, kBlastSpacing), index, skillId, seatId);
}

Routine GameEffectBomb::_Blowup(Vec3 from, Vec3 to) {
    if (wholeAnimator && wholeAnimator->HasState(kJumpState)) wholeAnimator->Play(kJumpState);
    const Vec3 middle{(from.x + to.x) / 2, (from.y + to.y) / 2, from.z};
    // The two sequences run side by side. Zooming by 2.5 on the way up and 0.4 on the way down
    // multiplies to 1, so the crab lands at its old size.
    RunAction(sbomb_go, GAction::Spawn(GAction::Sequence(GAction::MoveTo(kHalfJump, middle)->Ease(EaseType::QuartOut),
                                                         GAction::MoveTo(kHalfJump, to)->Ease(EaseType::SineIn)),
                                       GAction::Sequence(Effects::ZoomBy(kHalfJump, 2.5f)->Ease(EaseType::QuartOut),
                                                         Effects::ZoomBy(kHalfJump, 0.4f)->Ease(EaseType::CubicIn))));
    // Waits out both halves, so that the circle appears once the crab has landed.
    co_await Seconds(2 * kHalfJump);
    _WarningCircle(to);
    co_await Seconds(kLandedWait);
    SbombBurst();
}

// The last jump slows to a crawl in its middle.
Routine GameEffectBomb::_BlowupBulletTime(Vec3 from, Vec3 to) {
    if (wholeAnimator && wholeAnimator->HasState(kJumpState)) wholeAnimator->Play(kJumpState);
    const Vec2 step = (to - from).xy();
    // The middle fifteenth of the way takes 0.5 seconds. On a jump of 1500 units the crab covers
    // 700 in 0.4 seconds, 100 in 0.5 and the last 700 in 0.4.
    const Vec2 p1 = from.xy() + step * (7.f / 15), p2 = from.xy() + step * (8.f / 15);
    RunAction(sbomb_go, GAction::Sequence(Effects::ZoomBy(0.4f, 2.5f)->Ease(EaseType::SineIn), GAction::DelayTime(0.5f),
                                          Effects::ZoomBy(0.4f, 0.4f)->Ease(EaseType::SineIn)));
    SetSpeed(1.2f);
    RunAction(sbomb_go, GAction::MoveTo(0.4f, Vec3{p1, 0})->Ease(EaseType::SineIn));
    co_await Seconds(0.4f);
    SetSpeed(0.1f);
    RunAction(sbomb_go, GAction::MoveTo(0.5f, Vec3{p2, 0})->Ease(EaseType::SineIn));
    co_await Seconds(0.5f);
    SetSpeed(1);
    RunAction(sbomb_go, GAction::MoveTo(0.4f, to));
    co_await Seconds(0.4f);
    _WarningCircle(to);
    co_await Seconds(kLandedWait);
    SbombBurst();
}

void GameEffectBomb::SetSpeed(float speed) const {
    for (const Ref<Animator>& animator : {wholeAnimator, crabAnimator, sbombAnimator})
        if (animator) animator->speed = speed;
}

void GameEffectBomb::_WarningCircle(Vec3 pos) {
    Destroy(std::exchange(warningCircle_go, {}));
    warningCircle_go = Effects::Load(GetNode(), "effect_warningcircle");
    if (!warningCircle_go) return;
    warningCircle_go->SetLocalPosition(pos.xy());
    // Placed in this node's space first, then attached with its world place kept, so that it goes
    // along with the crab.
    if (sbomb_go) warningCircle_go->SetParent(sbomb_go, Keep::World);
}

void GameEffectBomb::OnUpdate() { CalaCounterPos(FrameClock::Delta()); }

void GameEffectBomb::CalaCounterPos(float seconds) {
    if (!counterGo) return;
    timer += seconds;
    angle = 2 * kPi * std::min(timer / countRotateTime, 1.f);
    // Starts straight above the middle and turns clockwise: after a quarter of countRotateTime the
    // counter is at (radius, 0).
    counterPos = {radius * std::sin(angle), radius * std::cos(angle)};
    counterGo->GetNode()->SetLocalPosition(counterPos);
    if (timer > countRotateTime) timer = 0;
}

// Only a crab that has not exploded yet takes a list: a later crab's must not redirect one in flight.
void GameEffectBomb::OnLocations(const std::vector<int>& locations) {
    if (exploded_) return;
    burstPosList = locations;
    // A cut list may lose its closing 0; SbombBurst treats the end of the list the same way.
    if (std::ssize(burstPosList) > kMaxBursts) burstPosList.resize(kMaxBursts);
}

// Another seat's burst says nothing about this crab, which pays its own seat first.
void GameEffectBomb::OnBurst(int seat, int locIndex, int64_t burstGain) {
    if (seat != seatId) return;
    // Replaced and not added up: the final burst registers its own value as the credit.
    gain = burstGain;
    // The flag is touched only by a final burst, so a repeated one cannot start a second payout.
    if (locIndex != kLastBurst || std::exchange(paid_, true)) return;
    if (seatId == Game::seatId)
        evtId = HandlerPlayerProperty::inst()->RegisterPropertyEvent(0, gain, SkillEffects::kGoldItem);
    StartRoutine(Pay());
}

Routine GameEffectBomb::Pay() {
    co_await Seconds(kPayoutDelay);
    _TurntableEffect();
    co_await Seconds(kPayoutRemoval);
    Destroy(GetNode());
}

void GameEffectBomb::_TurntableEffect() {
    const Vec2 at = titlePanel ? titlePanel->LocalPosition().xy() : Effects::FirePoint(seatId);
    Destroy(std::exchange(titlePanel, {}));
    if (relativeSeat < 1 || relativeSeat > kSeatCount) return;
    turntableGo = SkillEffects::LoadTurntable(GetNode(), "gold_bomb_turntable", at, gain);
    if (seatId != Game::seatId) return;
    Audio::PlayEffect("gold_turntable");
    // Releases the credit that OnBurst registered, just as the turntable appears.
    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, evtId);
    EventCenter::Trigger(Events::EVT_BOSS_END, fishId, fishResId);
    Game::isBossEvent = false;
}

void GameEffectBomb::OnPlayerLeave(int64_t /*userId*/, int seat) {
    // Takes away the payout displays; the crab goes on, and the effect ends by its own timers.
    if (seat != seatId) return;
    Destroy(std::exchange(turntableGo, {}));
    Destroy(std::exchange(titlePanel, {}));
}

}  // namespace Fish
