/*
 * Runs the boss shows on a seated stage and checks what comes out: events in their order, ring
 * angles, shown texts, sounds and credited gold. The fixture logs three events as text lines, and
 * Take() hands over the lines since the last call, so a bare Take() only empties the log. The
 * plate tests put a plate in through a helper or a server message, move time on with Wait or Step,
 * and read the plate's own fields. The other tests build the node, tag or component that a show
 * looks for and trigger it directly. References are tested as booleans to see whether an object
 * has been destroyed.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/audio/sound.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/effects/boss/animation_events.h"
#include "plugin/effects/boss/boss_scenes.h"
#include "plugin/effects/boss/game_effect_dragon_plate.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "tests/plugin/battle/skill_stage.h"

namespace Fish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Starts each test seated with an effects layer, and gathers what the plate tests share: one score
// table, one fish id and a way to measure how long a show still runs.
class BossShows : public SkillStage {
protected:
    // The base stage has to stand before the player is seated. Recording starts here, before a
    // plate exists, so the log also catches the "fire_allow false" that opens a plate's show.
    void SetUp() override {
        SkillStage::SetUp();
        SitWithEffects();
        Record({"fire_allow", "event_add_property", "boss_end"});
    }

    // Eleven scores, one for each prize index. Index 10 is the jackpot of 50000, which the plate
    // also shows as its title, "50,000".
    static std::vector<int> Scores() { return {100, 200, 300, 400, 500, 600, 800, 1000, 1500, 2000, 50000}; }

    // The index may run past the table: for 12 the gain is taken from entry 10, so it is 50000,
    // while Init still receives the raw 12. Fish 77 is the number that returns in the "boss_end 77
    // 1410" line.
    Ref<GameEffectFishDragonPlate> Plate(int seatId, int index) {
        const auto plate = effects->AddEffect<GameEffectFishDragonPlate>("1410_dragonplate");
        plate->Init(seatId, {100, 50}, 77, Scores(), index, Scores()[std::min(index, 10)]);
        return plate;
    }

    /// An angle in degrees, brought into -180..180.
    static float Turn(float degrees) { return std::remainder(degrees, 360.f); }

    /// The seconds from now until the events of the show's end.
    float SecondsUntilEnd() {
        // Searches the log without emptying it, so a later Take() still returns the end's events.
        // If the line is already there the answer is 0, which is why a test that plays several
        // shows must empty the log between them. The limit of 60 seconds stops the loop when the
        // end never comes.
        float seconds = 0;
        while (std::ranges::find(events, "boss_end 77 1410") == events.end() && seconds < 60) {
            Step();
            seconds += FrameClock::Delta();
        }
        return seconds;
    }
};

TEST_F(BossShows, ThePlateSpinsAsManyRingsAsThePrizeNeedsAndEndsTheBoss) {
    // Index 2 spins one ring, 5 spins two and 9 spins three, and each further ring adds 8 seconds:
    // 20, 28, 36. Indexes 10 and 12 are both the jackpot, which spins three rings but has no
    // highlight of its own.
    const struct {
        int index, step;
        float endsAt;
        const char* highlight;
    } cases[] = {{2, 0, 20, "hl0"}, {5, 1, 28, "hl1"}, {9, 2, 36, "hl2"}, {10, 2, 36, nullptr}, {12, 2, 36, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // A fixed seed for each case makes the random part of a spin the same on every run.
        Random::Seed(c.index);
        Take();
        // Set by hand so that the check after the show can see the plate's end clear it.
        Game::isBossEvent = true;
        const auto plate = Plate(2, c.index);
        EXPECT_EQ(plate->step, c.step);
        EXPECT_EQ(plate->isFinalGain, c.index >= 10);
        EXPECT_EQ(plate->evtId, 0) << "another seat is credited nothing";
        for (int ring = 0; ring < 3; ++ring) {
            // Rings turn in the negative direction, three more full turns for each later ring:
            // -1080, -2160 and -3240 degrees. Rings beyond step aren't spun and aim for 0. The
            // tolerance of 380 leaves room for the landing angle, which lies within a turn of
            // these figures.
            const float turns = ring <= c.step ? -(ring + 1) * 3 * 360.f : 0;
            EXPECT_NEAR(plate->destAngles[ring].z, turns, 380) << "ring " << ring;
        }
        Wait(2.5f);
        EXPECT_THAT(Take(), ElementsAre("fire_allow 2 false"));
        ASSERT_TRUE(plate->plateUI);
        EXPECT_EQ(plate->plateUI->texts[3]->text, "400");
        EXPECT_EQ(plate->plateUI->titleText->text, "50,000");
        EXPECT_FLOAT_EQ(plate->plateUI->img2->LocalPosition().x, 5 * 27);
        EXPECT_FLOAT_EQ(plate->plateUI->root->LocalEuler().z, 0) << "seat 2 sits on the near side";
        const Ref<GameEffectDragonPlate> ui = plate->plateUI;
        // The first ring has stopped by 11.5 s and each further one 8 s later, so the last stop is
        // at 11.5, 19.5 or 27.5 s. The wait below takes off the 2.5 s already spent.
        const float lastStop = 11.5f + 8.f * c.step;
        Wait(lastStop + 0.1f - 2.5f);
        EXPECT_EQ(plate->stepCounter, c.step);
        if (c.highlight) {
            const Ref<Node> highlight = ui->textBlueEffect[c.step];
            EXPECT_TRUE(highlight->IsActiveSelf());
            // The difference is reduced, not each angle, because the ring has wound through
            // several turns and because angles meet at the half turn: 179 and -179 are 358 apart
            // as numbers but only 2 as a turn.
            EXPECT_NEAR(Turn(highlight->Parent()->LocalEuler().z -
                             GameEffectFishDragonPlate::ResultRotation(c.step, std::min(c.index, 10))),
                        0, 0.01f);
            EXPECT_FALSE(ui->goldEffect->IsActiveSelf());
        } else {
            EXPECT_TRUE(ui->goldEffect->IsActiveSelf()) << "the jackpot plays instead of a highlight";
            EXPECT_TRUE(ui->arrowBlueEffect[2]->IsActiveSelf());
        }
        // Rings that stopped before the last one keep their arrows lit.
        for (int ring = 0; ring < c.step; ++ring) EXPECT_TRUE(ui->arrowBlueEffect[ring]->IsActiveSelf());
        // The time already waited plus the time still to run gives the length of the show. For one
        // ring that is 11.6 + about 8.4 = 20 s.
        EXPECT_NEAR(lastStop + 0.1f + SecondsUntilEnd(), c.endsAt, 0.2f);
        // The order matters: the seat may fire again first, then the credit is released, and the
        // boss ends last. The credit id is 0 because seat 2 isn't the local one.
        EXPECT_THAT(Take(), ElementsAre("fire_allow 2 true", "event_add_property 0", "boss_end 77 1410"));
        EXPECT_FALSE(Game::isBossEvent);
        // The plate outlives its end events by a frame.
        Step();
        EXPECT_FALSE(plate);
    }
}

TEST_F(BossShows, TheLocalPlateHoldsACreditThatTheEndReleasesAndPlaysItsSounds) {
    const auto plate = Plate(1, 6);
    ASSERT_GT(plate->evtId, 0);
    const auto& credits = HandlerPlayerProperty::inst()->evtLists;
    ASSERT_EQ(credits.size(), 1u);
    // Entry 6 of the score table is 800. The credit's 40 seconds are longer than the longest show
    // timed above, 36 seconds.
    EXPECT_EQ(credits[0].count, 800);
    EXPECT_FLOAT_EQ(credits[0].duration, 40);
    Wait(0.1f);
    EXPECT_THAT(Sound::Playing(), testing::Not(IsEmpty()));
    // Read now, since the plate is destroyed soon after its end events and the id is still needed
    // for the comparison.
    const int evtId = plate->evtId;
    SecondsUntilEnd();
    EXPECT_THAT(Take(), ElementsAre("fire_allow 1 false", "fire_allow 1 true",
                                    "event_add_property " + std::to_string(evtId), "boss_end 77 1410"));
}

// However many rings spin, the local seat's gold grows when the plate's gain has rolled up and the show ends, not
// while the number still rolls.
TEST_F(BossShows, TheLocalPlatesGoldShowsWhenTheShowEnds) {
    const struct {
        int index;
        float endsAt;
    } cases[] = {{2, 20}, {6, 28}, {9, 36}, {10, 36}};
    const Ref<HandlerPlayerProperty> shown = HandlerPlayerProperty::inst();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Set afresh for each case, or the gains of the earlier ones would add up.
        shown->gold = 1000;
        Plate(1, c.index);
        Wait(c.endsAt - 0.5f);
        EXPECT_EQ(shown->gold, 1000) << "the gain is still rolling";
        SecondsUntilEnd();
        // Index 2 gives 1000 + 300 = 1300, and the jackpot gives 51000.
        EXPECT_EQ(shown->gold, 1000 + Scores()[c.index]);
        // Without this the old boss_end line would stay in the log, and the next case's
        // SecondsUntilEnd would return 0 and read the gold too early.
        Take();
        Step();
    }
}

TEST_F(BossShows, AnotherSeatsPlateIsSilentUntilItsJackpot) {
    // Index 3 is below 10, so no jackpot falls within the 20 seconds that are checked.
    Plate(2, 3);
    for (int i = 0; i < 20; ++i) {
        Wait(1);
        EXPECT_THAT(Sound::Playing(), IsEmpty()) << "at " << i + 1 << " s";
    }
}

TEST_F(BossShows, TheServersPlateStartsAtTheFarSeatTurnedRound) {
    // Here the message handler makes the plate, so the test has to find it in the scene. Each
    // score arrives wrapped in a list of its own, and the tenth one, [10], is read back as the
    // text "10".
    Receive("dragonplate_get", {{"seatId", 3},
                                {"fishId", 77},
                                {"score_list", engine::Json::Parse("[[1],[2],[3],[4],[5],[6],[7],[8],[9],[10],[11]]")},
                                {"choice_index", 4},
                                {"gain", 5}});
    const auto plate = Scene::FindComponent<GameEffectFishDragonPlate>();
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->step, 1);
    Wait(2.5f);
    // The sign is dropped because 180 and -180 degrees are the same pose.
    EXPECT_FLOAT_EQ(std::abs(plate->plateUI->root->LocalEuler().z), 180);
    EXPECT_EQ(plate->plateUI->texts[9]->text, "10");
}

// Each seat's plate stands in front of its cannon, clear of the barrel, and inside the play area: the skill column,
// the docks and the seats' panels cover none of its rings.
TEST_F(BossShows, EachSeatsPlateStandsClearOfItsCannonAndOfTheSkillColumn) {
    // The gap wanted between a seat's fire point and the nearest edge of its rings, in UI units.
    constexpr float kBarrelReach = 150;
    for (const Vec2 screen : {Vec2{1136, 640}, Vec2{1920, 1080}, Vec2{2340, 1080}}) {
        Screen::Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        for (int seatId = 1; seatId <= 4; ++seatId) {
            const auto plate = Plate(seatId, 3);
            Wait(2.5f);
            ASSERT_TRUE(plate->plateUI);
            const Ref<Node> ring = plate->plateUI->plates.at(0);
            const Vec3 middle = plate->plateUI->GetNode()->LocalPosition();
            // The ring's size is scaled by its parent and halved: a ring of 400 under a scale of
            // 0.5 reaches 100 from the middle. Ring 0 alone gives the box, so it must remain the
            // largest ring for the box to hold them all.
            const Vec2 half = ring->Size() * ring->Parent()->LocalScale().xy() / 2.f;
            const Rect rings = Rect::Between(middle.xy() - half, middle.xy() + half), area = Effects::PlayArea();
            const Vec2 fire = Effects::FirePoint(seatId);
            const std::string where = Format("seat {0} at {1} x {2}", seatId, screen.x, screen.y);
            EXPECT_TRUE(rings.x >= area.x && rings.Max().x <= area.Max().x && rings.y >= area.y &&
                        rings.Max().y <= area.Max().y)
                << where;
            // Relative seats 1 and 2 have their plate above the fire point, the others below it.
            // With a fire point at y = -300, a near plate may start at -150 or higher.
            EXPECT_TRUE(Position::GetRelativeSeat(seatId) <= 2 ? rings.y >= fire.y + kBarrelReach
                                                               : rings.Max().y <= fire.y - kBarrelReach)
                << where;
            // Removes the plate in mid-show so that the next seat's plate is measured alone.
            Destroy(plate->GetNode());
            Step(2);
        }
    }
    // The screen size is shared state, so it goes back to the design size for the tests that
    // follow.
    Screen::Resize(Screen::kDesignWidth, Screen::kDesignHeight);
}

TEST_F(BossShows, ATableTakenAwayMidPlateLetsTheSeatFireAgain) {
    Game::isBossEvent = true;
    const auto plate = Plate(1, 9);
    Wait(8);
    Take();
    // Destroying the layer takes the plate with it. That path gives the seat its fire back and
    // clears the boss flag, but logs neither a credit release nor a boss_end.
    Destroy(effects->GetNode());
    Step();
    EXPECT_FALSE(plate);
    EXPECT_THAT(Take(), ElementsAre("fire_allow 1 true"));
    EXPECT_FALSE(Game::isBossEvent);
    // 8 + 30 = 38 seconds, beyond the 36 at which this plate would have ended, so a timer that
    // outlived the plate would show up in the log.
    Wait(30);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(BossShows, APlayerWhoLeavesTakesTheirPlateAndEndsTheBoss) {
    Plate(2, 1);
    Wait(4);
    Take();
    // No Step follows: the plate answers within the trigger itself, with the same three events as
    // a show that runs to its end.
    EventCenter::Trigger(Events::PLAYER_LEAVE, kNeighbour, 2);
    EXPECT_THAT(Take(), ElementsAre("fire_allow 2 true", "event_add_property 0", "boss_end 77 1410"));
}

TEST_F(BossShows, TheLaserCardBannerShowsAndCreditsOnlyTheLocalSeat) {
    // The banner moves its big win under the node with this tag, so the node has to exist before
    // the banner's first frame.
    const Ref<Node> upper = Node::Create("upper_effects", effects->GetNode()->Parent());
    upper->SetTag("EffectUpperRoot");
    for (const int seatId : {2, 1}) {
        const auto banner = Effects::Load<GameEffectLaserDrop>(effects->GetNode(), "laser_card_bigwin");
        ASSERT_TRUE(banner);
        // These fields must be filled in before the first Step, in which the banner either shows
        // itself and releases both credits or, for another seat, goes away without an event.
        banner->seatId = seatId;
        banner->gain = 1234567;
        banner->itemCount = 3;
        banner->goldEvtId = 41;
        banner->laserEvtId = 42;
        Step();
        if (seatId == 2) {
            EXPECT_THAT(Take(), IsEmpty());
            EXPECT_FALSE(banner) << "it has nothing to show";
            continue;
        }
        EXPECT_THAT(Take(), ElementsAre("event_add_property 41", "event_add_property 42"));
        EXPECT_TRUE(banner->bigWinGo->IsActiveInHierarchy());
        EXPECT_EQ(banner->bigWinGo->Parent(), Scene::FindWithTag("EffectUpperRoot"));
        EXPECT_EQ(banner->itemCountText->text, "x3");
        EXPECT_EQ(banner->bigWinIcon->GetNode()->SizeDelta(), (Vec2{80, 80}));
        // The big win no longer hangs under the banner's own node, so its removal is checked
        // separately.
        const Ref<Node> shown = banner->bigWinGo;
        Wait(4.2f);
        EXPECT_FALSE(shown);
        EXPECT_FALSE(banner);
    }
}

TEST_F(BossShows, SkippingACutSceneStopsEverySoundAndSaysSo) {
    Record({"boss_cg_end"});
    const Ref<Node> scene = Effects::Load(effects->GetNode(), "boss_cut_scene");
    ASSERT_TRUE(scene);
    Audio::PlayEffect("lock");
    Audio::PlayEffect("freeze");
    Step();
    scene->Get<GameEffectMotion>()->OnClickSkip();
    Wait(0.2f);
    EXPECT_THAT(Sound::Playing(), IsEmpty());
    EXPECT_THAT(Take(), ElementsAre("boss_cg_end"));
    EXPECT_FALSE(scene);
}

TEST_F(BossShows, ClipHooksNudgeTheSeaAndStepTheirAnimators) {
    // The hooks are handed no reference to this node, so the shake has to find it by its name.
    const Ref<Node> sea = Node::Create("Root3D");
    const auto hooks = Node::Create("boss")->Add<AnimationEvents>();
    hooks->PlayBulletTimeEffect(0.3f);
    Record({"boss_bullet_time", "boss_event", "boss_year_cattle_run"});
    hooks->PlayBulletTimeEffectEvent("slow");
    EXPECT_THAT(Take(), IsEmpty()) << "no animator, no event";
    const auto animator = hooks->GetNode()->Add<Animator>();
    hooks->PlayBulletTimeEffect(0.3f);
    EXPECT_FLOAT_EQ(animator->speed, 0.3f);
    hooks->PlayBulletTimeEffectEvent("slow");
    hooks->PlayBossEvent("roar");
    hooks->Boss_1525_Run();
    EXPECT_THAT(Take(), ElementsAre("boss_bullet_time slow _", "boss_event roar _", "boss_year_cattle_run 1"));

    // Each nudge is out at its offset after 0.06 s and back at the origin by 0.16 s, so one index
    // can't disturb the next.
    for (const int index : {0, 1, 2, 3, 7}) {
        hooks->Boss_1506_Shake1(index);
        Wait(0.06f);
        EXPECT_NEAR((sea->LocalPosition().xy() - AnimationEvents::NudgeOffset(index)).Length(), 0, 0.005f);
        Wait(0.1f);
        EXPECT_EQ(sea->LocalPosition(), Vec3()) << "back where it started";
    }
    int sounds = 0;
    for (int i = 0; i < 200; ++i) {
        hooks->Boss_1505_Scream();
        sounds = static_cast<int>(Sound::Playing().size());
    }
    EXPECT_GT(sounds, 0);
    hooks->DestroySelf();
    Step();
    EXPECT_FALSE(hooks);
}

TEST_F(BossShows, TheRoarAndTheStoneComeAndGo) {
    const Ref<Node> root = Node::Create("effect_root");
    root->SetTag("EffectRoot");
    const auto hooks = Node::Create("boss")->Add<AnimationEvents>();
    hooks->Boss_1510_shout();
    hooks->Boss_1532_XiuXian2();
    hooks->Boss_1532_XiuXian2();
    Step();
    // The roar is counted as the tagged root's only child, while the stones are counted by name
    // over the whole scene. The roar is gone by 4.1 s and the stones by 5.1 s.
    EXPECT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(FindAll("moyuan_scene_effect_ston").size(), 2u) << "the stone may show twice";
    Wait(4.1f);
    EXPECT_EQ(root->ChildCount(), 0);
    Wait(1);
    EXPECT_THAT(FindAll("moyuan_scene_effect_ston"), IsEmpty());
}

TEST_F(BossShows, ThePerspectiveCameraHoldsThroughAFreezeAndStartsWhenTold) {
    const Ref<Node> node = Node::Create("Camera_PerspectiveEffect");
    node->Add<Camera>();
    const auto camera = node->Add<PerspectiveCamera>();
    camera->animator = node->Add<Animator>();
    EventCenter::Trigger(Events::EVT_FREEZE, 1, 0.0, false);
    EXPECT_FLOAT_EQ(camera->animator->speed, 0);
    EventCenter::Trigger(Events::EVT_UNFREEZE, 0.0, 1.0);
    EXPECT_FLOAT_EQ(camera->animator->speed, 1);
    camera->SetEnabled(false);
    EventCenter::Trigger(Events::EVT_FREEZE, 1, 0.0, false);
    EXPECT_FLOAT_EQ(camera->animator->speed, 1) << "a disabled camera doesn't listen";
}

}  // namespace
}  // namespace Fish
