// The server's answers to the battle skills: lock, fury, freeze, summon, the lasers and the nuclear bombs.

#include "engine/base/log.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/config.h"
#include "plugin/config/skill_id.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/position.h"
#include "plugin/handlers/handler_context.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/messages/skill_records.h"
#include "plugin/net/net_center.h"

namespace Fish::Handlers {
namespace {

/// The pseudo weapon under which a laser's catches are paid: 2201 to 2204 for the four levels.
constexpr int kLaserWeaponOffset = 2905;
/// The weapon under which a nuclear bomb's catches are shown.
constexpr int kNbombWeapon = 2205;

// Null when the table's players are not set up, as well as when `Get` finds nobody, so one test
// covers both.
PlayerPtr PlayerAt(int seatId) { return Game::players ? Game::players->Get(seatId) : nullptr; }

// Accepts the null that `PlayerAt` may give.
bool IsLocal(const PlayerPtr& player) { return player && player->userId == Me::userId; }

/// The toast of a refused skill, for the seat that asked only.
void ShowRefusal(const MsgSkillStart& msg) {
    if (msg.seatId == Game::seatId) MessageTip2::Inst()->Show(Config::Str(msg.str), MessageTip2::MessageTypes::skill);
}

// Only passes the summon on as an event; no state of the table or the seat is changed here.
void OnMsgSkillSummon(const MsgSummon& msg) {
    if (msg.reason != 0) return ShowRefusal(msg);
    EventCenter::Trigger(Events::SKILL_SUMMON, msg.seatId, msg.groupId, msg.isUseDiamond);
}

void OnMsgSkillLockBegin(const MsgLockUse& msg) {
    // For lock, fury and freeze a reason of 1 or more is a refusal; the summon, the lasers and the
    // bombs refuse on anything but 0.
    if (msg.reason >= 1) return ShowRefusal(msg);
    const PlayerPtr player = PlayerAt(msg.seatId);
    if (!player || !Game::play) return;
    // `Game::play` has the local player's skill flags only. Other seats' locks show through the
    // event and the effect below.
    if (IsLocal(player)) Game::play->isSkillLock = true;
    EventCenter::Trigger(Events::SET_LOCK_STAT, msg.seatId, true, msg.isUseDiamond);
    BattleContext::inst.lockEffect(msg.seatId);
    Audio::PlayEffect("lock");
}

// Shared by lock and fury, which keep their target in the same field. `OnMsgFireBroadcast` hands
// it to each bullet that the seat fires from then on.
void OnLockTarget(const MsgLockFish& msg) {
    const PlayerPtr player = PlayerAt(msg.seatId);
    if (!player) return;
    player->lockFishId = msg.fId;
    EventCenter::Trigger(Events::BATTERY_LOCK_FISH, msg.seatId, msg.fId);
}

void OnMsgSkillLockFish(const MsgLockFish& msg) { OnLockTarget(msg); }

// A seat still in fury keeps its target and its mark.
void OnMsgSkillLockEnd(const MsgLockRelease& msg) {
    const PlayerPtr player = PlayerAt(msg.seatId);
    if (!player) return;
    // The local flag is cleared even when fury keeps the target, since it stands for the lock
    // alone.
    if (IsLocal(player) && Game::play) Game::play->isSkillLock = false;
    if (!player->isFury) {
        player->lockFishId = 0;
        BattleContext::inst.unLockEffect(msg.seatId);
    }
    // Both events go out whether or not the seat is still in fury; only the target and the mark
    // depend on that.
    EventCenter::Trigger(Events::SET_LOCK_STAT, msg.seatId, false, false);
    EventCenter::Trigger(Events::BATTERY_UNLOCK_FISH, msg.seatId);
}

void OnMsgSkillFuryBegin(const MsgLockUse& msg) {
    if (msg.reason >= 1) return ShowRefusal(msg);
    const PlayerPtr player = PlayerAt(msg.seatId);
    if (!player) return;
    // Set for any seat, not just the local one: the seat's bullets are cached with it, and
    // `OnMsgSkillLockEnd` reads it to decide whether the target stays.
    player->isFury = true;
    if (IsLocal(player) && Game::play) Game::play->isSkillFury = true;
    EventCenter::Trigger(Events::SET_FURY_STAT, msg.seatId, true, msg.isUseDiamond);
    HandlerContext::inst.furyEffect(msg.seatId);
}

void OnMsgSkillFuryFish(const MsgLockFish& msg) { OnLockTarget(msg); }

void OnMsgSkillFuryEnd(const MsgLockRelease& msg) {
    const PlayerPtr player = PlayerAt(msg.seatId);
    if (!player) return;
    player->lockFishId = 0;
    // From here on, the end of a lock clears the seat's target and mark again, as it does that
    // only for a seat out of fury.
    player->isFury = false;
    if (IsLocal(player) && Game::play) Game::play->isSkillFury = false;
    EventCenter::Trigger(Events::SET_FURY_STAT, msg.seatId, false, false);
    HandlerContext::inst.unFuryEffect(msg.seatId);
    EventCenter::Trigger(Events::BATTERY_UNLOCK_FISH, msg.seatId);
}

// A freeze that extends a running one keeps the first start.
void OnMsgSkillFreezeBegin(const MsgFreeze& msg) {
    if (msg.reason >= 1) return ShowRefusal(msg);
    if (Game::fishManager) Game::fishManager->Freeze(msg.frozenTime);
    if (Game::play) {
        Game::play->isSkillFrozen = true;
        // A start of 0 means that no freeze is in force. If one begins at 1000, another at 1004,
        // and the release comes at 1010, the pause counts as 10, not 6.
        if (Game::play->frozenBgnTime == 0) Game::play->frozenBgnTime = msg.frozenTime;
    }
    EventCenter::Trigger(Events::EVT_FREEZE, msg.seatId, msg.frozenTime, msg.isUseDiamond);
    // The frozen look needs a view, while the fish data above is frozen without one.
    if (GameView::inst) {
        GameView::inst->Freeze();
        BattleContext::inst.freezeEffect();
    }
    Audio::PlayEffect("freeze");
}

// A release with no freeze in force would shift every wave by the whole of the server's time.
void OnMsgSkillFreezeEnd(const MsgFreezeRelease& msg) {
    if (!Game::play || Game::play->frozenBgnTime == 0) return;
    // The fish data, the listeners and the view all get this one start, so they resume with the
    // same shift.
    const double begin = Game::play->frozenBgnTime;
    if (Game::fishManager) Game::fishManager->Unfreeze(begin, msg.releaseTime);
    EventCenter::Trigger(Events::EVT_UNFREEZE, begin, msg.releaseTime);
    if (!GameView::inst) return;
    GameView::inst->Unfreeze(begin, msg.releaseTime);
    BattleContext::inst.unFreezeEffect();
    Game::play->isSkillFrozen = false;
    Game::play->frozenBgnTime = 0;
}

void OnMsgLaserUse(const MsgLaserUse& msg) {
    if (msg.reason != 0) return ShowRefusal(msg);
    // Kept for each seat, because the later hits do not say which laser made them: `OnMsgLaserHit`
    // works out the paying weapon from this.
    if (const PlayerPtr player = PlayerAt(msg.seatId)) player->laserSkillId = msg.skillId;
    // The flag is the local player's; another seat's laser only starts its effect and event.
    if (msg.seatId == Game::seatId && Game::play) Game::play->isSkillLaser = true;
    HandlerContext::inst.startLaser(msg.seatId, msg.skillId);
    EventCenter::Trigger(Events::LASER_BEGIN, msg.seatId, msg.skillId);
}

// The local laser aims by itself.
void OnMsgLaserShot(const MsgLaserShot& msg) {
    // Other seats' shots arrive as percentages of the screen and are turned into a UI position
    // here.
    if (msg.seatId == Game::seatId) return;
    EventCenter::Trigger(Events::LASER_FIRE, msg.seatId, Position::Percent2ValueUI(msg.x, msg.y), 0);
}

void OnMsgLaserHit(const MsgLaserHit& msg) {
    const PlayerPtr player = PlayerAt(msg.seatId);
    // Hits that catch nothing are dropped, as are those of a seat without a player, whose laser is
    // unknown.
    if (!msg.isCatched || !player) return;
    // The skill id less the offset gives the weapon: 5106 becomes 2201. The id is set by
    // `laser_use` and reset by `laser_release`, so a hit has to come between the two. A laser has
    // neither bullet nor box, hence the zeros.
    EventCenter::Trigger(Events::CATCH_SUCCESS, DieReason::LASER, msg.seatId, 0, msg.fId, msg.items,
                         player->laserSkillId - kLaserWeaponOffset, true, 0);
    if (GameView::inst) GameView::inst->FishDie(msg.fId, DieReason::LASER, msg.seatId, msg.items, 0, 0);
}

void OnMsgLaserOver(const MsgLaserEnd& msg) {
    // Reset for the seat's next laser; the event below is fired even if the player has already
    // left.
    if (const PlayerPtr player = PlayerAt(msg.seatId)) player->laserSkillId = 0;
    EventCenter::Trigger(Events::LASER_END, msg.seatId, msg.win);
}

// The common start of both bombs, which differ only in the skill id. By the time the event is
// fired, `msg.reason` is 0.
void BeginNbomb(const MsgNbombBegin& msg, int skillId) {
    if (msg.reason != 0) return ShowRefusal(msg);
    HandlerContext::inst.startNbomb(msg.seatId, skillId);
    EventCenter::Trigger(Events::NBOMB_BEGIN, msg.seatId, skillId, msg.reason, msg.isUseDiamond);
}

void OnMsgNbombBegin(const MsgNbombBegin& msg) { BeginNbomb(msg, SkillId::NBOMB); }

void OnMsgSupperNbombBegin(const MsgNbombBegin& msg) { BeginNbomb(msg, SkillId::SUPER_NBOMB); }

// The effect turns the point for the local player's side itself.
void OnMsgNbombFire(const MsgNbombFire& msg) { EventCenter::Trigger(Events::NBOMB_FIRE, msg.seatId, {msg.x, msg.y}); }

// Fire and explosion carry no skill id, so the super bomb runs the same code as the plain one.
void OnMsgSupperNbombFire(const MsgNbombFire& msg) { OnMsgNbombFire(msg); }

void OnMsgNbombExplode(const MsgNbombExplode& msg) {
    // The total win goes out once, ahead of the single fish: an explosion that takes three fish
    // fires this event and then three of those below.
    EventCenter::Trigger(Events::NBOMB_EXPLODE, msg.seatId, msg.win);
    for (const auto& [fishId, win] : msg.items) {
        // Each entry pairs a fish with its own win. Bullet and box are 0, since the bomb has
        // neither.
        EventCenter::Trigger(Events::INNER_SKILL_EXPLODE_FISH, DieReason::BOSS_CATCH, msg.seatId, 0, fishId, win, 0.f,
                             kNbombWeapon, true, 0);
        // The view gets the seat but no items; the fish's win travels with the event above.
        if (GameView::inst) GameView::inst->FishDie(fishId, DieReason::BOSS_CATCH, msg.seatId);
    }
}

void OnMsgSupperNbombExplode(const MsgNbombExplode& msg) { OnMsgNbombExplode(msg); }

// The prop reaches the displayed count at the next fixed step.
void OnMsgSkillReturn(const MsgSkillReturn& msg) {
    Log::Info("msg.item.itemId:{0}  msg.item.itemCount:{1}", msg.item.itemId, msg.item.itemCount);
    // A duration of 0 is used up by the first step of `AdvanceCredits`. Until then the prop is an
    // ordinary credit, so a bag list that comes first can drop it along with its reload instead of
    // counting it twice.
    HandlerPlayerProperty::inst()->RegisterPropertyEvent(0, msg.item.itemCount, msg.item.itemId);
}

}  // namespace

// The server's names differ from those in the code: `focus` is the lock, `storm` the fury and
// `magicLamp` the summon. Keys are plain text, so a spelling such as `supper_nbomb_use` has to
// stay as it is, or the handler no longer gets its record.
void InitPlaySkill() {
    NetCenter::Listen("magicLamp", OnMsgSkillSummon);
    NetCenter::Listen("focus_use", OnMsgSkillLockBegin);
    NetCenter::Listen("focus_fish", OnMsgSkillLockFish);
    NetCenter::Listen("focus_release", OnMsgSkillLockEnd);
    NetCenter::Listen("storm_use", OnMsgSkillFuryBegin);
    NetCenter::Listen("storm_fish", OnMsgSkillFuryFish);
    NetCenter::Listen("storm_release", OnMsgSkillFuryEnd);
    NetCenter::Listen("skill_freeze", OnMsgSkillFreezeBegin);
    NetCenter::Listen("freeze_release", OnMsgSkillFreezeEnd);
    NetCenter::Listen("laser_use", OnMsgLaserUse);
    NetCenter::Listen("laser_shot", OnMsgLaserShot);
    NetCenter::Listen("laser_penetrate", OnMsgLaserHit);
    NetCenter::Listen("laser_release", OnMsgLaserOver);
    NetCenter::Listen("nbomb_use", OnMsgNbombBegin);
    NetCenter::Listen("nbomb_shot", OnMsgNbombFire);
    NetCenter::Listen("nbomb_explode", OnMsgNbombExplode);
    NetCenter::Listen("supper_nbomb_use", OnMsgSupperNbombBegin);
    NetCenter::Listen("supper_nbomb_shot", OnMsgSupperNbombFire);
    NetCenter::Listen("supper_nbomb_explode", OnMsgSupperNbombExplode);
    NetCenter::Listen("skill_return", OnMsgSkillReturn);
}

}  // namespace Fish::Handlers
