#include <gmock/gmock.h>

#include <string>

#include "engine/base/format.h"
#include "engine/ui/toggle.h"
#include "plugin/activities/common/activity_btn.h"
#include "plugin/activities/common/activity_push_gift_model.h"
#include "plugin/activities/gifts/running_light/loop_flash.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/event_center.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "standin/features/event_calendar.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

constexpr char kBody[] = "activity/anchor/window_body/";

class ActivityTitlesJourney : public FishJourney {
protected:
    static std::string Body(const std::string& path) { return kBody + path; }

    void Show(const std::string& title) {
        EventCenter::Trigger(Events::EVT_SHOW_ACTIVITY, std::string("activity"), title);
        WaitFor("activity/anchor/close");
    }

    void Close() {
        Press("activity/anchor/close");
        WaitUntilGone("activity");
    }

    /// The tabs that are chosen.
    static int TabsOn() {
        const Ref<Node> column = Find(Body("tabs/column"));
        int on = 0;
        for (int i = 0; i < column->ChildCount(); ++i)
            if (column->Child(i)->IsActiveSelf() && column->Child(i)->Get<engine::Toggle>()->IsOn()) ++on;
        return on;
    }
};

// Each title that the game opens the activity window with: its page, or a word that this version has none.
JOURNEY(ActivityTitlesJourney, ActivityTitles) {
    standin::EventCalendar::Set(*standIn.Lock(), "second_anniversary_lottery", true);
    LogInToQuietLobby();
    WaitUntil("the activity pages are on the device", [] { return !Find<ActivityBtn>("activity_entry")->syncing; });

    const struct {
        const char* title;
        const char* page;
    } pages[] = {{"每日任务", "daily_task"},
                 {"成长基金", "growth_big_gift"},
                 {"鸿运当头", "lucky_strike"},
                 {"狩猎大白鲨", "hunt_shark"},
                 {"", "push_gift"}};
    for (const auto& [title, page] : pages) {
        Show(title);
        WaitFor(Body("page/") + page);
        EXPECT_FALSE(IsShown(Body("empty"))) << title;
        EXPECT_EQ(TabsOn(), 1) << title;
        Close();
    }

    // The fortune gift and the theme quests come from tapped notifications too; the theme exchange from the bag.
    const struct {
        const char* title;
        const char* notification;
        const char* name;
    } absent[] = {{"开运福利", "10001", "Fortune gift"},
                  {"theme_task", "10004", "Theme quests"},
                  {"theme_exchange", "", "Theme exchange"}};
    for (const auto& [title, notification, name] : absent) {
        if (*notification != 0) {
            ActivityPushGiftModel::ProcessNotificationParam(notification);
            WaitFor("activity/anchor/close");
        } else {
            Show(title);
        }
        WaitFor(Body("empty"));
        Wait(0.5f);
        if (std::string(title) == "开运福利") Screenshot("activity_title_without_page");
        EXPECT_EQ(TextOf(Body("empty")), Format("“{0}” is not in this version of the game.", name));
        EXPECT_EQ(Find(Body("page"))->ChildCount(), 0) << title;
        EXPECT_EQ(TabsOn(), 0) << title;
        // Choosing a tab then shows its page alone: the word about the missing page goes.
        Press(Body("tabs/column/tab_1"));
        WaitUntil("the first tab's page is shown", [] { return Find(Body("page"))->ChildCount() > 0; });
        EXPECT_FALSE(IsShown(Body("empty"))) << title;
        EXPECT_EQ(TabsOn(), 1) << title;
        Close();
    }

    // A tapped notification of the lucky strike opens its page; so does the lobby's button of it.
    ActivityPushGiftModel::ProcessNotificationParam("10002");
    WaitFor(Body("page/lucky_strike"));
    Close();
    Press(WaitFor("btnLuckyStrike"));
    WaitForRequest("game/second_anniversary_lottery_info");
    WaitForText("Draws left today: 3");
    Wait(0.5f);
    Screenshot("lucky_strike");

    // The server draws the fourth slot: the light stops there, and the page and the reward popup say what was won.
    standIn->fish.Intercept("game/second_anniversary_lottery_reward", [](standin::Request& request) {
        standin::Account& account = request.GetAccount();
        account.gold += 5000;
        request.Reply({{"res_code", 0},
                       {"lottery_type", 1},
                       {"res_order", Json::Array({3})},
                       {"res_reward", Json::Array({Json{{"name", "user:chip"}, {"count", 5000}, {"http_id", 101}}})}});
        request.session.Send(account.ChangeMessage({standin::kGold}));
    });
    const int64_t gold = standIn->accounts.Sample().gold;
    Press("lucky_strike/middle/draw");
    WaitForRequest("game/second_anniversary_lottery_reward");
    Wait(2);
    EXPECT_EQ(HandlerPlayerProperty::inst()->gold, gold) << "the prize waits for the light";
    Screenshot("lucky_strike_running");
    WaitFor("reward_5", 10);
    EXPECT_EQ(Find<LoopFlash>("lucky_strike/ring")->flips, std::vector<int>{3});
    EXPECT_EQ(TextOf("lucky_strike/middle/won"), "You won Gold ×5,000");
    Wait(1);
    Screenshot("lucky_strike_won");
    Press("reward_5/close");
    WaitUntilGone("reward_5");
    WaitUntil("the shown gold is the server's", [&] { return HandlerPlayerProperty::inst()->gold == gold + 5000; });

    // The stand-in's own draws count down the day's three.
    Press("lucky_strike/middle/draw");
    WaitForRequest("game/second_anniversary_lottery_reward", 2);
    WaitFor("reward_5", 10);
    Press("reward_5/close");
    WaitUntilGone("reward_5");
    WaitForText("Draws left today: 2");
    EXPECT_EQ(Find<LoopFlash>("lucky_strike/ring")->flips.size(), 1u) << "each draw starts the ring afresh";

    // A page closed while its light runs hands the prize over all the same.
    Press("lucky_strike/middle/draw");
    WaitForRequest("game/second_anniversary_lottery_reward", 3);
    Wait(1);
    Close();
    WaitFor("reward_5", 10);
    Press("reward_5/close");
    WaitUntilGone("reward_5");
    // Opened again before the light would have stopped, the page hands it over at once.
    Press("btnLuckyStrike");
    Press(WaitFor("lucky_strike/middle/draw"));
    WaitForRequest("game/second_anniversary_lottery_reward", 4);
    Wait(1);
    Close();
    Press("btnLuckyStrike");
    WaitFor("lucky_strike/middle/draw");
    WaitFor("reward_5", 1);
    EXPECT_THAT(TextOf("lucky_strike/middle/won"), testing::StartsWith("You won "));
    Press("reward_5/close");
    WaitUntilGone("reward_5");
    WaitForText("Draws left today: 0");
    WaitForServersBalances();
}

}  // namespace
}  // namespace Fish
