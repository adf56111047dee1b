/*
 * Maps the boss messages of a table onto their structs: warnings, the dragon king, the ice dragon
 * and two bosses with a running value. The fields lie directly under "result" and need no
 * conversion helpers, so a `Describe` here is a plain pairing of key and member. `AddBossRecords`
 * then links the types to their commands.
 */
#include "plugin/messages/boss_records.h"

#include "plugin/messages/record_table.h"

namespace Fish {

// The total is a single number, while `seatsPunishChipList` is an array with its own amounts; the
// two are read independently and their sum isn't checked.
void MsgDragonKingBall::Describe(Fields<MsgDragonKingBall>& f) {
    f.In("result")
        .Wide("allPunishChipNow", &MsgDragonKingBall::allPunishChipNow)
        .Field("seatsPunishChipList", &MsgDragonKingBall::seatsPunishChipList);
}

void MsgDragonKingEnd::Describe(Fields<MsgDragonKingEnd>& f) { f.In("result").Field("code", &MsgDragonKingEnd::code); }

void MsgIceDrgPiton::Describe(Fields<MsgIceDrgPiton>& f) {
    f.In("result").Field("ptStartId", &MsgIceDrgPiton::ptStartId).Field("num", &MsgIceDrgPiton::num);
}

// `chip` is a 64-bit amount and goes through `Wide`, whereas the small ids beside it use `Field`.
void MsgIceDrgShot::Describe(Fields<MsgIceDrgShot>& f) {
    f.In("result")
        .Field("reason", &MsgIceDrgShot::reason)
        .Field("seatId", &MsgIceDrgShot::seatId)
        .Field("pitonId", &MsgIceDrgShot::pitonId)
        .Wide("chip", &MsgIceDrgShot::chip);
}

void MsgIceDrgFrozen::Describe(Fields<MsgIceDrgFrozen>& f) { f.In("result").Field("seatId", &MsgIceDrgFrozen::seatId); }

void MsgIceDrgthaw::Describe(Fields<MsgIceDrgthaw>& f) { f.In("result").Field("seatId", &MsgIceDrgthaw::seatId); }

void MsgIceDrgShlt::Describe(Fields<MsgIceDrgShlt>& f) { f.In("result").Field("seatId", &MsgIceDrgShlt::seatId); }

void MsgIceDrgShltRmv::Describe(Fields<MsgIceDrgShltRmv>& f) {
    f.In("result").Field("seatId", &MsgIceDrgShltRmv::seatId);
}

void MsgFortuneBoss::Describe(Fields<MsgFortuneBoss>& f) {
    f.In("result")
        .Field("value", &MsgFortuneBoss::value)
        .Field("type", &MsgFortuneBoss::type)
        .Field("level", &MsgFortuneBoss::level)
        .Field("gameId", &MsgFortuneBoss::gameId)
        .Field("maxValue", &MsgFortuneBoss::maxValue);
}

// Has the same keys as `MsgFortuneBoss` except for `level`, which this message doesn't describe.
void MsgShenniu::Describe(Fields<MsgShenniu>& f) {
    f.In("result")
        .Field("value", &MsgShenniu::value)
        .Field("type", &MsgShenniu::type)
        .Field("gameId", &MsgShenniu::gameId)
        .Field("maxValue", &MsgShenniu::maxValue);
}

void AddBossRecords(RecordTable& table) {
    // This type and the next two are empty and have no `Describe` of their own: their arrival is
    // the whole message.
    table.Add<MsgBossWarning>({"boss_warning"});
    table.Add<MsgBossClear>({"boss_clear"});
    table.Add<MsgBossStart>({"boss_start"});
    table.Add<MsgDragonKingBall>({"dragonKing_ballSkillEffect"});
    table.Add<MsgDragonKingEnd>({"dragonKing_bossEnd"});
    table.Add<MsgIceDrgPiton>({"iceDrg_piton"});
    table.Add<MsgIceDrgShot>({"iceDrg_shot"});
    table.Add<MsgIceDrgFrozen>({"iceDrg_frozen"});
    table.Add<MsgIceDrgthaw>({"iceDrg_thaw"});
    table.Add<MsgIceDrgShlt>({"iceDrg_shlt"});
    // The command is written in lower case after the underscore, unlike the type's name, so it
    // can't be derived from the type.
    table.Add<MsgIceDrgShltRmv>({"iceDrg_shltrmv"});
    table.Add<MsgFortuneBoss>({"fortune_boss_update"});
    table.Add<MsgShenniu>({"shenniu_boss_update"});
}

}  // namespace Fish
