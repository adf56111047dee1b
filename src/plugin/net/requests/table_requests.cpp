/*
 * Sends what happens at the table: shots, skills, chat, mini-games and test commands. Shots and
 * hits go to NetCenter together with the current user, table and seat, and the rest become table
 * messages. Most skill steps meet in SendSkill, which adds the common fields for a given seat;
 * some use the local seat, others one named by the caller. Several methods read a skill or card id
 * from RequestContext as they send, so that state must be right before the call.
 */
#include "plugin/net/requests/table_requests.h"

#include "engine/base/log.h"
#include "plugin/core/player/me.h"
#include "plugin/core/player/table_state.h"
#include "plugin/core/prelude.h"
#include "plugin/net/net_center.h"
#include "plugin/net/request_context.h"
#include "plugin/net/requests/minigame_requests.h"
#include "plugin/net/requests/shot_requests.h"
#include "plugin/net/requests/skill_requests.h"
#include "plugin/net/requests/test_command_requests.h"

namespace Fish {
namespace {

constexpr int kLockSkill = 5101;
// Replaces kLockSkill in LockFish while the context reports the fury state.
constexpr int kFuryLockSkill = 5104;
// Fixed here because RuLaiShenZhangFire, unlike the other skill steps that take a seat, has no
// skill id parameter.
constexpr int kPalmSkill = 5121;

// A point travels as a two-element array with x first, so (3, 4) becomes [3, 4] and not an object
// with named fields.
Json Point(Vec2 point) { return Json::Array({point.x, point.y}); }

// Read anew for each shot or hit, so a change of seat shows in the next one. The values are
// matched to Shooter's fields by position, so their order here must follow that type.
Shooter LocalShooter() { return {Me::userId, TableState::tableId, TableState::seatId}; }

}  // namespace

// The common fields go in first and the caller's after them, so params should not reuse the names
// subAction or skillId. LockFish(7) outside the fury state ends up here as subAction "fish",
// skillId 5101 and fId 7.
void NetSender::SendSkill(int seatId, std::string_view subAction, int skillId, const Json& params) {
    Send(WrapTableMsg("table_call", "skill", seatId)
             .SetParam({{"subAction", subAction}, {"skillId", skillId}})
             .SetParam(params));
}

void NetSender::FireVerify(int weaponId, float x, float y, int bulletId) {
    NetCenter::FireVerify(LocalShooter(), {weaponId, x, y, bulletId});
}

void NetSender::CatchVerify(int bulletId, int weaponId, int fishId, float dirx, float diry) {
    // The braces fill the hit by position. Three ints stand first, so a swapped pair would compile
    // and report the wrong fish or bullet.
    NetCenter::CatchVerify(LocalShooter(), {bulletId, weaponId, fishId, dirx, diry});
}

void NetSender::CatchVerify2(int bulletId, int weaponId, int fishId, float dirx, float diry) {
    NetCenter::CatchVerify2(LocalShooter(), {bulletId, weaponId, fishId, dirx, diry});
}

void NetSender::LeaveGame() { SendTableMsg("table_call", "leave"); }

void NetSender::ChangeMultiple(int weaponId) { SendTableMsg("table_call2", "gchg", {{"gLv", weaponId}}); }

void NetSender::WeaponUpgrade() { SendTableMsg("table_call2", "gup"); }

// Uses the action of ChangeMultiple, but under "table_call" and with subAct "shot". The weapon id
// goes out twice, as gLv and as wpId.
void NetSender::BulletHitPiton(int pitonId, int weaponId) {
    SendTableMsg("table_call", "gchg",
                 {{"gLv", weaponId}, {"subAct", "shot"}, {"pitonId", pitonId}, {"wpId", weaponId}});
}

void NetSender::GetSettleBox(int boxId) { SendTableMsg("table_call2", "get_settle_box", {{"boxId", boxId}}); }

void NetSender::FreezeBattery(int /*seatId*/) { SendTableMsg("table_call", "iceDrg", {{"subAct", "frozen"}}); }

void NetSender::SpecialFishDie(int fishId, const std::string& type, const std::vector<int>& fishes) {
    SendTableMsg("table_call", "specialFish", {{"fId", fishId}, {"fType", type}, {"struck", fishes}});
}

void NetSender::BossExplode(int fishId, const std::vector<int>& fIds, float roundTime, int seatId) {
    // Built by hand because the seat comes from the caller; the SendTableMsg calls in this file
    // pass no seat.
    Send(WrapTableMsg("table_call", "boss_round_show", seatId)
             .SetParam({{"fishId", fishId}, {"fIds", fIds}, {"effect_interval", roundTime}}));
}

void NetSender::PloenixExplode(int fishId, const std::vector<int>& fIds, int seatId) {
    Send(WrapTableMsg("table_call", "fire_phoenix_dead", seatId).SetParam({{"fishId", fishId}, {"fIds", fIds}}));
}

void NetSender::SendChatMsg(const std::string& msg) {
    // Chat and emoji share one command without an action; isFace alone tells them apart, 0 for
    // text and 1 for an emoji.
    SendTableMsg("table_chat", kNoAction, {{"msg", msg}, {"isFace", 0}});
}

void NetSender::SendEmoji(const std::string& msg) {
    SendTableMsg("table_chat", kNoAction, {{"msg", msg}, {"isFace", 1}});
}

void NetSender::SendInteractive(int smileId, int toSeatId) {
    SendTableMsg("table_call", "smile", {{"smileId", smileId}, {"toSeatId", toSeatId}});
}

void NetSender::RequestSubsidyGame() { SendTableMsg("table_call2", "get_benefits"); }

void NetSender::LotteryTask() { SendTableMsg("table_call2", "lottery_task"); }

void NetSender::LockFish(int fishId) {
    // Decided at the moment of sending, so two locks in a row can carry different skill ids if the
    // fury state changes between them.
    const int skillId = RequestContext::inst.isSkillFury() ? kFuryLockSkill : kLockSkill;
    SendSkill(kLocalSeat, "fish", skillId, {{"fId", fishId}});
}

void NetSender::UseSkill(int skillId, int useDmd) { SendSkill(kLocalSeat, "use", skillId, {{"useDmd", useDmd}}); }

void NetSender::LaserFire(Vec2 pt) {
    // The shot and each later LaserHitFish look the skill id up separately. It must stay the same
    // in the context until the hits are reported, or they go out under another id.
    SendSkill(kLocalSeat, "shot", RequestContext::inst.laserSkillId(), {{"loc", Point(pt)}});
}

void NetSender::LaserHitFish(int fishId) {
    SendSkill(kLocalSeat, "penetrate", RequestContext::inst.laserSkillId(), {{"fId", fishId}});
}

void NetSender::NbombFire(int skillId, Vec2 pt) {
    Log::Debug("netSender.skillId:{0}", skillId);
    SendSkill(kLocalSeat, "shot", skillId, {{"loc", Point(pt)}});
}

void NetSender::NbombExplode(int skillId, const std::vector<int>& fishIds, int seatId) {
    // The fish go under "catched" here, while the drill, the sbomb and the drammer use "fIds".
    SendSkill(seatId, "explode", skillId, {{"catched", fishIds}});
}

void NetSender::DrillFire(Vec2 pt, int drillFishId, int skillId, int seatId) {
    SendSkill(seatId, "drill_fire", skillId, {{"drill_fishId", drillFishId}, {"loc", Point(pt)}});
}

void NetSender::DrillHit(int fishId, int drillFishId, int skillId, int seatId) {
    SendSkill(seatId, "drill_hit", skillId, {{"fId", fishId}, {"drill_fishId", drillFishId}});
}

void NetSender::DrillExplode(const std::vector<int>& fishIds, Vec2 pt, int drillFishId, int skillId, int seatId) {
    SendSkill(seatId, "drill_explode", skillId, {{"drill_fishId", drillFishId}, {"fIds", fishIds}, {"loc", Point(pt)}});
}

void NetSender::SbombLocs(const std::vector<int>& locs, int /*skillId*/, int seatId) {
    // Bypasses SendSkill: this is an action of its own under "table_call2", with neither a
    // subAction nor a skillId.
    Send(WrapTableMsg("table_call2", "sbomb_locs", seatId).SetParam("locs", locs));
}

void NetSender::SbombExplode(const std::vector<int>& fishIds, int ptIndex, int skillId, int seatId) {
    // "loc" is a plain index here, not the [x, y] pair that the laser, nbomb and drill steps send
    // under the same key.
    SendSkill(seatId, "sbomb_burst", skillId, {{"fIds", fishIds}, {"loc", ptIndex}});
}

void NetSender::DrammerFire(const std::vector<int>& fishIds, int skillId, int seatId) {
    SendSkill(seatId, "drammer_fire", skillId, {{"fIds", fishIds}});
}

void NetSender::RuLaiShenZhangFire(const std::vector<int>& fishIds, int seatId) {
    SendSkill(seatId, "rulaishenzhang_fire", kPalmSkill, {{"fIds", fishIds}});
}

void NetSender::StartMiniGame() { SendTableMsg("table_call2", "miniGame", {{"subAction", "start"}}); }

void NetSender::MermaidDraw(const std::string& loc, int cardId) {
    SendTableMsg("table_call2", "miniGame", {{"subAction", "draw"}, {"loc", loc}, {"cardId", cardId}});
}

// Opening a chest is a draw with the card id taken from the context, so the message has the same
// shape as that of MermaidDraw.
void NetSender::OpenChest(const std::string& loc) { MermaidDraw(loc, RequestContext::inst.miniGameCardId()); }

void NetSender::PhantomChief() {
    SendTableMsg("table_call2", "miniGame", {{"subAction", "spin"}, {"cardId", RequestContext::inst.miniGameCardId()}});
}

void NetSender::TestCrackShot() { SendTableMsg("table_call", "testCrackShot", {{"subAction", "set"}}); }

// Same action as TestCrackShot; the missing subAction is the whole difference between the two
// messages.
void NetSender::TestCloseCrackShot() { SendTableMsg("table_call", "testCrackShot"); }

void NetSender::TestGroup(const std::string& groupId) {
    SendTableMsg("table_call", "test_tide", {{"groupType", groupId}});
}

// Differs from TestGroup in both the action and the key, groupId instead of groupType, so the two
// are not interchangeable.
void NetSender::TestGroup2(const std::string& groupId) {
    SendTableMsg("table_call", "testGroup", {{"groupId", groupId}});
}

}  // namespace Fish
