#pragma once

#include <optional>
#include <string>

#include "plugin/net/requests/envelope.h"

/// What the season card and the other timed events ask of the server.
namespace Fish::NetSender {

void SendWarcraftInfo(bool isPop);
void SendWarcraftFreeLottery();
void SendWarcraftExtendCardTime(int card_id);
void SendWarcraftCardUpgrade(int card_id);
void SendWarcraftRankList();
void SendWarcraftGetReward(int card_id);
void SendFestivalCheckIn();
void SendFestivalCheckInReward(int tag);
void MonopolyGetTaskInfo();
void MonopolyGetTaskReward(const std::optional<std::string>& taskId);
void HuntShark(int times);
void LuckyStrikeDraw(int type);
void UpdateLotteryTypes();

}  // namespace Fish::NetSender
