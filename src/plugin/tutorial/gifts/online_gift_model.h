#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "plugin/config/item_rows.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// The online-time gift of the newbie tables: the server keeps the stages and the clock, and this is the state that it
/// sent last.
class OnlineGiftModel : public MsgBase {
public:
    /// No gift, or all of them claimed.
    static constexpr int kNoGift = -1;
    /// A notice only.
    static constexpr int kNotice = -2;
    /// The stage in progress is the last one.
    static constexpr int kLastStage = -3;

    /// One reward of the next claim.
    struct RewardItem {
        RewardItem(const std::string& rewardName, int count);

        std::optional<Config::Item> Item;  ///< With its display name.
        int itemId = 0;
        int Count = 0;
    };

    static const std::shared_ptr<OnlineGiftModel>& inst();

    void HandleOnlineGiftMessage(const Json& message);
    void SendGetRewardMessage();
    bool HasReward() const { return ErrorCode != kNoGift; }
    bool LastReward() const { return ErrorCode == kLastStage; }
    /// Seconds until the next reward can be claimed; it can while this is below 0.
    int64_t RemainingSeconds() const;

    int ErrorCode = kNoGift;
    int64_t RewardTS = 0;
    std::vector<RewardItem> RewardItems;
};

}  // namespace Fish
