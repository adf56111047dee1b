#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/registry.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/notice_records.h"

namespace Fish {

/// The client's copy of the server's notices: for each feature that wants the player's attention, a count. Only the
/// server changes a count; the red dots read them here.
class GameNotify {
public:
    static void Describe(Class<GameNotify>& c);
    static const std::shared_ptr<GameNotify>& Inst();

    /// Merges a "module_tip_update" reply and fires "game_notify".
    void OnMsgGameNotify(const MsgGameNotify& record);
    /// The same for a "module_tip_report" reply.
    void OnMsgGameNotifyUpdate(const MsgGameNotifyReport& record);

    /// Whether a red dot for this notice or group of notices shows.
    bool GetNotify(const std::string& name) const;
    /// The table holds the name with a count above 0.
    bool has(const std::string& name) const;
    int GetNotifyCount(const std::string& name) const;
    /// Whether the notice is listed and asks that its viewing be reported.
    bool NeedsReport(const std::string& name) const;

    // The groups.
    bool GetNotifyLobbySetting() const;
    bool GetNotifyActivity() const;
    bool GetNotifyShopGift() const;
    bool GetNotifyAchievement() const;
    int GetNotifyAnniversaryButton() const;

    /// Never shrinks: a name that a reply leaves out keeps its last count.
    std::map<std::string, NotifyBase> _notifyList;
    /// The fish game's own notices.
    const std::vector<std::string> _noticeName{"actDailyTk",
                                               "checkin",
                                               "message",
                                               "charge",
                                               "dailyTask",
                                               "free_coin_lottery",
                                               "wx_share_3d_activity",
                                               "achievement_system_1",
                                               "achievement_system_2",
                                               "achievement_system_3",
                                               "rechargeGifts",
                                               "magicbox",
                                               "grow_up_fund",
                                               "new_year_checkin",
                                               "gan_nian_shou",
                                               "theme_task",
                                               "theme_exchange",
                                               "egg_collect"};

private:
    void Merge(const std::map<std::string, NotifyBase>& notices);
    bool AnyOf(std::initializer_list<std::string_view> names) const;
};

}  // namespace Fish
