#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// An achievement, with the texts of its table row. It stands outside its record so that the events that carry it
/// can name it.
struct AchieveDetail {
    int64_t achievement_id = 0;
    int achievement_point = 0;
    int64_t process = 0;
    int64_t total = 0;
    std::string icon;
    int state = 0;  ///< 1: reached and not yet claimed.
    std::string completions_date;
    int count = 0;  ///< Of the reward.
    int itemId = 0;
    int subId = 0;
    std::string title;
    std::string desc;
    std::string longDesc;

    static void Describe(Fields<AchieveDetail>& f);
};

/// "game_get_achievement_info_new": one main category. An unknown legend leaves out all the lists.
struct MsgAchievementInfo : MsgBase {
    /// A main category.
    struct AchieveMain {
        std::string name;
        int main_id = 0;
        float process = 0;
        float total = 0;
        std::string achievement_icon;
        int main_reward_id = 3554;  ///< The same for all of them.
        std::optional<MsgCommonItem> reward;

        static void Describe(Fields<AchieveMain>& f);
    };

    /// A sub category.
    struct AchieveSub {
        using AchieveDetail = Fish::AchieveDetail;

        std::string name;
        int sub_id = 0;
        int main_id = 0;
        std::vector<AchieveDetail> achieveDetails;

        static void Describe(Fields<AchieveSub>& f);
    };

    int gameId = 0;
    int main_id = 0;
    int sub_id = 1;                                   ///< The one that is open.
    int active_achievement_id = 0;                    ///< The one to bring into view.
    std::optional<AchieveSub::AchieveDetail> legend;  ///< The highlighted one.
    std::optional<std::vector<AchieveMain>> achieveMains;
    std::optional<std::vector<AchieveSub>> achieveSubs;
    std::optional<std::vector<AchieveSub::AchieveDetail>> mainAchieveDetails;
    std::optional<std::map<int, std::vector<AchieveSub::AchieveDetail>>> detailsDict;  ///< The same, by sub category.

    static void Describe(Fields<MsgAchievementInfo>& f);
};

/// "game_get_achievement_reward": the answer to a claim.
struct MsgAchievementReward : MsgBase {
    int gameId = 0;
    int code = 0;
    int addAchievementPoint = 0;
    int replaceRewardId = 0;
    std::optional<MsgAchievementInfo::AchieveSub::AchieveDetail> achieveDetail;  ///< Takes the claimed one's place.
    int64_t curAchievementId = 0;                                                ///< The claimed one.
    std::optional<std::vector<MsgGiftItem>> rewards;

    static void Describe(Fields<MsgAchievementReward>& f);
};

/// "game_get_achievement_detail": an achievement is reached.
struct MsgAchievementUnlock : MsgBase {
    int gameId = 0;
    int main_id = 0;
    int sub_id = 0;
    int64_t active_achievement_id = 0;
    int achievement_point = 0;
    std::string title;
    std::string icon;

    static void Describe(Fields<MsgAchievementUnlock>& f);
};

/// "game_achievement_open": achievements are now open to the player.
struct MsgAchievementOpen : MsgBase {};

}  // namespace Fish
