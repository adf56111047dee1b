#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// The settings of the offline tutorial table, and the steps with which `Game::InitSingleMode` builds it.
class GameSingleMode {
public:
    static void Init();
    static std::shared_ptr<FishManagerSingleMode> InitFishManagerSingleMode();
    static std::shared_ptr<Players> InitPlayer();
    /// Fills seats 2 to 4.
    static void AddRobot();

    // What the player starts with.
    static inline int64_t gold = 0;
    static inline int64_t diamond = 0;
    static inline std::string trackName = "group_guide";
    /// A catch may drop a diamond.
    static inline bool dropDiamond = false;
};

/// Starts the offline table with its scene.
class PlayerGuideSingleMode : public Component {
    void OnStart() override { Game::InitSingleMode(); }
};

}  // namespace Fish
