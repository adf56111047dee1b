#pragma once

#include <memory>
#include <vector>

#include "plugin/messages/growth_records.h"

namespace Fish {

/// The growth fund: for each cannon level a free reward and a reward that buyers of the fund may claim.
class ActivityGrowthBigGift {
public:
    static constexpr const char* kProductId = "VK28TEXGUF0198001";
    static constexpr int kPrice = 1980;

    static const std::shared_ptr<ActivityGrowthBigGift>& inst() {
        static const auto model = std::make_shared<ActivityGrowthBigGift>();
        return model;
    }

    /// At a table through the table's command, elsewhere through the game's.
    static void RequestList();

    bool isUnlock = false;
    std::vector<MsgGrowUpItemData> gunUpReward;
    std::vector<MsgGrowUpItemData> growUpFundReward;
};

/// Listens to the growth fund's replies, and to its delivery.
void InitGrowthFundHandlers();

}  // namespace Fish
