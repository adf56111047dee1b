/*
 * Plays the server's messages for boss catches, the drill, the bombs, the hammer and the palm, and
 * checks the effects, fish, credits and events that follow. It works on the same stage as the
 * skill tests: sit down, Record the events of interest, Receive the messages, then compare Take
 * with the expected lines. Fish that a message should act on are put on the table beforehand by
 * AddFish, and some ids are left out deliberately to show what happens when the fish is gone. Seat
 * 1 is the local player, seat 2 the neighbour.
 */
#include <gmock/gmock.h>

#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/play.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "tests/plugin/battle/skill_stage.h"

namespace Fish {
namespace {

using testing::ElementsAre;

using SpecialWeaponHandlers = SkillStage;

TEST_F(SpecialWeaponHandlers, ABossCatchPaysToTheSeatOnlyWithoutRounds) {
    SitWithEffects();
    std::vector<bool> recoveries;
    EventCenter::Listen(Events::CATCH_SUCCESS,
                        {&listener, [&](int, int, int, int, const CommonItems&, int, bool isRecovery, int) {
                             recoveries.push_back(isRecovery);
                         }});
    Record({"catch_boss"});
    // The four cases cross rounds with presence on the table: isRecovery is true exactly when
    // rounds is 0, whether the boss is there or not.
    const struct {
        int rounds;
        bool onTable;
        bool isRecovery;
    } cases[] = {{0, true, true}, {2, true, false}, {0, false, true}, {3, false, false}};
    int fishId = 700;
    for (const auto& c : cases) {
        // A new id for each case keeps a boss of an earlier case from being taken for this one.
        ++fishId;
        if (c.onTable) AddFish("boss_kraken", fishId, 5);
        // Cleared before each message, so that the check below proves that this very catch set it
        // again.
        Game::isBossEvent = false;
        Receive("catch_boss", {{"seatId", 2},
                               {"fId", fishId},
                               {"rounds", c.rounds},
                               {"gain", engine::Json::Array()},
                               {"boxId", 0},
                               {"wpId", 2101},
                               {"items", engine::Json::Array()}});
        EXPECT_TRUE(Game::isBossEvent);
        if (c.onTable) {
            EXPECT_FALSE(view->GetFishByFishId(fishId)) << "it dies";
            EXPECT_TRUE(Game::fishManager->GetByFishResId(1502).empty()) << "and no more of its kind come";
        }
    }
    EXPECT_THAT(recoveries, ElementsAre(true, false, true, false));
    // catch_boss is raised four times, so a boss that is no longer on the table is still
    // announced.
    EXPECT_EQ(Take().size(), std::size(cases));
}

TEST_F(SpecialWeaponHandlers, TheDrillsMessagesReachItsEffectAndItsFish) {
    SitWithEffects();
    Record({"drill_drop", "drill_fire", "drill_hit", "inner_laser_hit_fish", "drill_over", "drill_explode",
            "inner_skill_explode_fish", "fish_die"});
    // The drill is taken from a fish on the table, so 610 must exist before drill_get names it.
    AddFish("special_drill", 610, 4);
    Receive("drill_get", {{"userId", kMe}, {"seatId", 1}, {"fishId", 610}});
    EXPECT_TRUE(Game::play->isSkillDrill);
    EXPECT_TRUE(Game::players->me()->isDrill);
    EXPECT_TRUE(IsShown("effect_layer/1401_drill_effect"));
    Receive("drill_get", {{"userId", kNeighbour}, {"seatId", 2}, {"fishId", 999}});
    EXPECT_THAT(FindAll("effect_layer/1401_drill_effect").size(), 1u) << "a fish that has gone gives nothing";

    // The local drill starts from its own touch; the server's echo is dropped, as is a refused shot.
    Receive("drill_fire",
            {{"reason", 0}, {"seatId", 1}, {"drill_fishId", 610}, {"loc", engine::Json::Array({0, 0.2})}});
    Receive("drill_fire",
            {{"reason", 1}, {"seatId", 2}, {"drill_fishId", 611}, {"loc", engine::Json::Array({0, 0.2})}});
    AddFish("school_1", 620, 3);
    // The first hit catches nothing and gives only drill_hit; the second, with isCatched 1, also
    // pays for fish 620 and kills it.
    Receive("drill_hit",
            {{"seatId", 1}, {"fId", 620}, {"isCatched", 0}, {"gain", {{"chip", 0}}}, {"drill_fishId", 610}});
    Receive("drill_hit", {{"seatId", 1}, {"fId", 620}, {"isCatched", 1}, {"gain", {{"chip", 300}}}, {"wpId", 2101}});
    Receive("drill_over", {{"seatId", 1}, {"drill_fishId", 610}});
    AddFish("school_1", 630, 3);
    // The gain of 800 equals the 300 of the earlier hit plus the 500 of fish 630. drill_explode
    // passes on 800, while the fish's own line carries just its 500.
    Receive("drill_explode", {{"userId", kMe},
                              {"seatId", 1},
                              {"loc", engine::Json::Array({0, 0})},
                              {"catchedFids", {{"630", 500}}},
                              {"gain", 800},
                              {"wpId", 2101},
                              {"drill_fishId", 610}});
    EXPECT_FALSE(Game::play->isSkillDrill || Game::players->me()->isDrill);
    // No drill_fire appears, neither for the local echo nor for the refused shot, and drill_drop
    // comes once because fish 999 raised none.
    EXPECT_THAT(Take(), ElementsAre("drill_drop 1", "drill_hit 620 0", "drill_hit 620 1",
                                    "inner_laser_hit_fish 5 1 6001 620 _ 2101", "fish_die 620 1101 5",
                                    "drill_over 1 610", "drill_explode 1 _ _ 800 610",
                                    "inner_skill_explode_fish 5 1 6001 630 500 1 2101 true 0", "fish_die 630 1101 5"));
}

TEST_F(SpecialWeaponHandlers, EachBlastKillsItsFishBeforeItIsReported) {
    SitWithEffects();
    Record({"sbomb_loc", "sbomb_burst", "hammer_burst", "inner_skill_explode_fish", "boss_catch_round"});
    AddFish("school_1", 801, 3);
    AddFish("school_2", 802, 3);
    // The places arrive as texts, whereas sbomb_burst below gives its place as the number 3.
    Receive("sbomb_locs", {{"locs", engine::Json::Array({"3", "1", "0"})}});
    Receive("sbomb_burst", {{"seatId", 2}, {"loc", 3}, {"catchedFids", {{"801", 40}}}, {"wpId", 2102}});
    Receive("drammer_fire", {{"seatId", 2}, {"catchedFids", {{"802", 60}}}, {"gain", 60}, {"wpId", 2103}});
    Receive("fire_phoenix_dead", {{"fId", 900}, {"round", 2}, {"chip", 70}, {"seatId", 2}, {"catchFishes", {}}});
    Receive("round_catch_gain", {{"fId", 900}, {"round", 3}, {"chip", 80}, {"seatId", 2}, {"catchFishes", {}}});
    // The order differs by weapon: the bomb sends its fish's line before sbomb_burst, the hammer
    // sends hammer_burst before its fish's line and gives 1.60 where the bomb gives 0. Both boss
    // messages end in boss_catch_round, though fish 900 was never added; only round_catch_gain
    // adds a further argument.
    EXPECT_THAT(Take(),
                ElementsAre("sbomb_loc _", "inner_skill_explode_fish 5 2 0 801 40 0 2102 true 0", "sbomb_burst 2 3 0",
                            "hammer_burst 2 60", "inner_skill_explode_fish 5 2 0 802 60 1.60 2103 true 0",
                            "boss_catch_round 900 2 70", "boss_catch_round 900 3 80 _"));
}

TEST_F(SpecialWeaponHandlers, APalmForTheLocalSeatHoldsItsGoldForForty) {
    SitWithEffects();
    const auto shown = HandlerPlayerProperty::inst();
    Receive("rulaishenzhang_get", {{"seatId", 1}, {"fishId", 950}, {"rounds", 3}, {"chip", 12000}});
    // An assertion that stops the test, because the next lines read evtLists[0] and would run past
    // the end of an empty list.
    ASSERT_EQ(shown->evtLists.size(), 1u);
    EXPECT_EQ(shown->evtLists[0].count, 12000);
    // The 12000 waits as a credit of forty seconds instead of being added to the counter at once.
    EXPECT_FLOAT_EQ(shown->evtLists[0].duration, 40);
    // Its boss is not on the table, so the effect goes; the gold still lands when the delay runs out.
    Step(2);
    EXPECT_FALSE(IsShown("effect_layer/1409_rulaishengzhang_effect"));
    Receive("rulaishenzhang_get", {{"seatId", 2}, {"fishId", 951}, {"rounds", 3}, {"chip", 500}});
    // The count is still 1 for two reasons: the effect's going did not drop the first credit, and
    // seat 2's palm queued none.
    EXPECT_EQ(shown->evtLists.size(), 1u) << "another seat's palm credits nothing here";
}

}  // namespace
}  // namespace Fish
