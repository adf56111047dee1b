/*
 * Maps the shooting and catching messages to their JSON, and reshapes payouts that do not match
 * their members one to one. Plain values are bound by key in each Describe. Payout lists go
 * through the helpers at the top, either as a reader for one field or as a step that runs over the
 * record through Then. AddCatchRecords ties the types to their message names.
 */
#include "plugin/messages/catch_records.h"

#include "engine/base/log.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// The count is read as a Long because it can be an amount of gold, which may not fit an int.
MsgCommonItem PayoutLine(const Json& in) { return {MsgBase::Int(in, "itemId"), MsgBase::Long(in, "count")}; }

// Splits the "items" list in two: ordinary lines are kept in the order sent, and a settle box line
// sets boxId instead.
void ReadPayout(MsgCatchSuccess& record, const Json& in) {
    const std::vector<Json>& lines = Elements(in, "items");
    // This is an upper bound, since settle box lines are not stored.
    record.items.reserve(lines.size());
    for (const Json& line : lines) {
        const MsgCommonItem item = PayoutLine(line);
        // For this item the count is the id of a box and not an amount. A line with SETTLE_BOX and
        // count 7 gives boxId 7 and adds nothing to items. Without such a line boxId stays 0,
        // which means that no box carries the payout.
        if (item.itemId == ItemId::SETTLE_BOX) {
            record.boxId = static_cast<int>(item.itemCount);
        } else {
            record.items.push_back(item);
        }
    }
}

/// A laser takes the gold of the lines before it, and of those only.
void ReadBossPayout(MsgCatchBoss& record, const Json& in) {
    Log::Debug("MsgCatchBoss : {0}", in.Dump());
    // Without the list, gain stays 0 and items stays empty.
    if (!Has(in, "gain")) return;
    for (const Json& line : Elements(in, "gain")) {
        MsgCommonItem item = PayoutLine(line);
        // The test is a range, so the four laser ids must stay contiguous, with no other item's id
        // between them. record.gain holds the gold seen so far: for the lines COIN 500, LASER1,
        // COIN 200, the laser gets 500. A laser that comes first gets 0.
        if (item.itemId >= ItemId::LASER1 && item.itemId <= ItemId::LASER4) item.gain = record.gain;
        // The amount is replaced and not summed, so the last gold line decides the record's gain.
        // The line itself is still added to items below.
        if (item.itemId == ItemId::COIN) record.gain = item.itemCount;
        record.items.push_back(item);
    }
}

// Turns gold by fish into the item lines that other payouts use. Fish 12 with 300 gold becomes key
// 12 with the single line COIN, 300.
std::map<int, std::vector<MsgCommonItem>> GoldLinesByFish(const Json& in) {
    std::map<int, std::vector<MsgCommonItem>> lines;
    for (const auto& [fishId, gold] : CatchMap(in)) lines[fishId] = {{ItemId::COIN, gold}};
    return lines;
}

// Each element of the list is itself a list, of which only the first number is kept: [[50, 1],
// [80, 2], ...] gives 50, 80 and so on. The array's size sets the number of reads, so elements
// past the eleventh are ignored. An empty inner list makes at(0) throw.
decltype(MsgDragonPlate::scores) PlateScores(const Json& list) {
    decltype(MsgDragonPlate::scores) scores{};
    for (size_t i = 0; i < scores.size(); ++i) scores[i] = ReadAs<std::vector<int>>(Element(list, i)).at(0);
    return scores;
}

}  // namespace

void MsgFireResponse::Describe(Fields<MsgFireResponse>& f) {
    // There is no In here, so the keys are those of the message itself and not of a "result"
    // object.
    f.Field("reason", &MsgFireResponse::reason)
        .Field("bulletId", &MsgFireResponse::bulletId)
        .Field("weaponId", &MsgFireResponse::weaponId)
        .Field("gold", &MsgFireResponse::gold)
        .Field("totalGold", &MsgFireResponse::totalGold);
}

void MsgFireBroadcast::Describe(Fields<MsgFireBroadcast>& f) {
    f.Field("seatId", &MsgFireBroadcast::seatId)
        .Field("bulletId", &MsgFireBroadcast::bulletId)
        .Field("weaponId", &MsgFireBroadcast::weaponId)
        .Field("x", &MsgFireBroadcast::x)
        .Field("y", &MsgFireBroadcast::y)
        .Field("gold", &MsgFireBroadcast::gold);
}

// boxId and items are marked Unread because both come out of the one "items" list, which
// ReadPayout takes apart.
void MsgCatchSuccess::Describe(Fields<MsgCatchSuccess>& f) {
    f.Field("seatId", &MsgCatchSuccess::seatId)
        .Field("bulletId", &MsgCatchSuccess::bulletId)
        .Field("weaponId", &MsgCatchSuccess::weaponId)
        .Field("fishId", &MsgCatchSuccess::fishId)
        .Field("dirx", &MsgCatchSuccess::dirx)
        .Field("diry", &MsgCatchSuccess::diry)
        .Unread("boxId", &MsgCatchSuccess::boxId)
        .Unread("items", &MsgCatchSuccess::items)
        .Then(ReadPayout);
}

void MsgCatchFailed::Describe(Fields<MsgCatchFailed>& f) {
    f.Field("reason", &MsgCatchFailed::reason)
        .Field("bulletId", &MsgCatchFailed::bulletId)
        .Field("fishId", &MsgCatchFailed::fishId);
}

// The "gain" key holds a list of payout lines, not a number. ReadBossPayout therefore derives both
// the gain and items members from it, and neither is bound directly. boxId has its own key here,
// unlike in MsgCatchSuccess.
void MsgCatchBoss::Describe(Fields<MsgCatchBoss>& f) {
    f.In("result")
        .Field("gameId", &MsgCatchBoss::gameId)
        .Field("seatId", &MsgCatchBoss::seatId)
        .Field("fId", &MsgCatchBoss::fId)
        .Field("fFlg", &MsgCatchBoss::fFlg)
        .Field("rounds", &MsgCatchBoss::rounds)
        .Unread("gain", &MsgCatchBoss::gain)
        .Field("boxId", &MsgCatchBoss::boxId)
        .Field("weaponId", &MsgCatchBoss::weaponId, "wpId")
        .Field("isCarrierBall", &MsgCatchBoss::isCarrierBall, "is_carrier_ball")
        .Field("awake_round", &MsgCatchBoss::awake_round)
        .Field("max_rounds", &MsgCatchBoss::max_rounds)
        .Unread("items", &MsgCatchBoss::items)
        .Then(ReadBossPayout);
}

void MsgPhoenixExplode::Describe(Fields<MsgPhoenixExplode>& f) {
    f.In("result")
        .Field("gameId", &MsgPhoenixExplode::gameId)
        .Field("seatId", &MsgPhoenixExplode::seatId)
        .Field("fId", &MsgPhoenixExplode::fId)
        .Field("round", &MsgPhoenixExplode::round)
        .Field("chip", &MsgPhoenixExplode::chip)
        .Optional("catchFishes", &MsgPhoenixExplode::catchFishes, GoldLinesByFish);
}

// Reuses the parent's fields, so a field added to MsgPhoenixExplode::Describe is read for both
// messages.
void MsgRoundCatchGain::Describe(Fields<MsgRoundCatchGain>& f) { f.Base<MsgPhoenixExplode>(); }

void MsgDragonPlate::Describe(Fields<MsgDragonPlate>& f) {
    f.In("result")
        .Wide("userId", &MsgDragonPlate::userId)
        .Field("seatId", &MsgDragonPlate::seatId)
        .Field("gameId", &MsgDragonPlate::gameId)
        .Field("fishId", &MsgDragonPlate::fishId)
        .Field("scores", &MsgDragonPlate::scores, "score_list", PlateScores)
        .Field("index", &MsgDragonPlate::index, "choice_index")
        .Field("gain", &MsgDragonPlate::gain);
}

// The dotted key reaches into the nested "gain" object, so its chip lands in a plain member.
void MsgSpecialFish::Describe(Fields<MsgSpecialFish>& f) {
    f.In("result")
        .Field("seatId", &MsgSpecialFish::seatId)
        .Field("fType", &MsgSpecialFish::fType)
        .Field("fId", &MsgSpecialFish::fId)
        .Field("struck", &MsgSpecialFish::struck)
        .Wide("chip", &MsgSpecialFish::chip, "gain.chip");
}

void MsgKilledFishes::Describe(Fields<MsgKilledFishes>& f) {
    f.In("result").Field("gameId", &MsgKilledFishes::gameId).Optional("fishes", &MsgKilledFishes::fishes);
}

void MsgFireDragonClean::Describe(Fields<MsgFireDragonClean>& f) {
    f.In("result")
        .Field("gameId", &MsgFireDragonClean::gameId)
        .Field("seatId", &MsgFireDragonClean::seatId)
        .Field("catched", &MsgFireDragonClean::catched);
}

void MsgLoonglFishRoar::Describe(Fields<MsgLoonglFishRoar>& f) {
    f.In("result")
        .Field("seatId", &MsgLoonglFishRoar::seatId)
        .Field("gameId", &MsgLoonglFishRoar::gameId)
        .Field("catched", &MsgLoonglFishRoar::catched);
}

void AddCatchRecords(RecordTable& table) {
    table.Add<MsgFireResponse>({"fire_response"});
    table.Add<MsgFireBroadcast>({"fire_broadcast"});
    table.Add<MsgCatchSuccess>({"catch_success"});
    table.Add<MsgCatchFailed>({"catch_failed"});
    table.Add<MsgCatchBoss>({"catch_boss"});
    table.Add<MsgPhoenixExplode>({"fire_phoenix_dead"});
    table.Add<MsgRoundCatchGain>({"round_catch_gain"});
    table.Add<MsgDragonPlate>({"dragonplate_get"});
    table.Add<MsgSpecialFish>({"specialFish"});
    table.Add<MsgKilledFishes>({"killedFishes"});
    // The last two types have no message name, so no key selects them from the table.
    table.Add<MsgFireDragonClean>();
    table.Add<MsgLoonglFishRoar>();
}

}  // namespace Fish
