#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plugin/messages/msg_base.h"

namespace Fish {

/// "new_user_envelopes_info": the newbie draw, as it stands in the current room.
struct MsgNewBieRewardInfo : MsgBase {
    std::vector<int> roomList;
    float rewardNum = 0;
    int64_t endTime = 0;
    int rewardType = 0;
    bool isShow = false;  ///< The current room takes part.
    bool isLastRoom = false;
    int curRoomLotteryCount = 0;
    bool isInitConfig = false;  ///< Some room up to the current one has draws left.
    int lotteryCount = 0;       ///< This and the next three: of the first such room.
    double costChip = 0;
    std::optional<std::vector<double>> costChipConfig;
    std::optional<std::vector<float>> rewardConfig;
    int totalLotteryCount = 0;  ///< This and the next two: over all such rooms.
    int totalConfigLength = 0;
    int leftLotteryCount = 0;
    bool isLotteryFinish = false;
    int huanquCount = 0;

    static void Describe(Fields<MsgNewBieRewardInfo>& f);
};

/// "game_new_user_fowfmpqft_lottery": what a newbie draw won.
struct MsgNewBieRewardLottery : MsgBase {
    int64_t userId = 0;
    int code = 0;
    int gameId = 0;
    float rwd = 0;

    static void Describe(Fields<MsgNewBieRewardLottery>& f);
};

/// "game_new_user_fowfmpqft_huanqu": the answer to exchanging the winnings.
struct MsgNewBieRewardHuanqu : MsgBase {
    int64_t userId = 0;
    int code = 0;
    int gameId = 0;
    float rwd = 0;

    static void Describe(Fields<MsgNewBieRewardHuanqu>& f);
};

/// An item of the greeting gift.
struct MsgGreetGoods {
    int count = 0;
    std::string name;

    static void Describe(Fields<MsgGreetGoods>& f);
};

/// "user_newUser3Gift": the answer to claiming a day's greeting gift.
struct MsgGreetReward : MsgBase {
    int code = 0;
    std::vector<MsgGreetGoods> rwx;

    static void Describe(Fields<MsgGreetReward>& f);
};

/// "user_newUser3GiftInfo": the greeting gift of the first three days.
struct MsgGreetSigin : MsgBase {
    int sentDays = 0;
    bool isCheckin = false;
    std::map<std::string, std::vector<MsgGreetGoods>> rwx;  ///< "1", "2" and "3".

    static void Describe(Fields<MsgGreetSigin>& f);
};

}  // namespace Fish
