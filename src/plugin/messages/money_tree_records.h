#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// What the replies about the money tree have in common.
struct MsgMoneyTreeReply : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int code = 0;

    static void Describe(Fields<MsgMoneyTreeReply>& f);
};

/// "game_mt_get_total": the state of the money tree.
struct MsgMoneyTreeTotal : MsgMoneyTreeReply {
    /// The state.
    struct Res {
        /// A ranked donor.
        struct Info {
            std::string name;
            int64_t uid = 0;
            int score = 0;
            int rank = 0;

            static void Describe(Fields<Info>& f);
        };

        int donated_times = 0;
        int donated_values = 0;
        int free_flag = 0;
        int nextTs = 0;
        int self_rank = 0;
        int left_donate_times = 0;
        int left_donate_money_times = 0;
        std::vector<Info> ranks;

        static void Describe(Fields<Res>& f);
    };

    Res res;

    static void Describe(Fields<MsgMoneyTreeTotal>& f);
};

/// "game_mt_get_pastrank": the past rankings.
struct MsgMoneyTreeRank : MsgMoneyTreeReply {
    /// The rankings.
    struct Res {
        /// A ranking.
        struct Info {
            int ts = 0;
            int id = 0;
            std::vector<std::string> ranks;

            static void Describe(Fields<Info>& f);
        };

        std::vector<Info> infoList;

        static void Describe(Fields<Res>& f);
    };

    Res res;

    static void Describe(Fields<MsgMoneyTreeRank>& f);
};

/// "game_mt_donate_money": the reward for donating gold.
struct MsgMoneyTreeDonateChip : MsgMoneyTreeReply {
    engine::OrderedMap<int, int> rewards;  ///< Count by item id; one entry at most.

    static void Describe(Fields<MsgMoneyTreeDonateChip>& f);
};

/// "game_mt_donate_material": the rewards for donating material.
struct MsgMoneyTreeDonateMaterial : MsgMoneyTreeReply {
    std::vector<MsgGiftItem> giftItems;

    static void Describe(Fields<MsgMoneyTreeDonateMaterial>& f);
};

/// "game_mt_donate_material_free": the rewards of a free donation.
struct MsgMoneyTreeDonateMaterialFree : MsgMoneyTreeDonateMaterial {
    static void Describe(Fields<MsgMoneyTreeDonateMaterialFree>& f);
};

/// "game_mt_huanqu_list": what is left to exchange for.
struct MsgMoneyTreeHuanquList : MsgMoneyTreeReply {
    engine::OrderedMap<int, std::string> inventory;

    static void Describe(Fields<MsgMoneyTreeHuanquList>& f);
};

/// "game_mt_huanqu": the answer to an exchange.
struct MsgMoneyTreeHuanquReward : MsgMoneyTreeDonateChip {
    int id = 0;

    static void Describe(Fields<MsgMoneyTreeHuanquReward>& f);
};

}  // namespace Fish
