#pragma once

#include <string>

#include "plugin/net/requests/envelope.h"

/// What the lobby, the profile and the notices ask of the server.
namespace Fish::NetSender {

/// Room 0 lets the server choose.
void QuickStart(int roomId);
void GetMenuList();
void GetGameConfig(const std::string& type);
void GetPushNoticeInfo();
void GetUserOnlineData();
void ChangeHead(const std::string& purl);
void ChangeSex(int sex);
void FreeSetName();
void UserSetName(const std::string& text);
void UpdateNotify();
/// Sends nothing unless the red dot of that name asks to be reported.
void ReportNotify(const std::string& name);

}  // namespace Fish::NetSender
