#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/hook.h"
#include "engine/scene/object.h"

namespace engine {
class Node;
}

namespace Fish {

struct MsgTableInfo;

/// What the table tells or asks the features that stand above it. src/plugin/wiring puts each one's answer in place.
struct BattleContext {
    static BattleContext inst;

    /// Whether the game's cannon list has that cannon.
    engine::Hook<bool(int cannonId)> isKnownCannon{"BattleContext.isKnownCannon", [](int) { return true; }};
    /// Whether the local player may see that wing.
    engine::Hook<bool(int wingId)> isVisibleWing{"BattleContext.isVisibleWing", [](int) { return true; }};
    /// The milliseconds between two shots while the local player's wing speeds up the fire.
    static constexpr int kSpeedUpInterval = 166;
    engine::Hook<bool()> isWingSpeedUp{"BattleContext.isWingSpeedUp"};
    engine::Hook<void()> showWingSpeedUpTip{"BattleContext.showWingSpeedUpTip"};
    /// Puts up and takes away the lock mark at a seat's cannon.
    engine::Hook<void(int seatId)> lockEffect{"BattleContext.lockEffect"};
    engine::Hook<void(int seatId)> unLockEffect{"BattleContext.unLockEffect"};
    /// The sea's frost while a freeze lasts.
    engine::Hook<void()> freezeEffect{"BattleContext.freezeEffect"};
    engine::Hook<void()> unFreezeEffect{"BattleContext.unFreezeEffect"};
    /// The summoned fish's light, from a seat's cannon to where the fish's path begins (UI points, and a depth).
    engine::Hook<void(engine::Vec2 fromPos, engine::Vec3 destPos)> summonEffect{"BattleContext.summonEffect"};
    /// A button that the free guide has just unlocked: its icon flies in from the screen's middle, from the first
    /// template of the bundle "effect" to the second.
    engine::Hook<void(const engine::Ref<engine::Node>& button, std::string srcPrefab, std::string dstPrefab)>
        flyUnlockedIcon{"BattleContext.flyUnlockedIcon"};

    /// Hands the bonus-fish lottery its count and pool.
    engine::Hook<void(const MsgTableInfo&)> updateLottery{"BattleContext.updateLottery"};
    engine::Hook<void()> releaseNewbieTasks{"BattleContext.releaseNewbieTasks"};

    engine::Hook<int()> guideStepId{"BattleContext.guideStepId"};
    /// Locks the tutorial's lock and freeze buttons.
    engine::Hook<void()> forbidGuideSkills{"BattleContext.forbidGuideSkills"};
};

}  // namespace Fish
