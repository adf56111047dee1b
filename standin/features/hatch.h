#pragma once

#include "standin/server.h"

namespace standin {

/// The reminders of the player's hatching pits, one for each of the eight pits (10011 for the first): raised when its
/// egg will have matured, and not raised for a pit that holds no hatching egg.
Json HatchReminders(Server& server, Account& account);

}  // namespace standin
