#pragma once

#include <string>

#include "plugin/net/requests/envelope.h"

/// What the sign-in, the gift codes, certification and relief ask of the server.
namespace Fish::NetSender {

void SignInInfo();
void Sign();
void CodeGift(const std::string& codeStr);
void CertificationReward();
void BindPhoneReward();
void SendLoginBenefit();
void RequestSubsidyLobby();

}  // namespace Fish::NetSender
