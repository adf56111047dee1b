/*
 * Interrupts skill and weapon effects at the table and checks that they clean up after themselves.
 * Two journeys list their effects as Show entries and pass them to one shared loop, in which the
 * local player starts an effect, leaves for the lobby, and comes back for the next. The third
 * journey keeps the local player seated and plays a neighbour's effects through server messages,
 * then empties that neighbour's seat midway. The entries of a list run in order within one
 * session, so whatever an effect leaves behind can disturb the ones after it.
 */
#include <functional>

#include "engine/scene/scene.h"
#include "plugin/core/global.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/effects/game_effect.h"
#include "plugin/weapons/fire/auto_fire.h"
#include "plugin/weapons/fire/logic.h"
#include "tests/journeys/skill_table_journey.h"

namespace Fish {
namespace {

/// The player leaves the table through its menu while a show runs, and comes back for the next one.
class LeftMidShowJourney : public SkillTableJourney {
protected:
    // One interruption to play. The name labels failures and the screenshot, and the traces are
    // node names looked up with IsShown. An empty trace list leaves just the checks that the
    // running loop makes for all its shows.
    struct Show {
        std::string name;
        /// Brings the show to where most of it is on screen.
        std::function<void()> start;
        /// What of the show must be gone once the lobby stands.
        std::vector<std::string> traces;
    };

    // Arrives once, so the first show uses that table and the later ones use the table that
    // ReturnToTable loads. The checks are expectations, not assertions: a show that leaves
    // something behind is reported and the loop goes on.
    void LeaveAndReturnThrough(const std::vector<Show>& shows) {
        Arrive();
        for (const Show& show : shows) {
            SCOPED_TRACE(show.name);
            show.start();
            Screenshot("left_mid_" + show.name);
            LeaveTable();
            for (const std::string& trace : show.traces) EXPECT_FALSE(IsShown(trace)) << trace;
            EXPECT_FALSE(GameEffect::inst) << "the effect layer went with the table";
            // AutoFire::inst is a static object that outlives the table, so its flags would carry
            // over to the next one unless leaving clears them.
            EXPECT_FALSE(AutoFire::inst.isAutoFire || AutoFire::inst.isAutoLock);
            // Whatever the show still had in hand would come due now.
            Wait(6);
            // This runs after the last show too, so the caller gets control back at a newly loaded
            // table, not in the lobby.
            ReturnToTable();
        }
    }

    // Leaves as a player would, confirmation box included. The request to the server is awaited
    // before the lobby, so a failure tells whether the leave was never sent or the lobby never
    // came.
    void LeaveTable() {
        Press("game_ui_menu/open");
        Wait(0.3f);
        Press("game_ui_menu/frame/leave");
        Press("message_box/ok");
        WaitUntil("the leave is asked for", [&] { return !Take("table_call/leave").empty(); });
        WaitFor("lobby/quick");
        EXPECT_FALSE(Game::playing);
    }

    // Loads the game scene directly instead of pressing lobby buttons. The current scene and the
    // room to enter are set first, because the load starts from them.
    void ReturnToTable() {
        Global::currentScene = "lobby";
        Logic::enterRoomId = kRoom;
        SceneLoading::LoadScene("game", "game");
        // Playing alone is not enough: the view must exist and the loading canvas must be gone, or
        // the next show's presses could land on the loading screen.
        WaitUntil("the table stands again",
                  [] { return Game::playing && GameView::inst && !Journey::IsShown("Canvas/loading"); });
        Step(2);
    }

    // Returns once the request is out, which is before the skill has begun. Callers then wait for
    // their own sign of it, such as isSkillLock or an effect node.
    void Use(const std::string& button) {
        Press(button);
        WaitUntil("the skill is asked for", [&] { return !Take("table_call/skill/use").empty(); });
    }

    // The weapon buttons sit in a row behind a toggle, so the row is opened first. With "laser1"
    // the button pressed is "player_skill_weapon/root/row/laser1".
    void UseWeapon(const std::string& button) {
        Press("player_skill_weapon/toggle");
        Wait(0.2f);
        Use("player_skill_weapon/root/row/" + button);
    }

    /// Shoots at a special fish until the server grants its weapon.
    void Catch(const std::string& track, std::string_view effect) {
        const int fishId = Spawn(track);
        // Looks for the effect before each shot, so firing stops as soon as it shows. Thirty shots
        // at 0.4 seconds apart bound the attempt to about 12 seconds.
        for (int shot = 0; shot < 30 && !IsShown(effect); ++shot) {
            ShootAt(fishId);
            Wait(0.4f);
        }
        // The grant for the last shot may still be on its way, so the effect gets a little longer
        // before the catch counts as failed.
        WaitFor(effect, 2);
    }

    /// A laser of level `level` halfway round the table.
    Show Laser(int level) {
        // The name already ends in a zero, so level 3 gives "e_shandian_leve03" and only one-digit
        // levels fit.
        const std::string body = "e_shandian_leve0" + std::to_string(level);
        // The closure copies level and body, since it runs after this method has returned.
        return {"laser" + std::to_string(level),
                [this, level, body] {
                    Spawn("school_1");
                    UseWeapon("laser" + std::to_string(level));
                    WaitFor("GameEffect_Laser_1");
                    PressAt(ScreenPointOfUI({0, 40}));  // Across the table; a fish may swim under a side button.
                    // One node of the beam is there from the shot itself; a second one shows that
                    // it has turned at an edge.
                    WaitUntil(
                        "the beam has rebounded", [&] { return FindAll(body).size() >= 2; }, 8);
                },
                {"GameEffect_Laser_1", body}};
    }

    /// A nuclear bomb `seconds` after the server has sent it on its way.
    Show Bomb(const std::string& button, float seconds) {
        // The seconds count from the moment the flying bomb appears, not from the press. Both
        // buttons lead to the same two nodes, so the delay decides which stage is interrupted.
        return {"nbomb_" + button,
                [this, button, seconds] {
                    Spawn("school_3");
                    UseWeapon(button);
                    WaitFor("GameEffect_Nbomb_1");
                    PressAt(ScreenPointOfUI({0, 40}));
                    WaitFor("e_hedan_super_fly");
                    Wait(seconds);
                },
                {"GameEffect_Nbomb_1", "e_hedan_super_fly"}};
    }
};

JOURNEY(LeftMidShowJourney, SkillsLeftMidShow) {
    const std::vector<Show> shows{
        {"lock",
         [this] {
             const int fish = Spawn("bonus_1201");
             Use("skill_bar/column/lock");
             // The lock must be on before the press below, so that the press picks a target.
             WaitUntil("the lock begins", [] { return Game::play->isSkillLock; });
             PressAt(ScreenPointOfFish(fish));
             WaitUntil("the cannon takes the target", [&] { return Game::players->me()->lockFishId == fish; });
             Wait(0.5f);  // The mark closes in on the fish.
         },
         {"lock_common", "lock_mark"}},
        {"fury",
         [this] {
             Spawn("bonus_1201");
             Use("skill_bar/column/fury");
             WaitUntil("fury begins", [] { return Game::play->isSkillFury; });
             Wait(1);
         },
         {"lock_fury", "lock_mark"}},
        {"freeze",
         [this] {
             Spawn("school_1");
             Use("skill_bar/column/freeze");
             WaitUntil("the sea freezes", [] { return Game::play->isSkillFrozen; });
             Wait(0.5f);
         },
         {"e_ui_bingdong02"}},
        {"summon",
         [this] {
             Use("skill_bar/column/summon");
             WaitFor("e_zhaohuan_fly");
             Wait(0.3f);
         },
         {"e_zhaohuan_fly"}},
        Laser(1),
        Laser(2),
        Laser(3),
        Laser(4),
        Bomb("nbomb", 1.2f),  // In flight.
        Bomb("super", 2.8f),  // Bursting.
        {"auto_fire",
         [this] {
             // These are static values that outlast this show. It stands last in the list, so the
             // other shows run without them.
             Me::isMonthMember = true;
             Me::monthMemRemainDays = 3;
             Me::vipLevel = 4;
             Spawn("bonus_1201");
             Press("skill_bar/column/auto");
             // The lock option is chosen before the start, so that starting also begins the lock
             // awaited below.
             Press("auto_fire/lock/options/on");
             Press("auto_fire/start");
             WaitUntil("the lock begins", [] { return Game::play->isSkillLock; });
             WaitFor("auto_tip");
             Wait(1);
         },
         {"auto_tip", "lock_common"}},
    };
    LeaveAndReturnThrough(shows);
}

JOURNEY(LeftMidShowJourney, SpecialWeaponsLeftMidShow) {
    ReportHits();
    const std::vector<Show> shows{
        {"drill",
         [this] {
             Catch("special_drill", "1401_drill_effect");
             Spawn("school_1");
             // The press that aims the drill comes after the crab has gone from view, as the
             // wait's condition requires.
             WaitUntil(
                 "the crab reaches the cannon", [] { return !IsShown("crab_ztp"); }, 5);
             PressAt(ScreenPointOfUI({120, 200}));
             WaitFor("drill_bullet_1");
             Wait(1);
         },
         {"1401_drill_effect", "drill_bullet_1", "boss_mask_alpha"}},
        {"bomb_crab",
         [this] {
             Catch("special_bomb", "1402_sbomb_effect");
             Spawn("school_2");
             WaitFor("effect_warningcircle");
             Wait(3.6f);
         },
         {"1402_sbomb_effect", "bomb_panel"}},
        {"hammer_crab",
         [this] {
             Catch("special_hammer", "1402_hammer_effect");
             Spawn("school_3");
             WaitFor("effect_shandian", 5);
             Wait(1);
         },
         {"1402_hammer_effect", "hammer_panel"}},
        {"palm",
         [this] {
             Catch("special_palm", "1409_rulaishengzhang_effect");
             Spawn("school_1");
             WaitFor("panel_1409");
             Wait(6);
         },
         {"1409_rulaishengzhang_effect", "panel_1409"}},
        {"dragon_plate",
         [this] {
             Catch("special_dragon_plate", "1410_dragonplate");
             WaitFor("1410_plate", 5);
             Wait(3);
         },
         {"1410_dragonplate", "1410_plate"}},
        {"boss_rounds",
         [this] {
             // The server's messages are sent directly here, without a catch. Three rounds are
             // announced and just the first is paid, 10000 of the 30000, so the player leaves with
             // two rounds outstanding.
             const int boss = Spawn("bonus_1201");
             TellTable("catch_boss", {{"seatId", Game::seatId},
                                      {"fId", boss},
                                      {"rounds", 3},
                                      {"max_rounds", 3},
                                      {"gain", Json::Array({Json{{"itemId", 1}, {"count", 30000}}})},
                                      {"boxId", 0},
                                      {"wpId", 2101}});
             TellTable("round_catch_gain", {{"fId", boss},
                                            {"round", 1},
                                            {"chip", 10000},
                                            {"seatId", Game::seatId},
                                            {"catchFishes", Json::Object()}});
             Wait(2.2f);  // The round's coins are on their way.
         },
         {}},
    };
    LeaveAndReturnThrough(shows);
    // The boss show names no traces; this is its own check. The unfinished rounds must not leave
    // the event flag set at the table entered afterwards.
    EXPECT_FALSE(Game::isBossEvent);
}

// Another player leaves in the middle of a show at their seat: what belongs to that seat alone goes at once, the rest
// plays out, and nothing of it is left behind.
JOURNEY(LeftMidShowJourney, SkillsOfALeavingSeat) {
    const int seat = kOtherSeat;
    // Grants a special weapon to the neighbour without any shooting: spawns the fish, adds user,
    // seat and fish id to the given fields, and sends the message. The fish id is returned because
    // a later message may have to name it, as drill_fire does.
    const auto special = [&](const std::string& track, const std::string& key, Json grant) {
        grant.Set("userId", kNeighbour);
        grant.Set("seatId", seat);
        const int fishId = Spawn(track);
        grant.Set("fishId", fishId);
        TellTable(key, std::move(grant));
        return fishId;
    };
    // Each score is wrapped in an array of its own: [[100], [200], ...].
    Json plate = Json::Array();
    for (const int score : {100, 200, 300, 400, 500, 600, 800, 1000, 1500, 2000, 8888}) plate.Add(Json::Array({score}));
    const std::vector<Show> shows{
        {"lock",
         [&] {
             TellTable("focus_use", {{"reason", 0}, {"seatId", seat}, {"useDmd", 0}});
             TellTable("focus_fish", {{"seatId", seat}, {"fId", Spawn("bonus_1201")}});
         },
         {}},
        {"fury",
         [&] {
             TellTable("storm_use", {{"reason", 0}, {"seatId", seat}, {"useDmd", 0}});
         },
         {}},
        {"laser",
         [&] {
             TellTable("laser_use", {{"reason", 0}, {"seatId", seat}, {"skillId", 5108}});
             TellTable("laser_shot", {{"seatId", seat}, {"loc", Json::Array({-0.2, 0.3})}});
             Wait(1);
         },
         {"GameEffect_Laser_2"}},
        {"nbomb",
         [&] {
             TellTable("nbomb_use", {{"reason", 0}, {"seatId", seat}, {"useDmd", 0}});
             TellTable("nbomb_shot", {{"seatId", seat}, {"loc", Json::Array({0.1, 0.1})}});
             Wait(1);
         },
         {"GameEffect_Nbomb_2"}},
        {"super_nbomb",
         [&] {
             TellTable("supper_nbomb_use", {{"reason", 0}, {"seatId", seat}, {"useDmd", 0}});
             TellTable("supper_nbomb_shot", {{"seatId", seat}, {"loc", Json::Array({-0.1, 0.1})}});
             Wait(2.8f);
         },
         {"GameEffect_Nbomb_2"}},
        {"bomb_crab",
         [&] {
             special("special_bomb", "sbomb_get", {{"burstTimes", 3}});
             // Three places, one for each of the three bursts granted above.
             TellTable("sbomb_locs", {{"locs", Json::Array({"4", "2", "0"})}});
             Wait(3.5f);
         },
         {"bomb_panel"}},
        {"drill_crab",
         [&] {
             const int drill = special("special_drill", "drill_get", Json::Object());
             Wait(3.3f);
             TellTable("drill_fire",
                       {{"reason", 0}, {"seatId", seat}, {"drill_fishId", drill}, {"loc", Json::Array({0.2, 0.3})}});
             Wait(0.5f);
         },
         {"1401_drill_effect"}},
        {"hammer_crab",
         [&] {
             special("special_hammer", "drammer_get", Json::Object());
             Wait(4);
         },
         {"hammer_panel"}},
        {"palm",
         [&] {
             special("special_palm", "rulaishenzhang_get", {{"rounds", 3}, {"chip", 1800}});
             Wait(6);
         },
         {}},
        {"dragon_plate",
         [&] {
             // The choice counts from zero: index 5 of the plate is 600, which matches the gain.
             special("special_dragon_plate", "dragonplate_get",
                     {{"score_list", plate}, {"choice_index", 5}, {"gain", 600}});
             Wait(4);
         },
         {}},
    };
    Arrive();
    // The baseline is taken before any show has run. Each show must bring the effect layer back to
    // exactly this many children.
    const int layerChildren = GameEffect::inst->GetNode()->ChildCount();
    for (const Show& show : shows) {
        SCOPED_TRACE(show.name);
        // The previous turn ended with the neighbour gone, so the seat is filled again each time.
        SeatNeighbour();
        show.start();
        Screenshot("leaving_seat_" + show.name);
        // No wait follows the leave, so the traces below must vanish with the seat itself. Shows
        // with an empty list are held to the child count at the end instead.
        TellTable("leave", {{"userId", kNeighbour}, {"seatId", seat}, {"isForce", true}});
        EXPECT_FALSE(Game::players->Get(seat));
        for (const std::string& trace : show.traces) EXPECT_FALSE(IsShown(trace)) << trace;
        // Seats count from 1 and this array from 0: seat 2 has its mark at index 1.
        EXPECT_FALSE(GameEffect::inst->LockGo[seat - 1]) << "no mark at an empty seat";
        // Holds the next show back until this one is over, so leftovers are blamed on the show
        // that made them.
        WaitUntil(
            "the show has played out", [&] { return GameEffect::inst->GetNode()->ChildCount() == layerChildren; }, 40);
    }
}

}  // namespace
}  // namespace Fish
