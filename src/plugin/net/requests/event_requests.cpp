// The timed event activities.

#include "plugin/net/requests/event_requests.h"

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "plugin/core/player/table_state.h"
#include "plugin/core/prelude.h"
#include "plugin/net/request_context.h"
#include "plugin/net/requests/arena_requests.h"
#include "plugin/net/requests/corsair_requests.h"
#include "plugin/net/requests/monster_requests.h"

namespace Fish {
namespace {

// Goes out as text, not as a number. ArenaRewardList sends it every time, ArenaQuickStart only
// when the context holds an empty arena type.
constexpr const char* kNoArenaType = "0";

// The arena requests that carry a roomId take it from here while their parameters are being built,
// so the throw comes before anything is sent. SendMsgMatchList does not call this and can go out
// before a match is known.
int ArenaRoomId() {
    const std::optional<int> roomId = RequestContext::inst.arenaRoomId();
    // Tests whether an id is present, not its value: a stored 0 would pass and be returned.
    if (!roomId) throw Error("The arena lists no match");
    return *roomId;
}

}  // namespace

void NetSender::RarevuvUpdateMap() { SendFishMsg("game", "get_pirate_mission"); }

void NetSender::RarevuvMove() { SendFishMsg("game", "pirate_move"); }

void NetSender::RarevuvHuntingAttack(int type) { SendFishMsg("game", "attack_pirate", {{"attackType", type}}); }

void NetSender::RarevuvGetDailyReward() { SendFishMsg("game", "get_pirate_daily_reward"); }

void NetSender::RequestMonsterIntro() { SendFishMsg("game", "get_bigNianInfo"); }

void NetSender::RequestHistoryRankingInfo(const std::string& date) {
    SendFishMsg("game", "big_nian_rank_info", {{"dtStr", date}});
}

void NetSender::RequestMonsterReward(const std::string& rewardType) {
    // The context keeps the version as text, but the server is sent a number. Parsing comes first,
    // so text that does not parse ends the call with no message sent.
    const int version = ParseInt(RequestContext::inst.bigMonsterVersion());
    SendFishMsg("game", "server_big_nian_get_reward", {{"rewardType", rewardType}, {"bigNianVersion", version}});
}

void NetSender::SendMsgMatchList() { SendFishMsg("game", "match_list"); }

// This and the two requests below go out under the "room" command, while the reward and entry
// requests use "game".
void NetSender::MatchInfo() { SendFishMsg("room", "match_info", {{"roomId", ArenaRoomId()}}); }

void NetSender::ArenaFishFamous() { SendFishMsg("room", "match_famous", {{"roomId", ArenaRoomId()}}); }

void NetSender::ArenaFishRanking() { SendFishMsg("room", "match_info_ystd", {{"roomId", ArenaRoomId()}}); }

void NetSender::ArenaRewardList() {
    SendFishMsg("game", "match_reward_list", {{"roomId", ArenaRoomId()}, {"type", kNoArenaType}});
}

// The caller names the reward, but the room comes from the context at the moment of the call, so a
// claim is made against whichever match is current then.
void NetSender::GetArenaReward(int stime, int times, const std::string& instId, const std::string& type) {
    SendFishMsg("game", "match_reward",
                {{"roomId", ArenaRoomId()}, {"type", type}, {"stime", stime}, {"times", times}, {"instId", instId}});
}

void NetSender::GetGotoArena(const std::string& type) {
    // Sends the type as given, even when empty. Replacing an empty type is left to
    // ArenaQuickStart.
    SendFishMsg("game", "match_enter", {{"roomId", ArenaRoomId()}, {"type", type}});
}

void NetSender::ArenaQuickStart() {
    const std::string type = RequestContext::inst.arenaType();
    // An empty type becomes "0"; a type such as "3" is passed on unchanged.
    GetGotoArena(type.empty() ? kNoArenaType : type);
}

void NetSender::SendCmtbMatchInfo() { SendFishMsg("game", "cmtb_match_info"); }

void NetSender::SendWarcraftInfo(bool isPop) { SendFishMsg("game", "get_season_card_info", {{"isPop", isPop}}); }

void NetSender::SendWarcraftFreeLottery() { SendFishMsg("game", "season_card_daily_free_lottery"); }

void NetSender::SendWarcraftExtendCardTime(int card_id) {
    SendFishMsg("game", "increase_season_card_time", {{"card_id", card_id}});
}

void NetSender::SendWarcraftCardUpgrade(int card_id) {
    SendFishMsg("game", "upgrade_season_card", {{"card_id", card_id}});
}

void NetSender::SendWarcraftRankList() { SendFishMsg("game", "get_season_card_rank_list"); }

void NetSender::SendWarcraftGetReward(int card_id) {
    SendFishMsg("game", "get_season_card_daily_reward", {{"card_id", card_id}});
}

void NetSender::SendFestivalCheckIn() { SendFishMsg("game", "new_year_checkin_info"); }

void NetSender::SendFestivalCheckInReward(int tag) {
    SendFishMsg("game", "new_year_checkin_reward", {{"checkin_id", tag}});
}

void NetSender::MonopolyGetTaskInfo() { SendTableOrFishMsg("monopoly_quest_task_info"); }

// With no task id the quest_task_id key is left out altogether, rather than sent as null. An id
// that is present but empty is still sent.
void NetSender::MonopolyGetTaskReward(const std::optional<std::string>& taskId) {
    if (taskId) {
        SendTableOrFishMsg("monopoly_quest_task_reward", {{"quest_task_id", *taskId}});
    } else {
        SendTableOrFishMsg("monopoly_quest_task_reward");
    }
}

void NetSender::HuntShark(int times) { SendFishMsg("game", "hitNian", {{"hitType", "big"}, {"hitTimes", times}}); }

void NetSender::LuckyStrikeDraw(int type) {
    SendFishMsg("game", "second_anniversary_lottery_reward", {{"lottery_type", type}});
}

void NetSender::UpdateLotteryTypes() {
    // One call asks for all five types. The key here is "roomid", all in lower case, unlike the
    // "roomId" of the arena requests, and the type names are wire text too, so a tidied spelling
    // would change the message.
    SendFishMsg("game", "update_lottery_types",
                {{"types", Json::Array({"lottery", "pirate", "monopoly", "peal_present", "competition"})},
                 {"roomid", TableState::roomId}});
}

}  // namespace Fish
