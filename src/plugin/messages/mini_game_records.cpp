#include "plugin/messages/mini_game_records.h"

#include "plugin/messages/record_table.h"

namespace Fish {
namespace {

std::map<int, int> CardsByRoom(const MsgMiniGameInfo& record, const Json&) { return {{record.roomId, record.cardNum}}; }

}  // namespace

void MsgMiniGameInfo::Describe(Fields<MsgMiniGameInfo>& f) {
    f.In("result")
        .Field("level", &MsgMiniGameInfo::level)
        .Field("roomId", &MsgMiniGameInfo::roomId)
        .Field("cardNum", &MsgMiniGameInfo::cardNum)
        .Field("multi", &MsgMiniGameInfo::multi)
        .Optional("allMiniGameSids", &MsgMiniGameInfo::allMiniGameSids)
        .Computed("cardDic", &MsgMiniGameInfo::cardDic, CardsByRoom);
}

void MsgMiniGameStart::Describe(Fields<MsgMiniGameStart>& f) {
    f.In("result")
        .Field("gameId", &MsgMiniGameStart::gameId)
        .Field("seatId", &MsgMiniGameStart::seatId)
        .Field("reason", &MsgMiniGameStart::reason)
        .Field("cardId", &MsgMiniGameStart::cardId)
        .Field("multi", &MsgMiniGameStart::multi)
        .Field("reward", &MsgMiniGameStart::reward)
        .Field("reward1", &MsgMiniGameStart::reward1)
        .Field("reward2", &MsgMiniGameStart::reward2);
}

void MsgMiniGameDraw::Describe(Fields<MsgMiniGameDraw>& f) {
    f.In("result")
        .Field("gameId", &MsgMiniGameDraw::gameId)
        .Field("seatId", &MsgMiniGameDraw::seatId)
        .Field("reason", &MsgMiniGameDraw::reason)
        .Field("reward", &MsgMiniGameDraw::reward)
        .Field("win", &MsgMiniGameDraw::win)
        .Field("isEnd", &MsgMiniGameDraw::isEnd)
        .Field("totalWin", &MsgMiniGameDraw::totalWin)
        .Field("loc", &MsgMiniGameDraw::loc);
}

void MsgMiniGameSpin::Describe(Fields<MsgMiniGameSpin>& f) {
    f.In("result")
        .Field("gameId", &MsgMiniGameSpin::gameId)
        .Field("seatId", &MsgMiniGameSpin::seatId)
        .Field("reason", &MsgMiniGameSpin::reason)
        .Field("reward", &MsgMiniGameSpin::reward)
        .Field("win", &MsgMiniGameSpin::win)
        .Field("totalWin", &MsgMiniGameSpin::totalWin);
}

void AddMiniGameRecords(RecordTable& table) {
    table.Add<MsgMiniGameInfo>({"miniGame_info"});
    table.Add<MsgMiniGameStart>({"mini_game_start"});
    table.Add<MsgMiniGameDraw>({"miniGame_draw"});
    table.Add<MsgMiniGameSpin>({"miniGame_spin"});
}

}  // namespace Fish
