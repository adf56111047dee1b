#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/base/json.h"
#include "engine/scene/node.h"
#include "plugin/battle/field/robots/robot.h"

namespace Fish {

/// The server's commands about robots.
namespace RobotEvent {
inline constexpr char MSG_ROBOT_INFO[] = "game_send_robot_info";
inline constexpr char MSG_ROBOT_FIRE[] = "game_send_robot_fire_msg";
inline constexpr char MSG_ROBOT_FIRE_STOP[] = "game_send_robot_stop_msg";
inline constexpr char MSG_ROBOT_SKILL_USE[] = "game_send_robot_skill_msg";
}  // namespace RobotEvent

/// Keeps the table's robots and hands them the server's commands, for as long as a battle view exists.
class RobotModel : public Object {
public:
    static void Describe(Class<RobotModel>& c);
    static RobotModel& Inst();

    /// Whether this client hosts the robot at that seat, or with that user id.
    static bool isMyRobot(int64_t seatIdOrUserId);

    void Init();
    void Release();

    // Sample commands, for trying robots out from a script console.
    void RobotFire();
    void RobotFireStop();
    void RobotUseLock();
    void RobotUseBomb();
    void RobotUseLaser();

private:
    Robot* Find(int64_t userId) const;

    void OnRobotInfo(const Json& msg);
    void OnRobotFire(const Json& msg);
    void OnRobotFireStop(const Json& msg);
    void OnRobotSkillUse(const Json& msg);
    void OnPlayerEnter(const std::shared_ptr<PlayerInfo>& player);
    void OnPlayerLeave(int64_t userId, int seatId);

    std::map<int64_t, std::unique_ptr<Robot>> allRobots_;
};

}  // namespace Fish
