/*
 * Describes the messages about the bomb crab, the drill, the hammer and the palm, and adds them to
 * the record table. Each Describe is a chain of calls that binds paths in the message to members
 * of the record; In("result") makes the later paths start at that object. Where a path differs
 * from the member's name, it is given as an extra argument. The steps depend on their order, since
 * GoldLine and LogLocations use members that earlier steps have read. AddSpecialWeaponRecords then
 * ties each record type to its message name.
 */
#include "plugin/messages/special_weapon_records.h"

#include "engine/base/log.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// Runs as the Then step of MsgSbombLoc, so locs is already filled. Locations 3 and 7 give two
// debug lines, "locs:3" and "locs:7"; an empty list logs nothing.
void LogLocations(MsgSbombLoc& record, const Json&) {
    for (const int loc : record.locs) Log::Debug("locs:{0}", loc);
}

// Builds the line from the record, not from the Json, so it depends on gain having been read. A
// gain of 500 gives one COIN line of 500, and a gain of 0 still gives a line.
std::vector<MsgCommonItem> GoldLine(const MsgDrillHit& hit, const Json&) { return {{ItemId::COIN, hit.gain}}; }

}  // namespace

void MsgSbombGet::Describe(Fields<MsgSbombGet>& f) {
    f.In("result")
        .Wide("userId", &MsgSbombGet::userId)
        .Field("seatId", &MsgSbombGet::seatId)
        .Field("fishId", &MsgSbombGet::fishId)
        .Field("burstTimes", &MsgSbombGet::burstTimes);
}

void MsgSbombLoc::Describe(Fields<MsgSbombLoc>& f) {
    f.In("result").Field("locs", &MsgSbombLoc::locs, ParsedInt).Then(LogLocations);
}

// InOptional moves the chain from "result" to "result.gain", so gain comes from result.gain.chip.
// A further member of "result" belongs before that step, or it would be looked up inside the gain
// object.
void MsgSbombBurst::Describe(Fields<MsgSbombBurst>& f) {
    f.In("result")
        .Wide("userId", &MsgSbombBurst::userId)
        .Field("seatId", &MsgSbombBurst::seatId)
        .Field("loc", &MsgSbombBurst::loc)
        .Field("items", &MsgSbombBurst::items, "catchedFids", ParsedLong)
        .Field("weaponId", &MsgSbombBurst::weaponId, "wpId")
        .InOptional("result.gain")
        .Field("gain", &MsgSbombBurst::gain, "chip");
}

void MsgDrillGet::Describe(Fields<MsgDrillGet>& f) {
    f.In("result")
        .Wide("userId", &MsgDrillGet::userId)
        .Field("seatId", &MsgDrillGet::seatId)
        .Field("fishId", &MsgDrillGet::fishId);
}

// The point arrives as an array: a loc of [120, 64] gives x = 120 and y = 64.
void MsgDrillFire::Describe(Fields<MsgDrillFire>& f) {
    f.In("result")
        .Field("reason", &MsgDrillFire::reason)
        .Wide("userId", &MsgDrillFire::userId)
        .Field("seatId", &MsgDrillFire::seatId)
        .Field("drillFishId", &MsgDrillFire::drillFishId, "drill_fishId")
        .Field("x", &MsgDrillFire::x, "loc[0]")
        .Field("y", &MsgDrillFire::y, "loc[1]");
}

// The items step must stay after the gain step, because GoldLine copies hit.gain; placed earlier
// it would copy the initial 0.
void MsgDrillHit::Describe(Fields<MsgDrillHit>& f) {
    f.In("result")
        .Wide("userId", &MsgDrillHit::userId)
        .Field("seatId", &MsgDrillHit::seatId)
        .Field("fishId", &MsgDrillHit::fishId, "fId")
        .Field("isCatched", &MsgDrillHit::isCatched)
        .Field("leftEnegy", &MsgDrillHit::leftEnegy, "leftEnergy")
        .Field("gain", &MsgDrillHit::gain, "gain.chip")
        .Field("weaponId", &MsgDrillHit::weaponId, "wpId")
        .Field("drillFishId", &MsgDrillHit::drillFishId, "drill_fishId")
        .Computed("items", &MsgDrillHit::items, GoldLine);
}

// Here "catchedFids" goes through CatchMap, while MsgSbombBurst reads the same key with
// ParsedLong. The key alone does not tell which converter a message needs.
void MsgDrillExplode::Describe(Fields<MsgDrillExplode>& f) {
    f.In("result")
        .Wide("userId", &MsgDrillExplode::userId)
        .Field("seatId", &MsgDrillExplode::seatId)
        .Field("x", &MsgDrillExplode::x, "loc[0]")
        .Field("y", &MsgDrillExplode::y, "loc[1]")
        .Field("items", &MsgDrillExplode::items, "catchedFids", CatchMap)
        .Field("gain", &MsgDrillExplode::gain)
        .Field("weaponId", &MsgDrillExplode::weaponId, "wpId")
        .Field("drillFishId", &MsgDrillExplode::drillFishId, "drill_fishId");
}

void MsgDrillOver::Describe(Fields<MsgDrillOver>& f) {
    f.In("result")
        .Wide("userId", &MsgDrillOver::userId)
        .Field("seatId", &MsgDrillOver::seatId)
        .Field("drillFishId", &MsgDrillOver::drillFishId, "drill_fishId");
}

void MsgHammerGet::Describe(Fields<MsgHammerGet>& f) {
    f.In("result")
        .Wide("userId", &MsgHammerGet::userId)
        .Field("seatId", &MsgHammerGet::seatId)
        .Field("gameId", &MsgHammerGet::gameId)
        .Field("fishId", &MsgHammerGet::fishId);
}

void MsgHammerFire::Describe(Fields<MsgHammerFire>& f) {
    f.In("result")
        .Wide("userId", &MsgHammerFire::userId)
        .Field("seatId", &MsgHammerFire::seatId)
        .Field("items", &MsgHammerFire::items, "catchedFids", CatchMap)
        .Field("gain", &MsgHammerFire::gain)
        .Field("weaponId", &MsgHammerFire::weaponId, "wpId");
}

void MsgRuLaiShenZhangStart::Describe(Fields<MsgRuLaiShenZhangStart>& f) {
    f.In("result")
        .Wide("userId", &MsgRuLaiShenZhangStart::userId)
        .Field("seatId", &MsgRuLaiShenZhangStart::seatId)
        .Field("gameId", &MsgRuLaiShenZhangStart::gameId)
        .Field("fishId", &MsgRuLaiShenZhangStart::fishId)
        .Field("rounds", &MsgRuLaiShenZhangStart::rounds)
        .Wide("chip", &MsgRuLaiShenZhangStart::chip);
}

// Takes over the whole description of MsgHammerFire, whose members it inherits. A field added
// there is therefore read for this message too.
void MsgRuLaiShenZhangFire::Describe(Fields<MsgRuLaiShenZhangFire>& f) { f.Base<MsgHammerFire>(); }

// The strings are the names used in the messages and need not resemble the types: MsgHammerGet is
// listed under "drammer_get".
void AddSpecialWeaponRecords(RecordTable& table) {
    table.Add<MsgSbombGet>({"sbomb_get"});
    table.Add<MsgSbombLoc>({"sbomb_locs"});
    table.Add<MsgSbombBurst>({"sbomb_burst"});
    table.Add<MsgDrillGet>({"drill_get"});
    table.Add<MsgDrillFire>({"drill_fire"});
    table.Add<MsgDrillHit>({"drill_hit"});
    table.Add<MsgDrillExplode>({"drill_explode"});
    table.Add<MsgDrillOver>({"drill_over"});
    table.Add<MsgHammerGet>({"drammer_get"});
    table.Add<MsgHammerFire>({"drammer_fire"});
    table.Add<MsgRuLaiShenZhangStart>({"rulaishenzhang_get"});
    table.Add<MsgRuLaiShenZhangFire>({"rulaishenzhang_fire"});
}

}  // namespace Fish
