#pragma once

#include <string>

#include "plugin/net/requests/envelope.h"

/// What the big monster's event asks of the server.
namespace Fish::NetSender {

void RequestMonsterIntro();
void RequestHistoryRankingInfo(const std::string& date);
/// Throws when the event's version is not a number.
void RequestMonsterReward(const std::string& rewardType);

}  // namespace Fish::NetSender
