/*
 * Opens the activity window from the lobby, checks the black market tab's three offers against
 * fixed names, costs and states, then leaves the tab and returns to see that the offers are
 * requested anew.
 */
#include "plugin/activities/common/activity_btn.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

constexpr char kOffers[] = "black_market/board/offers/viewport/content";

JOURNEY(FishJourney, BlackMarket) {
    LogInToQuietLobby();
    // The entry is pressed only once its button has stopped syncing.
    WaitUntil("the activity pages are on the device", [] { return !Find<ActivityBtn>("activity_entry")->syncing; });
    Press("activity_entry");
    WaitFor("activity/anchor/window_body/page");
    Wait(0.5f);
    {
        // From its first position the column shows its last tab whole.
        const engine::Rect tabs = ScreenRect("activity/anchor/window_body/tabs"),
                           last = ScreenRect("activity/anchor/window_body/tabs/column/tab_10");
        // The far corner is pulled in by one unit, so a tab ending flush with the column's edge
        // still counts as whole.
        EXPECT_TRUE(tabs.Contains(last.Min()) && tabs.Contains(last.Max() - engine::Vec2{1, 1}));
    }
    Press("activity/anchor/window_body/tabs/column/tab_10");
    // Indices start at 0, so [2] is the third offer, the last that the loop below reads.
    WaitFor(std::string(kOffers) + "/black_market_item[2]");
    Wait(0.5f);
    Screenshot("black_market");
    // Exactly one request by now makes the count of 2 at the end prove that the second visit asked
    // again.
    EXPECT_EQ(standIn->fish.Received("game/treasure_hunter_black_market_refresh").size(), 1u);

    const struct {
        const char* name;
        const char* cost;
        const char* state;
    } rows[] = {{"Lock", "200", "On sale"},
                {"Purple Crystal", "1,500", "On sale"},
                {"Tortoise Cannon Box", "88,000", "Sold out"}};
    for (int i = 0; i < 3; ++i) {
        const std::string row = std::string(kOffers) + "/black_market_item[" + std::to_string(i) + "]";
        EXPECT_EQ(TextOf(row + "/name"), rows[i].name) << i;
        EXPECT_EQ(TextOf(row + "/cost/num"), rows[i].cost) << i;
        EXPECT_EQ(TextOf(row + "/state"), rows[i].state) << i;
    }
    EXPECT_EQ(TextOf("black_market/board/refresh"), "New offers every 120 minutes.");
    EXPECT_FALSE(IsShown("black_market/board/empty"));
    // An offer on sale takes no order here, and a press says so.
    Press(std::string(kOffers) + "/black_market_item[0]");
    WaitForText("they cannot be bought");

    // Another page and back: the offers are asked for again.
    Press("activity/anchor/window_body/tabs/column/tab_1");
    // Without this wait, the rows of the first visit could satisfy the wait for item [2] below.
    WaitUntilGone("black_market");
    Press("activity/anchor/window_body/tabs/column/tab_10");
    WaitFor(std::string(kOffers) + "/black_market_item[2]");
    WaitForRequest("game/treasure_hunter_black_market_refresh", 2);
}

}  // namespace
}  // namespace Fish
