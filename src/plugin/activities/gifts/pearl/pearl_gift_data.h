#pragma once

#include <memory>

#include "plugin/messages/pearl_records.h"

namespace Fish {

/// The pearl gift's state: the task that the bar shows, the last drop and claim, and the bankruptcy offer.
class PearlGiftData {
public:
    static const std::shared_ptr<PearlGiftData>& inst() {
        static const auto data = std::make_shared<PearlGiftData>();
        return data;
    }

    /// Mirrors the button's layout: the panel to the right of it instead of the left.
    static inline bool isLeft = false;

    /// The server's flag of the activity's dock; only kept.
    bool isShowDock = false;
    /// Seconds that the lobby's pearl button has left.
    int lobbyCountDown = 0;
    /// The task that the bar shows.
    std::shared_ptr<MsgPearlGiftTaskInfo> msgPearlGiftTaskInfo;
    /// The last drop of pearls: its task's count is where the bar goes.
    std::shared_ptr<MsgPearlGiftTaskInfo> fishCreatePearl;
    std::shared_ptr<const MsgPearlPresentReward> msgPearlPresentReward;

    // The bankruptcy offer.
    std::shared_ptr<MsgPearlBankruptGift> msgPearBankruptGift;
    std::shared_ptr<const MsgPearlBankruptFreeGift> msgPearlBankruptFreeGift;
    /// Its window is open.
    bool isOpenBankruptGift = false;
    /// The discount wheel waits for that window to close.
    bool isNeedShowRoleMain = false;

    /// Seconds that the displayed task's activity still runs; 0 without a task.
    int CountdownSec() const { return msgPearlGiftTaskInfo ? msgPearlGiftTaskInfo->countdown_sec : 0; }
};

void InitPearlHandlers();

}  // namespace Fish
