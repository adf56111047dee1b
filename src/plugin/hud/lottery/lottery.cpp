/*
 * Copies the bonus-fish count and the pool from incoming records into the one shared model, and
 * maps a pool to its grade and a grade to its configuration.
 */
#include "plugin/hud/lottery/lottery.h"

#include <array>

#include "plugin/config/lottery_rows.h"
#include "plugin/core/message_keys.h"
#include "plugin/messages/game_data_records.h"
#include "plugin/messages/table_records.h"
#include "plugin/net/net_center.h"

namespace Fish {
namespace {

constexpr int kFishGameId = 28;

/// The least pool of each grade, from the first.
constexpr std::array<float, Lottery::kTopGrade> kGradeBounds = {0,         100'000,    1'000'000, 2'000'000,
                                                                4'000'000, 12'000'000, 25'000'000};

void OnGameData(const MsgGameData& record) { Lottery::inst()->SetLotteryData(record); }

}  // namespace

void Lottery::SetLotteryData(const MsgGameData& record) {
    if (record.gameId != kFishGameId) return;
    lotteryFishNum = record.gdata.lotteryFishNum;
    lotteryPool = record.gdata.lotteryPool;
}

// Unlike SetLotteryData, checks no game id; whichever of the two ran last sets both values.
void Lottery::UpdateDataFromTableInfo(const MsgTableInfo& record) {
    lotteryFishNum = record.lotteryFishNum;
    lotteryPool = record.lotteryPool;
}

int Lottery::GetCurLotteryGrade(float pool) {
    // Going from the top down, the first bound met is the highest: 1,500,000 misses 2,000,000 but
    // meets 1,000,000 at index 2, so grade 3.
    for (int grade = kTopGrade; grade > 1; --grade) {
        if (pool >= kGradeBounds[grade - 1]) return grade;
    }
    // Grade 1's bound is never tested, so a negative pool also lands here.
    return 1;
}

int Lottery::GetCurGradeThreshold(int grade) {
    if (grade <= 0) return 0;
    return Config::GetLotteryThreshold(std::min(grade, kTopGrade));
}

// The grade is passed on unclamped, unlike in GetCurGradeThreshold.
Config::Row<Config::Lottery> Lottery::GetConfigByGrade(int grade) { return Config::GetLottery(grade); }

void InitLotteryHandlers() { NetCenter::Listen(Messages::game_data, OnGameData); }

}  // namespace Fish
