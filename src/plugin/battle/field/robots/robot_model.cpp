/*
 * Keeps one Robot for each robot user id the server has announced and passes the server's commands
 * on to it. A robot info message creates the entry and names the host; fire, stop and skill
 * commands then look the robot up by user id and do nothing when it is unknown. Init and Release
 * connect and disconnect the single instance, which itself lives until the program ends. The
 * sample commands at the end build messages of the same shape for trying this out by hand.
 */
#include "plugin/battle/field/robots/robot_model.h"

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/global.h"
#include "plugin/net/net_center.h"

namespace Fish {
namespace {

// RobotFire and RobotFireStop have an effect only while a robot with this user id is known, as the
// handlers look it up like any other.
constexpr int64_t kSampleRobot = 10476;

// Takes the result by value, so that the common fields can be added to the caller's extra ones
// before it is wrapped.
Json SampleCommand(std::string_view action, Json result = {}) {
    result.Set("action", action).Set("gameId", Global::fishGameId).Set("userId", kSampleRobot);
    return {{"cmd", "game"}, {"result", result}};
}

Json SampleSkillCommand() { return SampleCommand("send_robot_skill_msg", {{"skill_type", 5110}}); }

Json SampleSkillResult(std::string_view cmd) { return {{"cmd", cmd}, {"result", {{"seatId", 1}}}}; }

}  // namespace

void RobotModel::Describe(Class<RobotModel>& c) {
    c.StaticProperty(
         "Inst", +[] { return Ref(&Inst()); })
        .Static("isMyRobot", &isMyRobot)
        .Method("RobotFire", &RobotModel::RobotFire)
        .Method("RobotFireStop", &RobotModel::RobotFireStop)
        .Method("RobotUseLock", &RobotModel::RobotUseLock)
        .Method("RobotUseBomb", &RobotModel::RobotUseBomb)
        .Method("RobotUseLaser", &RobotModel::RobotUseLaser);
}

// Built on the first call and never replaced. Release empties it, and a later Init uses the same
// object again.
RobotModel& RobotModel::Inst() {
    static RobotModel model;
    return model;
}

bool RobotModel::isMyRobot(int64_t seatIdOrUserId) {
    int64_t userId = seatIdOrUserId;
    // One parameter serves for both kinds of number: anything up to kSeatCount is taken for a seat
    // and turned into its player's user id. This holds as long as no user id is that small.
    if (seatIdOrUserId <= kSeatCount) {
        const PlayerPtr player = FindPlayer(seatIdOrUserId);
        if (!player) return false;
        userId = player->userId;
    }
    const Robot* robot = Inst().Find(userId);
    return robot && robot->IsHostedHere();
}

// Each listener here needs its counterpart in Release. The instance outlives the battle, so a
// listener missing there would go on being called.
void RobotModel::Init() {
    NetCenter::Listen(RobotEvent::MSG_ROBOT_INFO, {this, &RobotModel::OnRobotInfo});
    NetCenter::Listen(RobotEvent::MSG_ROBOT_FIRE, {this, &RobotModel::OnRobotFire});
    NetCenter::Listen(RobotEvent::MSG_ROBOT_FIRE_STOP, {this, &RobotModel::OnRobotFireStop});
    NetCenter::Listen(RobotEvent::MSG_ROBOT_SKILL_USE, {this, &RobotModel::OnRobotSkillUse});
    EventCenter::Listen(Events::PLAYER_ENTER, {this, &RobotModel::OnPlayerEnter});
    EventCenter::Listen(Events::PLAYER_LEAVE, {this, &RobotModel::OnPlayerLeave});
}

void RobotModel::Release() {
    NetCenter::Ignore(RobotEvent::MSG_ROBOT_INFO, {this, &RobotModel::OnRobotInfo});
    NetCenter::Ignore(RobotEvent::MSG_ROBOT_FIRE, {this, &RobotModel::OnRobotFire});
    NetCenter::Ignore(RobotEvent::MSG_ROBOT_FIRE_STOP, {this, &RobotModel::OnRobotFireStop});
    NetCenter::Ignore(RobotEvent::MSG_ROBOT_SKILL_USE, {this, &RobotModel::OnRobotSkillUse});
    EventCenter::Ignore(Events::PLAYER_ENTER, {this, &RobotModel::OnPlayerEnter});
    EventCenter::Ignore(Events::PLAYER_LEAVE, {this, &RobotModel::OnPlayerLeave});
    // Deletes the robots, which ends their own listeners and timers too.
    allRobots_.clear();
}

Robot* RobotModel::Find(int64_t userId) const {
    const auto found = allRobots_.find(userId);
    return found == allRobots_.end() ? nullptr : found->second.get();
}

// A robot that is known already keeps its seat and its state, and may only change its host.
void RobotModel::OnRobotInfo(const Json& msg) {
    const Json& result = msg.At("result");
    for (const Json& info : result["robot_info"].Items()) {
        const int64_t robotId = MsgBase::Long(info, "robot_id");
        const int seatId = MsgBase::Int(info, "seat_id");
        SeatIndex(seatId);
        if (!Find(robotId)) allRobots_[robotId] = std::make_unique<Robot>(robotId, seatId);
        // The player may be at the table before the robot is announced, or enter afterwards. This
        // line marks the first case, OnPlayerEnter the second.
        if (const PlayerPtr player = FindPlayer(robotId)) player->isRobot = true;
        // The host is the user of the whole message, so every robot in it gets the same one.
        Find(robotId)->hostUserId = MsgBase::Long(result, "userId");
    }
}

void RobotModel::OnRobotFire(const Json& msg) {
    const Json& result = msg.At("result");
    if (Robot* robot = Find(MsgBase::Long(result, "userId")))
        robot->Fire(MsgBase::Int(result, "fire_type"), MsgBase::Int(result, "fire_interval"));
}

void RobotModel::OnRobotFireStop(const Json& msg) {
    if (Robot* robot = Find(MsgBase::Long(msg.At("result"), "userId"))) robot->FireStop();
}

void RobotModel::OnRobotSkillUse(const Json& msg) {
    const Json& result = msg.At("result");
    if (Robot* robot = Find(MsgBase::Long(result, "userId"))) robot->UseSkill(MsgBase::Int(result, "skill_type"));
}

void RobotModel::OnPlayerEnter(const PlayerPtr& player) {
    if (player && Find(player->userId)) player->isRobot = true;
}

// The order matters. The lock is switched off while the Robot still exists, since it listens for
// that event and clears its lock or ends itself. The erase comes last because it deletes the
// object.
void RobotModel::OnPlayerLeave(int64_t userId, int) {
    const Robot* robot = Find(userId);
    if (!robot) return;
    const int seatId = robot->seatId;
    if (Game::bulletManager) Game::bulletManager->Reset(seatId);
    EventCenter::Trigger(Events::SET_LOCK_STAT, seatId, false, false);
    BattleContext::inst.unLockEffect(seatId);
    allRobots_.erase(userId);
}

void RobotModel::RobotFire() {
    // Fire type 1 aims at a locked fish; the burst lasts 15 seconds.
    OnRobotFire(SampleCommand("send_robot_fire_msg", {{"fire_type", 1}, {"fire_interval", 15}}));
}

void RobotModel::RobotFireStop() {
    Log::Error("RobotFireStop");
    OnRobotFireStop(SampleCommand("send_robot_stop_msg"));
}

void RobotModel::RobotUseLock() {
    const Json result = SampleSkillResult("focus_use");
    Log::Error("RobotUseSkill {0}", result);
    EventCenter::Trigger(Events::TEST_MSG, result);
}

// First the result for seat 1, then the skill command for the sample robot. Both go out as events,
// where RobotFire calls its handler directly.
void RobotModel::RobotUseBomb() {
    EventCenter::Trigger(Events::TEST_MSG, SampleSkillResult("nbomb_use"));
    EventCenter::Trigger(Events::TEST_MSG, SampleSkillCommand());
}

void RobotModel::RobotUseLaser() { EventCenter::Trigger(Events::TEST_MSG, SampleSkillCommand()); }

}  // namespace Fish
