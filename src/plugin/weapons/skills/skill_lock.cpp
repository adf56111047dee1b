/*
 * Turns clicks and automatic choices into lock requests to the server, and follows summoned groups
 * until a first fish appears. SkillLock opens its click listener when lock or fury starts, marks
 * the chosen fish, keeps its id in touchFishId and sends it with NetSender::LockFish. It also
 * carries FIRE_ALLOW into SkillGate::allowFire, which its own clicks then ask through IsFireFree.
 * SkillSummon works apart from it, with a queue of path ids filled by SKILL_SUMMON and emptied by
 * FISH_NEW.
 */
#include "plugin/weapons/skills/skill_lock.h"

#include "engine/scene/registry.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/paths/path.h"
#include "plugin/battle/paths/track.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/input/touch_engine.h"
#include "plugin/core/ui/position.h"
#include "plugin/net/requests/skill_requests.h"
#include "plugin/weapons/fire/logic.h"
#include "plugin/weapons/skills/skill_gate.h"

namespace Fish {
namespace {

/// The depth at which the summoning charm lands.
constexpr float kSummonDepth = 50000;

bool IsLocalSkillOn() { return Game::play && (Game::play->isSkillLock || Game::play->isSkillFury); }

}  // namespace

void SkillLock::Describe(Class<SkillLock>& c) {
    c.RuntimeField("touchFishId", &SkillLock::touchFishId).Method("OnClick", &SkillLock::OnClick);
}

void SkillLock::OnEnable() {
    listener = std::make_shared<TouchListener>();
    // Closed until SkillOn, as a click should choose a target only while lock or fury runs.
    listener->enable = false;
    listener->swallow = true;
    listener->onClick.Add({this, &SkillLock::OnClick});
    TouchEngine::Add(listener);
    EventCenter::Listen(Events::SET_LOCK_STAT, {this, &SkillLock::OnEventSetLock});
    EventCenter::Listen(Events::SET_FURY_STAT, {this, &SkillLock::OnEventSetFury});
    EventCenter::Listen(Events::FISH_DIE, {this, &SkillLock::OnEventFishDie});
    EventCenter::Listen(Events::AUTO_LOCK_FISH, {this, &SkillLock::OnEventAutoLockFish});
    EventCenter::Listen(Events::FIRE_ALLOW, {this, &SkillLock::OnFireAllow});
}

void SkillLock::OnDisable() {
    touchFishId = 0;
    if (listener) TouchEngine::Remove(std::exchange(listener, nullptr));
    EventCenter::Ignore(Events::SET_LOCK_STAT, {this, &SkillLock::OnEventSetLock});
    EventCenter::Ignore(Events::SET_FURY_STAT, {this, &SkillLock::OnEventSetFury});
    EventCenter::Ignore(Events::FISH_DIE, {this, &SkillLock::OnEventFishDie});
    EventCenter::Ignore(Events::AUTO_LOCK_FISH, {this, &SkillLock::OnEventAutoLockFish});
    EventCenter::Ignore(Events::FIRE_ALLOW, {this, &SkillLock::OnFireAllow});
    // The gate is a global that outlives this component, so a hold still in force must not be left
    // behind.
    SkillGate::allowFire = true;
}

void SkillLock::OnFireAllow(int seatId, bool allowed) {
    if (seatId == Game::seatId) SkillGate::allowFire = allowed;
}

// A click asks the fire gate as a shot does, so that a bankrupt player meets the shop and a locked multiple its box.
void SkillLock::OnClick(Vec2 point) {
    if (!Logic::CanFire() || !SkillGate::IsFireFree() || !GameView::inst) return;
    const int fishId = GameView::inst->GetFishAtPosition(Position::UI2View(point));
    // A click beside the fish, or on the one already chosen, sends nothing to the server.
    if (fishId == 0 || fishId == touchFishId) return;
    GameView::inst->ClearFishLockMark();
    // True only when no fish was chosen before, so this line has to come ahead of the new
    // touchFishId.
    GameView::inst->SetFishLockMark(fishId, touchFishId == 0);
    touchFishId = fishId;
    NetSender::LockFish(fishId);
}

void SkillLock::SkillOn() {
    listener->enable = true;
    if (!GameView::inst) return;
    if (touchFishId == 0) {
        GameView::inst->SetFishLockMark(0, false);
        return;
    }
    GameView::inst->SetFishLockMark(touchFishId, true);
    // A choice kept from an earlier skill is sent again, since this skill's target has to be asked
    // for anew.
    NetSender::LockFish(touchFishId);
}

void SkillLock::ClearMarks() {
    listener->enable = false;
    if (GameView::inst) GameView::inst->ClearFishLockMark();
}

void SkillLock::OnEventSetLock(int seatId, bool on, bool /*isUseDiamond*/) {
    if (seatId != Game::seatId) return;
    if (on) return SkillOn();
    // Fury uses the same marks and clicks, so they stay while it runs.
    if (!Game::play || !Game::play->isSkillFury) ClearMarks();
}

// Fury ending clears the marks even while lock still runs.
void SkillLock::OnEventSetFury(int seatId, bool on, bool /*isUseDiamond*/) {
    if (seatId != Game::seatId) return;
    if (on) return SkillOn();
    ClearMarks();
}

void SkillLock::OnEventFishDie(int fishId, int /*fishResId*/, int /*reason*/) {
    if (fishId != touchFishId || !Game::bulletManager || !Game::players || !Game::play) return;
    Game::bulletManager->RemoveCache(Game::seatId, fishId);
    touchFishId = 0;
    // The target is dropped at once rather than upon an answer from the server, so the seat no
    // longer aims at a dead fish.
    if (const auto me = Game::players->me()) me->lockFishId = 0;
    if (IsLocalSkillOn() && GameView::inst) GameView::inst->SetFishLockMark(0, false, fishId);
}

void SkillLock::OnEventAutoLockFish(int fishId, int /*seatId*/) {
    if (GameView::inst) GameView::inst->ClearFishLockMark();
    touchFishId = fishId;
    // An id of 0 or less only withdraws the choice; no request is sent.
    if (fishId <= 0) return;
    if (GameView::inst) GameView::inst->SetFishLockMark(fishId, false);
    NetSender::LockFish(fishId);
}

void SkillSummon::Describe(Class<SkillSummon>& /*c*/) {}

void SkillSummon::OnEnable() {
    EventCenter::Listen(Events::SKILL_SUMMON, {this, &SkillSummon::OnEventSummon});
    EventCenter::Listen(Events::FISH_NEW, {this, &SkillSummon::OnEventSummonFishNew});
}

void SkillSummon::OnDisable() {
    EventCenter::Ignore(Events::SKILL_SUMMON, {this, &SkillSummon::OnEventSummon});
    EventCenter::Ignore(Events::FISH_NEW, {this, &SkillSummon::OnEventSummonFishNew});
}

// Shows the charm flying from the summoner's seat to the first point of the first wave's path, for
// whichever seat summoned. An unknown track or an empty path gives neither the effect nor a queue
// entry.
void SkillSummon::OnEventSummon(int seatId, const std::string& track, bool /*isUseDiamond*/) {
    const Vec2 from = Position::GetSeatPositionUI(Position::GetRelativeSeat(seatId));
    const auto waves = Track::GetWaves(track);
    if (!waves || waves->empty()) return;
    const int pathId = waves->front().pathId;
    const auto path = Path::Get(pathId);
    if (!path || path->path.empty()) return;
    // The path is in view coordinates, while the effect is placed in those of the interface.
    const Vec2 to = Position::ConvertPtUI(Position::View2UI(path->path.front().xy()));
    BattleContext::inst.summonEffect(from, {to, kSummonDepth});
    summonPathList.push_back(pathId);
}

// A queued path whose fish never comes holds back every later summon's report.
void SkillSummon::OnEventSummonFishNew(int fishId, int /*fishResId*/, bool /*isLastWave*/,
                                       const std::shared_ptr<FishWave>& wave) {
    // Only the front of the queue is compared. With paths 12 and 15 waiting, a fish on 15 is
    // passed over until one on 12 has come.
    if (summonPathList.empty() || !wave || wave->pathId != summonPathList.front()) return;
    // Taken out at the first fish, so later fish of the same group do not report again unless the
    // path was queued twice.
    summonPathList.pop_front();
    EventCenter::Trigger(Events::EVT_SUMMON_APPARE, fishId);
}

}  // namespace Fish
