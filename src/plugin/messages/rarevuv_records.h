#pragma once

#include <vector>

#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "game_get_pirate_mission": the whole board of the corsair map.
struct MsgRarevuvMap : MsgBase {
    static constexpr int kPirateNode = 5;

    int gameId = 0;
    int64_t userId = 0;
    int level = 0;
    int mission = 0;
    int pos = 0;  ///< The player's node.
    float score = 0;
    int totalGain = 0;
    int leftSeconds = 0;
    std::vector<int> levelGains;  ///< The gold prize of each level.
    std::vector<int> nodes;       ///< The kind of each node.
    bool isPirate = false;
    bool isOver = true;  ///< Also when there is no pirate.
    int totalBlood = 0;
    int startTs = 0;
    int hurt = 0;
    int hitTimes = 0;
    int type = 0;
    int round = 0;
    int huntingLeftSeconds = 0;
    std::vector<MsgCommonItem> pirateItems;

    static void Describe(Fields<MsgRarevuvMap>& f);
};

/// "game_pirate_move": one move on the board.
struct MsgRarevuvMove : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int code = 0;
    int nextPos = 0;
    int moveType = 0;
    int dirX = 0;
    int dirY = 0;
    std::vector<MsgCommonItem> items;
    bool isPirate = false;
    bool isOver = false;
    int totalBlood = 0;
    int startTs = 0;
    int hurt = 0;
    int hitTimes = 0;
    int type = 0;
    int round = 0;
    int leftSeconds = 0;
    std::vector<MsgCommonItem> pirateItems;

    static void Describe(Fields<MsgRarevuvMove>& f);
};

/// "game_attack_pirate": one attack on the pirate.
struct MsgRarevuvHuntingAttack : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int code = 0;
    int leftBlood = 0;
    int attackType = 0;
    int hitValue = 0;
    bool isDouble = false;
    std::vector<MsgCommonItem> items;

    static void Describe(Fields<MsgRarevuvHuntingAttack>& f);
};

/// "game_get_pirate_daily_reward": the answer to claiming the daily treasure.
struct MsgRarevuvGetDailyReward : MsgBase {
    int code = 0;
    std::vector<MsgCommonItem> items;

    static void Describe(Fields<MsgRarevuvGetDailyReward>& f);
};

/// "game_notify_pirate_daily_reward": the progress towards the daily treasure.
struct MsgRarevuvNotifyDailyReward : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int totalCount = 0;
    int dayUseCount = 0;
    int leftSeconds = 0;
    bool recvFlag = false;
    std::vector<MsgCommonItem> items;

    static void Describe(Fields<MsgRarevuvNotifyDailyReward>& f);
};

/// "game_notify_pirate_info": the player's compasses change.
struct MsgRarevuvNotifyItem : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int fishId = 0;
    int itemTotalCount = 0;
    bool isShowTip = false;
    int itemCount = 0;
    bool isGetReward = false;

    static void Describe(Fields<MsgRarevuvNotifyItem>& f);
};

}  // namespace Fish
