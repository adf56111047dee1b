#include "plugin/messages/lucky_wheel_records.h"

#include <algorithm>

#include "plugin/messages/record_table.h"

namespace Fish {
namespace {

void SummariseRings(MsgLuckyWheelRings& record, const Json&) {
    const std::vector<std::vector<int>>& rings = record.wheelInfo;
    const auto largest = [&](size_t ring) {
        return ring < rings.size() && !rings[ring].empty() ? std::max(0, std::ranges::max(rings[ring])) : 0;
    };
    record.smallReward = largest(1);
    record.bigReward = largest(2);
    if (!rings.empty() && !rings.back().empty()) record.multiple = rings.back().back();
}

}  // namespace

void MsgLuckyWheelRings::Describe(Fields<MsgLuckyWheelRings>& f) {
    f.In("result.info")
        .Field("wheelInfo", &MsgLuckyWheelRings::wheelInfo, "wheels")
        .Wide("baseChip", &MsgLuckyWheelRings::baseChip, "base_chip")
        .Unread("multiple", &MsgLuckyWheelRings::multiple)
        .Unread("smallReward", &MsgLuckyWheelRings::smallReward)
        .Unread("bigReward", &MsgLuckyWheelRings::bigReward)
        .Then(SummariseRings);
}

void MsgLuckyWheelInfo::Describe(Fields<MsgLuckyWheelInfo>& f) {
    f.Base<MsgLuckyWheelRings>().In("result.info").Field("couch", &MsgLuckyWheelInfo::couch, "conch");
}

void MsgLuckyWheelGetResult::Describe(Fields<MsgLuckyWheelGetResult>& f) {
    f.Base<MsgLuckyWheelRings>()
        .In("result.info")
        .Field("round", &MsgLuckyWheelGetResult::round, "wheel_deep")
        .Field("index", &MsgLuckyWheelGetResult::index, "wheel_index")
        .Field("other_addition", &MsgLuckyWheelGetResult::other_addition);
}

void MsgLuckyWheelBuyResult::Describe(Fields<MsgLuckyWheelBuyResult>& f) {
    f.In("result")
        .Computed("code", &MsgLuckyWheelBuyResult::code,
                  [](const Json& in) { return MsgBase::Int(Wire::Has(in, "ret") ? Wire::At(in, "ret") : in, "code"); })
        .Computed("hasInfo", &MsgLuckyWheelBuyResult::hasInfo,
                  [](const Json& in) {
                      return Wire::Has(in, "ret") && Wire::Has(Wire::At(in, "ret"), "info") &&
                             !Wire::IsEmptyObject(Wire::At(in, "ret"), "info");
                  })
        .StopIf([](const MsgLuckyWheelBuyResult& buy, const Json&) { return buy.code != 0 || !buy.hasInfo; })
        .In("result.ret.info")
        .Field("round", &MsgLuckyWheelBuyResult::round, "wheel_deep")
        .Field("index", &MsgLuckyWheelBuyResult::index, "wheel_index")
        .Field("other_addition", &MsgLuckyWheelBuyResult::other_addition);
}

void MsgLuckyWheelFinish::Describe(Fields<MsgLuckyWheelFinish>& f) {
    f.In("result").Field("code", &MsgLuckyWheelFinish::code, "ret.code");
}

void MsgLuckyWheelAbondon::Describe(Fields<MsgLuckyWheelAbondon>& f) {
    f.In("result").Field("code", &MsgLuckyWheelAbondon::code, "ret.code");
}

void MsgLuckyWheelPidsChg::Describe(Fields<MsgLuckyWheelPidsChg>& f) {
    f.In("result").Unread("code", &MsgLuckyWheelPidsChg::code).Field("pids", &MsgLuckyWheelPidsChg::pids);
}

void MsgLuckyTurnTable::Describe(Fields<MsgLuckyTurnTable>& f) {
    f.In("result")
        .Field("gameId", &MsgLuckyTurnTable::gameId)
        .Wide("userId", &MsgLuckyTurnTable::userId)
        .Field("code", &MsgLuckyTurnTable::code)
        .Field("index", &MsgLuckyTurnTable::index)
        .Field("luckyTurntableTimes", &MsgLuckyTurnTable::luckyTurntableTimes)
        .Field("action", &MsgLuckyTurnTable::action)
        .Optional("rw", &MsgLuckyTurnTable::rw);
}

void AddLuckyWheelRecords(RecordTable& table) {
    table.Add<MsgLuckyWheelRings>();
    table.Add<MsgLuckyWheelInfo>({"game_recharge_luck_roulette_info"});
    table.Add<MsgLuckyWheelGetResult>({"game_recharge_luck_roulette_settle_info"});
    table.Add<MsgLuckyWheelBuyResult>({"game_luck_roulette_buy"});
    table.Add<MsgLuckyWheelFinish>({"game_close_luck_roulette_settle_tip"});
    table.Add<MsgLuckyWheelAbondon>({"game_abandon_luck_roulette"});
    table.Add<MsgLuckyWheelPidsChg>({"game_luck_roulette_pids"});
    table.Add<MsgLuckyTurnTable>({"game_lucky_turntable_lottery"});
}

}  // namespace Fish
