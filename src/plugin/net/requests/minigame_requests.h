#pragma once

#include <string>

#include "plugin/net/requests/envelope.h"

/// What the mini-games at the table ask of the server.
namespace Fish::NetSender {

void StartMiniGame();
void MermaidDraw(const std::string& loc, int cardId);
void OpenChest(const std::string& loc);
void PhantomChief();

}  // namespace Fish::NetSender
