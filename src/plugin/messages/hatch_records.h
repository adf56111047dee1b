#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

enum class HatchCostType { CostTime, CostChip };

/// The rules for the eggs of one star level.
struct MatureInfo {
    int cost_count = 0;  ///< Seconds, or gold to gather.
    HatchCostType cost_type = HatchCostType::CostTime;
    int star = 0;
    int synthesize_cost = 0;  ///< Diamonds.

    static void Describe(Fields<MatureInfo>& f);
};

/// The price of one more pit.
struct UnclockHatchPosConfig {
    int conch_count = 0;

    static void Describe(Fields<UnclockHatchPosConfig>& f);
};

/// One line of an egg's odds, in display texts.
struct EggTips {
    std::string probability;
    std::string reward;

    static void Describe(Fields<EggTips>& f);
};

/// An unlocked pit.
struct HatchPit {
    int eggId = 0;     ///< 0 when it is empty.
    int64_t left = 0;  ///< Seconds until the egg is mature.
    int pos = 0;
    int64_t start_time = 0;

    static void Describe(Fields<HatchPit>& f);
};

/// An egg that hatches at the table.
struct MysticalEgg {
    int chip = 0;  ///< Gathered so far.
    int eggId = 0;
    int pos = 0;
    int64_t sts = 0;

    static void Describe(Fields<MysticalEgg>& f);
};

/// How often an egg has matured.
struct MatureEgg {
    int eggId = 0;
    int times = 0;

    static void Describe(Fields<MatureEgg>& f);
};

/// A task of the hatch book.
struct HatchTaskConfigInfo {
    std::string desc;
    std::string desc_str;
    int task_id = 0;
    int reward_id = 0;
    int reward_count = 0;
    float total_pro = 0;

    static void Describe(Fields<HatchTaskConfigInfo>& f);
};

/// The progress of such a task.
struct HatchTaskInfo {
    int taskId = 0;
    int percent = 0;
    int progress = 0;
    int state = 0;  ///< 1: the reward is ready, 3: done.
    int total = 0;

    static void Describe(Fields<HatchTaskInfo>& f);
};

/// What the replies about egg hatching have in common.
struct MsgHatchReply : MsgBase {
    int gameId = 0;
    int code = 0;

    static int GetRewardId(std::string_view reward_str);

    static void Describe(Fields<MsgHatchReply>& f);
};

/// "egg_collect_get_static_info": the rules of egg hatching.
struct MsgStaticHatchInfo : MsgHatchReply {
    int64_t userId = 0;
    std::optional<std::map<int, MatureInfo>> matureInfoDict;  ///< By star.
    std::optional<std::map<int, HatchTaskConfigInfo>> hatchTaskInfoDict;
    std::optional<std::vector<UnclockHatchPosConfig>> unclockHatchPosConfigs;
    std::optional<std::map<int, std::vector<EggTips>>> eggTipsDict;
    int eggDropTimes = 0;

    static void Describe(Fields<MsgStaticHatchInfo>& f);
};

/// "egg_collect_get_total_info": the player's pits.
struct MsgTotalHatchInfo : MsgHatchReply {
    int max_unlock = 0;  ///< Pits unlocked.
    int64_t now_ts = 0;
    int64_t st = 0;
    int64_t et = 0;
    std::optional<std::map<int, MatureEgg>> matureEggs;
    std::optional<std::vector<HatchPit>> hatchPits;
    std::optional<std::vector<HatchTaskInfo>> hatchTaskInfos;
    std::optional<std::vector<int64_t>> matureEndTime;  ///< For each of `hatchPits`.

    static void Describe(Fields<MsgTotalHatchInfo>& f);
};

/// "egg_collect_unlock_position": the answer to unlocking a pit.
struct MsgHatchUnclockPosition : MsgHatchReply {
    int max_unlock = 0;
    int eggId = 0;
    int64_t left = 0;
    int position = 0;
    int64_t sts = 0;

    static void Describe(Fields<MsgHatchUnclockPosition>& f);
};

/// "egg_collect_start_hatch": an egg is put into a pit.
struct MsgStartHatch : MsgHatchReply {
    int64_t userId = 0;
    int eggId = 0;
    int64_t left = 0;
    int position = 0;
    int64_t sts = 0;

    static void Describe(Fields<MsgStartHatch>& f);
};

/// "egg_collect_get_hatch_rewards": an egg is opened.
struct MsgGetHatchReawrds : MsgHatchReply {
    int64_t userId = 0;
    int eggId = 0;
    int64_t left = 0;
    int position = 0;
    int64_t sts = 0;
    int egg = 0;
    bool is_accelerate = false;
    int cost_diamond = 0;
    std::optional<std::vector<MsgGiftItem>> rewards;

    static void Describe(Fields<MsgGetHatchReawrds>& f);
};

/// "egg_collect_destroy_position": a pit is emptied.
struct MsgDelHatchPosition : MsgHatchReply {
    int64_t userId = 0;
    int eggId = 0;
    int64_t left = 0;
    int position = 0;
    int64_t sts = 0;

    static void Describe(Fields<MsgDelHatchPosition>& f);
};

/// "egg_collect_egg_synthesize": two eggs become one.
struct MsgEggSynthesize : MsgBase {
    int gameId = 0;
    int code = 0;
    int64_t userId = 0;
    int used_egg1 = 0;
    int used_egg2 = 0;
    int get_egg = 0;
    bool synthesizeSuccess = false;  ///< The new egg has another star level.

    static void Describe(Fields<MsgEggSynthesize>& f);
};

/// An egg is opened at the table.
struct MsgGetHatchReawrdsGame : MsgDelHatchPosition {
    std::optional<std::vector<MsgGiftItem>> rewards;

    static void Describe(Fields<MsgGetHatchReawrdsGame>& f);
};

/// The reward of a task of the hatch book.
struct MsgGetHatchTaskRewards : MsgHatchReply {
    int64_t userId = 0;
    int task_id = 0;
    std::optional<std::vector<MsgGiftItem>> rewards;

    static void Describe(Fields<MsgGetHatchTaskRewards>& f);
};

/// The eggs that the players at the table are hatching.
struct MsgHatchUpdatePlayers : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    bool isEnter = false;
    std::optional<std::map<int64_t, std::vector<MysticalEgg>>> mysticalEggList;  ///< By user id.

    static void Describe(Fields<MsgHatchUpdatePlayers>& f);
};

}  // namespace Fish
