/*
 * Describes the everyday messages of a table, such as leaving, quick start, new fish groups, level
 * changes and chat, and adds the table records to the record table. The chains read from "result",
 * and two helpers derive what has no direct path: a seat that may be left out and the items of a
 * level-up. AddTableRecords also adds MsgTableInfo and MsgSit, whose descriptions are in
 * table_info_records.cpp.
 */
#include "plugin/messages/table_records.h"

#include "plugin/core/player/table_state.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// A message without "seatId" is taken to concern the local player. TableState::seatId is read at
// that moment, so it must already hold the current seat. The test is for the key, so a sent seat 0
// is not replaced.
int SeatOrLocal(const Json& in) { return Has(in, "seatId") ? MsgBase::Int(in, "seatId") : TableState::seatId; }

// Everything in the gain except "chip" and "dmd", which Gain keeps in members of its own, counts
// as an item. From chip 100, dmd 5 and one other name with 2, the result is a single entry of 2,
// under the id that AfterColonOne takes from that name.
OrderedMap<int, int> LevelUpItems(const Json& gain) {
    OrderedMap<int, int> items;
    for (const auto& [name, count] : Members(gain)) {
        if (name != "chip" && name != "dmd") AddOnce(items, RewardId::AfterColonOne(name), ToInt(count));
    }
    return items;
}

}  // namespace

void MsgLeave::Describe(Fields<MsgLeave>& f) {
    f.In("result")
        .Field("gameId", &MsgLeave::gameId)
        .Wide("userId", &MsgLeave::userId)
        .Field("seatId", &MsgLeave::seatId)
        .Field("isForce", &MsgLeave::isForce);
}

// Reason has to be read before the check on it. Only 0 lets the chain go on; with any other reason
// roomId, tableId and seatId are not read.
void MsgQuickStart::Describe(Fields<MsgQuickStart>& f) {
    f.In("result")
        .Field("reason", &MsgQuickStart::reason)
        .StopUnlessZero(&MsgQuickStart::reason)
        .Field("roomId", &MsgQuickStart::roomId)
        .Field("tableId", &MsgQuickStart::tableId)
        .Field("seatId", &MsgQuickStart::seatId);
}

void MsgFishSync::Describe(Fields<MsgFishSync>& f) {
    f.In("result")
        .Field("nowServerTime", &MsgFishSync::nowServerTime)
        .Field("frozenTime", &MsgFishSync::frozenTime)
        .Field("groups", &MsgFishSync::groups);
}

// Not the same type as MsgTableInfo::Group: the first fish id comes from "fStartId" here, but from
// "fishesStartId" there, and there is no "died".
void MsgAddGroup::Group::Describe(Fields<Group>& f) {
    f.Field("grpId", &Group::grpId).Field("enT", &Group::enT).Field("fStartId", &Group::fStartId);
}

void MsgAddGroup::Describe(Fields<MsgAddGroup>& f) {
    f.In("result").Field("gameId", &MsgAddGroup::gameId).Field("groups", &MsgAddGroup::groups);
}

void MsgGchg::Describe(Fields<MsgGchg>& f) {
    f.In("result")
        .Field("gameId", &MsgGchg::gameId)
        .Field("gLv", &MsgGchg::gLv)
        .Computed("seatId", &MsgGchg::seatId, SeatOrLocal)
        .Field("reason", &MsgGchg::reason);
}

// LevelUpItems receives the same object that chip and dmd are read from, which is why it must skip
// those two names.
void MsgLevelUp::Gain::Describe(Fields<Gain>& f) {
    f.Field("chip", &Gain::chip).Field("dmd", &Gain::dmd).Computed("items", &Gain::items, LevelUpItems);
}

void MsgLevelUp::Describe(Fields<MsgLevelUp>& f) {
    f.In("result")
        .Field("gameId", &MsgLevelUp::gameId)
        .Wide("userId", &MsgLevelUp::userId)
        .Field("uLv", &MsgLevelUp::uLv)
        .Field("gain", &MsgLevelUp::gain);
}

void MsgBankRupt::Describe(Fields<MsgBankRupt>& f) { f.In("result").Field("seatId", &MsgBankRupt::seatId); }

void MsgTableChat::Describe(Fields<MsgTableChat>& f) {
    f.In("result")
        .Field("gameId", &MsgTableChat::gameId)
        .Field("seatId", &MsgTableChat::seatId)
        .Field("isFace", &MsgTableChat::isFace)
        .Field("msg", &MsgTableChat::msg);
}

void MsgTableSmile::Describe(Fields<MsgTableSmile>& f) {
    f.In("result")
        .Field("gameId", &MsgTableSmile::gameId)
        .Field("smileId", &MsgTableSmile::smileId)
        .Field("seatId", &MsgTableSmile::seatId)
        .Field("toSeatId", &MsgTableSmile::toSeatId)
        .Field("code", &MsgTableSmile::code)
        .Field("str", &MsgTableSmile::str, "msg_key")
        .Field("fromCharm", &MsgTableSmile::fromCharm)
        .Field("toCharm", &MsgTableSmile::toCharm)
        .Field("fromAdd", &MsgTableSmile::fromAdd)
        .Field("toAdd", &MsgTableSmile::toAdd);
}

void MsgChatEmoji::Describe(Fields<MsgChatEmoji>& f) {
    f.In("result")
        .Field("gameId", &MsgChatEmoji::gameId)
        .Field("seatId", &MsgChatEmoji::seatId)
        .Field("msg", &MsgChatEmoji::msg);
}

// A message name leads to its record only through a line here. MsgChatEmoji is added without a
// name, and LevelInfo as an element, being a part of Player and not a message.
void AddTableRecords(RecordTable& table) {
    table.Add<MsgTableInfo>({"table_info"});
    table.Add<MsgSit>({"sit"});
    table.Add<MsgLeave>({"leave"});
    table.Add<MsgQuickStart>({"quick_start"});
    table.Add<MsgFishSync>({"game_fish_sync"});
    table.Add<MsgAddGroup>({"add_group"});
    table.Add<MsgGchg>({"gchg"});
    table.Add<MsgLevelUp>({"lvup"});
    table.Add<MsgBankRupt>({"bkrpt"});
    table.Add<MsgTableChat>({"table_chat"});
    table.Add<MsgTableSmile>({"table_smile"});
    table.Add<MsgTideStart>({"tide_start"});
    table.Add<MsgTideClear>({"tide_clear"});
    table.Add<MsgTideWarning>({"tide_warning"});
    table.AddElement<MsgTableInfo::Player::LevelInfo>();
    table.Add<MsgChatEmoji>();
}

}  // namespace Fish
