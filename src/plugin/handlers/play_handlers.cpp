// The server's side of a shot: the cannon's multiple, the fish groups that it adds and removes, the answers to the
// shots, and the catches.

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/die_reason.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/handlers/handler_context.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/messages/catch_records.h"
#include "plugin/messages/table_records.h"
#include "plugin/net/net_center.h"

namespace Fish::Handlers {
namespace {

constexpr int kFirstFireResponse = 120061;
// The only refusal of a catch that leaves a line in the log; `OnMsgCatchFailed` drops the other
// reasons silently.
constexpr int kInvalidFish = 3;

// Applies a seat's new cannon level, and does nothing for a refused change or when no table is set
// up.
void OnMsgMultipleChanged(const MsgGchg& msg) {
    if (msg.reason > 0 || !Game::players) return;
    // A record without a seat (an id below 1) means the local player's.
    const PlayerPtr player = Game::players->Get(msg.seatId < 1 ? Game::seatId : msg.seatId);
    if (!player) return;
    player->curWeapon.Change(msg.gLv);
    // The maximum only rises. With a maximum of 5, a change to 7 lifts it to 7, while a change to
    // 3 moves the current weapon alone.
    if (player->maxWeapon.weaponId < msg.gLv) player->maxWeapon.Change(msg.gLv);
    EventCenter::Trigger(Events::EVT_MULTIPLE_CHANGED, player->seatId, player->curWeapon.multiple, false);
}

// A plain substring test on the group's id, so a new group whose name happens to contain either
// word is announced as special too.
bool IsSpecialTrack(const std::string& track) { return Contains(track, "boss") || Contains(track, "special"); }

// Caches each group of the record, but announces at most one special fish, however many special
// groups came together.
void OnMsgAddFishGroup(const MsgAddGroup& msg) {
    if (!Game::fishManager) return;
    FishWavePtr special;
    for (const MsgAddGroup::Group& group : msg.groups) {
        Game::fishManager->Cache(group.grpId, group.fStartId, group.enT);
        // Stands below the caching, so that ordinary groups, and those after the announced one,
        // are still cached.
        if (special || !IsSpecialTrack(group.grpId)) continue;
        // Looked up after `Cache` has taken in the group that starts with this id. If nothing is
        // found, `special` stays null and a later special group of the same record may take its
        // place.
        special = Game::fishManager->GetByFishId(group.fStartId);
        if (!special) Log::Warning("specialFish is null : {0}", group.grpId);
    }
    if (special) EventCenter::Trigger(Events::SPECIAL_FISH_COMING, special->fishId, special->fishResId);
}

// The answer to the local player's own shot: it names no seat, and `Game::seatId` is used
// throughout.
void OnMsgFireResponse(const MsgFireResponse& msg) {
    BI::ReportBiJustOnce(kFirstFireResponse);
    if (msg.reason != 0) {
        // A refused shot costs nothing: its bullet is removed and no balance is touched.
        if (GameView::inst) GameView::inst->BulletDie(Game::seatId, msg.bulletId);
        return;
    }
    if (const PlayerPtr me = Game::players ? Game::players->me() : nullptr) me->gold = msg.totalGold;
    Me::SetGold(msg.totalGold);
    // `Me` takes the new total, but the shown gold takes only the cost, because it may still lack
    // pending credits. With 1500 in `Me`, 500 pending and 1000 shown, a shot of 10 leaves 1490 and
    // 990; the credit then brings both to 1490.
    HandlerPlayerProperty::inst()->SubtractGold(msg.gold);
    HandlerContext::inst.onFireResponse(msg.gold, msg.weaponId);
}

void OnMsgFireBroadcast(const MsgFireBroadcast& msg) {
    if (!Game::playing || !Game::players) return;
    const PlayerPtr player = Game::players->Get(msg.seatId);
    if (!player) return;
    // The local seat's gold comes with its own fire response, which keeps pending gains out of the
    // shown number. Taking it here as well would bypass that.
    if (player->seatId != Game::seatId) {
        player->gold = msg.gold;
        EventCenter::Trigger(Events::EVT_GOLD_INFO_CHG, player->userId, msg.gold, false);
    }
    EventCenter::Trigger(Events::EVT_ARENA_SUB_BULLET, player->seatId);
    // The bullet gets the seat's state as it is now: fury, weapon and target, as the multiple and
    // skill handlers last set them.
    Game::bulletManager->Cache(player->seatId, msg.bulletId, player->isFury, player->curWeapon, player->lockFishId,
                               Position::Percent2ValueUI(msg.x, msg.y));
}

void OnMsgCatchSuccess(const MsgCatchSuccess& msg) {
    // Only the local player's boxes are noted for settling; a `boxId` of 0 means that the catch
    // has none.
    if (msg.seatId == Game::seatId && msg.boxId > 0) HandlerContext::inst.addSettleBox(msg.boxId);
    // Fired even when there is no view, so the payout does not depend on the fish being drawn.
    EventCenter::Trigger(Events::CATCH_SUCCESS, DieReason::CATCH, msg.seatId, msg.bulletId, msg.fishId, msg.items,
                         msg.weaponId, true, msg.boxId);
    if (GameView::inst)
        GameView::inst->FishDie(msg.fishId, DieReason::CATCH, msg.seatId, msg.items, msg.dirx, msg.diry);
}

void OnMsgCatchFailed(const MsgCatchFailed& msg) {
    if (msg.reason == kInvalidFish) Log::Info("invalid fish: {0}, {1}", msg.fishId, msg.bulletId);
}

// Removes fish that nobody caught: they die with the reason `Run`, without a seat or items. The
// table's data is cleared first, and also when no view exists.
void OnMsgKilledFishes(const MsgKilledFishes& msg) {
    if (Game::fishManager) Game::fishManager->DeleteByFishIds(msg.fishes);
    if (!GameView::inst) return;
    for (const int fishId : msg.fishes) GameView::inst->FishDie(fishId, DieReason::Run);
}

// Takes no record and does nothing; the boss and tide keys below are registered with it.
void Ignore() {}

}  // namespace

// The skill handlers of the same step follow these.
void InitPlay() {
    NetCenter::Listen(Messages::gchg, OnMsgMultipleChanged);
    NetCenter::Listen(Messages::add_group, OnMsgAddFishGroup);
    NetCenter::Listen(Messages::fire_response, OnMsgFireResponse);
    NetCenter::Listen(Messages::fire_broadcast, OnMsgFireBroadcast);
    NetCenter::Listen(Messages::catch_success, OnMsgCatchSuccess);
    NetCenter::Listen(Messages::catch_failed, OnMsgCatchFailed);
}

void InitPlayLanternFish() {
    for (const char* key : {Messages::boss_warning, Messages::boss_clear, Messages::boss_start})
        NetCenter::Listen(key, Ignore);
    NetCenter::Listen(Messages::killedFishes, OnMsgKilledFishes);
    for (const char* key : {Messages::tide_warning, Messages::tide_clear, Messages::tide_start})
        NetCenter::Listen(key, Ignore);
}

}  // namespace Fish::Handlers
