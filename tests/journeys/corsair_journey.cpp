#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/events/rarevuv/game_rarevuv_data.h"
#include "plugin/activities/events/rarevuv/rarevuv_hunting_game.h"
#include "plugin/activities/events/rarevuv/rarevuv_main.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/player/me.h"
#include "standin/features/corsair.h"
#include "standin/features/event_calendar.h"
#include "tests/journeys/skill_table_journey.h"

namespace Fish {
namespace {

constexpr int kCompass = 3559;
constexpr int kCorsairRoom = 28003;
constexpr char kMove[] = "main/sea/boat/move";

class CorsairJourney : public SkillTableJourney {
protected:
    CorsairJourney() {
        standin::Account& sample = standIn->accounts.Sample();
        sample.gold = 5'000'000;
        sample.weaponId = 2127;
        sample.items[kCompass] = 6;
        auto server = standIn.Lock();
        standin::EventCalendar::Set(*server, "corsair", true);
        standin::CorsairRules& rules = standin::CorsairRules::Of(*server);
        rules.dropChance = 1;
        // Right onto compasses, right onto the pirate, down onto gold, left into the whirlpool, and from the calm sea
        // it leaves the boat in, right onto the treasure.
        rules.directions = {1, 1, 2, 3, 1};
    }

    /// At the table of the corsair's room, with the account's compasses on show.
    void ArriveInCorsairRoom() {
        SitDown(kCorsairRoom);
        ShowInBag({3104, kCompass});
        shown = HandlerPlayerProperty::inst();
        shown->SyncUserData();
        Step(2);
    }

    /// A sea whose cells lead the planned moves: the boat starts on 10 and the only calm sea is 16.
    void DrawSea() {
        standin::CorsairVoyage& voyage = standIn->accounts.Sample().State<standin::CorsairVoyage>();
        voyage.map.assign(standin::CorsairVoyage::kCells, 3);
        for (const auto& [cell, code] : {std::pair{10, 9}, {11, 6}, {12, 5}, {19, 4}, {18, 7}, {16, 1}, {17, 8}})
            voyage.map[cell] = code;
        voyage.pos = 10;
    }

    void SailTo(int cell) {
        Press(kMove);
        WaitUntil(
            "the boat arrives", [&] { return GameRarevuvData::inst().pos == cell && IsShown(kMove); }, 12);
    }

    void CloseReward() {
        WaitFor("rarevuv_reward/card/close");
        Wait(0.3f);
        Press("rarevuv_reward/card/close");
        WaitUntilGone("rarevuv_reward");
    }

    void ExpectShownIsServers() {
        WaitUntil("the shown compasses are the server's", [&] {
            return shown->GetItemCount(kCompass) == ServerCount(kCompass) &&
                   Bag::GetItemCount(kCompass) == ServerCount(kCompass);
        });
        ExpectGoldSettles();
    }

    /// Stops the needle as near to the mark as a press can.
    void Shoot() {
        WaitFor("hunting_game/fire");
        Press("hunting_game/fire");
        const Ref<RarevuvHuntingGame> hunt = Find("hunting_game")->Get<RarevuvHuntingGame>();
        WaitUntil(
            "the needle nears the mark", [&] { return std::abs(hunt->NeedleAngle() - (hunt->perfectAngle + 180)) < 4; },
            5);
        Press("hunting_game/fire");
    }
};

JOURNEY(CorsairJourney, Corsair) {
    ArriveInCorsairRoom();
    WaitFor("game_ui_rarevuv");
    Screenshot("corsair_widget");

    // A caught fish drops compasses that fly into the widget; the first drop offers the map.
    ReportHits();
    const int fish = Spawn("school_1");
    const int before = ServerCount(kCompass);
    ShootAt(fish);
    WaitFor("rarevuv_icon");
    Wait(0.8f);
    Screenshot("corsair_drop");
    EXPECT_GT(ServerCount(kCompass), before);
    EXPECT_EQ(shown->GetItemCount(kCompass), before) << "the compasses count once they have landed";
    WaitFor("rarevuv_start");
    Wait(0.4f);
    Screenshot("corsair_start");
    ExpectShownIsServers();
    WaitUntilGone("rarevuv_item");
    DrawSea();
    Press("rarevuv_start/anchor/window_body/again");
    Press("rarevuv_start/anchor/window_body/enter");
    WaitFor(kMove);
    Wait(1.2f);
    Screenshot("corsair_map");
    EXPECT_EQ(GameRarevuvData::inst().mission, 1);
    EXPECT_FALSE(Me::isShowCorsirPanel) << "the player asked not to see the offer again";

    // A refused move leaves the boat where it was and the map ready to sail.
    standIn->fish.Refuse("game/pirate_move", 1);
    Press(kMove);
    WaitFor(kMove);
    EXPECT_EQ(GameRarevuvData::inst().pos, 10);

    // Onto the compasses: the needle spins to the east, and the panel pays them.
    const int compasses = ServerCount(kCompass);
    Press(kMove);
    WaitFor("main/compass");
    Wait(1);
    Screenshot("corsair_compass");
    WaitFor("rarevuv_reward");
    Wait(0.5f);
    Screenshot("corsair_reward");
    EXPECT_EQ(GameRarevuvData::inst().pos, 11);
    EXPECT_EQ(ServerCount(kCompass), compasses - 1 + 2);
    CloseReward();

    // Onto the pirate: the hunt opens, and is played until the pirate sinks.
    SailTo(12);
    WaitFor("hunting_game/fire");
    Wait(0.5f);
    Screenshot("corsair_hunt");
    for (int shot = 0; shot < 10 && GameRarevuvData::inst().leftBlood > 0; ++shot) {
        Shoot();
        if (shot == 0) {
            Wait(1.05f);
            Screenshot("corsair_hunt_hit");
        }
    }
    EXPECT_LT(GameRarevuvData::inst().leftBlood, 1) << "ten shots near the mark sink it";
    WaitFor("rarevuv_reward", 6);
    Wait(0.5f);
    Screenshot("corsair_hunt_won");
    CloseReward();
    WaitUntilGone("hunting_game");
    ExpectShownIsServers();

    // Onto gold, then into the whirlpool, which carries the boat on by itself to the calm sea.
    SailTo(19);
    CloseReward();
    {
        auto server = standIn.Lock();
        standIn->accounts.Sample().State<standin::CorsairVoyage>().dayUses = 9;
    }
    const size_t moves = standIn->fish.Received("game/pirate_move").size();
    Press(kMove);
    WaitUntil(
        "the whirlpool takes the boat",
        [] { return GameRarevuvData::inst().moveType == GameRarevuvData::kTeleportMove; }, 12);
    EXPECT_FALSE(IsShown(kMove)) << "one move at a time: the button waits for the whirlpool's arrival";
    EXPECT_EQ(Find("main/sea/boat/picture")->LocalScale().x, -1) << "the boat sailed west into it";
    WaitUntil("the boat arrives", [&] { return GameRarevuvData::inst().pos == 16 && IsShown(kMove); });
    EXPECT_EQ(standIn->fish.Received("game/pirate_move").size(), moves + 2) << "the whirlpool sailed on by itself";

    // Onto the treasure: the level's prize, then the levels, then the next level's sea.
    Press(kMove);
    WaitFor("rarevuv_reward");
    Wait(0.5f);
    Screenshot("corsair_treasure");
    EXPECT_TRUE(IsShown("rarevuv_reward/card/big"));
    Press("rarevuv_reward/card/close");
    WaitFor("rarevuv_level");
    Wait(0.5f);
    Screenshot("corsair_levels");
    EXPECT_EQ(GameRarevuvData::inst().mission, 2);
    Press("rarevuv_level/anchor/close");
    WaitUntilGone("rarevuv_level");

    // The day's tenth voyage opens the daily treasure.
    Press("main/side/daily_btn");
    WaitFor("rarevuv_treasure");
    EXPECT_TRUE(IsShown("rarevuv_treasure/anchor/window_body/get/claim"));
    Wait(0.4f);
    Screenshot("corsair_daily");
    const int beforeClaim = ServerCount(kCompass);
    Press("rarevuv_treasure/anchor/window_body/get");
    WaitFor("rarevuv_reward");
    Wait(0.5f);
    Screenshot("corsair_daily_claimed");
    EXPECT_EQ(ServerCount(kCompass), beforeClaim + 5);
    CloseReward();
    EXPECT_TRUE(IsShown("rarevuv_treasure/anchor/window_body/get/tomorrow"));
    Press("rarevuv_treasure/anchor/close");

    ExpectShownIsServers();
    Press("main/close");
    WaitUntilGone("main");
    EXPECT_EQ(Find("game_ui_rarevuv/button/count/num")->Get<Text>()->text, std::to_string(ServerCount(kCompass)));
}

// A boss's compasses wait for the end of its payout show before they fly; the credit does not wait for them.
JOURNEY(CorsairJourney, ABossDropsItsCompassesOnceItsShowEnds) {
    ArriveInCorsairRoom();
    WaitFor("game_ui_rarevuv");
    Me::isShowCorsirPanel = false;
    ReportHits();
    const int boss = Spawn("boss_kraken");
    for (int shot = 0; shot < 20 && !IsShown("rarevuv_item"); ++shot) {
        ShootAt(boss);
        Wait(0.3f);
    }
    WaitFor("rarevuv_item");
    Wait(2);
    EXPECT_FALSE(IsShown("rarevuv_icon")) << "the icons wait for the show";
    EventCenter::Trigger(Events::EVT_BOSS_END, boss, 1502);  // As the boss's payout show does when it ends.
    WaitFor("rarevuv_icon");
    Wait(0.8f);
    Screenshot("corsair_boss_drop");
    WaitUntilGone("rarevuv_item");
    ExpectShownIsServers();
}

}  // namespace
}  // namespace Fish
