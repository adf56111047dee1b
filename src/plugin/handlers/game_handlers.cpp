// The table session: entering, the server's clock, players coming and going, levels, cannon upgrades, the bonus
// lottery, chat and emotes.

#include <cmath>

#include "engine/base/log.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/config.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/handler_context.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/messages/cannon_records.h"
#include "plugin/messages/lottery_records.h"
#include "plugin/messages/table_records.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/skill_requests.h"
#include "plugin/net/requests/weapon_requests.h"

namespace Fish::Handlers {
namespace {

constexpr int kQuickStartFailed = 120062;
constexpr int kClockDrifted = 120201;
/// Seconds by which the server's clock may differ from ours before the table is set right.
constexpr float kMostClockDiff = 5;
constexpr int kForgeWeapon = 2136;
/// The multiple with which the plain cannon gives way to the next one.
constexpr int kSecondCannonWeapon = 2114;
constexpr int kSecondCannon = 2;
/// Emotes from this id on are the dear ones.
constexpr int kFirstDearEmote = 11303;
constexpr int64_t kEmotePrice = 3000, kDearEmotePrice = 12000;

bool IsMe(int64_t userId) { return userId == Me::userId; }

// A reason of 0 needs no work here. Any other is reported, and the table is released before the
// lobby loads.
void OnMsgQuickStart(const MsgQuickStart& msg) {
    if (msg.reason == 0) return;
    BI::ReportBi(kQuickStartFailed, Json{{"ErrorCode", msg.reason}});
    Game::Release();
    SceneLoading::LoadScene("lobby", "lobby");
}

void OnMsgTableInfo(const MsgTableInfo& msg) {
    // The clock is set first, so that Game::Init already runs on the server's time.
    Utils::SetServerTime(msg.nowServerTime, msg.tStartTime);
    Game::Init(msg);
    HandlerPlayerProperty::inst()->ClearEvtList();
    EventCenter::Trigger(Events::EVT_TABLE_INFO);
}

void OnMsgFishSync(const MsgFishSync& msg) {
    // Our time is in milliseconds and the server's in seconds: 1007000 against 1000 gives 7, which
    // is above the limit of 5. The subtraction is done in doubles because large second counts
    // would lose precision as floats.
    const auto diff =
        static_cast<float>(std::abs(static_cast<double>(Utils::GetServerNowTime()) * 0.001 - msg.nowServerTime));
    if (diff <= kMostClockDiff) return;
    Log::Warning("Sync Time Diff:{0}", diff);
    BI::ReportBi(kClockDrifted, Json{{"diff", Format("{0}", diff)}});
    // The clock is put right before the fish are synced, so that both calls below work with the
    // corrected time.
    Utils::SetServerTime(msg.nowServerTime);
    if (Game::fishManager) Game::fishManager->SyncFish(msg);
    if (GameView::inst) GameView::inst->SyncFish(msg);
}

void OnMsgPlayerEnter(const MsgSit& msg) {
    if (!Game::players) return;
    const PlayerPtr player = Game::players->PlayerEnter(msg);
    EventCenter::Trigger(Events::PLAYER_ENTER, player);
    // Sends the local player's lock again whenever someone enters. An id of 0 means that no fish
    // is locked.
    if (const PlayerPtr me = Game::players->me(); me && me->lockFishId > 0) NetSender::LockFish(me->lockFishId);
}

void OnMsgPlayerLeave(const MsgLeave& msg) {
    if (!Game::playing) return;
    // Only a forced leave of the local player ends the session here: sounds stop, the table is
    // released and a new scene loads. An unforced one takes the same path below as anyone else's.
    if (IsMe(msg.userId) && msg.isForce) {
        EventCenter::Trigger(Events::FMOD_STOP_ALLEFFECT);
        Game::Release();
        if (HandlerContext::inst.takeAutoQuickStart())
            SceneLoading::LoadScene("game", "game");
        else
            SceneLoading::LoadScene("lobby", "lobby");
        return;
    }
    // The seat's bullets are dealt with while its player is still there; PlayerLeave comes after.
    if (GameView::inst) GameView::inst->BulletDie(msg.seatId, 0);
    if (Game::players) Game::players->PlayerLeave(msg);
    EventCenter::Trigger(Events::PLAYER_LEAVE, msg.userId, msg.seatId);
}

void OnMsgLevelUp(const MsgLevelUp& msg) {
    // The gain is optional. Without one the event still goes out, carrying a default Gain.
    const MsgLevelUp::Gain gain = msg.gain.value_or(MsgLevelUp::Gain{});
    if (IsMe(msg.userId)) {
        Me::level = msg.uLv;
        EventCenter::Trigger(Events::EVT_LEVEL_UP, msg.uLv, gain.chip, gain.dmd, gain.items);
        return;
    }
    // The local player's level is kept in Me; anyone else's is kept on their player record, and
    // nothing happens if they aren't found.
    if (const PlayerPtr player = FindPlayer(msg.userId)) player->level = msg.uLv;
}

void OnMsgWeaponUpgrade(const MsgWeaponUpgrade& msg) {
    if (msg.reason != 0) return;
    const PlayerPtr player = Game::players ? Game::players->Get(msg.seatId) : nullptr;
    if (!player) return;
    const int gold = msg.gain ? msg.gain->chip : 0;
    const bool isMe = IsMe(player->userId);
    if (isMe) {
        Me::weaponId = msg.gLv;
        // A message without a cost takes 0 diamonds.
        HandlerPlayerProperty::inst()->SubtractDiamond(msg.consume ? msg.consume->dmd : 0);
        HandlerPlayerProperty::inst()->AddGold(gold);
        if (Me::weaponId == kForgeWeapon) HandlerContext::inst.showForgeGuide();
        const auto weapon = Config::GetWeapon(Me::weaponId);
        // Reports the weapon's multiple, or 0 when the config has no such weapon.
        HandlerContext::inst.reportGunUp(weapon ? weapon->multiple : 0);
    }
    // An upgrade raises the highest weapon and also switches to it at once. Both are set before
    // the events, which pass on the new multiple.
    player->maxWeapon.Change(msg.gLv);
    player->curWeapon.Change(msg.gLv);
    EventCenter::Trigger(Events::EVT_WEAPON_UPGRADE, msg.seatId, msg.gLv, gold);
    EventCenter::Trigger(Events::EVT_MULTIPLE_CHANGED, msg.seatId, player->curWeapon.multiple, false);
    // Reads the highest weapon, so it must stay below the change above. It holds only for the
    // upgrade that lands exactly on kSecondCannonWeapon, and only while the plain cannon is worn,
    // so a cannon the player has chosen is left alone. The seat changes at once and the server is
    // told afterwards.
    if (isMe && player->cannonId == PlayerInfo::kPlainCannon && player->maxWeapon.weaponId == kSecondCannonWeapon) {
        player->cannonId = kSecondCannon;
        NetSender::ChangeWeapon(kSecondCannon);
    }
}

void OnMsgLotteryTask(const MsgLotteryTask& msg) {
    if (msg.reason != 0) return;
    const MsgLotteryTask::Reward reward = msg.reward.value_or(MsgLotteryTask::Reward{});
    // The local player's listeners get the whole reward; for others only its level and prize are
    // passed on, as a tip.
    if (IsMe(msg.userId))
        EventCenter::Trigger(Events::EVT_LOTTERY_RESULT, msg.seatId, std::make_shared<MsgLotteryTask::Reward>(reward),
                             msg.userId);
    else
        EventCenter::Trigger(Events::EVT_LOTTERY_TIP, msg.seatId, reward.level, reward.prize);
}

void OnMsgReciveEmoji(std::shared_ptr<MsgTableChat> msg) { EventCenter::Trigger(Events::EVT_TABLE_CHAT, msg); }

void OnMsgReciveInteractive(const MsgTableSmile& msg) {
    if (msg.code != 0) return MessageTip2::Inst()->Show(Config::Str(msg.str), MessageTip2::MessageTypes::skill);
    EventCenter::Trigger(Events::EVT_TABLE_SMILE, msg.seatId, msg.toSeatId, msg.smileId);
    // Only the sender pays: emote 11302 costs 3000 gold and 11303 costs 12000.
    if (msg.seatId == Game::seatId)
        HandlerPlayerProperty::inst()->SubtractGold(msg.smileId < kFirstDearEmote ? kEmotePrice : kDearEmotePrice);
}

// Gives a message a handler that does nothing.
void Ignore() {}

}  // namespace

void InitGame() {
    NetCenter::Listen(Messages::quick_start, OnMsgQuickStart);
    NetCenter::Listen(Messages::table_info, OnMsgTableInfo);
    NetCenter::Listen(Messages::game_fish_sync, OnMsgFishSync);
    NetCenter::Listen(Messages::sit, OnMsgPlayerEnter);
    NetCenter::Listen(Messages::leave, OnMsgPlayerLeave);
    NetCenter::Listen(Messages::lvup, OnMsgLevelUp);
    NetCenter::Listen(Messages::gup, OnMsgWeaponUpgrade);
    NetCenter::Listen(Messages::lottery_task, OnMsgLotteryTask);
    // These dragon king messages are registered with Ignore, so they arrive without changing the
    // table.
    for (const char* key :
         {Messages::dragonKing_bossStart, Messages::dragonKing_ballSkillEffect, Messages::dragonKing_dizzy,
          Messages::dragonKing_dizzyRecover, Messages::dragonKing_bossEnd})
        NetCenter::Listen(key, Ignore);
    NetCenter::Listen(Messages::table_chat, OnMsgReciveEmoji);
    NetCenter::Listen(Messages::table_smile, OnMsgReciveInteractive);
}

}  // namespace Fish::Handlers
