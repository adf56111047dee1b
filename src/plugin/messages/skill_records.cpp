/*
 * Maps the replies about skills (freeze, summon, lock, fury, laser, nuclear bomb) onto their
 * records. Replies to the use of a skill mostly build on `MsgSkillStart`, which supplies the
 * reason, the seat and the failure text, and then add their own fields from "result". The helpers
 * at the top turn the differing shapes of "gain" into items. `AddSkillRecords` ties the records to
 * message names, sometimes two names to one record.
 */
#include "plugin/messages/skill_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

/// A failure comes with the key of its display text.
std::string FailureKey(const MsgSkillStart& record, const Json& in) {
    // On success "msg_key" is not looked up at all, so such a reply need not carry it.
    return record.reason == 0 ? std::string() : MsgBase::String(in, "msg_key");
}

// The refund names its prop by kind id, which `FromKind` brings down to the client's item id.
MsgCommonItem ReturnedProp(const Json& gain) {
    return {RewardId::FromKind(MsgBase::Int(gain, "itemId")), WideInt(gain, "count")};
}

// Here "gain" is one object with a member for each kind, not an array of lines. Items come out in
// the order of `kKinds`, whatever the order in the reply: {"dmd": 5, "chip": 200} gives 200 of
// `COIN`, then 5 of `DIAMOND`. Other members are ignored.
std::vector<MsgCommonItem> LaserGain(const Json& gain) {
    constexpr std::pair<const char*, int> kKinds[] = {
        {"chip", ItemId::COIN}, {"dmd", ItemId::DIAMOND}, {"card", ItemId::CARD}};
    std::vector<MsgCommonItem> items;
    for (const auto& [key, itemId] : kKinds) {
        if (Has(gain, key)) items.emplace_back(itemId, WideInt(gain, key));
    }
    return items;
}

}  // namespace

// `reason` has to stand before `str`, because `FailureKey` looks at the record's reason. Read the
// other way round, it would still find the default 0 and leave the text empty for a failure.
void MsgSkillStart::Describe(Fields<MsgSkillStart>& f) {
    f.In("result")
        .Field("reason", &MsgSkillStart::reason)
        .Field("seatId", &MsgSkillStart::seatId)
        .Computed("str", &MsgSkillStart::str, FailureKey);
}

// The base's fields come first, so a refused freeze carries its reason and text like any other
// skill start. The server's key for `isUseDiamond` is "useDmd", here and in the other records that
// have it.
void MsgFreeze::Describe(Fields<MsgFreeze>& f) {
    f.Base<MsgSkillStart>()
        .In("result")
        .Field("frozenTime", &MsgFreeze::frozenTime)
        .Field("isUseDiamond", &MsgFreeze::isUseDiamond, "useDmd");
}

void MsgFreezeRelease::Describe(Fields<MsgFreezeRelease>& f) {
    f.In("result").Field("releaseTime", &MsgFreezeRelease::releaseTime);
}

void MsgSummon::Describe(Fields<MsgSummon>& f) {
    f.Base<MsgSkillStart>()
        .In("result")
        .Field("groupId", &MsgSummon::groupId)
        .Field("isUseDiamond", &MsgSummon::isUseDiamond, "useDmd");
}

// Lock ("focus") and fury ("storm") share this record and the two after it. None of the fields
// declared in them tells the two skills apart.
void MsgLockUse::Describe(Fields<MsgLockUse>& f) {
    f.Base<MsgSkillStart>().In("result").Field("isUseDiamond", &MsgLockUse::isUseDiamond, "useDmd");
}

void MsgLockFish::Describe(Fields<MsgLockFish>& f) {
    f.In("result").Field("seatId", &MsgLockFish::seatId).Field("fId", &MsgLockFish::fId);
}

void MsgLockRelease::Describe(Fields<MsgLockRelease>& f) { f.In("result").Field("seatId", &MsgLockRelease::seatId); }

// A single "gain" object becomes a single item, through `ReturnedProp`.
void MsgSkillReturn::Describe(Fields<MsgSkillReturn>& f) {
    f.In("result")
        .Field("skillId", &MsgSkillReturn::skillId)
        .Field("item", &MsgSkillReturn::item, "gain", ReturnedProp);
}

void MsgUnionHornSummon::Describe(Fields<MsgUnionHornSummon>& f) {
    f.In("result").Field("reason", &MsgUnionHornSummon::reason).Field("seatId", &MsgUnionHornSummon::seatId);
}

void MsgMbPrmtUse::Describe(Fields<MsgMbPrmtUse>& f) {
    f.In("result")
        .Wide("userId", &MsgMbPrmtUse::userId)
        .Field("gameId", &MsgMbPrmtUse::gameId)
        .Field("code", &MsgMbPrmtUse::code)
        .Field("remain", &MsgMbPrmtUse::remain);
}

void MsgLaserUse::Describe(Fields<MsgLaserUse>& f) {
    f.Base<MsgSkillStart>().In("result").Field("skillId", &MsgLaserUse::skillId);
}

// The server sends the point as an array "loc", with x first and y second.
void MsgLaserShot::Describe(Fields<MsgLaserShot>& f) {
    f.In("result")
        .Field("seatId", &MsgLaserShot::seatId)
        .Field("x", &MsgLaserShot::x, "loc[0]")
        .Field("y", &MsgLaserShot::y, "loc[1]");
}

// The reply's "gain" object ends up in `items`, by way of `LaserGain`. The member called `gain` is
// a plain number and is listed as unread, so look to `items` for what the hit paid.
void MsgLaserHit::Describe(Fields<MsgLaserHit>& f) {
    f.In("result")
        .Field("isCatched", &MsgLaserHit::isCatched)
        .Field("seatId", &MsgLaserHit::seatId)
        .Field("fId", &MsgLaserHit::fId)
        .Optional("items", &MsgLaserHit::items, "gain", LaserGain)
        .Unread("gain", &MsgLaserHit::gain);
}

void MsgLaserEnd::Describe(Fields<MsgLaserEnd>& f) {
    f.In("result").Field("seatId", &MsgLaserEnd::seatId).Wide("win", &MsgLaserEnd::win);
}

void MsgNbombBegin::Describe(Fields<MsgNbombBegin>& f) {
    f.Base<MsgSkillStart>().In("result").Field("isUseDiamond", &MsgNbombBegin::isUseDiamond, "useDmd");
}

// The shot and the explosion have the same members but fill different ones: the shot brings the
// point, the explosion the winnings and the catch. The members left to the other message are
// listed as unread in each.
void MsgNbombFire::Describe(Fields<MsgNbombFire>& f) {
    f.In("result")
        .Field("seatId", &MsgNbombFire::seatId)
        .Unread("win", &MsgNbombFire::win)
        .Field("x", &MsgNbombFire::x, "loc[0]")
        .Field("y", &MsgNbombFire::y, "loc[1]")
        .Unread("items", &MsgNbombFire::items);
}

// `items` comes from "catched" and holds gold by fish id, unlike the items by kind that a laser
// hit yields.
void MsgNbombExplode::Describe(Fields<MsgNbombExplode>& f) {
    f.In("result")
        .Field("seatId", &MsgNbombExplode::seatId)
        .Field("win", &MsgNbombExplode::win)
        .Unread("x", &MsgNbombExplode::x)
        .Unread("y", &MsgNbombExplode::y)
        .Optional("items", &MsgNbombExplode::items, "catched", ParsedLong);
}

void MsgComboNbomb::Describe(Fields<MsgComboNbomb>& f) { f.In("result").Field("code", &MsgComboNbomb::code); }

// The "supper_" names share their records with the ordinary bomb. `MsgSkillStart`, `MsgMbPrmtUse`
// and `MsgComboNbomb` are added without a message name; the first also serves as a base for
// others.
void AddSkillRecords(RecordTable& table) {
    table.Add<MsgSkillStart>();
    table.Add<MsgFreeze>({"skill_freeze"});
    table.Add<MsgFreezeRelease>({"freeze_release"});
    table.Add<MsgSummon>({"magicLamp"});
    table.Add<MsgLockUse>({"focus_use", "storm_use"});
    table.Add<MsgLockFish>({"focus_fish", "storm_fish"});
    table.Add<MsgLockRelease>({"focus_release", "storm_release"});
    table.Add<MsgSkillReturn>({"skill_return"});
    table.Add<MsgUnionHornSummon>({"unionHorn"});
    table.Add<MsgMbPrmtUse>();
    table.Add<MsgLaserUse>({"laser_use"});
    table.Add<MsgLaserShot>({"laser_shot"});
    table.Add<MsgLaserHit>({"laser_penetrate"});
    table.Add<MsgLaserEnd>({"laser_release"});
    table.Add<MsgNbombBegin>({"nbomb_use", "supper_nbomb_use"});
    table.Add<MsgNbombFire>({"nbomb_shot", "supper_nbomb_shot"});
    table.Add<MsgNbombExplode>({"nbomb_explode", "supper_nbomb_explode"});
    table.Add<MsgComboNbomb>();
}

}  // namespace Fish
