#pragma once

#include <map>
#include <string>
#include <vector>

#include "plugin/messages/msg_base.h"

namespace Fish {

/// The progress of a high VIP's come-back plan.
struct MsgHighVipBackStatus : MsgBase {
    static constexpr int kDays = 7;

    /// One day of the plan.
    struct DayInfo {
        std::string day;
        int value = 0;
        int target = 0;
        int state = 0;

        static void Describe(Fields<DayInfo>& f);
    };

    int gameId = 0;
    int64_t userId = 0;
    int code = 0;
    int uidType = 0;
    int leftSeconds = 0;
    int dayIndex = 0;
    std::map<int, DayInfo> days;  ///< By day, from 1.

    static void Describe(Fields<MsgHighVipBackStatus>& f);
};

/// A day's reward of the come-back plan.
struct MsgHighVipBackReward : MsgBase {
    /// A reward line.
    struct RewardItem {
        int itemId = 0;
        int itemCount = 0;

        static void Describe(Fields<RewardItem>& f);
    };

    int gameId = 0;
    int64_t userId = 0;
    int code = 0;
    int dayIndex = 0;
    std::vector<RewardItem> rewards;

    static void Describe(Fields<MsgHighVipBackReward>& f);
};

}  // namespace Fish
