#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plugin/messages/msg_base.h"

namespace Fish {

/// The overview of the lucky games. It is read from a whole message, or from the overview alone.
struct MsgHappyTycoon : MsgBase {
    /// The overview.
    struct InfoObject {
        /// An item that the score can be exchanged for.
        struct ItemListObj {
            std::string name;
            int stock = 0;
            int cost = 0;

            static void Describe(Fields<ItemListObj>& f);
        };

        int start_time = 0;
        int end_time = 0;
        int mine_bonus = 0;
        std::map<std::string, int> random_reward;
        std::map<std::string, int> scratch_off;
        std::map<std::string, int> aleatorycontract;
        std::optional<std::vector<ItemListObj>> huanqu_list;

        static void Describe(Fields<InfoObject>& f);
    };

    InfoObject info;
    std::string action;
    int64_t userId = 0;
    int code = 0;

    static void Describe(Fields<MsgHappyTycoon>& f);
};

/// Where the score of the lucky games came from.
struct MsgHappyGetHappyScore : MsgBase {
    std::string action;
    int64_t userId = 0;
    int code = 0;
    std::map<std::string, int> catchDict;
    std::map<std::string, int> arenaDict;
    std::map<std::string, int> treasureDict;
    std::map<std::string, int> otherDict;

    static void Describe(Fields<MsgHappyGetHappyScore>& f);
};

/// A stake in the draw.
struct MsgHappyAleatory : MsgBase {
    std::string action;
    int mine_bonus = 0;
    int cathectic = 0;
    int allCathectic = 0;
    int code = 0;
    int gameId = 0;
    int use = 0;
    int remain = 0;

    static void Describe(Fields<MsgHappyAleatory>& f);
};

/// The state of the draw in stages.
struct MsgHappyAleatoryContract : MsgBase {
    /// A stage's winner.
    struct RecordObj {
        int curRound = 0;
        std::string userWinName;
        int winerJoinTimes = 0;
        int state = 0;

        static void Describe(Fields<RecordObj>& f);
    };

    std::string action;
    std::string subAction;
    int mine_bonus = 0;
    int64_t userId = 0;
    int code = 0;
    int actState = 0;
    int cathectic = 0;
    int allCathectic = 0;
    int curRound = 0;
    std::optional<std::vector<RecordObj>> record;

    static void Describe(Fields<MsgHappyAleatoryContract>& f);
};

/// A random reward.
struct MsgHappyRandomRewards : MsgBase {
    std::string action;
    std::string subAction;
    int64_t userId = 0;
    int mine_bonus = 0;
    std::string name;
    int count = 0;
    int code = 0;

    static void Describe(Fields<MsgHappyRandomRewards>& f);
};

/// A scratch card.
struct MsgHappyScratchOff : MsgBase {
    std::string action;
    std::string subAction;
    int mine_bonus = 0;
    int64_t userId = 0;
    int code = 0;
    int remain = 0;
    int bonus = 0;

    static void Describe(Fields<MsgHappyScratchOff>& f);
};

/// The period and stakes of the god of wealth's slot machine.
struct MsgMammonInfo : MsgBase {
    int big_slot_rewardid = 0;
    int startTime = 0;
    int endTime = 0;
    std::vector<int> chips;

    static void Describe(Fields<MsgMammonInfo>& f);
};

/// The player's state at that machine.
struct MsgMammonGetTotalInfo : MsgBase {
    /// The state.
    struct ResClass {
        int left_slot_count = 0;
        int state = 0;
        int charged = 0;
        int left_seconds = 0;

        static void Describe(Fields<ResClass>& f);
    };

    std::string action;
    int64_t userId = 0;
    int gameId = 0;
    int code = 0;
    ResClass res;

    static void Describe(Fields<MsgMammonGetTotalInfo>& f);
};

/// The machine's recent wins.
struct MsgMammonRecentSlotRecord : MsgBase {
    /// A win.
    struct ResClass {
        std::string name;
        int count = 0;
        int seconds = 0;

        static void Describe(Fields<ResClass>& f);
    };

    std::string action;
    int64_t userId = 0;
    int gameId = 0;
    int code = 0;
    std::vector<ResClass> res;

    static void Describe(Fields<MsgMammonRecentSlotRecord>& f);
};

/// One pull of the machine.
struct MsgMammonSlotOnce : MsgBase {
    /// The outcome.
    struct ResClass {
        /// A reward.
        struct RewardsClass {
            std::string name;
            int count = 0;

            static void Describe(Fields<RewardsClass>& f);
        };

        int rewardId = 0;
        int state = 0;
        std::vector<RewardsClass> rewards;

        static void Describe(Fields<ResClass>& f);
    };

    std::string action;
    int64_t userId = 0;
    int gameId = 0;
    int code = 0;
    ResClass res;

    static void Describe(Fields<MsgMammonSlotOnce>& f);
};

}  // namespace Fish
