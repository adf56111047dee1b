#pragma once

#include <functional>

namespace Fish {

struct MsgTableInfo;

/// What the table tells or asks the features that stand above it. src/plugin/wiring puts each one's answer in place.
struct BattleContext {
    static BattleContext inst;

    std::function<bool(int cannonId)> isKnownCannon = [](int) { return true; };
    /// Whether the local player may see that wing.
    std::function<bool(int wingId)> isVisibleWing = [](int) { return true; };
    /// The milliseconds between two shots while the local player's wing speeds up the fire.
    static constexpr int kSpeedUpInterval = 166;
    std::function<bool()> isWingSpeedUp = [] { return false; };
    std::function<void()> showWingSpeedUpTip = [] {};
    /// Puts up and takes away the lock mark at a seat's cannon.
    std::function<void(int seatId)> lockEffect = [](int) {};
    std::function<void(int seatId)> unLockEffect = [](int) {};
    /// The sea's frost while a freeze lasts.
    std::function<void()> freezeEffect = [] {};
    std::function<void()> unFreezeEffect = [] {};

    /// Hands the bonus-fish lottery its count and pool.
    std::function<void(const MsgTableInfo&)> updateLottery = [](const MsgTableInfo&) {};
    std::function<void()> releaseNewbieTasks = [] {};

    std::function<int()> guideStepId = [] { return 0; };
    /// Locks the tutorial's lock and freeze buttons.
    std::function<void()> forbidGuideSkills = [] {};
};

}  // namespace Fish
