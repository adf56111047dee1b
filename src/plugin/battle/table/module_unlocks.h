#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "plugin/battle/table/game.h"

namespace Fish {

/// Shared constants of the free guide.
struct FreeGuideDefine {
    /// A module's widget shows its own icon this long after its first-unlock effect has started.
    static constexpr float DelayShowIcon = 5;
};

/// The side buttons ("modules") of a newbie table whose unlock the free guide has announced, each until its widget has
/// played the first-unlock effect. The free guide announces; the widgets, the skills' among them, take their own.
struct ModuleUnlocks {
    static inline std::vector<std::string> unlockShowList;

    /// True once for each announcement of the module, and only on a newbie table.
    static bool RemoveAndCheckFirstUnlock(const std::string& moduleName) {
        if (!Game::isNewbiePlayer) return false;
        const auto found = std::ranges::find(unlockShowList, moduleName);
        if (found == unlockShowList.end()) return false;
        unlockShowList.erase(found);
        return true;
    }
};

}  // namespace Fish
