#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugin/messages/achievement_records.h"

namespace Fish {

/// The player's achievements as the server last sent them: one main category at a time, with its sub-categories, its
/// achievements and the legend, the running total of points against the next big reward. Every reply replaces it all.
class Achievement {
public:
    using AchieveDetail = MsgAchievementInfo::AchieveSub::AchieveDetail;
    /// `listType` after a switch of main category: the open window rebuilds its view.
    static constexpr int kRebuild = 3;
    /// A position that no main category has.
    static constexpr int kNoMain = -2;

    static const std::shared_ptr<Achievement>& inst() {
        static const auto achievement = std::make_shared<Achievement>();
        return achievement;
    }

    int GetAchieveMainDataIndex(int mainId) const;
    const MsgAchievementInfo::AchieveMain* GetAchieveMainData(int mainId) const;
    /// The achievements that the window shows: of `sub_id`, or of the whole main category while it is 0.
    const std::vector<AchieveDetail>& ShownDetails() const;
    void SetInfo(const MsgAchievementInfo& record);

    /// The server offers the achievements.
    bool isShowAchievement = true;
    int main_id = 0;
    int sub_id = 0;
    int64_t achievement_id = 0;
    bool isSubUnfold = false;
    int listType = 0;
    std::vector<MsgAchievementInfo::AchieveMain> achieveMains;
    std::vector<MsgAchievementInfo::AchieveSub> achieveSubs;
    std::vector<AchieveDetail> mainAchieveDetails;
    std::map<int, std::vector<AchieveDetail>> achieveDetailsDict;
    std::optional<AchieveDetail> legend;
    /// Counts the replies taken.
    int infoVersion = 0;
};

/// Listens to the achievement replies and pushes.
void InitAchievementHandlers();

}  // namespace Fish
