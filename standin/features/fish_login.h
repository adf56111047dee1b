#pragma once

#include <functional>

#include "standin/server.h"

namespace standin {

/// Lets a feature add its members to "gdata" of "game_data", which is sent for kHallGameId and for kFishGameId.
void OnGameData(Server& server, std::function<void(Account&, int gameId, Json& gdata)> fill);
/// The same for "udata" of "user_info".
void OnUserData(Server& server, std::function<void(Account&, Json& udata)> fill);

// What the login sends, for features that change it.
void SendUserInfo(Session& session);
void SendGameData(Session& session, int gameId);

/// The rooms of "room_list": "rid", "min_chip", "gLv" (the lowest weapon) and "sceneName".
Json Rooms();

}  // namespace standin
