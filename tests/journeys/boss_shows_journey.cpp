/*
 * Plays the shows that come with bosses and checks what stands on the screen during and after
 * them. The first journey catches a plate fish at a table, so the show starts from the server's
 * answer, and records events to prove their order. The other tests skip the catch: they create the
 * effects directly under the effects node with a chosen seat and prize, which makes the rare
 * outcomes repeatable. They share a helper that leaves the table, often in the middle of a show,
 * and checks that neither the plate nor the boss flag outlives it.
 */
#include <algorithm>
#include <cctype>

#include "engine/assets/scenes.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/boss/animation_events.h"
#include "plugin/effects/boss/boss_scenes.h"
#include "plugin/effects/boss/game_effect_dragon_plate.h"
#include "plugin/effects/effect_parts.h"
#include "tests/journeys/effects_journey.h"
#include "tests/journeys/skill_table_journey.h"

namespace Fish {
namespace {

// A prize is named by its index here, from 0 to 10: index 5 is 600 and index 10, the last, is
// 88888.
const std::vector<int> kScores{100, 200, 300, 400, 500, 600, 800, 1000, 1500, 2000, 88888};

class BossShowsJourney : public SkillTableJourney {};

// The server draws the prize when the plate fish is caught; the plate stops the winner's cannon until it has shown it.
JOURNEY(BossShowsJourney, DragonPlate) {
    Arrive();
    ReportHits();
    // Both listeners append to this one list, so the check at the end covers the order across the
    // two events as well as their number.
    std::vector<std::string> said;
    EventCenter::Listen(Events::FIRE_ALLOW,
                        {&listener, [&](int seatId, bool allowed) {
                             said.push_back(std::to_string(seatId) + (allowed ? " fires" : " holds"));
                         }});
    EventCenter::Listen(Events::EVT_BOSS_END,
                        {&listener, [&](int fishId, int resId) {
                             said.push_back("boss " + std::to_string(fishId) + " " + std::to_string(resId));
                         }});
    const int fish = Spawn("special_dragon_plate");
    // One hit need not catch the fish, so shots go on until the plate shows, 30 at the most; if
    // none catches it, the wait after the loop is what fails.
    for (int shot = 0; shot < 30 && !IsShown("1410_dragonplate"); ++shot) {
        ShootAt(fish);
        Wait(0.4f);
    }
    WaitFor("1410_dragonplate", 2);
    WaitFor("fish_dragonplate");
    Wait(0.8f);
    Screenshot("boss_dragon_plate_flight");
    WaitFor("1410_plate", 3);
    Wait(0.6f);
    Screenshot("boss_dragon_plate_title");
    Wait(5);
    Screenshot("boss_dragon_plate_spin");
    const auto plate = Scene::FindComponent<GameEffectFishDragonPlate>();
    ASSERT_TRUE(plate);
    // A text of digits alone and longer than three characters fails: "1000" would, while "1,000"
    // and "800" pass.
    for (const std::string& shown : ShownTexts("1410_plate")) {
        EXPECT_FALSE(shown.size() > 3 && std::ranges::all_of(shown, [](char c) { return std::isdigit(c); }))
            << shown << " is written as other figures are";
    }
    // The spin's length depends on the prize drawn, so the wait is worked out from the plate's own
    // step: a step of 2 waits 3.5 + 16 = 19.5 seconds.
    const int step = plate->step;
    Wait(3.5f + 8.f * step);
    Screenshot("boss_dragon_plate_result");
    Wait(3);
    Screenshot("boss_dragon_plate_gain");
    WaitUntilGone("1410_dragonplate", 10);
    // An exact match: a second hold, a missing release or a boss end that comes before the release
    // fails it.
    EXPECT_THAT(said, testing::ElementsAre("1 holds", "1 fires", "boss " + std::to_string(fish) + " 1410"));
    ExpectGoldSettles(35);
}

class BossScenesJourney : public EffectsJourney {
protected:
    // The index must lie within kScores, as it is not checked; the score handed over is read from
    // the same index, so the two agree.
    Ref<GameEffectFishDragonPlate> Plate(int seatId, int index) {
        const auto plate = effects->AddEffect<GameEffectFishDragonPlate>("1410_dragonplate");
        plate->Init(seatId, {0, 120}, 900 + seatId, kScores, index, kScores[index]);
        return plate;
    }

    /// The table goes, as when the player leaves it, and nothing of the shows is left.
    void LeaveTable() {
        Scenes::LoadNow("stage");
        Step(3);
        EXPECT_FALSE(Scene::Find("1410_dragonplate"));
        EXPECT_FALSE(Game::isBossEvent);
        Wait(1);
    }
};

TEST_F(BossScenesJourney, AFarSeatsPlateTurnsRoundAndItsJackpotRains) {
    // Index 10 draws 88888, the prize whose coin rain the test waits for.
    Plate(kTheirs, 10);
    Wait(3);
    Screenshot("boss_dragon_plate_far_title");
    WaitUntil(
        "the jackpot", [] { return IsShown("1410_plate_jinbiyuanbao"); }, 40);
    Wait(1);
    Screenshot("boss_dragon_plate_jackpot");
    // Set by hand since no boss was caught here; without it the flag's check in LeaveTable would
    // prove nothing.
    Game::isBossEvent = true;
    LeaveTable();
}

TEST_F(BossScenesJourney, LeavingMidPlateLeavesNothingBehind) {
    Game::isBossEvent = true;
    Plate(kMine, 5);
    // Nine seconds in, the plate is still up, so the scene changes under a running show.
    Wait(9);
    EXPECT_TRUE(IsShown("1410_plate"));
    LeaveTable();
}

TEST_F(BossScenesJourney, TheLaserCardBannerAndTheCutScene) {
    const Ref<Node> upper = Node::Create("upper_effects", UI::canvas);
    upper->SetTag("EffectUpperRoot");
    const auto banner = Effects::Load<GameEffectLaserDrop>(effects->GetNode(), "laser_card_bigwin");
    banner->seatId = kMine;
    banner->gain = 2'460'000;
    banner->itemCount = 3;
    Wait(0.8f);
    EXPECT_EQ(TextOf("banner/body/gain"), "2,460,000");
    Screenshot("boss_laser_card_banner");
    // An empty upper node is the sign that the banner has gone.
    WaitUntil(
        "the banner has gone", [&] { return upper->ChildCount() == 0; }, 5);

    Object listener;
    int ends = 0;
    EventCenter::Listen(Events::EVT_BOSS_CG_END, {&listener, [&] { ++ends; }});
    Effects::Load(effects->GetNode(), "boss_cut_scene");
    Wait(1);
    Screenshot("boss_cut_scene");
    // Skipping must end the scene once; the second run is left alone and has to raise the count to
    // 2 by itself.
    Press("boss_cut_scene/skip");
    Step(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(IsShown("boss_cut_scene"));
    Effects::Load(effects->GetNode(), "boss_cut_scene");
    Wait(4.3f);
    EXPECT_EQ(ends, 2) << "unskipped, it ends by itself";

    effects->GetNode()->SetTag("EffectRoot");
    const auto hooks = Node::Create("boss", Scene::Find("Root3D"))->Add<AnimationEvents>();
    hooks->Boss_1510_shout();
    hooks->Boss_1532_XiuXian2();
    Wait(0.6f);
    Screenshot("boss_roar_and_stone");
    // Left after half a second, well before its own end, so the table goes while the cut scene
    // still plays.
    Effects::Load(effects->GetNode(), "boss_cut_scene");
    Wait(0.5f);
    LeaveTable();
}

}  // namespace
}  // namespace Fish
