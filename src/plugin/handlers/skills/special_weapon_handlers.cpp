// The weapons that special fish carry (bomb, drill and hammer crabs, the palm) and the catches of bosses.

#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/handlers/handler_context.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/messages/catch_records.h"
#include "plugin/messages/special_weapon_records.h"
#include "plugin/net/net_center.h"

namespace Fish::Handlers {
namespace {

// Stands in as the bullet id for whatever the drill catches, both in a direct hit and in its final
// blast. The other blasts here pass 0 in that place.
constexpr int kDrillBullet = 6001;
constexpr float kPalmCreditSeconds = 40;
constexpr int kGoldItem = 101;
/// Bosses whose catch pays out on the boss's score panel, whatever the rounds.
constexpr int kPanelBosses[] = {1501, 1525, 1526, 1411};

// Gives 0 when there is no game view. The bomb, drill and hammer get-handlers take 0 as a fish
// that cannot be resolved and start nothing, while the boss handler goes on without it.
int FishResId(int fishId) { return GameView::inst ? GameView::inst->GetFishResID(fishId) : 0; }

// Falls back to a default Vec2 when there is no game view, so callers always have a point to pass
// on.
Vec2 FishPoint(int fishId) { return GameView::inst ? GameView::inst->GetFishPosUI(fishId) : Vec2{}; }

/// One fish of a blast: its payout, then its death.
void ExplodeFish(int seatId, int bulletId, int fishId, int64_t gold, float factor, int weaponId, bool isRecovery,
                 int roundFishId) {
    // The event carries the gold; the FishDie call after it is given only the fish, the reason and
    // the seat. A nonzero roundFishId names the boss whose round the payout belongs to.
    EventCenter::Trigger(Events::INNER_SKILL_EXPLODE_FISH, DieReason::BOSS_CATCH, seatId, bulletId, fishId, gold,
                         factor, weaponId, isRecovery, roundFishId);
    if (GameView::inst) GameView::inst->FishDie(fishId, DieReason::BOSS_CATCH, seatId);
}

void OnMsgSbombGet(const MsgSbombGet& msg) {
    const int fishResId = FishResId(msg.fishId);
    // Without a resource id the bomb is not started at all, as startBomb needs that id as well as
    // the fish's own.
    if (fishResId == 0) return;
    HandlerContext::inst.startBomb(msg.seatId, FishPoint(msg.fishId), msg.burstTimes, msg.fishId, fishResId);
}

void OnMsgSbombLoc(const MsgSbombLoc& msg) { EventCenter::Trigger(Events::SBOMB_LOC, msg.locs); }

// Pays out and kills the fish one by one, then announces the burst with its place and total gain.
// Bomb fish go out with factor 0 and count as recovery.
void OnMsgSbombBurst(const MsgSbombBurst& msg) {
    for (const auto& [fishId, gold] : msg.items) ExplodeFish(msg.seatId, 0, fishId, gold, 0, msg.weaponId, true, 0);
    EventCenter::Trigger(Events::SBOMB_BURST, msg.seatId, msg.loc, msg.gain);
}

void OnMsgCatchBoss(const MsgCatchBoss& msg) {
    const int fishResId = FishResId(msg.fId);
    // A catch without rounds starts as recovery, and a panel boss overrides that. With rounds 0,
    // resource id 1501 ends as false but an id outside the list stays true; with rounds 3 the flag
    // is false for both.
    bool isRecovery = msg.rounds == 0;
    // An unresolved fish skips only the steps that need its resource id. The events, the death and
    // the boss flag below still happen.
    if (fishResId != 0) {
        if (Game::fishManager) Game::fishManager->DeleteByFishResId(fishResId);
        if (std::ranges::find(kPanelBosses, fishResId) != std::end(kPanelBosses)) isRecovery = false;
    }
    // Only the local seat's box is kept for settling, and a boxId of 0 or less means there is
    // none. Both events below still carry the boxId for any seat.
    if (msg.seatId == Game::seatId && msg.boxId > 0) HandlerContext::inst.addSettleBox(msg.boxId);
    EventCenter::Trigger(Events::CATCH_SUCCESS, DieReason::CATCH, msg.seatId, 0, msg.fId, msg.items, msg.weaponId,
                         isRecovery, msg.boxId);
    // The second event repeats the catch with the round details: rounds, gain, carrier ball and
    // the awake and maximum rounds. CATCH_SUCCESS has only the isRecovery flag worked out above.
    EventCenter::Trigger(Events::CATCH_BOSS, DieReason::CATCH, msg.seatId, 0, msg.fId, msg.items, msg.weaponId,
                         msg.rounds, msg.gain, msg.isCarrierBall, msg.awake_round, msg.max_rounds, msg.boxId);
    if (GameView::inst) GameView::inst->FishDie(msg.fId, DieReason::CATCH, msg.seatId, msg.items);
    // Set for a boss caught at any seat, not only the local one.
    Game::isBossEvent = true;
}

void OnMsgRoundCatchGain(const MsgRoundCatchGain& msg) {
    EventCenter::Trigger(Events::BOSS_CATCH_ROUND, msg.fId, msg.round, msg.chip, msg.catchFishes);
}

void OnMsgPhoenixExplode(const MsgPhoenixExplode& msg) {
    // Triggered by the event's name with three values, without the list of caught fish that
    // OnMsgRoundCatchGain sends. Those fish are paid one by one in the loop below.
    EventCenter::Trigger(Events::BOSS_CATCH_ROUND.name, {msg.fId, msg.round, msg.chip});
    for (const auto& [fishId, items] : msg.catchFishes) {
        // Only the first item counts as gold. Items with counts 500 and 2 pay 500, and an empty
        // list pays 0 but the fish still dies.
        const int64_t gold = items.empty() ? 0 : items.front().itemCount;
        ExplodeFish(msg.seatId, 0, fishId, gold, 1, 0, false, msg.fId);
    }
}

void OnMsgDrillGet(const MsgDrillGet& msg) {
    const int fishResId = FishResId(msg.fishId);
    if (fishResId == 0) return;
    // This flag is matched by user id and belongs to the local play, while the isDrill flag
    // further down belongs to whichever player holds the seat. OnMsgDrillExplode clears both.
    if (msg.userId == Me::userId && Game::play) Game::play->isSkillDrill = true;
    // Read before DRILL_DROP goes out, so nothing a listener does to the fish can change where the
    // drill starts.
    const Vec2 point = FishPoint(msg.fishId);
    EventCenter::Trigger(Events::DRILL_DROP, msg.seatId);
    HandlerContext::inst.startDrill(msg.seatId, point, msg.fishId, fishResId);
    if (const PlayerPtr player = Game::players ? Game::players->Get(msg.seatId) : nullptr) player->isDrill = true;
}

// The local drill starts from the touch itself.
void OnMsgDrillFire(const MsgDrillFire& msg) {
    // A nonzero reason drops the message too. The position arrives as percentages and is turned
    // into UI coordinates before it is passed on.
    if (msg.reason != 0 || msg.seatId == Game::seatId) return;
    EventCenter::Trigger(Events::DRILL_FIRE, msg.seatId, Position::Percent2ValueUI(msg.x, msg.y), msg.drillFishId);
}

void OnMsgDrillHit(const MsgDrillHit& msg) {
    EventCenter::Trigger(Events::DRILL_HIT, msg.fishId, msg.isCatched);
    // DRILL_HIT is sent for every hit, but only a value of exactly 1 leads to a payout and a
    // death.
    if (msg.isCatched != 1) return;
    EventCenter::Trigger(Events::INNER_LASER_HIT_FISH, DieReason::BOSS_CATCH, msg.seatId, kDrillBullet, msg.fishId,
                         msg.items, msg.weaponId);
    if (GameView::inst) GameView::inst->FishDie(msg.fishId, DieReason::BOSS_CATCH, msg.seatId);
}

void OnMsgDrillOver(const MsgDrillOver& msg) { EventCenter::Trigger(Events::DRILL_OVER, msg.seatId, msg.drillFishId); }

void OnMsgDrillExplode(const MsgDrillExplode& msg) {
    EventCenter::Trigger(Events::DRILL_EXPLODE, msg.seatId, Position::Percent2ValueUI(msg.x, msg.y), msg.items,
                         msg.gain, msg.drillFishId);
    // Undoes what OnMsgDrillGet set. It happens here and not in OnMsgDrillOver, so the seat counts
    // as drilling until the explosion arrives.
    if (const PlayerPtr player = Game::players ? Game::players->Get(msg.seatId) : nullptr) player->isDrill = false;
    if (msg.userId == Me::userId && Game::play) Game::play->isSkillDrill = false;
    for (const auto& [fishId, gold] : msg.items)
        ExplodeFish(msg.seatId, kDrillBullet, fishId, gold, 1, msg.weaponId, true, 0);
}

void OnMsgHammerGet(const MsgHammerGet& msg) {
    const int fishResId = FishResId(msg.fishId);
    if (fishResId != 0) HandlerContext::inst.startHammer(msg.seatId, msg.fishId, fishResId);
}

void OnMsgHammerExplode(const MsgHammerFire& msg) {
    EventCenter::Trigger(Events::HAMMER_FIRE, msg.seatId, msg.gain);
    // The hammer's blast uses factor 1.6, against 0 for the bomb and 1 for the drill and the
    // phoenix.
    for (const auto& [fishId, gold] : msg.items) ExplodeFish(msg.seatId, 0, fishId, gold, 1.6f, msg.weaponId, true, 0);
}

void OnMsgRuLaiShenZhangGet(const MsgRuLaiShenZhangStart& msg) {
    // Only the local seat registers a property event for the chips won, and its id travels with
    // the palm. Other seats pass -1, as they have no such event.
    const int evtId = msg.seatId == Game::seatId ? HandlerPlayerProperty::inst()->RegisterPropertyEvent(
                                                       kPalmCreditSeconds, msg.chip, kGoldItem)
                                                 : -1;
    HandlerContext::inst.startPalm(msg.seatId, msg.fishId, msg.rounds, msg.chip, evtId);
}

// The fish is not looked up: a plate whose fish has gone starts from the middle.
void OnMsgDragonPlateGet(const MsgDragonPlate& msg) {
    HandlerContext::inst.startDragonPlate(msg.seatId, FishPoint(msg.fishId), msg.fishId,
                                          {msg.scores.begin(), msg.scores.end()}, msg.index, msg.gain);
}

// The palm's effect kills the fish.
void OnMsgRuLaiShenZhangExplode(const MsgRuLaiShenZhangFire& msg) {
    // The items go out with the event instead of through ExplodeFish, so no fish is paid or killed
    // in this handler.
    EventCenter::Trigger(Events::RULAISHENZHANG_FIRE, msg.items, msg.seatId, msg.gain, msg.weaponId);
}

}  // namespace

void InitPlayBoss() {
    NetCenter::Listen("catch_boss", OnMsgCatchBoss);
    NetCenter::Listen("round_catch_gain", OnMsgRoundCatchGain);
    NetCenter::Listen("fire_phoenix_dead", OnMsgPhoenixExplode);
}

void InitPlayDrill() {
    NetCenter::Listen("drill_get", OnMsgDrillGet);
    NetCenter::Listen("drill_fire", OnMsgDrillFire);
    NetCenter::Listen("drill_hit", OnMsgDrillHit);
    NetCenter::Listen("drill_over", OnMsgDrillOver);
    NetCenter::Listen("drill_explode", OnMsgDrillExplode);
}

void InitPlayHammer() {
    // These two names are spelled "drammer", unlike the functions. They are the keys the messages
    // are listened for under, so correcting the spelling on this side alone would leave the
    // handlers uncalled.
    NetCenter::Listen("drammer_get", OnMsgHammerGet);
    NetCenter::Listen("drammer_fire", OnMsgHammerExplode);
}

void InitPlayDragonPlate() { NetCenter::Listen("dragonplate_get", OnMsgDragonPlateGet); }

void InitPlaySbomb() {
    NetCenter::Listen("sbomb_get", OnMsgSbombGet);
    NetCenter::Listen("sbomb_burst", OnMsgSbombBurst);
    NetCenter::Listen("sbomb_locs", OnMsgSbombLoc);
}

void InitPlayRuLaiShenZhang() {
    NetCenter::Listen("rulaishenzhang_get", OnMsgRuLaiShenZhangGet);
    NetCenter::Listen("rulaishenzhang_fire", OnMsgRuLaiShenZhangExplode);
}

}  // namespace Fish::Handlers
