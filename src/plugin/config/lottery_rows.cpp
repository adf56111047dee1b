/*
 * Turns lottery and turntable lines into typed rows and answers questions about them by id. Both
 * lottery tables share one path: a lookup finds the grade, `PrizeOf` picks a prize by its column
 * name, and the getter returns one field of it. An unknown grade or prize name ends in zero or
 * empty text, while the row lookups themselves return null.
 */
#include "plugin/config/lottery_rows.h"

#include "plugin/config/tables.h"

namespace Fish {
namespace {

using Prize = Config::Lottery::Prize;
using Prizes = decltype(Config::Lottery::prizes);

// Columns count from 1 and the array from 0: index 0 is "prize1", index 5 is "prize6".
std::string PrizeName(size_t index) { return Format("prize{0}", index + 1); }

Prizes ReadPrizes(const TableRow& row) {
    Prizes prizes;
    for (size_t i = 0; i < prizes.size(); ++i) {
        const std::string name = PrizeName(i);
        // The braces fill `Prize` by position, so their order must stay that of its members: item,
        // icon, number.
        prizes[i] = {row.Int(name), row.Text(name + "_icon"), row.Int(name + "_number")};
    }
    return prizes;
}

// Tests the grade in the loop condition, so a null one skips the loop and gives an empty prize.
// The name must match in full: "prize2" finds index 1, but "2" finds nothing.
Prize PrizeOf(const Config::Row<Config::Lottery>& grade, std::string_view name) {
    for (size_t i = 0; grade && i < grade->prizes.size(); ++i) {
        if (name == PrizeName(i)) return grade->prizes[i];
    }
    return {};
}

}  // namespace

Config::Lottery Config::Lottery::Read(const TableRow& row) {
    return {
        .lotteryId = row.IntKey(),
        .threshold = row.Int("threshold_value"),
        .prizes = ReadPrizes(row),
    };
}

Config::ConfigTurnTable Config::ConfigTurnTable::Read(const TableRow& row) {
    return {
        .position_id = row.IntKey(),
        .item_id = row.Text("item_id"),
        .number = row.Int("number"),
        .probability = row.Int("probability"),
        .cycle_upper_limit = row.Int("cycle_upper_limit"),
        .icon = row.Text("icon"),
    };
}

Config::Row<Config::Lottery> Config::GetLottery(int lotteryId) { return inst.lotterys.Find(lotteryId); }

int Config::GetLotteryThreshold(int lotteryId) { return FieldOf(GetLottery(lotteryId), &Lottery::threshold); }

int Config::GetLotterPrize(int lotteryId, std::string_view index) {
    return PrizeOf(GetLottery(lotteryId), index).itemId;
}

int Config::GetLotteryPrizeNum(int lotteryId, std::string_view index) {
    return PrizeOf(GetLottery(lotteryId), index).number;
}

std::string Config::GetLotteryPrizeIcon(int lotteryId, std::string_view index) {
    return PrizeOf(GetLottery(lotteryId), index).icon;
}

Config::Row<Config::LotteryUnion> Config::GetLotteryUnion(int lotteryId) { return inst.lotteryUnions.Find(lotteryId); }

int Config::GetLotteryUnionThreshold(int lotteryId) { return FieldOf(GetLotteryUnion(lotteryId), &Lottery::threshold); }

int Config::GetLotteryUnionPrize(int lotteryId, std::string_view index) {
    return PrizeOf(GetLotteryUnion(lotteryId), index).itemId;
}

int Config::GetLotteryUnionPrizeNum(int lotteryId, std::string_view index) {
    return PrizeOf(GetLotteryUnion(lotteryId), index).number;
}

std::string Config::GetLotteryUnionPrizeIcon(int lotteryId, std::string_view index) {
    return PrizeOf(GetLotteryUnion(lotteryId), index).icon;
}

Config::Row<Config::ConfigTurnTable> Config::GetTurnTable(int positionId) { return inst.turnTable.Find(positionId); }

}  // namespace Fish
