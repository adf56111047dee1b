#pragma once

#include <map>
#include <optional>
#include <vector>

#include "plugin/messages/msg_base.h"

namespace Fish {

/// "miniGame_info": the state of the card mini-games.
struct MsgMiniGameInfo : MsgBase {
    int level = 0;
    int roomId = 0;
    int cardNum = 0;
    int multi = 0;
    std::vector<int> allMiniGameSids;
    std::map<int, int> cardDic;  ///< One entry: `cardNum` under `roomId`.

    static void Describe(Fields<MsgMiniGameInfo>& f);
};

/// "mini_game_start": a card mini-game starts.
struct MsgMiniGameStart : MsgBase {
    int gameId = 0;
    int seatId = 0;
    int reason = 0;
    int cardId = 0;
    int multi = 0;
    std::optional<std::vector<int>> reward;
    std::optional<std::vector<int>> reward1;
    int reward2 = 0;

    static void Describe(Fields<MsgMiniGameStart>& f);
};

/// "miniGame_draw": a card or chest is picked.
struct MsgMiniGameDraw : MsgBase {
    int gameId = 0;
    int seatId = 0;
    int reason = 0;
    int reward = 0;
    int win = 0;
    int isEnd = 0;
    int totalWin = 0;
    int loc = 0;

    static void Describe(Fields<MsgMiniGameDraw>& f);
};

/// "miniGame_spin": the wheel is spun.
struct MsgMiniGameSpin : MsgBase {
    int gameId = 0;
    int seatId = 0;
    int reason = 0;
    int reward = 0;
    int win = 0;
    int totalWin = 0;

    static void Describe(Fields<MsgMiniGameSpin>& f);
};

}  // namespace Fish
