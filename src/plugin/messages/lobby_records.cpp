/*
 * Maps the lobby's messages, from the room list to the rankings, onto records, and enters each in
 * the table under its command. Most fields are plain key bindings. The rankings nest several
 * levels deep, and each level describes itself: the message holds tabs, a tab holds ranked
 * players, and a player holds a detail. RankingType and SoleEntry cover the places where a JSON
 * object has to become a map.
 */
#include "plugin/messages/lobby_records.h"

#include "plugin/messages/record_table.h"

namespace Fish {

using namespace Wire;

namespace {

// The map gets exactly these two keys; further members of the object are not carried over.
std::map<std::string, std::string> RankingType(const Json& in) {
    return {{"rankValueIcon", MsgBase::String(in, "rankValueIcon")}, {"typeName", MsgBase::String(in, "typeName")}};
}

}  // namespace

void MsgRoomList::Room::Describe(Fields<Room>& f) {
    f.Field("min_chip", &Room::min_chip)
        .Field("gLv", &Room::gLv)
        .Field("rid", &Room::rid)
        .Field("sceneName", &Room::sceneName)
        .Field("ol", &Room::ol);
}

void MsgRoomList::Describe(Fields<MsgRoomList>& f) {
    f.In("result").Field("gameId", &MsgRoomList::gameId).Field("rooms", &MsgRoomList::rooms);
}

void MsgMenuList::Describe(Fields<MsgMenuList>& f) {
    f.In("result")
        .Field("gameId", &MsgMenuList::gameId)
        .Field("userId", &MsgMenuList::userId)
        .Field("menus", &MsgMenuList::menus);
}

void MsgUpdateNotify::Describe(Fields<MsgUpdateNotify>& f) {
    f.In("result").Field("changes", &MsgUpdateNotify::changes);
}

// The path is optional here, unlike in the lobby's other messages.
void MsgLobbyNotice::Describe(Fields<MsgLobbyNotice>& f) {
    f.InOptional("result").Field("notice", &MsgLobbyNotice::notice);
}

void MsgLobbyRanking::Tabs::Myself::Describe(Fields<Myself>& f) {
    f.Field("rank", &Myself::rank).Field("score", &Myself::score);
}

void MsgLobbyRanking::Tabs::RankDatas::Detail::Describe(Fields<Detail>& f) {
    f.Field("name", &Detail::name)
        .Field("headUrl", &Detail::headUrl)
        .Field("uLv", &Detail::uLv)
        .Field("vipLv", &Detail::vipLv)
        .Field("rankValue", &Detail::rankValue);
}

// Computed hands its function the whole player object rather than the value of one key, which is
// why SoleEntry is told the name "detail". The resulting map is keyed by that same name.
void MsgLobbyRanking::Tabs::RankDatas::Describe(Fields<RankDatas>& f) {
    f.Field("rank", &RankDatas::rank)
        .Field("rankPic", &RankDatas::rankPic)
        .Wide("userId", &RankDatas::userId)
        .Computed("detail", &RankDatas::detail, [](const Json& in) { return SoleEntry<Detail>(in, "detail"); });
}

// Two ways of converting meet here: RankingType receives the value under "type", while the
// function for myself receives the entire tab and looks up "myself" in it.
void MsgLobbyRanking::Tabs::Describe(Fields<Tabs>& f) {
    f.Field("rankId", &Tabs::rankId)
        .Field("issueNum", &Tabs::issueNum)
        .Field("name", &Tabs::name)
        .Field("type", &Tabs::type, RankingType)
        .Computed("myself", &Tabs::myself, [](const Json& in) { return SoleEntry<Myself>(in, "myself"); })
        .Field("rankDatas", &Tabs::rankDatas);
}

void MsgLobbyRanking::Describe(Fields<MsgLobbyRanking>& f) {
    f.In("result")
        .Field("gameId", &MsgLobbyRanking::gameId)
        .Wide("userId", &MsgLobbyRanking::userId)
        .Field("rankKey", &MsgLobbyRanking::rankKey)
        .Field("tabs", &MsgLobbyRanking::tabs);
}

void AddLobbyRecords(RecordTable& table) {
    table.Add<MsgRoomList>({"room_list"});
    table.Add<MsgMenuList>({"menu_list"});
    table.Add<MsgUpdateNotify>({"update_notify"});
    table.Add<MsgLobbyNotice>({"user_hallNotice"});
    table.Add<MsgLobbyRanking>({"fish_ranking"});
}

}  // namespace Fish
