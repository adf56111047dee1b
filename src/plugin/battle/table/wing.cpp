/*
 * Keeps one record per offered wing, plus the id of the dressed one, and answers whether a wing's
 * skill works. SetAvailableWingIds has to run before InitWingsInfo, which builds the records from
 * that list; until then the lookups give their fallbacks. Dressing is separate from the records:
 * it changes an id and raises an event, but no skill depends on it.
 */
#include "plugin/battle/table/wing.h"

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "plugin/config/item_id.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/util/utils.h"
#include "plugin/messages/game_data_records.h"
#include "plugin/messages/wing_records.h"

namespace Fish {
namespace {

// The type_identity_t keeps the fallback out of template deduction, so T comes from the map alone
// and callers can pass a plain 0, 1 or nullptr.
template <class T>
T ValueOr(const std::map<int, T>& values, int wingId, std::type_identity_t<T> fallback) {
    const auto found = values.find(wingId);
    return found == values.end() ? fallback : found->second;
}

}  // namespace

void WingInfo::Describe(Class<WingInfo>& c) {
    c.ReadOnlyField("wingId", &WingInfo::wingId)
        .ReadOnlyField("expireTime", &WingInfo::expireTime)
        .ReadOnlyField("state", &WingInfo::state);
}

void Wing::Describe(Class<Wing>& c) {
    c.StaticProperty("inst", &Inst)
        .StaticField("maxWingId", &maxWingId)
        .RuntimeProperty("dressedWingId", &Wing::dressedWingId, &Wing::SetDressedWingId)
        .ReadOnlyProperty("prolong", &Wing::prolong)
        .ReadOnlyProperty("immune", &Wing::immune)
        .ReadOnlyProperty("speedUp", &Wing::speedUp)
        .ReadOnlyProperty("autoLock", &Wing::autoLock)
        .ReadOnlyProperty("furyUp", &Wing::furyUp)
        .Method("GetAllWingIds", &Wing::GetAllWingIds)
        .Method("SetWingState", &Wing::SetWingState)
        .Method("SetDressedWingId", &Wing::SetDressedWingId)
        .Method("GetWing", &Wing::GetWing)
        .Method("InEffect", &Wing::InEffect)
        .Method("GetLeftTime", &Wing::GetLeftTime)
        .Method("GetWingState", &Wing::GetWingState)
        .Method("GetWingScale", &Wing::GetWingScale);
}

const std::shared_ptr<Wing>& Wing::Inst() {
    static const auto inst = std::make_shared<Wing>();
    return inst;
}

void Wing::InitWingsInfo(const std::map<int, int64_t>& expireTimes, const std::map<int, int>& states) {
    wings_.clear();
    for (const int id : availableWingIds_) {
        // An offered wing that the maps lack still gets a record, with expiry 0 and no skill. Ids
        // that are only in the maps are dropped.
        const WingInfo wing{id, ValueOr(expireTimes, id, 0), ValueOr(states, id, WingInfo::kNoSkill)};
        // When the offered list repeats an id, the first record stays and the second is only
        // logged.
        if (!wings_.emplace(id, std::make_shared<WingInfo>(wing)).second) Log::Warning("Wing id is existed : {0}", id);
    }
}

void Wing::SetWingState(int wingId, int state) {
    if (const auto wing = GetWing(wingId)) wing->state = state;
}

void Wing::SetWingDress(const MsgWingDress& msg) {
    if (msg.code != 0) return;
    // Takes off the server's offset: with 10000, 13901 becomes 3901, while 0 stays 0.
    const int wingId = msg.wingId % ItemId::kServerOffset;
    // Set before the event goes out, so that a listener asking for dressedWingId gets the new
    // wing.
    if (msg.userId == Me::userId) dressedWingId_ = wingId;
    EventCenter::Trigger(Events::EVT_WING_DRESS, msg.userId, wingId);
}

void Wing::SetDressWingId(const MsgGameData& msg) {
    if (msg.gameId == Global::fishGameId) dressedWingId_ = msg.gdata.dressWing % ItemId::kServerOffset;
}

// Hands out the shared record itself, which is how SetWingState can change it through the pointer.
std::shared_ptr<WingInfo> Wing::GetWing(int wingId) const { return ValueOr(wings_, wingId, nullptr); }

int64_t Wing::GetLeftTime(int wingId) const {
    const auto wing = GetWing(wingId);
    // With an expiry of 1000, a clock at 940 leaves 60. At 1000 it leaves 0, which InEffect
    // already counts as expired.
    return wing ? wing->expireTime - Utils::GetTimeStamp() : 0;
}

int Wing::GetWingState(int wingId) const {
    const auto wing = GetWing(wingId);
    return wing ? wing->state : WingInfo::kNoSkill;
}

Vec3 Wing::GetWingScale(int wingId) const {
    static const std::map<int, float> scales = {{3906, 1.4f}, {3908, 1.4f}, {3909, 1.1f}, {3910, 1.2f},
                                                {3911, 1.2f}, {3912, 1.4f}, {3913, 1.2f}, {3914, 1.2f}};
    return Vec3::All(ValueOr(scales, wingId, 1));
}

}  // namespace Fish
