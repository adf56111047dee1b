/*
 * Describes the two wing messages and registers them. The server names wings by kind id and sends
 * the time left, so the converters here turn kind ids into reward ids and durations into points in
 * time.
 */
#include "plugin/messages/wing_records.h"

#include "plugin/core/util/utils.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

int WingId(std::string_view kindId) { return RewardId::FromKind(ParseInt(kindId)); }

std::map<int, int64_t> Expiries(const Json& secondsLeft) {
    // The clock is read once, so that all wings of a message count from the same moment. With now
    // at 1000, 60 seconds left become 1060.
    const int64_t now = Utils::GetTimeStamp();
    std::map<int, int64_t> expiries;
    for (const auto& [kindId, seconds] : Members(secondsLeft)) {
        AddOnce(expiries, WingId(kindId), now + MsgBase::Int(secondsLeft, kindId));
    }
    return expiries;
}

// The server's states are shifted up by one, and 1 stands for a locked wing. With `{"5": 1}` sent
// and 5 and 6 in "have_lock", wing 5 gets 2 and wing 6 gets 1.
std::map<int, int> EffectStates(const Json& in) {
    constexpr int kLocked = 1;
    std::map<int, int> states;
    const Json& sent = At(in, "wing_effect_state");
    // The sum is formed in 64 bits, so that adding one to the largest int cannot overflow before
    // Narrow.
    for (const auto& [kindId, state] : Members(sent))
        AddOnce(states, WingId(kindId), Narrow<int>(int64_t{MsgBase::Int(sent, kindId)} + 1));
    // try_emplace leaves a state that was sent as it is; a lock only fills a gap.
    for (const Json& kindId : Elements(in, "have_lock")) states.try_emplace(RewardId::FromKind(ToInt(kindId)), kLocked);
    return states;
}

}  // namespace

void MsgUserWingInfo::Describe(Fields<MsgUserWingInfo>& f) {
    f.In("result")
        .Field("code", &MsgUserWingInfo::code)
        .In("result.udata")
        .Field("wingExpire", &MsgUserWingInfo::wingExpire, "wingsInfo", Expiries)
        .Computed("wingState", &MsgUserWingInfo::wingState, EffectStates);
}

void MsgWingDress::Describe(Fields<MsgWingDress>& f) {
    // wingId is taken as sent, without the conversion from a kind id that the wing info needs.
    f.In("result")
        .Field("code", &MsgWingDress::code)
        .Field("userId", &MsgWingDress::userId)
        .Field("wingId", &MsgWingDress::wingId, "wingID");
}

void AddWingRecords(RecordTable& table) {
    table.Add<MsgUserWingInfo>({"game_update_wing_info"});
    table.Add<MsgWingDress>({"game_dressWing"});
}

}  // namespace Fish
