#pragma once

#include <string>

#include "plugin/net/requests/envelope.h"

/// The server's test commands.
namespace Fish::NetSender {

void TestCrackShot();
void TestCloseCrackShot();
void TestGroup(const std::string& groupId);
void TestGroup2(const std::string& groupId);

}  // namespace Fish::NetSender
