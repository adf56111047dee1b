#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plugin/config/config.h"

namespace Fish {

struct MsgGameData;
struct MsgTableInfo;

/// The bonus-fish lottery: the fish that the local player has counted towards a draw, the prize pool, and the grades
/// that the pool reaches.
class Lottery {
public:
    /// Bonus fish needed for a draw.
    static constexpr int lotteryNeedFish = 5;
    static constexpr int kTopGrade = 7;

    static const std::shared_ptr<Lottery>& inst() {
        static const auto lottery = std::make_shared<Lottery>();
        return lottery;
    }

    /// From the fish game's data (game 28) only.
    void SetLotteryData(const MsgGameData& record);
    void UpdateDataFromTableInfo(const MsgTableInfo& record);

    /// 1 to 7, by the bounds of the grades; the pool is compared as a 32-bit float.
    static int GetCurLotteryGrade(float pool);
    /// The configured threshold of a grade: grade 7's above it, 0 at or below 0 and for a missing row.
    static int GetCurGradeThreshold(int grade);
    static Config::Row<Config::Lottery> GetConfigByGrade(int grade);

    /// The bonus fish caught towards the next draw, and the pool.
    int lotteryFishNum = 0;
    int64_t lotteryPool = 0;
    /// "lottery", "peal_present", "monopoly", "pirate", "competition", or empty.
    std::string lotteryType;
};

/// Keeps the model up to date with the fish game's data; the table information comes through `Game::Init`.
void InitLotteryHandlers();

}  // namespace Fish
