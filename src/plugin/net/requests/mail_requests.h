#pragma once

#include "plugin/net/requests/envelope.h"

/// What the mail asks of the server.
namespace Fish::NetSender {

void RequestMailInfo();
void ReadMailInfo(int msgId);
void ReceiveAttach(int msgId);
void DeleteMail(int msgId, int typeId);
void DeleteAllMail();

}  // namespace Fish::NetSender
