/*
 * Keeps lock and fury going by themselves for the local seat, picks the fish to lock, and holds
 * auto-fire still while certain windows are open. Skill events drive it: a start uses up one of
 * the uses left in AutoFire::inst, and an end either asks for a skill again or winds the mode
 * down. AutoFireHelper sends the open and close events that the controller counts. AutoFireTipView
 * loads and destroys the tip, whose buttons stop auto-fire or open its settings.
 */
#include "plugin/weapons/skills/auto_fire_controller.h"

#include <cmath>

#include "engine/base/frame_clock.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/config.h"
#include "plugin/config/fish_rows.h"
#include "plugin/config/skill_id.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/skill_requests.h"
#include "plugin/weapons/fire/auto_fire.h"

namespace Fish {
namespace {

constexpr float kChoiceDelay = 0.1f;
constexpr float kRetryDelay = 1;
constexpr int kBonusFishType = 2;  ///< Fish above it are worth a new choice when they come and go.
constexpr int kGoldFishType = 3;
constexpr int kBossFishType = 4;  ///< Fish above it are bosses.
/// How long a skill request may wait for its answer before auto-fire asks again.
constexpr double kAnswerSeconds = 3;

AutoFire& Settings() { return AutoFire::inst; }

bool IsPlaying() { return Game::playing; }

/// Half the width of a wing's caption as it shows, and the room that the tip leaves beside it.
constexpr float kWingCaptionHalf = 165, kTipGap = 10;

}  // namespace

void AutoFireController::Describe(Class<AutoFireController>& c) {
    c.RuntimeField("pauseAutoFireViewNum", &AutoFireController::pauseAutoFireViewNum)
        .RuntimeField("lockedFishId", &AutoFireController::lockedFishId)
        .Method("_OnEventAutoLock", &AutoFireController::_OnEventAutoLock);
}

void AutoFireController::OnStart() {
    seatId = Game::seatId;
    // The settings outlive the scene, so a pause from an earlier table is cleared here.
    Settings().pauseAutoFire = false;
}

// The scene starts before its table is known, so the local seat is taken again when it is needed.
bool AutoFireController::IsLocal(int seat) {
    seatId = Game::seatId;
    return seat == seatId;
}

void AutoFireController::OnEnable() {
    EventCenter::Listen(Events::INNER_FISH_IN_SCREEN, {this, &AutoFireController::OnFishInOrOut});
    EventCenter::Listen(Events::INNER_FISH_OUT_SCREEN, {this, &AutoFireController::OnFishInOrOut});
    EventCenter::Listen(Events::SET_LOCK_MARK, {this, &AutoFireController::OnLockMark});
    EventCenter::Listen(Events::BATTERY_LOCK_FISH, {this, &AutoFireController::OnBatteryLock});
    EventCenter::Listen(Events::BATTERY_UNLOCK_FISH, {this, &AutoFireController::OnBatteryUnlock});
    EventCenter::Listen(Events::FISH_DIE, {this, &AutoFireController::OnFishDie});
    EventCenter::Listen(Events::SET_LOCK_STAT, {this, &AutoFireController::OnSetLock});
    EventCenter::Listen(Events::SET_FURY_STAT, {this, &AutoFireController::OnSetFury});
    EventCenter::Listen(Events::DRILL_DROP, {this, &AutoFireController::OnDrillDrop});
    EventCenter::Listen(Events::DRILL_EXPLODE, {this, &AutoFireController::OnDrillExplode});
    EventCenter::Listen(Events::EVT_PAUSE_AUTO_FIRE_VIEW_OPEN, {this, &AutoFireController::OnPauseViewOpen});
    EventCenter::Listen(Events::EVT_PAUSE_AUTO_FIRE_VIEW_CLOSE, {this, &AutoFireController::OnPauseViewClose});
    EventCenter::Listen(Events::EVT_ON_START_AUTO_LOCK, {this, &AutoFireController::OnStartAutoLock});
    EventCenter::Listen(Events::EVT_ON_START_AUTO_FURY, {this, &AutoFireController::OnStartAutoFury});
}

void AutoFireController::OnDisable() {
    // Nothing would fire for as long as the flag stayed set, and this component, which would lift
    // it, is going away.
    Settings().pauseAutoFire = false;
    EventCenter::Ignore(Events::INNER_FISH_IN_SCREEN, {this, &AutoFireController::OnFishInOrOut});
    EventCenter::Ignore(Events::INNER_FISH_OUT_SCREEN, {this, &AutoFireController::OnFishInOrOut});
    EventCenter::Ignore(Events::SET_LOCK_MARK, {this, &AutoFireController::OnLockMark});
    EventCenter::Ignore(Events::BATTERY_LOCK_FISH, {this, &AutoFireController::OnBatteryLock});
    EventCenter::Ignore(Events::BATTERY_UNLOCK_FISH, {this, &AutoFireController::OnBatteryUnlock});
    EventCenter::Ignore(Events::FISH_DIE, {this, &AutoFireController::OnFishDie});
    EventCenter::Ignore(Events::SET_LOCK_STAT, {this, &AutoFireController::OnSetLock});
    EventCenter::Ignore(Events::SET_FURY_STAT, {this, &AutoFireController::OnSetFury});
    EventCenter::Ignore(Events::DRILL_DROP, {this, &AutoFireController::OnDrillDrop});
    EventCenter::Ignore(Events::DRILL_EXPLODE, {this, &AutoFireController::OnDrillExplode});
    EventCenter::Ignore(Events::EVT_PAUSE_AUTO_FIRE_VIEW_OPEN, {this, &AutoFireController::OnPauseViewOpen});
    EventCenter::Ignore(Events::EVT_PAUSE_AUTO_FIRE_VIEW_CLOSE, {this, &AutoFireController::OnPauseViewClose});
    EventCenter::Ignore(Events::EVT_ON_START_AUTO_LOCK, {this, &AutoFireController::OnStartAutoLock});
    EventCenter::Ignore(Events::EVT_ON_START_AUTO_FURY, {this, &AutoFireController::OnStartAutoFury});
}

// Waiting calls are not merged. Several may be pending at once, and each tests the state again
// when its time comes.
void AutoFireController::Schedule(float seconds) { StartRoutine(LockLater(seconds)); }

Routine AutoFireController::LockLater(float seconds) {
    co_await Seconds(seconds);
    _OnEventAutoLock();
}

// Gives the id of the fish to lock, or 0 when there is no view or no fish on the screen.
int AutoFireController::ChooseTarget() {
    if (!GameView::inst) return 0;
    struct Candidate {
        int fishId, score, fishType;
    };
    std::vector<Candidate> candidates;
    for (const Ref<FishNode>& fish : GameView::inst->GetFishesInScreen()) {
        // A fish without a row stays a candidate with score 0 and type 0, so it can still win when
        // nothing better is there.
        const auto row = Config::GetFish(fish->fishResId);
        candidates.push_back({fish->fishId, row ? row->score : 0, row ? row->fishType : 0});
    }
    // Takes the first match in the order of the view's list, whatever its score.
    const auto firstOf = [&](auto fits) {
        const auto found = std::ranges::find_if(candidates, fits);
        return found == candidates.end() ? 0 : found->fishId;
    };
    // The highest score wins, and among equals the one met first: scores of 50, 80 and 80 give the
    // second fish.
    const auto best = [&] {
        const Candidate* chosen = nullptr;
        for (const Candidate& candidate : candidates)
            if (!chosen || candidate.score > chosen->score) chosen = &candidate;
        return chosen ? chosen->fishId : 0;
    };
    switch (Settings().autoMode) {
        case AutoFire::AutoMode::BossFirst:
            // An id of 0 means that no boss was found, and the choice falls back to the best
            // score. The gold fish mode below does the same.
            if (const int boss = firstOf([](const Candidate& c) { return c.fishType > kBossFishType; })) return boss;
            return best();
        case AutoFire::AutoMode::GoldFishFirst:
            if (const int gold = firstOf([](const Candidate& c) { return c.fishType == kGoldFishType; })) return gold;
            return best();
        case AutoFire::AutoMode::AILock: return best();
    }
    return 0;
}

void AutoFireController::_OnEventAutoLock() {
    // A lock already held ends the call here, so a late or doubled call does not change the
    // target.
    if (!IsPlaying() || lockedFishId != 0 || !(Settings().isAutoLock || Settings().isAutoFury)) return;
    const int fishId = ChooseTarget();
    // The event goes out with 0 as well when no fish fits, and then the choice is repeated a
    // second later until there is one or the modes go off.
    EventCenter::Trigger(Events::AUTO_LOCK_FISH, fishId, Game::seatId);
    if (fishId == 0) Schedule(kRetryDelay);
}

void AutoFireController::OnFishInOrOut(int /*fishId*/, int fishResId) {
    if (!Settings().isAutoLock && !Settings().isAutoFury) return;
    const auto row = Config::GetFish(fishResId);
    // Types from 3 up count, whether they come or go. The choice made later has an effect only if
    // no fish is locked by then.
    if (row && row->fishType > kBonusFishType) Schedule(kChoiceDelay);
}

void AutoFireController::OnLockMark(int fishId) {
    // A cleared mark means that the seat needs a new target.
    if (fishId == 0) Schedule(kChoiceDelay);
}

void AutoFireController::OnBatteryLock(int seat, int fishId) {
    if (IsLocal(seat)) lockedFishId = fishId;
}

void AutoFireController::OnBatteryUnlock(int seat) {
    if (IsLocal(seat)) lockedFishId = 0;
}

void AutoFireController::OnFishDie(int fishId, int /*fishResId*/, int /*reason*/) {
    // A dead fish frees the lock here without waiting for the unlock event; otherwise the next
    // choice would be refused.
    if (fishId == lockedFishId) lockedFishId = 0;
}

// Without a local player the answer is no, which makes the callers stop or skip their requests.
bool AutoFireController::HasGoldForShot() {
    const auto me = Game::players ? Game::players->me() : nullptr;
    return me && HandlerPlayerProperty::inst()->gold >= me->curWeapon.costGold;
}

// Free shots end together with the lock, in both places that hold their flag. Fury keeps its own
// flag and its uses.
void AutoFireController::StopAutoLock() {
    Settings().isAutoLock = false;
    Settings().isAutoFire = false;
    if (Game::play) Game::play->isSkillAuto = false;
}

// The counterpart for fury, which leaves the lock's flag and uses alone.
void AutoFireController::StopAutoFury() {
    Settings().isAutoFury = false;
    Settings().isAutoFire = false;
    if (Game::play) Game::play->isSkillAuto = false;
}

// Handles what lock and fury have in common. It returns true only when the local seat's skill has
// ended and the caller must decide what follows; `uses` refers to the settings' own counter, and
// `stop` turns off the mode that belongs to it.
bool AutoFireController::SkillEnded(int seat, bool on, int& uses, void (*stop)()) {
    if (!IsLocal(seat)) return false;
    if (on) {
        // With 10 uses, ten starts bring the counter to 0 and leave the mode on. One more makes it
        // -1, which is set back to 0 and stops the mode.
        if (--uses < 0) {
            uses = 0;
            stop();
        }
        return false;
    }
    // From the drop of a drill to its explosion no skill is asked for; OnDrillExplode starts the
    // modes again.
    if (isDropDrill) return false;
    // A skill that was running when the window opened may finish. The pause that OnPauseViewOpen
    // put off begins here.
    if (pauseAutoFireViewNum >= 1) {
        Settings().pauseAutoFire = true;
        return false;
    }
    return true;
}

void AutoFireController::OnSetLock(int seat, bool on, bool /*isUseDiamond*/) {
    AutoFire& settings = Settings();
    if (!SkillEnded(seat, on, settings.autoLockNum, &StopAutoLock)) return;
    const bool hasGold = HasGoldForShot();
    // The request is all that happens here; the use is counted when the lock comes on and this
    // event returns.
    if (hasGold && settings.isAutoLock && settings.autoLockNum >= 1) return NetSender::UseSkill(SkillId::LOCK, 0);
    // With gold left and auto-lock off, this lock was not one of auto-fire's, so there is nothing
    // to stop.
    if (!hasGold || settings.isAutoLock) StopAutoLock();
    // This does nothing while another mode is still on.
    settings.CheckAutoFire();
}

void AutoFireController::OnSetFury(int seat, bool on, bool /*isUseDiamond*/) {
    AutoFire& settings = Settings();
    if (!SkillEnded(seat, on, settings.autoFuryNum, &StopAutoFury)) return;
    const bool hasGold = HasGoldForShot();
    // Fury comes before lock: lock is asked for only if fury is off or has no uses left.
    if (hasGold && settings.isAutoFury && settings.autoFuryNum >= 1) return NetSender::UseSkill(SkillId::FURY, 0);
    if (hasGold && settings.isAutoLock && settings.autoLockNum >= 1) return NetSender::UseSkill(SkillId::LOCK, 0);
    if (!hasGold || settings.isAutoFury) StopAutoFury();
    settings.CheckAutoFire();
}

void AutoFireController::OnDrillDrop(int seat) {
    if (IsLocal(seat)) isDropDrill = true;
}

void AutoFireController::OnDrillExplode(int seat, Vec2 /*point*/, const FishGold& /*caught*/, int64_t /*gain*/,
                                        int /*drillFishId*/) {
    if (!IsLocal(seat)) return;
    isDropDrill = false;
    const AutoFire& settings = Settings();
    // Modes with uses left are started again through the same events as an ordinary start, so the
    // time of asking is noted as well.
    if (settings.isAutoLock && settings.autoLockNum > 0) EventCenter::Trigger(Events::EVT_ON_START_AUTO_LOCK);
    if (settings.isAutoFury && settings.autoFuryNum > 0) EventCenter::Trigger(Events::EVT_ON_START_AUTO_FURY);
    // The tip is then shown or hidden to match the modes that are on.
    EventCenter::Trigger(Events::EVT_ON_SHOW_AUTO_FIRE,
                         settings.isAutoFire || settings.isAutoLock || settings.isAutoFury);
}

// Only the time is noted, for OnPauseViewClose to see that a request is already on its way.
void AutoFireController::OnStartAutoLock() { lockAskedAt_ = FrameClock::Now(); }

void AutoFireController::OnStartAutoFury() { furyAskedAt_ = FrameClock::Now(); }

bool AutoFireController::IsAsked(double askedAt) const {
    return askedAt >= 0 && FrameClock::Now() - askedAt < kAnswerSeconds;
}

void AutoFireController::OnPauseViewOpen(const std::string& /*window*/) {
    if (!IsPlaying()) return;
    // Windows may lie on top of one another, so they are counted: with two open, closing one
    // leaves the count at 1 and the pause in force.
    if (++pauseAutoFireViewNum < 1) return;
    AutoFireTipView::SetAutoTip(false);
    // A running lock or fury is not cut off; the pause then waits for SkillEnded.
    if (!Game::play || (!Game::play->isSkillFury && !Game::play->isSkillLock)) Settings().pauseAutoFire = true;
}

// The skills asked for here pass the same tests of uses and gold as those asked for when a skill ends.
void AutoFireController::OnPauseViewClose(const std::string& /*window*/) {
    if (!IsPlaying()) return;
    // A window opened before play began was not counted, yet its closing may be, so the count
    // stops at 0.
    pauseAutoFireViewNum = std::max(pauseAutoFireViewNum - 1, 0);
    if (pauseAutoFireViewNum > 0) return;
    AutoFire& settings = Settings();
    // The pause ends and the tip returns even if the gold does not reach for a shot and no skill
    // is asked for.
    settings.pauseAutoFire = false;
    AutoFireTipView::SetAutoTip(true);
    if (!HasGoldForShot()) return;
    const bool isFury = Game::play && Game::play->isSkillFury, isLock = Game::play && Game::play->isSkillLock;
    // The window's own start has pressed the buttons already; asking again would pay twice.
    if (settings.isAutoFury && !isFury && settings.autoFuryNum >= 1 && !IsAsked(furyAskedAt_))
        NetSender::UseSkill(SkillId::FURY, 0);
    if (settings.isAutoLock && !isLock && settings.autoLockNum >= 1 && !IsAsked(lockAskedAt_))
        NetSender::UseSkill(SkillId::LOCK, 0);
}

void AutoFireHelper::Describe(Class<AutoFireHelper>& /*c*/) {}

// A window that is hidden goes away as one that is closed does, and one shown again opens again.
void AutoFireHelper::OnStart() {
    started_ = true;
    Open();
}

void AutoFireHelper::OnEnable() {
    // An enable before the start is left to OnStart; only later ones open the window again.
    if (started_) Open();
}

// Disabling and destroying both close, and the flag in Close turns the second call into nothing.
void AutoFireHelper::OnDisable() { Close(); }

void AutoFireHelper::OnDestroy() { Close(); }

void AutoFireHelper::Open() {
    // The flag keeps the events in pairs. A second open without a close would leave the
    // controller's count too high and auto-fire paused for good.
    if (std::exchange(opened_, true)) return;
    EventCenter::Trigger(Events::EVT_PAUSE_AUTO_FIRE_VIEW_OPEN, GetNode()->Name());
}

void AutoFireHelper::Close() {
    if (std::exchange(opened_, false)) EventCenter::Trigger(Events::EVT_PAUSE_AUTO_FIRE_VIEW_CLOSE, GetNode()->Name());
}

void AutoFireTipView::Describe(Class<AutoFireTipView>& c) { c.Static("SetAutoTip", &AutoFireTipView::SetAutoTip); }

void AutoFireTipView::SetAutoTip(bool shown) {
    // Only hides or shows a tip that exists; loading and destroying it is left to OnShowAutoFire.
    if (autoTip) autoTip->SetActive(shown);
}

void AutoFireTipView::OnEnable() {
    EventCenter::Listen(Events::EVT_ON_SHOW_AUTO_FIRE, {this, &AutoFireTipView::OnShowAutoFire});
}

void AutoFireTipView::OnDisable() {
    EventCenter::Ignore(Events::EVT_ON_SHOW_AUTO_FIRE, {this, &AutoFireTipView::OnShowAutoFire});
    // The exchange empties the shared reference, so SetAutoTip does not reach for a destroyed tip.
    Destroy(std::exchange(autoTip, {}));
}

void AutoFireTipView::OnShowAutoFire(bool shown) {
    if (!shown) {
        Destroy(std::exchange(autoTip, {}));
        return;
    }
    // Repeated show events keep the tip already there instead of loading a second one.
    if (!autoTip) autoTip = UIPopup::Load("ui_auto_fire", "auto_tip");
}

void AutoFireTip::Describe(Class<AutoFireTip>& c) {
    c.Method("OnBtnClose", &AutoFireTip::OnBtnClose).Method("OnBtnSetting", &AutoFireTip::OnBtnSetting);
}

// At the seat's swing point, moved out towards the edge when the wings' captions, which stand in the middle between
// the bottom cannons at about the same height, would reach it.
void AutoFireTip::OnStart() {
    Vec2 at = Position::GetSwingPositionUI(Position::GetRelativeSeat(Game::seatId));
    // For a tip 200 wide this is 165 + 10 + 100 = 275: a swing point at -120 moves to -275, and
    // one at 300 stays. A point at exactly 0 goes to the right.
    const float clear = kWingCaptionHalf + kTipGap + GetNode()->Size().x / 2;
    if (std::abs(at.x) < clear) at.x = at.x < 0 ? -clear : clear;
    GetNode()->SetLocalPosition(at);
}

void AutoFireTip::OnBtnClose() {
    // The event may destroy this very tip, so what follows uses only the static settings and no
    // member.
    EventCenter::Trigger(Events::EVT_ON_SHOW_AUTO_FIRE, false);
    AutoFire::inst.StopAutoFire(true);
}

void AutoFireTip::OnBtnSetting() { UIPopup::Load("ui_auto_fire", "auto_fire"); }

}  // namespace Fish
