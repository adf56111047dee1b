#pragma once

#include <memory>

namespace Fish {

/// The newbie draw, as far as the game data offers it.
class NewbieReward {
public:
    /// The draw is offered.
    static inline bool isShowNewbieTask = false;
    /// Draws that may be made, and the gold still to be spent before the next one.
    static inline int leftLotteryCount = 0;
    static inline int needCostChip = 0;
};

/// The newbie tasks of a table.
class NewbieTaskModel {
public:
    static const std::shared_ptr<NewbieTaskModel>& inst() {
        static const auto model = std::make_shared<NewbieTaskModel>();
        return model;
    }

    /// 0 while the server has tasks for the player.
    int ErrorCode = -1;
    /// The current task has reached its target.
    bool isFinish = false;
};

}  // namespace Fish
