#pragma once

#include <string>
#include <vector>

#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "game_duanwu_active_info": the dragon-boat festival.
struct MsgDuanWuActiveInfo : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int vipLevel = 0;
    bool hasGotVipBox = false;
    int boxCount = 0;
    int startTimes = 0;
    int endTime = 0;

    static void Describe(Fields<MsgDuanWuActiveInfo>& f);
};

/// "game_duanwu_buy_super_box": the answer to buying a super box.
struct MsgDuanWuActiveBuy : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int code = 0;
    int superBoxCount = 0;
    std::vector<MsgGiftItem> rewards;

    static void Describe(Fields<MsgDuanWuActiveBuy>& f);
};

/// "game_duanwu_lottery": what a rice dumpling held.
struct MsgDuanWuActiveLottery : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    std::string zongziType;
    int code = 0;
    std::vector<MsgGiftItem> rewards;

    static void Describe(Fields<MsgDuanWuActiveLottery>& f);
};

/// "game_duanwu_active_reward": the reward of a festival task.
struct MsgDuanWuActiveReward : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int actId = 0;
    int code = 0;
    std::vector<MsgGiftItem> rewards;

    static void Describe(Fields<MsgDuanWuActiveReward>& f);
};

/// "game_duanwu_super_reward_list": who has won the super prize.
struct MsgDuanWuSuperList : MsgBase {
    /// A winner.
    struct RewardData {
        std::string rewardDate;
        std::string userIcon;
        std::string userName;
        int vip_level = 0;
        int uLevel = 0;

        static void Describe(Fields<RewardData>& f);
    };

    int gameId = 0;
    int64_t userId = 0;
    std::vector<RewardData> listData;

    static void Describe(Fields<MsgDuanWuSuperList>& f);
};

}  // namespace Fish
