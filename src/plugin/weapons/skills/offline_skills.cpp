/*
 * Runs touch fire, lock targeting and the lock and freeze buttons of the offline table, and
 * settles catches, payouts and cool-downs in the program itself. A held touch or a running skill
 * leads to CacheFire, which queues a shot; the hit comes back as INNER_BULLET_HIT_FISH, where the
 * catch is drawn and paid. StartSkill sets the flags in Game::play and then triggers
 * SET_LOCK_STAT, upon which SkillLockSingleMode opens its click listener. The fish it picks
 * reaches the fire component through the player's lockFishId, which OnUpdate reads before each
 * locked shot.
 */
#include "plugin/weapons/skills/offline_skills.h"

#include <cmath>

#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/field/game_view_single_mode.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/game_single_mode.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/config.h"
#include "plugin/config/fish_rows.h"
#include "plugin/config/skill_id.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/input/touch_engine.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"
#include "plugin/weapons/fire/local_shot.h"

namespace Fish {
namespace {

// 1000 / 166 allows about six shots a second.
constexpr int64_t kShotInterval = 166;  ///< Milliseconds, whatever the weapon.
// The floor under 1 / score: it takes effect for scores above 10.
constexpr float kLeastChance = 0.1f;
// Paid when the fish has no row or the local player is missing, so that a catch still pays
// something.
constexpr int64_t kRowlessPay = 100;
constexpr int kGoldItem = 1, kDiamondItem = 2;  // The small codes of a catch's payout.
// The tutorial's own fish.
constexpr int kGoldFish = 1, kHammerFish = 2, kBossFish = 3;

// Both helpers answer false while there is no running game, so callers need not test Game::play
// for them.
bool IsLock() { return Game::play && Game::play->isSkillLock; }
bool IsFury() { return Game::play && Game::play->isSkillFury; }

// Rounds down to whole units of a thousand: 12999 gives 12. The start and the end of a freeze both
// come from here, so they can be compared.
double ServerSeconds() { return std::floor(static_cast<double>(Utils::GetServerNowTime()) / 1000); }

}  // namespace

// Touch fire.

void SkillFireSingleMode::Describe(Class<SkillFireSingleMode>& c) {
    // OnTouchEnd has two overloads; the cast picks the static one without a point, as the bare
    // name would be ambiguous.
    c.StaticField("isHold", &isHold)
        .StaticField("allowFire", &allowFire)
        .StaticField("goldFishDie", &goldFishDie)
        .StaticField("HammerFishDie", &HammerFishDie)
        .StaticField("bossDie", &bossDie)
        .Static("OnTouchEnd", static_cast<void (*)()>(&SkillFireSingleMode::OnTouchEnd))
        .Static("GetFireResult", &SkillFireSingleMode::GetFireResult)
        .Method("CacheFire", &SkillFireSingleMode::CacheFire);
}

void SkillFireSingleMode::OnEnable() {
    // OnDisable gives the listener up, so each enabling makes a new one.
    listener = std::make_shared<TouchListener>();
    listener->onTouchBegin.Add(this, &SkillFireSingleMode::OnTouchBegin);
    listener->onTouchMove.Add(
        {this, static_cast<void (SkillFireSingleMode::*)(Vec2)>(&SkillFireSingleMode::OnTouchMove)});
    // The cast picks the member overload that takes a point, not the static one.
    listener->onTouchEnd.Add(
        {this, static_cast<void (SkillFireSingleMode::*)(Vec2)>(&SkillFireSingleMode::OnTouchEnd)});
    TouchEngine::Add(listener);
    EventCenter::Listen(Events::INNER_BULLET_HIT_FISH, {this, &SkillFireSingleMode::OnBulletHitFish});
    EventCenter::Listen(Events::FIRE_ALLOW, {this, &SkillFireSingleMode::OnFireAllow});
}

void SkillFireSingleMode::OnDisable() {
    if (listener) TouchEngine::Remove(std::exchange(listener, nullptr));
    EventCenter::Ignore(Events::INNER_BULLET_HIT_FISH, {this, &SkillFireSingleMode::OnBulletHitFish});
    EventCenter::Ignore(Events::FIRE_ALLOW, {this, &SkillFireSingleMode::OnFireAllow});
    // The flag is static and outlives this component: left at false, it would keep the next one
    // from firing until another FIRE_ALLOW came.
    allowFire = true;
}

// While lock or fury runs, OnUpdate shoots without a touch, so a press is refused here. Otherwise
// the first shot is queued at once, and OnUpdate times the following ones from it.
bool SkillFireSingleMode::OnTouchBegin(Vec2 point) {
    if (!Game::play || IsLock() || IsFury() || !allowFire) return false;
    Game::play->lastFirePtUI = point;
    isHold = true;
    CacheFire(0);
    Log::Info("CacheFire(0)");
    return true;
}

// The point is kept even while lock runs, but then the battery is not turned to it, since its aim
// belongs to the locked fish.
void SkillFireSingleMode::OnTouchMove(Vec2 point) {
    if (!Game::play) return;
    Game::play->lastFirePtUI = point;
    if (!IsLock()) EventCenter::Trigger(Events::ROTATE_BATTERY, Me::userId, point);
}

void SkillFireSingleMode::OnTouchEnd(Vec2 /*point*/) { isHold = false; }

void SkillFireSingleMode::OnTouchEnd() { isHold = false; }

void SkillFireSingleMode::Restart() {
    isHold = false;
    allowFire = true;
    goldFishDie = HammerFishDie = bossDie = false;
}

// The time moves on only when the shot was accepted. A refused one can thus be tried again at the
// next update instead of after a whole interval.
void SkillFireSingleMode::CacheFire(int fishId) {
    if (LocalShot::Queue(fishId, false)) lastCacheTime = Utils::Tick();
}

// A held touch, auto-fire, lock or fury each suffice to keep the shots coming; a held-back fire or
// a game that is not playing stops them all.
void SkillFireSingleMode::OnUpdate() {
    if (!Game::playing || !allowFire || !Game::play) return;
    if (!isHold && !Game::play->isSkillAuto && !IsLock() && !IsFury()) return;
    // A shot queued at tick 1000 lets the next one go from tick 1166 on.
    if (Utils::Tick() < lastCacheTime + kShotInterval) return;
    // Lock is asked before anything else about the aim, so when lock and fury run together the
    // shots still go to the locked fish.
    if (!IsLock()) return CacheFire(0);
    const auto me = Game::players ? Game::players->me() : nullptr;
    // Fish ids count from 1 here; with 0, no target is chosen yet and lock fires nothing.
    if (me && me->lockFishId >= 1) CacheFire(me->lockFishId);
}

// A held touch is dropped whether fire is being stopped or allowed again, so the player has to
// press anew before touch fire resumes.
void SkillFireSingleMode::OnFireAllow(int seatId, bool allowed) {
    if (seatId != Game::seatId) return;
    if (listener) listener->enable = allowed;
    allowFire = allowed;
    isHold = false;
}

// A fish that has died is caught no more, also the tutorial's own when a second bullet hits it in the same frame.
bool SkillFireSingleMode::GetFireResult(int fishId) {
    const Ref<GameViewSingleMode> view = GameViewSingleMode::inst;
    if (!view || !view->GetFishByFishId(fishId)) return false;
    // These three are told by their fish id, not by their resource id. Their flags alone decide,
    // with no draw.
    if (fishId == kBossFish) return bossDie;
    if (fishId == kHammerFish) return HammerFishDie;
    if (fishId == kGoldFish) return goldFishDie;
    const auto row = Config::GetFish(view->GetFishResID(fishId));
    if (!row) return false;
    // A score of 0 makes the chance infinite: such a fish is always caught.
    const float chance = std::max(1.f / static_cast<float>(row->score), kLeastChance);
    // A score of 5 gives a chance of 0.2, and a score of 50 gives 0.02, raised to 0.1: a draw of
    // 0.15 catches the first and misses the second.
    return Random::Value() < chance;
}

// Pays the fish's score times the gold cost of the current weapon: a score of 20 at a cost of 50
// gives 1000. The score is widened to 64 bits before the product is formed. The view must still
// know the fish, as its resource id is looked up there.
int64_t SkillFireSingleMode::GetCoinCount(int fishId) {
    const Ref<GameViewSingleMode> view = GameViewSingleMode::inst;
    const int resId = view ? view->GetFishResID(fishId) : 0;
    const auto row = resId != 0 ? Config::GetFish(resId) : nullptr;
    const auto me = Game::players ? Game::players->me() : nullptr;
    if (!row || !me) return kRowlessPay;
    return static_cast<int64_t>(row->score) * me->curWeapon.costGold;
}

void SkillFireSingleMode::OnBulletHitFish(int seatId, int bulletId, int fishId, Vec2 direction) {
    if (seatId != Game::seatId || !Game::bulletManager) return;
    // The bullet is used up by the hit, whether or not the fish is caught.
    Game::bulletManager->RemoveFired(seatId, bulletId);
    if (!GetFireResult(fishId)) return;
    CommonItems items{{kGoldItem, GetCoinCount(fishId)}};
    // Where the table drops diamonds, about half of the catches carry some besides the gold.
    if (GameSingleMode::dropDiamond && Random::Value() > 0.5f) items.emplace_back(kDiamondItem, Random::Range(1, 3));
    const auto me = Game::players ? Game::players->me() : nullptr;
    const int weaponId = me ? me->curWeapon.weaponId : 0;
    // The catch is announced before the view lets the fish die. A missing player is reported as
    // weapon 0.
    EventCenter::Trigger(Events::CATCH_SUCCESS, DieReason::CATCH, seatId, bulletId, fishId, items, weaponId, true, 0);
    if (GameViewSingleMode::inst)
        GameViewSingleMode::inst->FishDie(fishId, DieReason::CATCH, seatId, items, direction.x, direction.y);
}

// Lock targeting.

void SkillLockSingleMode::Describe(Class<SkillLockSingleMode>& c) {
    c.RuntimeField("touchFishId", &SkillLockSingleMode::touchFishId)
        .StaticField("forceLockId", &forceLockId)
        .Method("OnClick", &SkillLockSingleMode::OnClick)
        .Method("LockedFish", &SkillLockSingleMode::LockedFish);
}

void SkillLockSingleMode::OnEnable() {
    listener = std::make_shared<TouchListener>();
    // Clicks pick a fish only after SkillOn has opened the listener, that is, once lock or fury
    // starts.
    listener->enable = false;
    listener->swallow = true;
    listener->onClick.Add({this, &SkillLockSingleMode::OnClick});
    TouchEngine::Add(listener);
    EventCenter::Listen(Events::SET_LOCK_STAT, {this, &SkillLockSingleMode::OnSetLock});
    EventCenter::Listen(Events::SET_FURY_STAT, {this, &SkillLockSingleMode::OnSetFury});
    EventCenter::Listen(Events::FISH_DIE, {this, &SkillLockSingleMode::OnFishDie});
    EventCenter::Listen(Events::INNER_FISH_OUT_SCREEN, {this, &SkillLockSingleMode::OnFishOut});
    EventCenter::Listen(Events::AUTO_LOCK_FISH, {this, &SkillLockSingleMode::OnAutoLock});
}

void SkillLockSingleMode::OnDisable() {
    // Forgotten here so that the next enabling does not mark and target a fish from before.
    touchFishId = 0;
    if (listener) TouchEngine::Remove(std::exchange(listener, nullptr));
    EventCenter::Ignore(Events::SET_LOCK_STAT, {this, &SkillLockSingleMode::OnSetLock});
    EventCenter::Ignore(Events::SET_FURY_STAT, {this, &SkillLockSingleMode::OnSetFury});
    EventCenter::Ignore(Events::FISH_DIE, {this, &SkillLockSingleMode::OnFishDie});
    EventCenter::Ignore(Events::INNER_FISH_OUT_SCREEN, {this, &SkillLockSingleMode::OnFishOut});
    EventCenter::Ignore(Events::AUTO_LOCK_FISH, {this, &SkillLockSingleMode::OnAutoLock});
}

// Changes the target to the clicked fish. Nothing happens during a laser or drill, or while fire
// is held.
void SkillLockSingleMode::OnClick(Vec2 point) {
    const Ref<GameViewSingleMode> view = GameViewSingleMode::inst;
    if (!view || !Game::play || Game::play->isSkillLaser || Game::play->isSkillDrill || !SkillFireSingleMode::allowFire)
        return;
    const int fishId = view->GetFishAtPosition(Position::UI2View(point));
    // An id of 0 means that no fish lies under the click. With forceLockId at 3, a click on fish 7
    // is ignored as well.
    if (fishId == 0 || (forceLockId != 0 && fishId != forceLockId)) return;
    if (fishId != touchFishId) {
        view->ClearFishLockMark();
        // The second argument is true only for a first pick, when no fish was chosen before; it
        // has to be read before touchFishId is overwritten.
        view->SetFishLockMark(fishId, touchFishId == 0);
        touchFishId = fishId;
        LockedFish(fishId);
    }
    Log::Info("touchFishId:{0}", touchFishId);
}

// No server answers on this table, so the target is written straight to the player. It is stored
// before the event goes out, so handlers of BATTERY_LOCK_FISH already find it.
void SkillLockSingleMode::LockedFish(int fishId) {
    const auto me = Game::players ? Game::players->Get(Game::seatId) : nullptr;
    if (!me) return;
    me->lockFishId = fishId;
    EventCenter::Trigger(Events::BATTERY_LOCK_FISH, Game::seatId, fishId);
}

void SkillLockSingleMode::SkillOn() {
    listener->enable = true;
    const Ref<GameViewSingleMode> view = GameViewSingleMode::inst;
    if (!view) return;
    // With nothing chosen yet, the mark is shown for fish 0. A choice left from an earlier skill
    // is instead marked and targeted again below.
    if (touchFishId == 0) return view->SetFishLockMark(0, false);
    view->SetFishLockMark(touchFishId, true);
    LockedFish(touchFishId);
}

void SkillLockSingleMode::OnSetLock(int seatId, bool on, bool /*isUseDiamond*/) {
    if (seatId != Game::seatId) return;
    if (on) return SkillOn();
    // Fury needs the same clicks and marks, so the end of lock leaves them alone while it runs.
    if (IsFury()) return;
    listener->enable = false;
    if (GameViewSingleMode::inst) GameViewSingleMode::inst->ClearFishLockMark();
}

void SkillLockSingleMode::OnSetFury(int seatId, bool on, bool /*isUseDiamond*/) {
    if (seatId != Game::seatId) return;
    if (on) return SkillOn();
    listener->enable = false;
    if (GameViewSingleMode::inst) GameViewSingleMode::inst->ClearFishLockMark();
}

void SkillLockSingleMode::OnAutoLock(int fishId, int /*seatId*/) {
    if (GameViewSingleMode::inst) GameViewSingleMode::inst->ClearFishLockMark();
    touchFishId = fishId;
    // An id of 0 or less takes the choice back: the old mark is gone and no new target is set.
    if (fishId <= 0) return;
    if (GameViewSingleMode::inst) GameViewSingleMode::inst->SetFishLockMark(fishId, false);
    LockedFish(fishId);
}

void SkillLockSingleMode::OnFishDie(int fishId, int /*fishResId*/, int /*reason*/) { OnFishGone(fishId); }

void SkillLockSingleMode::OnFishOut(int fishId, int /*fishResId*/) { OnFishGone(fishId); }

// Death and leaving the screen end a choice in the same way. The test for 0 is needed because
// touchFishId is 0 when nothing is chosen and would match such an id.
void SkillLockSingleMode::OnFishGone(int fishId) {
    if (fishId != touchFishId || fishId == 0 || !Game::bulletManager) return;
    // Shots still queued for this fish are dropped, as it can no longer be hit.
    Game::bulletManager->RemoveCache(Game::seatId, fishId);
    touchFishId = 0;
    // With the target at 0, OnUpdate stops firing under lock until another fish is picked.
    if (const auto me = Game::players ? Game::players->me() : nullptr) me->lockFishId = 0;
    // The skill outlasts the fish, so the mark goes back to its state without a target. The id of
    // the lost fish is passed along.
    if ((IsLock() || IsFury()) && GameViewSingleMode::inst) GameViewSingleMode::inst->SetFishLockMark(0, false, fishId);
}

// The offline skill button.

void SkillManagerSingleMode::Describe(Class<SkillManagerSingleMode>& c) {
    c.OptionalField("num", &SkillManagerSingleMode::num)
        .OptionalField("maskImage", &SkillManagerSingleMode::maskImage)
        .Field("cdTotal", &SkillManagerSingleMode::cdTotal)
        .Field("count", &SkillManagerSingleMode::count)
        .Field("skillId", &SkillManagerSingleMode::skillId)
        .RuntimeField("bCD", &SkillManagerSingleMode::bCD)
        .RuntimeField("cdTimer", &SkillManagerSingleMode::cdTimer)
        .Method("OnClick", &SkillManagerSingleMode::OnClick)
        .Static("StartSkill", &SkillManagerSingleMode::StartSkill);
}

// The cool-down is asked before the count, so a cooling button with none left reports the
// cool-down.
void SkillManagerSingleMode::OnClick() {
    if (bCD) {
        MessageTip2::Inst()->Show(Config::Str("string_jinengzhengzailengquezhong"), MessageTip2::MessageTypes::skill);
        return;
    }
    if (count <= 0) {
        MessageTip2::Inst()->Show(Config::Str("string_daojushuliangbuzu"), MessageTip2::MessageTypes::skill);
        return;
    }
    StartCD();
    StartSkill(skillId);
}

void SkillManagerSingleMode::StartCD() {
    bCD = true;
    cdTimer = cdTotal;
}

// Starts the button that carries this skill and is ignored by the others. cdTotal stays as it was,
// so with a total of 5 and 8 seconds given, the mask stays full until 5 seconds remain.
void SkillManagerSingleMode::StartCD(int id, float seconds) {
    if (id != skillId) return;
    bCD = true;
    cdTimer = seconds;
}

void SkillManagerSingleMode::StopCD() {
    if (maskImage) maskImage->fillAmount = 0;
    bCD = false;
}

// The timer is tested before it is reduced, so the end comes one update after it has run out. With
// a total of 5 and 2 seconds left the mask is filled to 0.4; a total of 0 would divide by zero and
// shows an empty mask instead.
void SkillManagerSingleMode::OnUpdate() {
    if (!bCD) return;
    if (cdTimer > 0) {
        if (maskImage) maskImage->fillAmount = cdTotal > 0 ? std::clamp(cdTimer / cdTotal, 0.f, 1.f) : 0;
    } else {
        // bCD is cleared here, so the skill is ended once and not again at the next update.
        StopCD();
        StopSkill();
    }
    cdTimer -= FrameClock::Delta();
}

void SkillManagerSingleMode::StartSkill(int id) {
    if (id == SkillId::LOCK) {
        const auto player = Game::players ? Game::players->Get(Game::seatId) : nullptr;
        if (!player || !Game::play) return;
        // The flag is set before SET_LOCK_STAT goes out, so its listeners find lock already
        // running.
        if (player->userId == Me::userId) Game::play->isSkillLock = true;
        BattleContext::inst.lockEffect(Game::seatId);
        EventCenter::Trigger(Events::SET_LOCK_STAT, Game::seatId, true, false);
        Audio::PlayEffect("lock");
        return;
    }
    // Only lock and freeze can be started this way; other ids do nothing.
    if (id != SkillId::FREEZE || !Game::play) return;
    const double now = ServerSeconds();
    if (Game::fishManagerSingleMode) Game::fishManagerSingleMode->Freeze(now);
    Game::play->isSkillFrozen = true;
    // A start of 0 means that no freeze runs. A second freeze keeps the first start: begun at 100,
    // renewed at 103 and ended at 108, the fish are released for the span from 100 to 108.
    if (Game::play->frozenBgnTime == 0) Game::play->frozenBgnTime = now;
    if (GameViewSingleMode::inst) {
        GameViewSingleMode::inst->Freeze();
        BattleContext::inst.freezeEffect();
    }
    Audio::PlayEffect("freeze");
}

void SkillManagerSingleMode::StopSkill() {
    if (skillId == SkillId::FREEZE) {
        if (!Game::play) return;
        const double now = ServerSeconds();
        // Read before it is reset below, since both the fish manager and the view need the whole
        // span.
        const double begin = Game::play->frozenBgnTime;
        if (Game::fishManagerSingleMode) Game::fishManagerSingleMode->Unfreeze(begin, now);
        if (!GameViewSingleMode::inst) return;
        GameViewSingleMode::inst->Unfreeze(begin, now);
        BattleContext::inst.unFreezeEffect();
        Game::play->isSkillFrozen = false;
        // Back to 0, so that the next freeze records its own start.
        Game::play->frozenBgnTime = 0;
        return;
    }
    if (skillId != SkillId::LOCK) return;
    const auto player = Game::players ? Game::players->Get(Game::seatId) : nullptr;
    if (!player) return;
    if (player->userId == Me::userId && Game::play) Game::play->isSkillLock = false;
    // Fury also shoots at a target, so a player in fury keeps both the target and the lock effect.
    if (!player->isFury) {
        player->lockFishId = 0;
        BattleContext::inst.unLockEffect(Game::seatId);
    }
    EventCenter::Trigger(Events::SET_LOCK_STAT, Game::seatId, false, false);
    EventCenter::Trigger(Events::BATTERY_UNLOCK_FISH, Game::seatId);
}

}  // namespace Fish
