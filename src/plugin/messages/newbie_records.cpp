/*
 * Reads the messages of the newbie draw and of the three-day greeting gift into their records.
 * Most fields are copied by key, but the draw's state depends on the table the player sits at:
 * once the room list is read, ReadRooms finds the current room from TableState and adds up the
 * draws of the rooms up to it. The draw record is therefore a snapshot, and does not follow a
 * later change of table. AddNewbieRecords ties each record to its message name.
 */
#include "plugin/messages/newbie_records.h"

#include <utility>

#include "plugin/core/player/table_state.h"
#include "plugin/messages/record_table.h"

namespace Fish {

using namespace Wire;

namespace {

/// The draw is set up by room, and the first five digits of the table's room id name the room.
std::string CurrentRoom() {
    // A table id of 1234567 gives room "12345". An id of exactly five digits is returned whole,
    // and a shorter one, such as the 0 of an unset id, throws.
    constexpr size_t kRoomDigits = 5;
    const std::string roomId = std::to_string(TableState::roomId);
    if (roomId.size() < kRoomDigits) throw Error("room {0} has no newbie draw", roomId);
    return roomId.substr(0, kRoomDigits);
}

// Replaces both lists together, so that costs and rewards come from the same room.
void ReadStages(MsgNewBieRewardInfo& draw, const Json& room) {
    ReadValue(At(room, "cost_chip_conf"), draw.costChipConfig);
    ReadValue(At(room, "fowfmpqfts"), draw.rewardConfig);
}

/// Every room with draws left counts towards the totals; the first of them gives the current stage.
void CountRoom(MsgNewBieRewardInfo& draw, const Json& room) {
    const int drawn = MsgBase::Int(room, "lottery_count");
    // The number of stages is the length of the cost list, so a room with 3 costs and a
    // lottery_count of 3 is used up and adds nothing below.
    const auto stages = static_cast<int>(Elements(room, "cost_chip_conf").size());
    if (drawn >= stages) return;
    // The sum is made in 64 bits, so it cannot overflow before Narrow brings it back to int. With
    // one room at 1 of 3 draws and another at 0 of 4, the totals end as 1 drawn, 7 stages and 6
    // left.
    draw.totalLotteryCount = Narrow<int>(int64_t{draw.totalLotteryCount} + drawn);
    draw.totalConfigLength += stages;
    draw.leftLotteryCount = Narrow<int>(int64_t{draw.totalConfigLength} - draw.totalLotteryCount);
    // exchange returns the old flag and sets it, so only the first room counted gets past this
    // line; later ones add to the totals alone.
    if (std::exchange(draw.isInitConfig, true)) return;
    draw.lotteryCount = drawn;
    draw.costChip = MsgBase::Double(room, "cost_chip");
    ReadStages(draw, room);
}

// Needs roomList to be filled already, as it takes the last room and the order of the walk from
// it.
void ReadRooms(MsgNewBieRewardInfo& draw, const Json& rooms) {
    if (draw.roomList.empty()) throw Error("the newbie draw has no rooms");
    const std::string name = CurrentRoom();
    const int current = ParseInt(name);
    // Last means last in the list's order, not the highest number.
    draw.isLastRoom = current == draw.roomList.back();
    draw.isShow = rooms.Has(name);
    if (draw.isShow) {
        draw.curRoomLotteryCount = MsgBase::Int(rooms[name], "lottery_count");
        // Provisional: the loop below overwrites these lists with those of the first room that has
        // draws left. They stay only if no room is counted.
        ReadStages(draw, rooms[name]);
    }
    for (const int roomId : draw.roomList) {
        const Json& room = rooms[std::to_string(roomId)];
        // The walk goes on past a higher room, so the list need not be sorted; listed rooms
        // without an entry are skipped.
        if (!room.IsAbsent() && roomId <= current) CountRoom(draw, room);
    }
}

std::map<std::string, std::vector<MsgGreetGoods>> ThreeDays(const Json& rwx) {
    std::map<std::string, std::vector<MsgGreetGoods>> days;
    // days[day] creates the entry, so the result has exactly the keys "1", "2" and "3"; other days
    // in the message are ignored.
    for (const char* day : {"1", "2", "3"}) ReadValue(At(rwx, day), days[day]);
    return days;
}

}  // namespace

// The Unread fields have no key of their own here. ReadRooms fills them, except isLotteryFinish
// and huanquCount, which keep their defaults, and it comes last because it uses roomList.
void MsgNewBieRewardInfo::Describe(Fields<MsgNewBieRewardInfo>& f) {
    f.In("result")
        .Field("roomList", &MsgNewBieRewardInfo::roomList, "rooms_order")
        .In("result.info")
        .Field("rewardNum", &MsgNewBieRewardInfo::rewardNum, "fowfmpqft")
        .Field("endTime", &MsgNewBieRewardInfo::endTime, "end_time")
        .Field("rewardType", &MsgNewBieRewardInfo::rewardType, "show_type")
        .Unread("isShow", &MsgNewBieRewardInfo::isShow)
        .Unread("isLastRoom", &MsgNewBieRewardInfo::isLastRoom)
        .Unread("curRoomLotteryCount", &MsgNewBieRewardInfo::curRoomLotteryCount)
        .Unread("isInitConfig", &MsgNewBieRewardInfo::isInitConfig)
        .Unread("lotteryCount", &MsgNewBieRewardInfo::lotteryCount)
        .Unread("costChip", &MsgNewBieRewardInfo::costChip)
        .Unread("costChipConfig", &MsgNewBieRewardInfo::costChipConfig)
        .Unread("rewardConfig", &MsgNewBieRewardInfo::rewardConfig)
        .Unread("totalLotteryCount", &MsgNewBieRewardInfo::totalLotteryCount)
        .Unread("totalConfigLength", &MsgNewBieRewardInfo::totalConfigLength)
        .Unread("leftLotteryCount", &MsgNewBieRewardInfo::leftLotteryCount)
        .Unread("isLotteryFinish", &MsgNewBieRewardInfo::isLotteryFinish)
        .Unread("huanquCount", &MsgNewBieRewardInfo::huanquCount)
        .Then(ReadRooms);
}

void MsgNewBieRewardLottery::Describe(Fields<MsgNewBieRewardLottery>& f) {
    f.In("result")
        .Wide("userId", &MsgNewBieRewardLottery::userId)
        .Field("code", &MsgNewBieRewardLottery::code)
        .Field("gameId", &MsgNewBieRewardLottery::gameId)
        .Field("rwd", &MsgNewBieRewardLottery::rwd);
}

// Same members as the lottery reply, but rwd is not taken from this message and stays 0 after
// reading.
void MsgNewBieRewardHuanqu::Describe(Fields<MsgNewBieRewardHuanqu>& f) {
    f.In("result")
        .Wide("userId", &MsgNewBieRewardHuanqu::userId)
        .Field("code", &MsgNewBieRewardHuanqu::code)
        .Field("gameId", &MsgNewBieRewardHuanqu::gameId)
        .Unread("rwd", &MsgNewBieRewardHuanqu::rwd);
}

void MsgGreetGoods::Describe(Fields<MsgGreetGoods>& f) {
    f.Direct("count", &MsgGreetGoods::count).Direct("name", &MsgGreetGoods::name);
}

void MsgGreetReward::Describe(Fields<MsgGreetReward>& f) {
    f.In("result").Field("code", &MsgGreetReward::code).Field("rwx", &MsgGreetReward::rwx);
}

void MsgGreetSigin::Describe(Fields<MsgGreetSigin>& f) {
    f.In("result")
        .Field("sentDays", &MsgGreetSigin::sentDays)
        .Field("isCheckin", &MsgGreetSigin::isCheckin)
        .Field("rwx", &MsgGreetSigin::rwx, ThreeDays);
}

void AddNewbieRecords(RecordTable& table) {
    table.Add<MsgNewBieRewardInfo>({"new_user_envelopes_info"});
    table.Add<MsgNewBieRewardLottery>({"game_new_user_fowfmpqft_lottery"});
    table.Add<MsgNewBieRewardHuanqu>({"game_new_user_fowfmpqft_huanqu"});
    table.Add<MsgGreetReward>({"user_newUser3Gift"});
    table.Add<MsgGreetSigin>({"user_newUser3GiftInfo"});
}

}  // namespace Fish
