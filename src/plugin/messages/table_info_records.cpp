/*
 * Describes the snapshot of a table and the message that a player has sat down. Both contain a
 * player, read first by the shared Player::Describe and then completed by a function of their own:
 * SeatedPlayer for the snapshot, ArrivingPlayer for the newcomer. The members that Player and its
 * WingInfo mark as Unread are those that need this second step, because their source differs
 * between the messages or is not a plain path. The smaller records describe nested objects, which
 * the snapshot reads as fields of its own.
 */
#include "plugin/messages/fields.h"
#include "plugin/messages/table_records.h"

namespace Fish {

using namespace Wire;

namespace {

using Player = MsgTableInfo::Player;

/// Of "newBattery" only the first member counts: the cannon's id and its level.
void ReadCannon(Player& player, const Json& in) {
    // Without "newBattery" the player's crgId and crgLevel stay as they were, which ArrivingPlayer
    // relies on for its fallback.
    if (Has(in, "newBattery")) ReadFirstPair(At(in, "newBattery"), player.crgId, player.crgLevel);
}

// ReadAs has to come first, since it creates the player that the later steps complete. They supply
// exactly what the descriptions leave Unread: cannon, focus and the remaining seconds of the
// wings.
Player SeatedPlayer(const Json& in) {
    auto player = ReadAs<Player>(in);
    ReadCannon(player, in);
    // A missing "focus" becomes -1, which keeps it distinct from a sent 0.
    player.focus = MsgBase::Int(in, "focus", -1);
    const Json& seconds = At(in, "wingInfo.remain_seconds");
    // The wings come as an object whose member names are the ids, so each name has to be parsed
    // into a number before it can serve as a key.
    for (const auto& [name, value] : Members(seconds)) {
        const int wingId = ParseInt(name);
        const int seconds = ToInt(value);  // A number even where the name is not plain, such as "03001".
        // The seconds count only if the name is the plain spelling of its id. "3001" with 60
        // stores 60 under 3001; "03001", parsed as 3001, does not match "3001" and brings 0
        // instead.
        AddOnce(player.wingInfo.remain_seconds, wingId, name == std::to_string(wingId) ? seconds : 0);
    }
    return player;
}

// The order sets the priority: "crgId" is the fallback, and ReadCannon overwrites it if
// "newBattery" is there. With a crgId of 5 and a first pair of 7 and 3, the player ends with
// cannon 7 at level 3; without the pair, cannon 5 remains. Unlike SeatedPlayer, this sets neither
// focus nor the wings' remaining seconds.
Player ArrivingPlayer(const Json& in) {
    auto player = ReadAs<Player>(in);
    player.crgId = MsgBase::Int(in, "crgId");
    ReadCannon(player, in);
    return player;
}

}  // namespace

// The remaining seconds are left to SeatedPlayer, because their keys need checking; only dress is
// read here.
void MsgTableInfo::Player::WingInfo::Describe(Fields<WingInfo>& f) {
    f.Unread("remain_seconds", &WingInfo::remain_seconds).Field("dress", &WingInfo::dress);
}

void MsgTableInfo::Player::LevelInfo::Describe(Fields<LevelInfo>& f) {
    f.Field("timestamp", &LevelInfo::timestamp).Field("proId", &LevelInfo::proId);
}

// Shared by both kinds of player, so a field added here is read for seated and arriving players
// alike. An Unread member needs a line in SeatedPlayer or ArrivingPlayer to receive a value from
// the message.
void MsgTableInfo::Player::Describe(Fields<Player>& f) {
    f.Wide("uid", &Player::uid)
        .Field("sid", &Player::sid)
        .Field("nm", &Player::nm)
        .Field("uLv", &Player::uLv)
        .Field("gLv", &Player::gLv)
        .Field("gLvNow", &Player::gLvNow)
        .Field("chip", &Player::chip)
        .Field("dmd", &Player::dmd)
        .Field("bkrpt", &Player::bkrpt)
        .Unread("crgId", &Player::crgId)
        .Unread("crgLevel", &Player::crgLevel)
        .Field("charm", &Player::charm)
        .Field("sex", &Player::sex)
        .Field("vipLv", &Player::vipLv)
        .Field("purl", &Player::purl)
        .Field("wingInfo", &Player::wingInfo)
        .Field("dressWing", &Player::dressWing)
        .Unread("focus", &Player::focus)
        .Optional("rareGunDict", &Player::rareGunDict, "rareGunLevelInfo")
        .Field("inviter_id", &Player::inviter_id)
        .Field("leftBullet", &Player::leftBullet)
        .Field("score", &Player::score)
        .Optional("dailyTask", &Player::dailyTask);
}

void MsgTableInfo::GunUp::Csm::Describe(Fields<Csm>& f) { f.Field("dmd", &Csm::dmd); }

void MsgTableInfo::GunUp::Prst::Describe(Fields<Prst>& f) { f.Field("chip", &Prst::chip); }

// The two nested records hold one value each, so a step to the next gLv reads csm.dmd and
// prst.chip.
void MsgTableInfo::GunUp::Describe(Fields<GunUp>& f) {
    f.Field("gLv", &GunUp::gLv).Field("csm", &GunUp::csm).Field("prst", &GunUp::prst);
}

void MsgTableInfo::Group::Describe(Fields<Group>& f) {
    f.Field("grpId", &Group::grpId)
        .Field("enT", &Group::enT)
        .Field("fishesStartId", &Group::fishesStartId)
        .Field("died", &Group::died);
}

void MsgTableInfo::GoldenPigInfo::Describe(Fields<GoldenPigInfo>& f) {
    f.Field("goldenPigState", &GoldenPigInfo::goldenPigState)
        .Field("goldenPigLotteryPool", &GoldenPigInfo::goldenPigLotteryPool);
}

void MsgTableInfo::NewUserMissionInfo::Describe(Fields<NewUserMissionInfo>& f) {
    f.Field("missionId", &NewUserMissionInfo::missionId)
        .Field("progress", &NewUserMissionInfo::progress)
        .Field("isFinish", &NewUserMissionInfo::isFinish)
        .Field("isRewarded", &NewUserMissionInfo::isRewarded);
}

void MsgTableInfo::CTTableMatch::RankData::Describe(Fields<RankData>& f) {
    f.Field("sid", &RankData::sid).Field("sc", &RankData::sc);
}

void MsgTableInfo::CTTableMatch::Describe(Fields<CTTableMatch>& f) {
    f.Field("state", &CTTableMatch::state)
        .Field("matchConfId", &CTTableMatch::matchConfId)
        .Field("matchId", &CTTableMatch::matchId)
        .Field("timerLeft", &CTTableMatch::timerLeft)
        .Optional("tableRkList", &CTTableMatch::tableRkList);
}

void MsgTableInfo::MiniGame::Describe(Fields<MiniGame>& f) {
    f.Field("level", &MiniGame::level)
        .Field("roomId", &MiniGame::roomId)
        .Field("cardNum", &MiniGame::cardNum)
        .Field("multi", &MiniGame::multi);
}

// Players go through SeatedPlayer; reading them with the plain description would lose cannon,
// focus and wing times. The miniGame member is not filled from the message, although MiniGame has
// a description, whereas allMiniGameSids is read if present.
void MsgTableInfo::Describe(Fields<MsgTableInfo>& f) {
    // Several keys differ from their members, some by very little: cmTBMatch is read from
    // "cmTbMatch", and JSON names are case-sensitive. The frozenSeconds value passes through Int
    // before it becomes a float, so it holds whole seconds.
    f.In("result")
        .Field("gameId", &MsgTableInfo::gameId)
        .Field("roomId", &MsgTableInfo::roomId)
        .Field("tableId", &MsgTableInfo::tableId)
        .Field("seatId", &MsgTableInfo::seatId)
        .Field("seatNum", &MsgTableInfo::seatNum)
        .Field("minGunLevel", &MsgTableInfo::minGunLevel)
        .Field("isMatch", &MsgTableInfo::isMatch)
        .Field("isRtMatch", &MsgTableInfo::isRtMatch)
        .Field("matchType", &MsgTableInfo::matchType)
        .Field("tStartTime", &MsgTableInfo::tStartTime)
        .Field("nowServerTime", &MsgTableInfo::nowServerTime)
        .Field("frozen", &MsgTableInfo::frozen)
        .Computed("frozenSeconds", &MsgTableInfo::frozenSeconds,
                  [](const Json& in) { return static_cast<float>(Int(in, "frozenSeconds")); })
        .Field("frozenTime", &MsgTableInfo::frozenTime)
        .Field("isNewbiePlayer", &MsgTableInfo::isNewbiePlayer, "is_new_user")
        .Field("fireCount", &MsgTableInfo::fireCount, "fire_count")
        .Field("lotteryFishNum", &MsgTableInfo::lotteryFishNum)
        .Field("lotteryPool", &MsgTableInfo::lotteryPool)
        .Unread("miniGame", &MsgTableInfo::miniGame)
        .Optional("allMiniGameSids", &MsgTableInfo::allMiniGameSids)
        .Field("players", &MsgTableInfo::players, SeatedPlayer)
        .Field("gunUp", &MsgTableInfo::gunUp)
        .Field("groups", &MsgTableInfo::groups)
        .Field("bigNianOpen", &MsgTableInfo::bigNianOpen)
        .Field("bigNianStat", &MsgTableInfo::bigNianStat)
        .Field("bigNianLeftTs", &MsgTableInfo::bigNianLeftTs)
        .Field("bigNianVersion", &MsgTableInfo::bigNianVersion)
        .Field("bigNianHp", &MsgTableInfo::bigNianHp)
        .Optional("stageHpInfo", &MsgTableInfo::stageHpInfo)
        .Field("goldenPigInfo", &MsgTableInfo::goldenPigInfo)
        .Field("dragonKingPunishChips", &MsgTableInfo::dragonKingPunishChips)
        .Field("isUnionRooms", &MsgTableInfo::isUnionRooms)
        .Field("mbPrmtTs", &MsgTableInfo::mbPrmtTs)
        .Field("isNewUserGuideFinish", &MsgTableInfo::isNewUserGuideFinish)
        .Field("newUserMissionInfo", &MsgTableInfo::newUserMissionInfo, "new_user_task_info")
        .Field("activity_icon_show", &MsgTableInfo::activity_icon_show)
        .Field("cmTBMatch", &MsgTableInfo::cmTBMatch, "cmTbMatch");
}

// The player lies under "info" and goes through ArrivingPlayer. The rareGunDict left Unread is the
// record's own; the one inside player is read by Player::Describe from "rareGunLevelInfo".
void MsgSit::Describe(Fields<MsgSit>& f) {
    f.In("result")
        .Field("gameId", &MsgSit::gameId)
        .Field("player", &MsgSit::player, "info", ArrivingPlayer)
        .Unread("rareGunDict", &MsgSit::rareGunDict);
}

}  // namespace Fish
