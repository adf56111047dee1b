#include <algorithm>

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "plugin/activities/common/activity_btn.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/tutorial/achievements/achievement.h"
#include "plugin/tutorial/quests/daily_task.h"
#include "tests/journeys/two_players.h"

namespace Fish {
namespace {

/// An achievement reached at the table and claimed in its window; the daily quests finished and their box claimed.
class AchievementsJourney : public TableJourney {
protected:
    AchievementsJourney() { Rules().catchChance = 1; }

    /// Holds the finger on the fish until the server has had `shots` more shots.
    void FireShots(size_t shots) {
        const size_t target = standIn->fish.Received("fire_verify").size() + shots;
        FireUntil(*this, "enough shots", [&] { return standIn->fish.Received("fire_verify").size() >= target; });
    }
};

JOURNEY(AchievementsJourney, Achievements) {
    SitDown(28002);
    EXPECT_TRUE(Achievement::inst()->isShowAchievement);

    // Twenty shots reach the first achievement: its toast shows at the table.
    FireShots(20);
    WaitFor("toast1/back", 10);
    Wait(0.4f);
    Screenshot("achievements_toast");

    // The toast's link opens the window on its category, where the achievement waits to be claimed.
    Press("toast1/back");
    WaitFor("achievement_main");
    Wait(1);
    Screenshot("achievements_window");
    EXPECT_EQ(Achievement::inst()->main_id, 1);
    // The progress is written light on the dark bar, as the points bar above is.
    for (const Ref<Node>& text : FindAll("achievement_main/rows/viewport/content/row/back/bar/text")) {
        const engine::Color color = text->Get<engine::Text>()->color;
        EXPECT_GT(std::min({color.r, color.g, color.b}), 0.8f) << text->Get<engine::Text>()->text;
    }
    const std::vector<Ref<Node>> claims = FindAll("achievement_main/rows/viewport/content/row/claim");
    ASSERT_FALSE(claims.empty());
    const int64_t diamonds = standIn->accounts.Sample().diamonds;
    Press(claims.front());
    WaitForRequest("game/get_achievement_reward");
    WaitForRequest("game/get_achievement_info_new", 2);
    Wait(2);
    Screenshot("achievements_claimed");
    EXPECT_EQ(standIn->accounts.Sample().diamonds, diamonds + 10);
    ASSERT_TRUE(Achievement::inst()->legend.has_value());
    EXPECT_EQ(Achievement::inst()->legend->process, 10);

    // The sub-categories and the other main categories.
    Press(FindAll("achievement_main/mains/viewport/content/main/back").at(1));
    WaitForRequest("game/get_achievement_info_new", 3);
    Wait(1);
    EXPECT_EQ(Achievement::inst()->main_id, 2);
    Screenshot("achievements_fish");
    Press("achievement_main/anchor/close");
    WaitUntilGone("achievement_main");
    WaitForServersBalances();
}

// The day's quests, reached from the table's menu: thirty shots and their catches finish two of them, and the first
// box opens.
JOURNEY(AchievementsJourney, DailyQuests) {
    standIn->accounts.Sample().weaponId = 2113;  // x250: the table's activity button opens on the daily quests
    SitDown(28001);
    FireShots(32);
    WaitForServersBalances();
    Press("game_ui_menu/open");
    WaitUntil("the activity pages are on the device",
              [] { return !Find<ActivityBtn>("game_ui_menu/frame/activity")->syncing; });
    // At a table of a small cannon the activity button opens the window on the daily quests.
    ASSERT_LE(Game::players->me()->maxWeapon.multiple, 299);
    EXPECT_TRUE(standIn->fish.Received("daily_quest/update").empty());
    Press("game_ui_menu/frame/activity");
    WaitForRequest("daily_quest/update");
    WaitFor("activity/anchor/window_body/page/daily_task/head/boxes/box1/bubble");
    EXPECT_EQ(TextOf("activity/anchor/window_body/tabs/column/tab_11/label"), "Daily quests");
    EXPECT_TRUE(Find<engine::Toggle>("activity/anchor/window_body/tabs/column/tab_11")->IsOn());
    Wait(1);
    Screenshot("achievements_daily_quests");
    // Every quest has dropped into its own row.
    const auto rows = FindAll("daily_task/quests/viewport/content/quest");
    EXPECT_EQ(rows.size(), 6u);
    for (const auto& row : rows)
        EXPECT_NEAR(row->At("back")->WorldRect().y, row->WorldRect().y, 0.01f)
            << row->At("back/task")->Get<engine::Text>()->text;
    EXPECT_EQ(ActivityDailyTask::inst()->rewardStatue.at(0), 1);
    EXPECT_TRUE(ActivityDailyTask::inst()->items.back().finish);
    const int64_t gold = standIn->accounts.Sample().gold;
    Press("daily_task/head/boxes/box1");
    WaitForRequest("daily_quest/reward");
    WaitFor("reward_5");
    Wait(1);
    Screenshot("achievements_daily_box");
    Press("reward_5/close");
    WaitUntilGone("reward_5");
    EXPECT_GE(standIn->accounts.Sample().gold, gold + 2000);  // Bullets still in flight may catch too.
    ASSERT_EQ(ActivityDailyTask::inst()->gifts.size(), 1u);
    EXPECT_EQ(ActivityDailyTask::inst()->gifts[0]._count, 2000);
    EXPECT_EQ(ActivityDailyTask::inst()->rewardStatue.at(0), 2);

    // The big box cannot be opened yet: it says what opens it, inside the window, and asks for nothing.
    Press("daily_task/head/boxes/box5");
    WaitFor("daily_task/head/boxes/box5/tip");
    Wait(0.5f);
    Screenshot("achievements_daily_box_tip");
    const engine::Rect body = ScreenRect("activity/anchor/window_body"),
                       tip = ScreenRect("daily_task/head/boxes/box5/tip");
    EXPECT_TRUE(body.Contains(tip.Min()) && body.Contains(tip.Max() - engine::Vec2{1, 1}));
    EXPECT_EQ(standIn->fish.Received("daily_quest/reward").size(), 1u);
    WaitForServersBalances();
}

}  // namespace
}  // namespace Fish
