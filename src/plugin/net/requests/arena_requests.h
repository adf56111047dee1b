#pragma once

#include <string>

#include "plugin/net/requests/envelope.h"

/// What the arena asks of the server. Those that name its room throw while no match is listed.
namespace Fish::NetSender {

void SendMsgMatchList();
void MatchInfo();
void ArenaFishFamous();
void ArenaFishRanking();
void ArenaRewardList();
void GetArenaReward(int stime, int times, const std::string& instId, const std::string& type);
void GetGotoArena(const std::string& type);
void ArenaQuickStart();
void SendCmtbMatchInfo();

}  // namespace Fish::NetSender
