/*
 * Drives the tutorial's lock and freeze buttons, its waves of fish and its robots.
 * GuideSkillButton handles clicks, the cooldown and the mask for both skills, and each skill
 * supplies StartSkill and StopSkill. The cooldown is also the skill's duration: when it runs out,
 * the skill stops and the button stays forbidden until AllowUse. GuideSingleModeManager works
 * beside them, queueing a track at intervals and letting the robots fire on each update. Nearly
 * all of it acts on the shared state in Game, parts of which may be null.
 */
#include "plugin/battle/field/guide/guide_skills.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "plugin/battle/field/game_view_single_mode.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/game_single_mode.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/config.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

constexpr char kCoolingDown[] = "string_jinengzhengzailengquezhong";
constexpr char kNoneLeft[] = "string_daojushuliangbuzu";
/// The tutorial's boss, at which the robots fire.
constexpr int kGuideBoss = 3;
constexpr int kFirstRobotSeat = 2;
constexpr int kMillisPerSecond = 1000;

void Say(const char* key) { MessageTip2::Inst()->Show(Config::Str(key), MessageTip2::MessageTypes::skill); }

/// Whole seconds of the server's clock.
double ServerSeconds() {
    // The division is done on integers, so the fraction is dropped before the cast: 12999 ms gives
    // 12.0.
    return static_cast<double>(Utils::GetServerNowTime() / kMillisPerSecond);  // NOLINT(bugprone-integer-division)
}

PlayerPtr LocalSeat() { return Game::players ? Game::players->Get(Game::seatId) : nullptr; }

}  // namespace

template <class Skill>
void GuideSkillButton<Skill>::DescribeButton(Class<Skill>& c) {
    c.Field("maskImage", &Skill::maskImage)
        .Field("cdTotal", &Skill::cdTotal)
        .Field("count", &Skill::count)
        .Field("isForbid", &Skill::isForbid)
        .Method("OnClick", &Skill::OnClick);
}

template <class Skill>
void GuideSkillButton<Skill>::OnEnable() {
    // The cast holds because each skill derives from GuideSkillButton of itself. The button
    // enabled last is the one that `inst` refers to.
    inst = static_cast<Skill*>(this);
}

template <class Skill>
void GuideSkillButton<Skill>::OnClick() {
    // A forbidden button ignores the click without a tip; the two refusals after it tell the
    // player why.
    if (isForbid) return;
    if (bCD) return Say(kCoolingDown);
    if (count <= 0) return Say(kNoneLeft);
    // The cooldown starts first and whatever StartSkill does: it runs even if the skill returns
    // early for want of a player.
    StartCD();
    Skill::StartSkill();
}

template <class Skill>
void GuideSkillButton<Skill>::StartCD() {
    bCD = true;
    cdTimer = cdTotal;
}

template <class Skill>
void GuideSkillButton<Skill>::StartCD(float timer) {
    bCD = true;
    // `timer` may exceed `cdTotal`, which still scales the mask: 15 of 10 gives 1.5, clamped to 1,
    // so the mask stays full until 10 are left.
    cdTimer = timer;
}

template <class Skill>
void GuideSkillButton<Skill>::OnUpdate() {
    if (!bCD) return;
    if (cdTimer > 0) {
        // A total of 0 would otherwise divide by zero.
        SetMask(cdTotal > 0 ? cdTimer / cdTotal : 0);
    } else {
        // StopCD must precede ForbidUse: it empties the mask, which ForbidUse then fills, and the
        // other order would leave a forbidden button looking ready. It also clears `bCD`, so the
        // skill is stopped once.
        StopCD();
        StopSkill();
        ForbidUse();
    }
    // Taken off after the test, so the skill ends on the update after the one that brings the
    // timer to 0 or below.
    cdTimer -= FrameClock::Delta();
}

template <class Skill>
void GuideSkillButton<Skill>::StopCD() {
    SetMask(0);
    bCD = false;
}

template <class Skill>
void GuideSkillButton<Skill>::ForbidUse() {
    SetMask(1);
    isForbid = true;
    if constexpr (std::is_same_v<Skill, GuideSingleModeFreeze>) Log::Info("Freeze.ForbidUse");
}

template <class Skill>
void GuideSkillButton<Skill>::AllowUse() {
    // Leaves `bCD` and the timer alone: during a cooldown the next update draws the mask again.
    SetMask(0);
    isForbid = false;
}

template <class Skill>
void GuideSkillButton<Skill>::SetMask(float fill) {
    if (maskImage) maskImage->fillAmount = std::clamp(fill, 0.f, 1.f);
}

// The template's members are defined in this file, so other files can link to them just for the
// skills instantiated here. A new skill needs its own line.
template class GuideSkillButton<GuideSingleModeLock>;
template class GuideSkillButton<GuideSingleModeFreeze>;

void GuideSingleModeLock::StartSkill() {
    const PlayerPtr player = Game::play ? LocalSeat() : nullptr;
    if (!player) return;
    if (player->userId == Me::userId) Game::play->isSkillLock = true;
    BattleContext::inst.lockEffect(Game::seatId);
    EventCenter::Trigger(Events::SET_LOCK_STAT, Game::seatId, true, false);
    Audio::PlayEffect("lock");
}

void GuideSingleModeLock::StopSkill() {
    const PlayerPtr player = LocalSeat();
    if (!player) return;
    if (player->userId == Me::userId && Game::play) Game::play->isSkillLock = false;
    // In fury the target and its lock effect stay, though the skill's flag is cleared and both
    // events below still go out.
    if (!player->isFury) {
        player->lockFishId = 0;
        BattleContext::inst.unLockEffect(Game::seatId);
    }
    EventCenter::Trigger(Events::SET_LOCK_STAT, Game::seatId, false, false);
    EventCenter::Trigger(Events::BATTERY_UNLOCK_FISH, Game::seatId);
}

void GuideSingleModeFreeze::StartSkill() {
    if (!Game::players || !Game::play || !Game::fishManagerSingleMode) return;
    const double now = ServerSeconds();
    Game::fishManagerSingleMode->Freeze(now);
    Game::play->isSkillFrozen = true;
    // Keeps the earlier start if a pause from GameViewSingleMode::StopMove is already running.
    if (Game::play->frozenBgnTime == 0) Game::play->frozenBgnTime = now;
    if (GameViewSingleMode::inst) {
        GameViewSingleMode::inst->Freeze();
        BattleContext::inst.freezeEffect();
    }
    Audio::PlayEffect("freeze");
}

// A freeze that never began shifts nothing: its start stays 0.
void GuideSingleModeFreeze::StopSkill() {
    if (!Game::players || !Game::play) return;
    const double now = ServerSeconds();
    if (Game::fishManagerSingleMode) Game::fishManagerSingleMode->Unfreeze(Game::play->frozenBgnTime, now);
    if (GameViewSingleMode::inst) {
        // Both Unfreeze calls need the start of the freeze, so it is reset to 0 after them; a
        // start left over would be taken for the next freeze's.
        GameViewSingleMode::inst->Unfreeze(Game::play->frozenBgnTime, now);
        BattleContext::inst.unFreezeEffect();
        Game::play->isSkillFrozen = false;
        Game::play->frozenBgnTime = 0;
    }
}

void GuideSingleModeManager::Describe(Class<GuideSingleModeManager>& c) {
    c.Field("fishStartId", &GuideSingleModeManager::fishStartId)
        .Field("trackTime", &GuideSingleModeManager::trackTime)
        .Method("DealTrack", &GuideSingleModeManager::DealTrack);
}

void GuideSingleModeManager::OnStart() {
    Schedule::After(trackTime, {this, &GuideSingleModeManager::DealTrack});
    Log::Info("GuideSingleModeManager.Start");
}

// After about 26 minutes the doubled id would no longer fit; by then the first queues have long gone, so the ids
// begin again.
void GuideSingleModeManager::DealTrack() {
    Log::Info("GuideSingleModeManager.DealTrack");
    constexpr int kFirstStartId = 160;
    // From 160 the ids double up to 1342177280, which is more than half of the int range, so the
    // next is 320.
    fishStartId = fishStartId > std::numeric_limits<int>::max() / 2 ? kFirstStartId * 2 : fishStartId * 2;
    if (Game::fishManagerSingleMode) {
        // The next whole second, never the current one: 41.0 and 41.7 both give 42.
        const double enterTime = std::floor(Utils::GetServerTimeElapse()) + 1;
        Game::fishManagerSingleMode->Cache(GameSingleMode::trackName, fishStartId, enterTime);
    }
    // Outside the check above, so the waves keep their rhythm even while there is no fish manager.
    Schedule::After(trackTime, {this, &GuideSingleModeManager::DealTrack});
}

void GuideSingleModeManager::OnUpdate() {
    if (isRobotFire && Game::isSingleMode) RobotFire();
}

void GuideSingleModeManager::RobotFire() {
    if (!Game::players || !Game::bulletManager) return;
    for (int seatId = kFirstRobotSeat; seatId <= kSeatCount; ++seatId) {
        const PlayerPtr robot = Game::players->Get(seatId);
        // The first empty seat ends the round: with seat 3 empty, seat 4 isn't reached.
        if (!robot) return;
        robot->lockFishId = kGuideBoss;
        Game::bulletManager->Cache(seatId, 0, false, robot->curWeapon, kGuideBoss, Position::Percent2ValueUI(0, 0));
    }
}

}  // namespace Fish
