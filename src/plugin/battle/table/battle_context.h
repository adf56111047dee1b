#pragma once

#include "engine/scene/hook.h"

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

    /// Hands the bonus-fish lottery its count and pool.
    engine::Hook<void(const MsgTableInfo&)> updateLottery{"BattleContext.updateLottery"};
    engine::Hook<void()> releaseNewbieTasks{"BattleContext.releaseNewbieTasks"};

    engine::Hook<int()> guideStepId{"BattleContext.guideStepId"};
    /// Locks the tutorial's lock and freeze buttons.
    engine::Hook<void()> forbidGuideSkills{"BattleContext.forbidGuideSkills"};
};

}  // namespace Fish
