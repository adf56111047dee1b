#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "tests/journeys/skill_table_journey.h"

namespace Fish {
namespace {

class SpecialWeaponsJourney : public SkillTableJourney {
protected:
    static constexpr int kShots = 30;

    /// Shoots at a special fish until the server grants its weapon.
    void Catch(int fishId, std::string_view effect) {
        for (int shot = 0; shot < kShots && !IsShown(effect); ++shot) {
            ShootAt(fishId);
            Wait(0.4f);
        }
        WaitFor(effect, 2);
    }
};

JOURNEY(SpecialWeaponsJourney, SpecialWeapons) {
    Arrive();
    ReportHits();
    std::vector<int> bossEnds;
    EventCenter::Listen(Events::EVT_BOSS_END, {&listener, [&](int fishId, int) { bossEnds.push_back(fishId); }});

    // The drill crab flies to the cannon; a touch shoots the drill, which bounces and reports what it passes.
    const int drill = Spawn("special_drill");
    Catch(drill, "1401_drill_effect");
    Spawn("school_1");
    Spawn("school_4");
    EXPECT_TRUE(Game::play->isSkillDrill);
    WaitFor("crab_ztp");
    Wait(2.2f);  // At its largest, halfway to the cannon.
    Screenshot("special_drill_crab");
    WaitUntil(
        "the crab reaches the cannon", [] { return !IsShown("crab_ztp"); }, 5);
    PressAt(ScreenPointOfUI({120, 200}));
    EXPECT_EQ(WaitForRequest("table_call/skill/drill_fire").GetInt("drill_fishId"), drill);
    WaitFor("drill_bullet_1");
    WaitForRequest("table_call/skill/drill_hit", 1, 10);
    Screenshot("special_drill_flight");
    WaitForRequest("table_call/skill/drill_explode", 1, 40);
    WaitFor("gold_drill_turntable", 3);
    Wait(1.2f);  // It has opened.
    Screenshot("special_drill_payout");
    WaitUntilGone("1401_drill_effect", 10);
    EXPECT_FALSE(Game::play->isSkillDrill);
    ExpectGoldSettles();

    // The bomb crab jumps from quadrant to quadrant, bursting each time, and pays with its last burst.
    const int bomb = Spawn("special_bomb");
    Catch(bomb, "1402_sbomb_effect");
    Spawn("school_2");
    const Json locations = WaitForRequest("table_call2/sbomb_locs");
    EXPECT_EQ(locations["locs"].Size(), 3);
    WaitFor("effect_warningcircle");
    Wait(3.2f);
    Screenshot("special_bomb_burst");
    WaitForRequest("table_call/skill/sbomb_burst", 3, 20);
    WaitFor("gold_bomb_turntable", 4);
    Wait(1.2f);  // It has opened.
    Screenshot("special_bomb_payout");
    ExpectGoldSettles();
    EXPECT_THAT(bossEnds, testing::ElementsAre(bomb));
    WaitUntilGone("1402_sbomb_effect", 12);

    // The hammer crab is carried to the middle and strikes there.
    const int hammer = Spawn("special_hammer");
    Catch(hammer, "1402_hammer_effect");
    Spawn("school_3");
    WaitFor("effect_shandian", 5);
    Wait(5.5f);
    Screenshot("special_hammer_strike");
    EXPECT_EQ(WaitForRequest("table_call/skill/drammer_fire", 1, 5).GetInt("seatId"), Game::seatId);
    WaitFor("gold_hammer_turntable", 3);
    Wait(1.2f);  // It has opened.
    Screenshot("special_hammer_payout");
    ExpectGoldSettles();
    WaitUntilGone("1402_hammer_effect", 8);

    // The palm draws its boss to the middle, strikes three times while its gain rolls up, and reports the fish.
    const int palm = Spawn("special_palm");
    Catch(palm, "1409_rulaishengzhang_effect");
    Spawn("school_1");
    WaitFor("panel_1409");
    Wait(6);
    Screenshot("special_palm_strike");
    EXPECT_EQ(WaitForRequest("table_call/skill/rulaishenzhang_fire", 1, 6).GetInt("seatId"), Game::seatId);
    Wait(3.5f);
    Screenshot("special_palm_gain");
    WaitUntil(
        "the palm ends", [&] { return bossEnds.size() == 2; }, 15);
    EXPECT_EQ(bossEnds.back(), palm);
    ExpectGoldSettles();
    EXPECT_FALSE(Game::isBossEvent);
}

JOURNEY(SpecialWeaponsJourney, SpecialWeaponsOfOtherSeats) {
    Arrive();
    SeatNeighbour();
    Spawn("school_1");
    const int crab = Spawn("special_bomb");
    Take("table_call2/sbomb_locs");
    Take("table_call/skill/sbomb_burst");

    // Another seat's bomb crab follows the jumps that the server relays; that seat's client reports the blasts.
    TellTable("sbomb_get", {{"userId", kNeighbour}, {"seatId", kOtherSeat}, {"fishId", crab}, {"burstTimes", 2}});
    WaitFor("1402_sbomb_effect");
    TellTable("sbomb_locs", {{"locs", Json::Array({"4", "0"})}});
    Wait(3.5f);
    Screenshot("special_bomb_other_seat");
    // The ribbon that names the crab at that seat, on the right, stands clear of the skills' column.
    EXPECT_FALSE(Overlap(Find("bomb_panel/ribbon"), Find("skill_bar/column")));
    TellTable("sbomb_burst", {{"seatId", kOtherSeat}, {"loc", 4}, {"catchedFids", Json::Object()}, {"wpId", 2101}});
    Wait(4);
    TellTable(
        "sbomb_burst",
        {{"seatId", kOtherSeat}, {"loc", 0}, {"catchedFids", Json::Object()}, {"wpId", 2101}, {"gain", {{"chip", 0}}}});
    EXPECT_TRUE(Take("table_call2/sbomb_locs").empty());
    EXPECT_TRUE(Take("table_call/skill/sbomb_burst").empty());
    WaitFor("gold_bomb_turntable", 3);
    WaitUntilGone("gold_bomb_turntable", 8);

    // Another seat's drill shot is replayed from the server's broadcast.
    const int drill = Spawn("special_drill");
    TellTable("drill_get", {{"userId", kNeighbour}, {"seatId", kOtherSeat}, {"fishId", drill}});
    WaitFor("1401_drill_effect");
    EXPECT_FALSE(Game::play->isSkillDrill);
    EXPECT_FALSE(Overlap(WaitFor("drill_panel/ribbon"), Find("skill_bar/column")));
    Wait(3.3f);
    TellTable("drill_fire",
              {{"reason", 0}, {"seatId", kOtherSeat}, {"drill_fishId", drill}, {"loc", Json::Array({0.2, 0.3})}});
    WaitFor("drill_bullet_1");
    Wait(0.5f);
    Screenshot("special_drill_other_seat");
    EXPECT_TRUE(Take("table_call/skill/drill_hit").empty());

    // Its player leaving takes the drill away at once.
    EventCenter::Trigger(Events::PLAYER_LEAVE, kNeighbour, kOtherSeat);
    Step(2);
    EXPECT_FALSE(IsShown("1401_drill_effect"));
}

}  // namespace
}  // namespace Fish
