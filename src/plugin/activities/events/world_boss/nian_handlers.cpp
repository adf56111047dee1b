// The server's messages about the world boss: the round's phases, the shared health, the hits, the end and its
// rankings, and the claim of a rank's reward.
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "plugin/activities/events/world_boss/nian_monster.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/die_reason.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/big_monster_records.h"
#include "plugin/messages/game_config_records.h"
#include "plugin/net/net_center.h"

namespace Fish::Handlers {
namespace {

NianMonster& Model() { return *NianMonster::inst(); }

/// The player at this table with that id; null when there is none.
PlayerPtr AtThisTable(int64_t userId) {
    // The order of the tests matters: players is used only once a table is known to be in play. An
    // id of 0 stands for nobody and is never looked up.
    if (!Game::playing || !Game::players || userId == 0) return nullptr;
    const PlayerPtr player = Game::players->Get(userId);
    // The id is compared again, so that only an exact match counts, whatever the lookup hands
    // back.
    return player && player->userId == userId ? player : nullptr;
}

// Stores the state of a round that may already be under way. Everything is written before the
// event, which carries no data of its own, so its listeners have to read the model.
void OnNianMonsterMsgTableInfo(const MsgBigMonsterTableInfo& record) {
    NianMonster& model = Model();
    model.bigNianHp = record.bigNianHp;
    model.bigNianLeftTs = record.bigNianLeftTs;
    model.bigNianOpen = record.bigNianOpen;
    model.bigNianStat = record.bigNianStat;
    Log::Info("OnNianMonsterMsgTableInfo:{0}", record.bigNianStat);
    model.bigNianVersion = record.bigNianVersion;
    model.stageHpInfo = record.stageHpInfo;
    // The total comes from the stages, while bigNianHp is the health left now, which can be lower
    // once the fight has begun.
    model.totalHp = NianMonster::SumStages(record.stageHpInfo);
    EventCenter::Trigger(Events::BIG_MONSTER_INFO_READY);
}

void OnMsgBigMonsterInfo(const MsgBigMonsterInfo& record) {
    // A refused request leaves the stored days as they were and opens no introduction.
    if (record.code != 0) return;
    // The history's day arrows index into this list, so it is stored before the introduction that
    // leads there is announced.
    Model().openDateList = record.dayList;
    EventCenter::Trigger(Events::BIG_MONSTER_INTRO, record.startDate, record.endDate);
}

void OnMsgBigMonsterRankInfo(const MsgBigMonsterRankInfo& record) {
    NianMonster& model = Model();
    // Replaces the previous answer whole: the model holds the rankings of one answer at a time,
    // and the key list below is rebuilt to match.
    model.bigMonsterRanks = record.bigMonsterRanks;
    // A round goes by the Unix second at which it ended; one under any other name has no time to show and is left out.
    model.ransKeyList.clear();
    // This filter is what lets the history parse each listed key without testing it.
    for (const std::string& key : record._bigMonsterRanksKey)
        if (TryParseInt64(key)) model.ransKeyList.push_back(key);
    // The keys are sorted as text, which is order of time for numbers of equal length:
    // "1700000000" comes before "1700003600". The history relies on this when it takes the last
    // key as the latest round.
    std::ranges::sort(model.ransKeyList);
    EventCenter::Trigger(Events::BIG_MONSTER_HISTORY);
}

void OnMsgBigMonsterCoHp(const MsgBigMonsterCoHp& record) {
    // Only the event carries this health; the model's bigNianHp is not touched here.
    EventCenter::Trigger(Events::BIG_MONSTER_SYNC_HP, record.currentHp);
}

void OnMsgBigMonsterLoseHp(const MsgBigMonsterLoseHp& record) {
    // The health bar is told of every hit reported, since the boss's health is shared; the drop
    // below is raised only when the player who hit sits at this table.
    EventCenter::Trigger(Events::BIG_MONSTER_UPDATE_HP, record.fishId, record.catchUserId, record.lose, record.leftHp,
                         record.rewards);
    const PlayerPtr catcher = AtThisTable(record.catchUserId);
    if (!catcher) return;
    // A catcher was found, so Game::players is known to be set. This player may still be missing,
    // hence the test below.
    const PlayerPtr me = Game::players->me();
    EventCenter::Trigger(Events::BIG_MONSTER_DROP, DieReason::CATCH, catcher->seatId, 0, record.fishId, record._rewards,
                         me ? me->curWeapon.weaponId : 0, true, 0);
}

// The end and the death share all but the tip's state, the killer's payout and the way the boss leaves.
void EndRound(const MsgBigMonsterEnd& record, int tipState) {
    NianMonster& model = Model();
    // Must precede the tips event, because the result window reads the next round's time from the
    // model.
    model.nextTime = record.nextTs;
    // The status runs through 1 when a round is announced, 2 when it starts and 0 once it is over.
    model.bigNianStat = 0;
    // The ranking is copied into a shared object, so listeners can keep it after this message is
    // gone. The damage is narrowed to the int that the listeners take.
    EventCenter::Trigger(Events::BIG_MONSTER_TIPS, tipState,
                         std::make_shared<MsgBigMonsterEnd::RankInfo>(record.rankInfo),
                         static_cast<int>(record.mineDamage), record.startDate, record.endDate);
    EventCenter::Trigger(Events::BIG_MONSTER_DEL_TITLE);
    EventCenter::Trigger(Events::BIG_MONSTER_DEL_HP);
}

void OnMsgBigMonsterEnd(const MsgBigMonsterEnd& record) {
    // State 2 is a round that ended with the boss still alive, so the fish leaves with the reason
    // Run; a kill passes 3.
    EndRound(record, 2);
    if (GameView::inst) GameView::inst->FishDie(record.fishId, DieReason::Run);
}

void OnMsgBigMonsterDead(const MsgBigMonsterEnd& record) {
    EndRound(record, 3);
    // The payout is shown only when the killer sits at this table. The boss is removed below in
    // either case.
    if (const PlayerPtr catcher = AtThisTable(record.catchUserId)) {
        EventCenter::Trigger(Events::CATCH_BOSS, DieReason::CATCH, catcher->seatId, 0, record.fishId, CommonItems{},
                             catcher->curWeapon.weaponId, 0, int64_t{0}, false, 0, 0, 0);
    }
    if (GameView::inst) GameView::inst->FishDie(record.fishId, DieReason::CATCH);
}

// A refused claim, or another player's, pays this player nothing: the credits that its lines queued go with it.
void OnMsgBigMonsterGetReward(const MsgBigMonsterGetReward& record) {
    if (record.code != 0 || record.userId != Me::userId)
        return HandlerPlayerProperty::inst()->DropCredits(record.rewards);
    GameReward::Inst().ShowReward(record.rewards);
}

void OnMsgBigMonsterNearEnd(const MsgBigMonsterNearEnd& record) {
    // The notice is meant for one player, so a message that names another is ignored.
    if (record.userId == Me::userId) EventCenter::Trigger(Events::BIG_MONSTER_NEAR_END);
}

void OnMsgBigMonsterReady(const MsgBigMonsterReady& record) {
    NianMonster& model = Model();
    model.bigNianVersion = record.bigNianVersion;
    model.bigNianLeftTs = record.leftTs;
    // Raised before the status turns to 1, so a listener that runs within the call still reads the
    // earlier status, but already has the new version and time left.
    EventCenter::Trigger(Events::BIG_MONSTER_READY);
    model.bigNianStat = 1;
}

void OnMsgBigMonsterStart(const MsgBigMonsterStart& record) {
    NianMonster& model = Model();
    model.bigNianStat = 2;
    model.stageHpInfo = record.stageHpInfo;
    model.totalHp = NianMonster::SumStages(record.stageHpInfo);
    // A new round starts at full health, so the total has to be summed first.
    model.bigNianHp = model.totalHp;
    model.bigNianLeftTs = record.leftTs;
    // Both events come after the model is complete, the start first and the health second.
    EventCenter::Trigger(Events::BIG_MONSTER_START);
    EventCenter::Trigger(Events::BIG_MONSTER_HP);
}

// The reward table comes with the configurations that the lobby asks for after the login.
void OnMsgGameConfig(const MsgGameConfig& record) {
    // One message type serves many configurations, so both the type and the presence of the reward
    // table are tested before the table is read.
    if (record.configType == "big_nian" && record.nianRewards) Model().InitNianRewards(*record.nianRewards);
}

}  // namespace

// Ties each message to its handler. The end and the death arrive in the same record type, so only
// the message key tells them apart.
void InitNianMonster() {
    NetCenter::Listen(Messages::bigNianInfo, OnNianMonsterMsgTableInfo);
    NetCenter::Listen(Messages::game_get_bigNianInfo, OnMsgBigMonsterInfo);
    NetCenter::Listen(Messages::game_big_nian_rank_info, OnMsgBigMonsterRankInfo);
    NetCenter::Listen(Messages::game_big_nian_co_hp, OnMsgBigMonsterCoHp);
    NetCenter::Listen(Messages::game_big_nian_lose_hp, OnMsgBigMonsterLoseHp);
    NetCenter::Listen(Messages::game_big_nian_end, OnMsgBigMonsterEnd);
    NetCenter::Listen(Messages::game_server_big_nian_get_reward, OnMsgBigMonsterGetReward);
    NetCenter::Listen(Messages::game_big_nian_dead, OnMsgBigMonsterDead);
    NetCenter::Listen(Messages::game_big_nian_near_end, OnMsgBigMonsterNearEnd);
    NetCenter::Listen(Messages::game_big_nian_ready, OnMsgBigMonsterReady);
    NetCenter::Listen(Messages::game_big_nian_start, OnMsgBigMonsterStart);
    NetCenter::Listen(Messages::game_config, OnMsgGameConfig);
}

}  // namespace Fish::Handlers
