#pragma once

#include <functional>
#include <map>
#include <string>

#include "standin/server.h"

namespace standin {

/// The answers to "game/get_game_config", by its "config_type": each feature adds those of its own lists. A type that
/// none has added goes unanswered.
struct GameConfigs {
    static GameConfigs& Of(Server& server) { return server.State<GameConfigs>(); }

    /// The "config" member of the answer.
    std::map<std::string, std::function<Json(Request&)>> lists;
};

}  // namespace standin
