#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "plugin/core/prelude.h"

namespace Fish {

struct MsgGameData;
struct MsgGameCoLotteryPool;
struct MsgPigBossInfo;
struct MsgPigBossKillReward;
struct MsgPigBossStart;

/// The golden pig's visits to the tables: whether one runs here, the shared jackpots by room tier, and the last kill
/// reward that the wheel shows.
class GoldenPig {
public:
    /// The symbols of the reward are numbered from 1 to this.
    static constexpr int kSymbolCount = 6;
    /// The hall's own game id, whose game data switches the jackpot widgets.
    static constexpr int kHallGameId = 9999;

    static void Describe(Class<GoldenPig>& c);
    static const std::shared_ptr<GoldenPig>& inst();

    void InitGameData(const MsgGameData& record);
    void OnGoldPigInfo(const MsgPigBossInfo& record);
    void OnGoldPigStart(const MsgPigBossStart& record);
    void OnGoldPigLotteryPool(const MsgGameCoLotteryPool& record);
    void OnGoldPigEnd();
    void OnGoldPigSlot(const MsgPigBossKillReward& record);
    /// The table scene has gone.
    void GoldenPigRelease();

    /// The jackpot of that tier as a number; none when the server has not sent it.
    std::optional<int64_t> Pool(int index) const;
    /// Whether the last reward's three symbols can be shown; a reward that cannot is logged once.
    bool HasShowableSlots() const;

    int slotScoreDouble = 1;
    int64_t slotRewardChip = 110000;
    bool inGoldenPig = false;
    int goldPigState = -1;
    int goldPigEvtId = 0;
    int goldPigBoxId = 0;
    bool isShowLotteryPool = false;
    std::vector<std::string> coLotteryPool;
    std::vector<int> slotList{5, 4, 5};
    std::vector<int> slotScore{30000, 30000, 50000};
    std::map<int, std::string> rewardRes{{1, "golden_pig_wealth"},  {2, "golden_pig_shark"},
                                         {3, "golden_pig_lantern"}, {4, "golden_pig_tortoise"},
                                         {5, "golden_pig_puffer"},  {6, "golden_pig_clownfish"}};
};

/// The pool index of a room for the title panel: tiers 28002 and 28003, and every other room in the last.
int TitlePoolIndex(int roomId);
/// The pool index of a room for the arrival animation: none outside the three rooms of the pig.
std::optional<int> ComingPoolIndex(int roomId);

/// The messages of the golden pig, and its classes.
void RegisterGoldenPig();

}  // namespace Fish
