/*
 * Binds the messages of room tournaments, from countdown and scores to final ranking, prizes and
 * schedule, to their records. Message records read below "result", and the rows in their lists
 * have descriptions of their own. Ranking rows are arrays read by position, while seat scores and
 * schedule windows are objects read by key. Two converters reshape prizes and schedule, and
 * AddTournamentRecords registers the message records by name.
 */
#include "plugin/messages/tournament_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// Makes one gift of each entry: the name becomes an item id through RewardId::Tournament and the
// value is the count. An object without entries gives an empty list. Daily quests use another name
// lookup, so the two converters are not interchangeable.
std::vector<MsgGiftItem> Prizes(const Json& rw) {
    std::vector<MsgGiftItem> gifts;
    for (const auto& [name, count] : Members(rw)) gifts.emplace_back(RewardId::Tournament(name), ToLong(count));
    return gifts;
}

// Reads the list as a whole first, then files each window under its own `rid`: [{"rid": 5,
// "start": 100, "end": 200}] becomes an entry with key 5 whose value still holds rid 5. The map
// runs in order of room id, so the order of the message is lost.
std::map<int, MsgLobbyMatchInfoData> WindowsByRoom(const Json& list) {
    std::map<int, MsgLobbyMatchInfoData> windows;
    for (const auto& window : ReadAs<std::vector<MsgLobbyMatchInfoData>>(list)) AddOnce(windows, window.rid, window);
    return windows;
}

}  // namespace

void MsgRoomTournamentStart::Describe(Fields<MsgRoomTournamentStart>& f) {
    f.In("result")
        .Field("matchId", &MsgRoomTournamentStart::matchId)
        .Field("gameId", &MsgRoomTournamentStart::gameId)
        .Field("timeLong", &MsgRoomTournamentStart::timeLong);
}

void MsgRoomTournamentCountDownStart::Describe(Fields<MsgRoomTournamentCountDownStart>& f) {
    f.In("result")
        .Field("matchConfId", &MsgRoomTournamentCountDownStart::matchConfId)
        .Field("seconds", &MsgRoomTournamentCountDownStart::seconds);
}

void MsgRoomTournamentCountDownEnd::Describe(Fields<MsgRoomTournamentCountDownEnd>& f) {
    f.In("result")
        .Field("gameId", &MsgRoomTournamentCountDownEnd::gameId)
        .Field("seconds", &MsgRoomTournamentCountDownEnd::seconds);
}

void MsgRoomTournamentScore::Describe(Fields<MsgRoomTournamentScore>& f) {
    f.In("result")
        .Field("gameId", &MsgRoomTournamentScore::gameId)
        .Wide("userId", &MsgRoomTournamentScore::userId)
        .Field("rank", &MsgRoomTournamentScore::rank)
        .Field("score", &MsgRoomTournamentScore::score);
}

// The row is an array, so position alone gives a value its meaning: [3, 1, 250] is index 3, rank
// 1, score 250. The final ranking orders its columns differently.
void MsgRoomTournamentRank::UpdateRMRank::Describe(Fields<UpdateRMRank>& f) {
    f.Direct("index", &UpdateRMRank::index, "[0]")
        .Direct("rank", &UpdateRMRank::rank, "[1]")
        .Direct("score", &UpdateRMRank::score, "[2]");
}

// The rows come from "ranks" here, but from "rankList" in the message that ends the tournament.
void MsgRoomTournamentRank::Describe(Fields<MsgRoomTournamentRank>& f) {
    f.In("result")
        .Field("gameId", &MsgRoomTournamentRank::gameId)
        .Field("len", &MsgRoomTournamentRank::len)
        .Field("loc", &MsgRoomTournamentRank::loc)
        .Field("rankList", &MsgRoomTournamentRank::rankList, "ranks");
}

// Rank is the first column here, not the second as in the running ranking, and the id is text: [1,
// "a", 900, 4] is rank 1, id "a", score 900, myId 4.
void RMRankData::Describe(Fields<RMRankData>& f) {
    f.Direct("rank", &RMRankData::rank, "[0]")
        .Direct("id", &RMRankData::id, "[1]")
        .Direct("score", &RMRankData::score, "[2]")
        .Direct("myId", &RMRankData::myId, "[3]");
}

void MsgRoomTournamentEnd::Describe(Fields<MsgRoomTournamentEnd>& f) {
    f.In("result")
        .Field("gameId", &MsgRoomTournamentEnd::gameId)
        .Field("rank", &MsgRoomTournamentEnd::rank)
        .Field("score", &MsgRoomTournamentEnd::score)
        .Field("tableRank", &MsgRoomTournamentEnd::tableRank)
        .Field("nextTime", &MsgRoomTournamentEnd::nextTime)
        .Field("rankList", &MsgRoomTournamentEnd::rankList);
}

// The prizes arrive as an object of names and counts under "rw"; Prizes turns them into the gift
// list.
void MsgRoomTournamentReward::Describe(Fields<MsgRoomTournamentReward>& f) {
    f.In("result")
        .Field("gameId", &MsgRoomTournamentReward::gameId)
        .Wide("userId", &MsgRoomTournamentReward::userId)
        .Field("code", &MsgRoomTournamentReward::code)
        .Optional("msgGiftItems", &MsgRoomTournamentReward::msgGiftItems, "rw", Prizes);
}

void MsgRoomMatchInfo::RankData::Describe(Fields<RankData>& f) {
    f.Field("sid", &RankData::sid).Field("sc", &RankData::sc);
}

// `seconds` is declared unread, so a time sent with this message is found in `timerLeft`.
void MsgRoomMatchInfo::Describe(Fields<MsgRoomMatchInfo>& f) {
    f.In("result")
        .Field("matchConfId", &MsgRoomMatchInfo::matchConfId)
        .Unread("seconds", &MsgRoomMatchInfo::seconds)
        .Field("state", &MsgRoomMatchInfo::state)
        .Field("timerLeft", &MsgRoomMatchInfo::timerLeft)
        .Field("matchId", &MsgRoomMatchInfo::matchId)
        .Optional("tableRkList", &MsgRoomMatchInfo::tableRkList);
}

void MsgLobbyMatchInfoData::Describe(Fields<MsgLobbyMatchInfoData>& f) {
    f.Field("rid", &MsgLobbyMatchInfoData::rid)
        .Field("start", &MsgLobbyMatchInfoData::start)
        .Field("end", &MsgLobbyMatchInfoData::end);
}

// The schedule arrives as a list under "info" and is kept as a map, so that a room's window can be
// found by its id.
void MsgLobbyMatchInfo::Describe(Fields<MsgLobbyMatchInfo>& f) {
    f.In("result")
        .Field("bigPrizeTask", &MsgLobbyMatchInfo::bigPrizeTask)
        .Field("isRtMatchOpen", &MsgLobbyMatchInfo::isRtMatchOpen)
        .Optional("info", &MsgLobbyMatchInfo::info, WindowsByRoom);
}

// Row types are not added: they are read only as parts of the messages that hold them.
void AddTournamentRecords(RecordTable& table) {
    table.Add<MsgRoomTournamentStart>({"cmTbMatch_start"});
    table.Add<MsgRoomTournamentCountDownStart>({"cmTbMatch_countDownStart"});
    table.Add<MsgRoomTournamentCountDownEnd>({"cmTbMatch_countDownEnd"});
    table.Add<MsgRoomTournamentScore>({"cmTbMatch_score"});
    table.Add<MsgRoomTournamentRank>({"cmTbMatch_rank"});
    table.Add<MsgRoomTournamentEnd>({"cmTbMatch_end"});
    table.Add<MsgRoomTournamentReward>({"cmTbMatch_reward"});
    // This name and the next are spelled unlike the ones above: a small "b" here, and an
    // underscore before "match" in the next. Making them uniform would register the records under
    // other names.
    table.Add<MsgRoomMatchInfo>({"cmtbMatch_info"});
    table.Add<MsgLobbyMatchInfo>({"cmtb_match_info"});
}

}  // namespace Fish
