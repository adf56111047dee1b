#pragma once

#include <string>
#include <vector>

#include "plugin/messages/msg_base.h"

namespace Fish {

/// "game_money_cat_act_info": the money cat's running lottery.
struct MsgMoneyCatInfo : MsgBase {
    /// The lottery.
    struct ActInfo {
        int leftTime = 0;
        int payedUserCnt = 0;
        std::vector<int> myLotteryNumberList;
        std::string numberOfPeriods;
        int daysBefore = 0;

        static void Describe(Fields<ActInfo>& f);
    };

    int gameId = 0;
    std::string action;
    ActInfo actInfo;

    static void Describe(Fields<MsgMoneyCatInfo>& f);
};

/// "game_money_cat_lottery_list": the outcome of a lottery.
struct MsgMoneyCatLotteryList : MsgBase {
    /// The outcome.
    struct LotteryList {
        /// A winner.
        struct RankList {
            std::string name;
            int rank = 0;
            std::string reward;
            std::string headUrl;
            std::string userId;
            std::string lotteryNumber;
            std::string vipLevel;

            static void Describe(Fields<RankList>& f);
        };

        /// The local player's part in it.
        struct MyLotteryInfo {
            std::string rank;
            int reward = 0;
            std::string name;
            std::string purl;
            std::vector<int> lotteryNumberList;

            static void Describe(Fields<MyLotteryInfo>& f);
        };

        std::string numberOfPeriods;
        int numberA = 0;  ///< -1 when none is sent.
        int payedUserCnt = 0;
        std::vector<RankList> rankList;
        MyLotteryInfo myLotteryInfo;

        static void Describe(Fields<LotteryList>& f);
    };

    int gameId = 0;
    std::string action;
    LotteryList lotteryList;

    static void Describe(Fields<MsgMoneyCatLotteryList>& f);
};

/// "game_money_cat_reward_list": the lottery's prizes.
struct MsgMoneyCatRewardList : MsgBase {
    int gameId = 0;
    std::string action;
    std::vector<int> rewardList;

    static void Describe(Fields<MsgMoneyCatRewardList>& f);
};

}  // namespace Fish
