#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// A reward by name. No credit is queued for it.
struct MsgGrowUpRewardItemData {
    std::string name;
    int count = 0;

    static void Describe(Fields<MsgGrowUpRewardItemData>& f);
};

/// An entry of the grow-up fund: a weapon and its reward, ready for display.
struct MsgGrowUpItemData {
    int weaponId = 0;
    int state = 0;       ///< 0 not reached, 1 claimable, 2 claimed.
    bool valid = false;  ///< The weapon is known and has a reward.
    std::string multiple;
    std::string itemName;
    std::string itemDesc;
    std::string itemIcon;
    std::string itemCount;
    engine::Vec2 scale;

    MsgGrowUpItemData() = default;
    MsgGrowUpItemData(std::string_view wpId, std::string_view item, int count, int state);

    static std::string GetItemName(std::string_view name, int itemId);
    static std::string GetItemDesc(std::string_view name, int itemId);
    static std::string GetItemIcon(std::string_view name, int count);
    static std::string GetItemCount(int itemId, int count);
    static engine::Vec2 GetItemScale(std::string_view name);

    static void Describe(Fields<MsgGrowUpItemData>& f);
};

/// "game_grow_up_fund_list": the grow-up fund.
struct MsgGrowUpUpdate : MsgBase {
    int code = 0;
    std::string reason;
    int gunLevel = 0;
    int isUnlock = 0;
    int indexFlg = 0;
    std::vector<MsgGrowUpItemData> gunUpReward;
    std::vector<MsgGrowUpItemData> growUpFundReward;

    static void Describe(Fields<MsgGrowUpUpdate>& f);
};

/// "game_grow_up_fund_get_reward": the fund after a claim.
struct MsgGrowUpReward : MsgGrowUpUpdate {
    std::vector<MsgGrowUpRewardItemData> rewardList;

    static void Describe(Fields<MsgGrowUpReward>& f);
};

/// "growth_gift_info": the packages of the growth gift.
struct MsgGrowthGiftInfo : MsgBase {
    /// A level of a package.
    struct Level {
        static constexpr int kClaimed = 2;

        int levelId = 0;
        int multiple = 0;
        int stat = 0;
        std::vector<MsgGiftItem> items;

        static void Describe(Fields<Level>& f);
    };

    /// A package.
    struct Package {
        int packageId = 0;
        std::string packageName;
        int price = 0;
        int value = 0;
        bool bought = false;
        std::vector<Level> levels;

        static void Describe(Fields<Package>& f);
    };

    std::vector<Package> packages;
    bool finished = true;  ///< Everything is bought and claimed.

    static void Describe(Fields<MsgGrowthGiftInfo>& f);
};

/// "growth_gift_buy": the answer to buying a package.
struct MsgGrowthGiftInfoBuy : MsgBase {
    int code = 0;

    static void Describe(Fields<MsgGrowthGiftInfoBuy>& f);
};

/// "growth_gift_get": the answer to claiming a level.
struct MsgGrowthGiftInfoGet : MsgBase {
    int code = 0;
    std::vector<MsgGiftItem> items;

    static void Describe(Fields<MsgGrowthGiftInfoGet>& f);
};

}  // namespace Fish
