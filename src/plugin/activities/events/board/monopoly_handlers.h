#pragma once

#include <memory>

namespace Fish {

struct MsgMonopolyGetDailyReward;
struct MsgMonopolyGetTaskInfo;
struct MsgMonopolyGetTaskReward;
struct MsgMonopolyInfo;
struct MsgMonopolyMap;
struct MsgMonopolyMove;
struct MsgMonopolyNotifyDailyReward;

/// What the server's board-game replies do to `MonopolyData`, and the events that tell the windows.
namespace MonopolyHandlers {

void OnInfo(const std::shared_ptr<MsgMonopolyInfo>& record);
void OnMap(const std::shared_ptr<MsgMonopolyMap>& record);
void OnMove(const std::shared_ptr<MsgMonopolyMove>& record);
void OnNotifyDailyReward(const MsgMonopolyNotifyDailyReward& record);
void OnGetDailyReward(const MsgMonopolyGetDailyReward& record);
void OnTaskInfo(const std::shared_ptr<MsgMonopolyGetTaskInfo>& record);
void OnTaskReward(const std::shared_ptr<MsgMonopolyGetTaskReward>& record);

}  // namespace MonopolyHandlers
}  // namespace Fish
