#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/object.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/growth_records.h"

namespace Fish {

/// The names of the three-day gift's replies and of its refresh event.
struct ThreeDayGiftConst {
    static constexpr const char* MSG_ON_REWARD_INFO_BACK = "game_get_new_user_3day_gift_reward";
    static constexpr const char* MSG_ON_ACT_INFO_BACK = "game_get_new_user_3day_gift_info";
    static constexpr const char* MSG_ON_LED_INFO_BACK = "game_get_new_user_3day_gift_leds";
    static constexpr const char* EVT_REFRESH_THREE_DAY_UI = "EVT_REFRESH_THREE_DAY_UI";
};

/// A new account's gift of one claim a day for three days. The server keeps the days; creating the model starts
/// listening to its replies.
class ThreeDayGiftModel : public Object {
public:
    /// One line of the ticker of other players' wins.
    struct LedItem {
        LedItem(const std::string& name, const std::string& reward, int type);
        std::string strLed;
    };

    static const std::shared_ptr<ThreeDayGiftModel>& inst();
    ThreeDayGiftModel();
    void ListenReplies();

    static void ReqActInfo();
    static void ReqLedInfo();
    static void ReqGetReward();
    void Reset() {}

    void OnActInfoBack(const Json& message);
    void OnLedInfoBack(const Json& message);
    void OnRewardInfoBack(const Json& message);

    int reward_day = 1;
    bool isRewardGeted = false;
    bool isEndorse = false;
    bool canShow = false;
    std::string nextPopType;
    std::deque<LedItem> ledItems;
};

/// The growth gift's packages, as the server last listed them.
class GrowthGiftData {
public:
    static const std::shared_ptr<GrowthGiftData>& inst() {
        static const auto data = std::make_shared<GrowthGiftData>();
        return data;
    }

    std::optional<std::vector<MsgGrowthGiftInfo::Package>> packages;
    /// Every package bought and every level claimed; so until the first list.
    bool finished = true;
};

/// Listens to the replies of the online-time, three-day and growth gifts.
void InitGiftHandlers();

}  // namespace Fish
