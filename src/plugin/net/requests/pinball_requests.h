#pragma once

#include <string>

#include "plugin/net/requests/envelope.h"

/// What pinball asks of the server.
namespace Fish::NetSender {

void SendBallInkoHeatInfo();
void SendBallInkoHeat(int ball);
void SendBallInkoHeatProInfo(bool isReconnect);
void SendBallInkoHeatPro(int ball);
void SendBallInkoHeatProNoFree(const std::string& productId);

}  // namespace Fish::NetSender
