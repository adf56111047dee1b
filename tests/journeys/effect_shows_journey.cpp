/*
 * Plays battle effects on a live table by calling the effect and drop objects directly with chosen
 * seats, points and amounts, rather than by catching fish. Each test lets a fixed time pass, finds
 * the resulting nodes by name, and checks their text, place, order or count, often beside a
 * screenshot. Most tests finish by waiting until the effect layer is empty, so an effect that
 * never removes itself fails its test. The waits are tuned to the effects' own durations, so a
 * change of timing in an effect can break a check here without any change in what it shows.
 */
#include "engine/base/format.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "plugin/battle/field/fish/fish_view.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/config/item_id.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/effects/counters/boss_displays.h"
#include "plugin/effects/counters/rolling_numbers.h"
#include "plugin/effects/drops/item_flights.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/payout/coin_flights.h"
#include "plugin/effects/payout/gain_displays.h"
#include "plugin/effects/payout/game_effect_fake_coin.h"
#include "plugin/effects/skills/skill_parts.h"
#include "tests/journeys/effects_journey.h"

namespace Fish {
namespace {

class EffectShows : public EffectsJourney {
protected:
    // Loads an effect under the effect layer and sets its position in that layer's own
    // coordinates. No frame is stepped here, so the caller can still set fields or call Init
    // before time moves on.
    template <class T>
    Ref<T> Place(std::string_view name, Vec2 point) {
        const Ref<T> effect = Effects::Load<T>(effects->GetNode(), name);
        effect->GetNode()->SetLocalPosition(point);
        return effect;
    }

    // Nodes that a test creates as an owner or holder, such as "special" or a ribbon, are
    // destroyed by that test before it waits here.
    void WaitUntilClear() {
        WaitUntil("every effect has removed itself", [this] { return IsLayerClear(); });
    }
};

TEST_F(EffectShows, GainsAtAllFourSeats) {
    effects->GoldTurntable(1, {}, 0, 1506, 54'000'000, kWeaponX10000, true, true, 0);
    effects->GoldScroll(2, {}, 0, 1204, 270'000, true, true, 0);
    effects->FloatTurntable(3, 0, 1306, {}, 32'400, 0);
    effects->FloatScroll(4, 0, 1206, {}, 1800, 0);
    Wait(1.6f);
    Screenshot("effects_gains");
    // The wheels are read 1.6 s in, so the rule is on the form of the figure and not its value:
    // "900" passes by its length, "32,400" by its comma, and "32400" fails.
    for (const Ref<Node>& wheel : FindAll("gold_float_turntable")) {
        const std::string shown = wheel->Get<GameEffectFloatTurntable>()->text->text;
        EXPECT_TRUE(shown.size() < 4 || shown.find(',') != std::string::npos)
            << shown << " is written as other figures are";
    }
    Wait(5.2f);
    Screenshot("effects_gains_late");
    WaitUntilClear();
}

// Catches that come after a seat's win play beneath it: where their coins and figures cross the win, the win shows.
// So too a special weapon's payout, whose own blast's coins fly out after it.
TEST_F(EffectShows, AWinStandsInFrontOfTheCoinsAndFiguresThatComeAfterIt) {
    // The win has to be started first, because the test is about catches that come after it.
    effects->GoldScroll(kMine, {}, 0, 1204, 270'000, false, false, 0);
    const Ref<Node> special = Node::Create("special", effects->GetNode());
    const Ref<Node> payout = SkillEffects::LoadTurntable(special, "gold_hammer_turntable", {-300, -60}, 3'000);
    Wait(1);
    const Ref<Node> win = Find("gold_scroll");
    // Two centres with four offsets each give 8 places, and each place gets one plain number and
    // one coin flight: the 16 catches that the assertion below counts on.
    for (const Vec2 at : {win->LocalPosition().xy(), payout->LocalPosition().xy()})
        for (const float x : {-90.f, -30.f, 30.f, 90.f}) {
            effects->GoldNum(kMine, at + Vec2{x, 0}, 2520);
            effects->GoldFly(kMine, 1109, at + Vec2{x, 10}, 540, 0, false, false, 0);
        }
    // Long enough for the catches to be on show, and short enough that they have not yet gone.
    Wait(0.4f);
    std::vector<Vec2> points;
    // Two pieces with 4 by 2 points each give 16 samples on the win; the payout's plate adds 4
    // more along its middle.
    for (const char* piece : {"body/window", "body/ribbon"})
        for (const float x : {0.2f, 0.4f, 0.6f, 0.8f})
            for (const float y : {0.3f, 0.7f}) points.push_back(ScreenPoint(win->Find(piece), {x, y}));
    for (const float x : {0.2f, 0.4f, 0.6f, 0.8f}) points.push_back(ScreenPoint(payout->Find("body/plate"), {x, 0.5f}));
    std::vector<Ref<Node>> catches = FindAll("gold_num");
    std::ranges::copy(FindAll("gold_fly"), std::back_inserter(catches));
    ASSERT_GE(catches.size(), 16u);
    // The figures hang under a node of their own and not under their coin flights, so that node
    // has to be added to the list of things that must not cover the win.
    catches.push_back(Find("effect_layer/figures"));
    Screenshot("effects_win_in_front");
    const std::vector<bool> untouched = UntouchedBy(catches, points);
    // The results come in the order of the points, so the same index names the point that failed.
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_TRUE(untouched[i]) << "a catch covers the win at " << points[i].x << ", " << points[i].y;
    // The payout hangs under this test's own node, so it is taken away by hand before the wait for
    // an empty layer.
    Destroy(special);
    WaitUntilClear();
}

TEST_F(EffectShows, CoinsAndNumbers) {
    effects->GoldFly(kMine, 1601, {-340, 120}, 4500, 0, true, true, 0);
    effects->GoldFly(kTheirs, 1109, {-340, -130}, 3240, kWeaponX300, true, true, 0);
    effects->GoldPieNodelay(kMine, {330, 20}, 450, true, true, 0);
    effects->GoldNum(kMine, {-20, 200}, 1200);
    effects->GoldNum(kTheirs, {-20, 150}, 800);
    effects->GoldFlyFake(2, 1103, {-20, -10}, true, false);
    effects->GoldFlyFakeNoNumber(2, 1108, {-20, -130}, true, false);
    effects->BeastLoseHp({-60, -270}, 5000, Me::userId);
    effects->BeastLoseHp({160, -270}, 300, 0);
    Wait(0.75f);
    // Seat 2 has no player, so the stake falls back to 1000, and this fish's figure is four times
    // that.
    EXPECT_EQ(Find<GameEffectGoldFlyFake>("gold_fly_fake")->gold_text->text, "4,000") << "an empty seat stakes 1000";
    Screenshot("effects_coins");
    WaitUntilClear();
}

TEST_F(EffectShows, DropsArriveAndSayWhen) {
    Object listener;
    std::vector<int> arrivals;
    bool pearlsLanded = false;
    EventCenter::Listen(Events::COMPETITION_DROP_FLY_ON_POS,
                        {&listener, [&](int count) { arrivals.push_back(count); }});
    drops->DropItem(kMine, ItemId::FURY, 3, {-440, 180}, true);
    drops->DropCrystal(kMine, ItemId::CRYSTAL_BLUE, 1, {-270, 180}, true);
    drops->DropDiamond(kMine, 25, {-40, 170}, true);
    drops->DropLaser(kMine, ItemId::LASER3, 3, {80, -120}, 0, true);
    effects->PearlFly({230, 170}, {500, 0}, {&listener, [&] { pearlsLanded = true; }}, 25);
    effects->CompetitionFly({430, -20}, {-500, 0}, ItemId::COMPASS, 12);
    // A flight of nothing must announce nothing: the exact list of arrivals below has no 0 in it.
    effects->CompetitionFly({}, {}, ItemId::COMPASS, 0);
    // This one is built by hand, with its count and both ends set before a frame runs. It starts
    // last but lands first, so 4 comes before 12 in the arrivals.
    const auto train = Place<GameEffectCompetitionDropFly>("competition_drop_fly", {});
    train->dropCnt = 4;
    train->ptFrom = {400, -240};
    train->ptTo = {-480, 0};
    Wait(0.9f);
    // A positive scale means that the icon is neither mirrored nor shrunk to nothing.
    EXPECT_GT(Find("item_fly/icon")->WorldScale().x, 0);
    Screenshot("effects_drops");
    Wait(4.6f);
    // Now 5.5 s have passed since the drops began. ElementsAre checks the order as well as the
    // values, so a second report from either flight would fail too.
    EXPECT_THAT(arrivals, testing::ElementsAre(4, 12));
    EXPECT_FALSE(pearlsLanded) << "it takes as long as all 25 would";
    // This brings the clock to 6.3 s, which puts the pearls' landing between 5.5 and 6.3 s. The
    // layer must be empty by then too, with no further wait.
    Wait(0.8f);
    EXPECT_TRUE(pearlsLanded);
    EXPECT_TRUE(IsLayerClear());
}

TEST_F(EffectShows, AnUnlockedIconFliesToItsButton) {
    const auto collect = Asset::LoadPrefab<GameEffectItemCollect>(effects->GetNode(), "ui_effect", "item_collect");
    collect->SrcBundle = collect->DstBundle = "effect";
    collect->SrcPrefab = "ui_unlock_levelup00";
    collect->DstPrefab = "ui_unlock_levelup01";
    // Both ends are world positions, which is why the arrival is compared with WorldPosition
    // below. Play comes last, after every field is set.
    collect->SrcPoint = collect->GetBeginPosition().xy();
    collect->DstPoint = {-4.5f, 2};
    collect->Play();
    Wait(3.4f);
    Screenshot("effects_unlock");
    // At 5.2 s the first icon must rest on its target, within a hundredth of a unit; 2 s later
    // everything the effect loaded is gone, though its own node remains.
    Wait(1.8f);
    EXPECT_LT((Find("ui_unlock_levelup00")->WorldPosition().xy() - collect->DstPoint).Length(), 0.01f);
    Wait(2);
    EXPECT_EQ(collect->GetNode()->ChildCount(), 0);
}

TEST_F(EffectShows, ASeatHasOneMarkAndAThawEndsEveryFreeze) {
    // Both seats get both marks, in opposite orders. If marks piled up, each name would be found
    // twice; one of each shows that a seat keeps a single mark.
    effects->FuryEffect(kMine);
    effects->LockEffect(kMine);
    effects->LockEffect(2);
    effects->FuryEffect(2);
    effects->FreezeEffect();
    effects->Summon({-400, -200}, {250, 60, 0});
    Wait(0.9f);
    EXPECT_EQ(FindAll("lock_common").size(), 1u);
    EXPECT_EQ(FindAll("lock_fury").size(), 1u);
    Screenshot("effects_marks");
    effects->FreezeEffect();
    Step();
    EXPECT_EQ(FindAll("e_ui_bingdong02").size(), 2u) << "a freeze that extends another brings its own overlay";
    // The list empties within the call itself, but the overlays are looked for only after a frame
    // has run.
    effects->UnFreezeEffect();
    EXPECT_THAT(effects->freezeGo, testing::IsEmpty());
    Step();
    EXPECT_THAT(FindAll("e_ui_bingdong02"), testing::IsEmpty()) << "one thaw ends both";
    // Every seat is released, including those that never had a mark, so the call has to put up
    // with an unmarked seat.
    for (int seatId = 1; seatId <= kSeatCount; ++seatId) effects->UnLockEffect(seatId);
    WaitUntilClear();
}

TEST_F(EffectShows, ACustomShakeHoldsOffTheOthersAndAllComeToRest) {
    const Ref<Node> sea = Scene::Find("Root3D");
    // With 0.5 the custom flag stays down, so the call with 0.6 is the one that the following
    // checks rely on.
    effects->ScreenShakeCustomize(0.5f, 1);
    EXPECT_FALSE(effects->isCustomizeShake);
    effects->ScreenShakeCustomize(0.6f, 1);
    // Asked for while the custom shake runs: the sea is off its place 0.2 s later, but its scale
    // must still be exactly 1.
    effects->ScreenShake_1();
    Wait(0.2f);
    EXPECT_NE(sea->LocalPosition(), Vec3());
    EXPECT_EQ(sea->LocalScale(), Vec3::All(1));
    // At 0.7 s the custom shake must have given up its flag, or the next shake would be held off
    // as well.
    Wait(0.5f);
    EXPECT_FALSE(effects->isCustomizeShake);

    // This shake zooms: the scale stands at 1.12 after half a second, and a second later both
    // place and scale are back at rest. The place is compared exactly, so no drift may be left
    // over.
    effects->ScreenShake_2();
    Wait(0.5f);
    EXPECT_FLOAT_EQ(sea->LocalScale().x, 1.12f);
    Wait(1);
    EXPECT_EQ(sea->LocalPosition(), Vec3());
    EXPECT_FLOAT_EQ(sea->LocalScale().x, 1);
}

TEST_F(EffectShows, BurstsAndWarningsRemoveThemselves) {
    effects->Star_Particle_Big({-420, 170}, 1);
    effects->Smoke_Particle({-420, -150}, 1);
    effects->Firework_Particle({-130, 170}, 1);
    effects->Firework_Blue({150, 170}, 1);
    effects->Firework_Yellow({420, 170}, 1);
    effects->Gold_Explode({300, -150}, 1);
    Wait(0.2f);
    // Started 0.2 s after the others, so that the picture catches the flash at 0.1 s and the other
    // bursts at 0.3 s.
    effects->Explode_Flash({-100, -150}, 1);
    Wait(0.1f);
    Screenshot("effects_bursts");
    WaitUntilClear();

    effects->BossComing();
    effects->GoldEruptionFall();
    Wait(1.2f);
    Screenshot("effects_boss_coming");
    WaitUntilClear();
}

TEST_F(EffectShows, DeathStylesTakeTheFishAway) {
    using Style = void (GameEffect::*)(const Ref<FishView>&);
    // Each style gets a fresh fish, because the style before has destroyed its own.
    for (const Style style :
         {&GameEffect::DieEffectShake, &GameEffect::DieEffectFadeout1, &GameEffect::DieEffectFadeout2,
          &GameEffect::DieEffectRotateFade, &GameEffect::DieEffectRotateFade2}) {
        const int fishId = LetIn("bonus_1201");
        const Ref<FishView> fish = GameView::inst->GetFishByFishId(fishId);
        // The random turn is added to every style, so each must work with the fish already
        // turning.
        effects->DieEffectRandRotate(fish);
        ((*effects).*style)(fish);
        Wait(1);
        // The same reference is tested twice: it holds while the fish is dying, at 1 s, and turns
        // false once the fish is destroyed, by 4 s.
        EXPECT_TRUE(fish);
        Wait(3);
        EXPECT_FALSE(fish);
    }

    const Ref<FishView> boss = GameView::inst->GetFishByFishId(LetIn("boss_longgui"));
    Wait(12);
    // Both effects work on the same boss, so the explosion starts before the fade has had time to
    // take it away.
    effects->DieEffectZoomOutFade(boss);
    effects->GoldBigExplode(boss, 0);
    Wait(0.3f);
    EXPECT_TRUE(IsShown("coin_explo_new_V2[0]"));
    Screenshot("effects_boss_death");
    WaitUntilClear();
}

TEST_F(EffectShows, CountersRollToTheirExactValues) {
    // More than 32 bits can hold, and more digits than a float keeps, so a counter that narrows
    // the value on its way cannot end on the exact figure.
    constexpr int64_t kGain = 12'345'678'901;
    const auto plain = Place<GameEffectRollingNumber>("rolling_gain", {-300, 240});
    const auto timed = Place<GameEffectRollingNumberChangeTime>("rolling_gain_timed", {-300, 170});
    const auto once = Place<GameEffectRollingNumberPushPushMultiple>("rolling_gain_once", {-300, 100});
    const auto sections = Place<GameEffectRollingNumberSection>("rolling_gain_sections", {-300, 30});
    const auto round = Place<GameEffectCarrierBallFloatNumber>("rollingNumber", {100, 240});
    const auto bursts = Place<GameEffectCounter>("effect_counter", {100, 130});
    Place<GameEffectBlackhole>("black_hole", {380, 60})->Init(kMine, {}, 1, 0);
    Effects::Load(effects->GetNode(), "gold_eruption_stream");
    plain->Init(100, kGain, 2, true);
    // 500 lies halfway from 0 to 1000, so the roll takes the time halfway from 1 to 3 s: 1 + 2 *
    // 500 / 1000 = 2.
    timed->Init(500, 0, 1000, 1, 3, false);
    EXPECT_FLOAT_EQ(timed->rollTime, 2);
    once->Init(kGain);
    // The roll is expected to end on the second value, 500,000, and not to go on to the third.
    sections->Init({1, 500'000, 123'456}, {1, 0.5f, 1}, 2);
    // This counter takes its gain and seat through fields instead of Init, and it is the one whose
    // gain is credited to the player below.
    round->gain = kGain;
    round->seatId = kMine;
    bursts->NumberAdd();
    bursts->NumberAdd();

    const auto panel = Effects::Load<GameEffectBossPanelRoundGain>(effects->GetNode(), "boss_round_gain");
    panel->bossId = 7;
    panel->StartRolling(kGain, 1);
    // Two equal catches that differ in their boss: the panel belongs to boss 7, so it must show 7
    // * 1000 and ignore 8 * 1000. The panel's boss id has to be set before these are sent.
    for (const int bossId : {7, 8})
        EventCenter::Trigger(Events::INNER_SKILL_EXPLODE_FISH, 5, kMine, 0, 404, bossId * 1000, 0, 0, false, bossId);
    Wait(1.6f);
    EXPECT_TRUE(ShowsText("+7,000")) << "the round's own catch rises, grouped as the panel's figure";
    EXPECT_FALSE(ShowsText("+8,000"));
    Screenshot("effects_counters");

    // The other counters show the same large sum, so a second one that paid out would at least
    // double this.
    EXPECT_EQ(GoldGainedIn(3), kGain) << "only the round's gain is credited";
    for (const std::string& text : {plain->text->text, once->text->text, round->text->text, panel->text->text})
        EXPECT_EQ(text, "12,345,678,901");
    EXPECT_EQ(timed->text->text, "500");
    EXPECT_EQ(sections->text->text, "500,000");
    EXPECT_EQ(bursts->text->text, "2");
}

TEST_F(EffectShows, FakeCoinsCoverTheScreenAndReportTheirGold) {
    Object listener;
    int reports = 0;
    // Counts the reports that carry gold, not the gold itself.
    EventCenter::Listen(Events::EVT_FAKE_GOLD, {&listener, [&](int64_t gold) { reports += gold > 0; }});
    GameEffectFakeCoin& coins = GameEffectFakeCoin::Inst();
    coins.PlayAveragePos(kMine, 3, 2, 20, false, true);
    // The counts fit one point more than the number given each way: 3 and 2 make 4 * 3 = 12. No
    // frame has run, so the reports come from within the call.
    EXPECT_EQ(reports, 4 * 3);
    // By the same count -1 gives no columns and so no points, which leaves the 3 * 3 of the next
    // call, whose coins report gold though they show no figures.
    coins.PlayAveragePos(kMine, -1, 2, 20, false, true);
    coins.PlayAveragePosNoNumber(kMine, 2, 2, 0, false, true);
    EXPECT_EQ(reports, 4 * 3 + 3 * 3) << "points on the screen's edge count";
    // Their coins spill over the edges, but each figure stands in the play area, off the seats' panels.
    Wait(0.6f);
    const Rect area = Effects::PlayArea();
    // The play area is in the layer's coordinates and the letters are in screen ones, so both
    // corners are converted before they are compared.
    const Vec2 low = Canvas::LocalToScreen(effects->GetNode(), area.Min()),
               high = Canvas::LocalToScreen(effects->GetNode(), area.Max());
    const std::vector<Ref<Node>> figures = FindAll("figures/number");
    EXPECT_GE(figures.size(), 10u);
    for (const Ref<Node>& figure : figures) {
        const Rect letters = LettersOf(figure);
        EXPECT_TRUE(letters.x >= low.x && letters.y >= low.y && letters.Max().x <= high.x && letters.Max().y <= high.y)
            << figure->Get<Text>()->text << " at " << letters.x << ", " << letters.y << " leaves the play area";
    }
    // The coins are for show: whatever they report, the player's gold must not grow.
    EXPECT_EQ(GoldGainedIn(7), 0);
    EXPECT_TRUE(IsLayerClear());
}

// A blast takes twenty fish at one point, under a seat's ribbon: through the whole show each catch's figure stands a
// little apart from every other, clear of the ribbon, and in front of every coin.
TEST_F(EffectShows, TheFiguresOfABurstStandApart) {
    const Ref<Node> ribbon = SkillEffects::LoadTitlePanel(effects->GetNode(), "hammer_panel", kTheirs);
    constexpr int kFish[] = {1101, 1109, 1114, 1103, 1108};
    // The multipliers scatter the fish the same way in every run, within 60 units across and 50 up
    // or down of the centre. Fish 1, for example, lands at -23, 3 from it.
    for (int i = 0; i < 20; ++i) {
        const Vec2 at =
            Vec2{-40, 120} + Vec2{static_cast<float>((i * 37) % 120 - 60), static_cast<float>((i * 53) % 100 - 50)};
        // Every third catch is the player's own. Every seventh pays a hundredfold, so wide figures
        // mix with narrow ones: fish 0 gives 5400, fish 7 gives 21600 and fish 1 only 108.
        effects->GoldFly(i % 3 ? kTheirs : kMine, kFish[i % 5], at, 54 * (1 + i % 4) * (i % 7 ? 1 : 100), 0, false,
                         true, 0);
        // Five plain numbers join the 20 flights at the same points, and the same spacing rules
        // hold for them.
        if (i % 4 == 0) effects->GoldNum(kMine, at, 2520);
    }
    constexpr int kStillUntil = 58;  // Frames: the figures swell before they go, 1.5 s after the catch.
    // Two figures side by side stand at least as far apart as their letters are high while they hold still, and so
    // read as two numbers; as they swell and go, they still never touch.
    const auto apart = [](Rect box, int frame) {
        // The box is widened only sideways, so figures stacked one above the other may stand
        // close. Only one box of each pair is widened, which makes the gap asked for one letter
        // height and not two.
        const float by = frame < kStillUntil ? box.height : 2;
        return Rect{box.x - by, box.y, box.width + 2 * by, box.height};
    };
    int shown = 0;
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        // Looked up anew in each frame, since figures appear and vanish during the show.
        const std::vector<Ref<Node>> figures = FindAll("figures/number");  // The plain ones too.
        shown = std::max(shown, static_cast<int>(figures.size()));
        for (size_t i = 0; i < figures.size(); ++i) {
            const Rect letters = LettersOf(figures[i]);
            const std::string what = Format("\"{0}\" at frame {1}", figures[i]->Get<Text>()->text, frame);
            EXPECT_FALSE(letters.Overlaps(ScreenRect(ribbon->Find("ribbon")))) << what << " lies on the ribbon";
            // Starting after i checks each pair once and never a figure against itself.
            for (size_t j = i + 1; j < figures.size(); ++j)
                EXPECT_FALSE(apart(letters, frame).Overlaps(LettersOf(figures[j])))
                    << what << " touches \"" << figures[j]->Get<Text>()->text << "\"";
        }
        // Well before frame 58, so the figures are still holding still when their centres are
        // tested against the coins.
        if (frame == 30) {
            Screenshot("effects_burst");
            std::vector<Vec2> points;
            for (const Ref<Node>& figure : figures) {
                const Rect letters = LettersOf(figure);
                points.push_back(letters.Center());
            }
            const std::vector<bool> untouched = UntouchedBy(FindAll("gold_fly/coin"), points);
            EXPECT_THAT(untouched, testing::Each(true)) << "a coin covers a figure";
        }
    }
    // Up to 25 figures could show at once; the largest number seen in one frame is what counts.
    EXPECT_GE(shown, 16) << "most figures found a place";
    Destroy(ribbon);
    WaitUntilClear();
}

// At every seat, on a narrow, a wide and a very wide screen, each win that stands at a seat ends inside the play area's
// sides, wings, rollers and ribbon included: clear of the skill column and the docks. A win alone, two
// of one seat side by side, and a special weapon's ribbon and then its payout.
TEST_F(EffectShows, EveryWinAtASeatStandsInsideThePlayArea) {
    // The pieces of several kinds of win together. No win needs to have them all: a path that is
    // not found adds nothing.
    static constexpr const char* kPieces[] = {"wings/left/wing",
                                              "wings/right/wing",
                                              "medallion",
                                              "plate",
                                              "ribbon",
                                              "window",
                                              "left",
                                              "right",
                                              "band",
                                              "icon"};
    // A turning medal is held by its ring's circle.
    const auto shapeOf = [](const Ref<Node>& piece) {
        if (piece->Name() != "medallion") return ScreenRect(piece);
        const Ref<Node> ring = piece->Find("ring");
        // The distance between the ring's left and right edges stays the same as it turns, while
        // its bounding box would grow: a ring 100 wide turned by 45 degrees has a box about 141
        // wide.
        const Vec2 centre = ScreenPoint(ring),
                   radius = Vec2{1, 1} * (ScreenPoint(ring, {1, 0.5f}) - ScreenPoint(ring, {0, 0.5f})).Length() / 2;
        return Rect::Between(centre - radius, centre + radius);
    };
    const auto expectInside = [this, &shapeOf](const std::string& what) {
        const Rect area = Effects::PlayArea();
        const Ref<Node> layer = effects->GetNode();
        const Vec2 low = Canvas::LocalToScreen(layer, area.Min()), high = Canvas::LocalToScreen(layer, area.Max());
        // One pixel of slack on each side, for rounding.
        const Rect inside = Rect::Between(low - Vec2{1, 1}, high + Vec2{1, 1});
        int pieces = 0;
        for (const Ref<Node>& win : effects->WinLayer()->Children()) {
            if (!win->IsActiveInHierarchy()) continue;
            for (const char* path : kPieces)
                for (const Ref<Node>& piece : FindAll(win->Name() + "/" + path)) {
                    // A piece with no width yet has nothing that could reach out, and it is not
                    // counted as seen.
                    if (piece->WorldScale().x == 0) continue;
                    ++pieces;
                    // A top seat's win stands in front of its cannon, over the seats' band.
                    const Rect box = shapeOf(piece);
                    EXPECT_TRUE(box.x >= inside.x && box.Max().x <= inside.Max().x)
                        << what << ": " << piece->Path() << " of " << win->Name() << " at " << box.x << ", " << box.y
                        << " to " << box.Max().x << ", " << box.Max().y << " reaches out of the play area";
                }
        }
        // Without this, a renamed piece or an empty win layer would let the whole check pass with
        // nothing measured.
        EXPECT_GT(pieces, 0) << what;
    };
    // Removes the wins at once instead of waiting for their shows to end, so that the next
    // arrangement is measured alone.
    const auto clear = [this] {
        for (const Ref<Node>& win : effects->WinLayer()->Children()) Destroy(win);
        Step();
    };
    for (const Vec2 size : {Vec2{1136, 640}, Vec2{1920, 1080}, Vec2{2340, 1080}}) {
        const ScreenOfSize screen(static_cast<int>(size.x), static_cast<int>(size.y));
        // The order matters: a frame runs at the new size first, and then the seats' positions are
        // worked out again for it.
        Step();
        Position::Init();
        for (int seatId = 1; seatId <= kSeatCount; ++seatId) {
            const std::string where = Format("seat {0} at {1} x {2}", seatId, size.x, size.y);
            effects->GoldTurntable(seatId, {}, 0, 1506, 54'000'000, kWeaponX10000, false, false, 0);
            Wait(3);  // Its wings are out.
            expectInside(where + ", a medal alone");
            clear();

            effects->GoldScroll(seatId, {}, 0, 1204, 270'000, false, false, 0);
            effects->FloatTurntable(seatId, 0, 1306, {}, 32'400, 0, false);
            Wait(1);
            expectInside(where + ", a scroll beside a wheel");
            clear();

            const Ref<Node> owner = Node::Create("special", effects->GetNode());
            const Ref<Node> ribbon = SkillEffects::LoadTitlePanel(owner, "hammer_panel", seatId);
            Wait(0.5f);
            expectInside(where + ", a ribbon");
            // The payout opens where the ribbon stands, so the ribbon's position is read before
            // the ribbon is destroyed.
            SkillEffects::LoadTurntable(owner, "gold_hammer_turntable", ribbon->LocalPosition().xy(), 12'000);
            Destroy(ribbon);
            Wait(1);
            expectInside(where + ", a special weapon's payout");
            Destroy(owner);
            clear();
        }
    }
    // The last trial size has gone with the loop, so the seats' positions are worked out once more
    // for the tests that follow.
    Position::Init();
}

// A top seat's special weapon shows its ribbon and pays out in front of its own cannon, where its wins stand: none of
// either comes down to the bottom seats' barrels.
TEST_F(EffectShows, ATopSeatsSpecialPayoutStandsAtItsOwnCannon) {
    constexpr float kBarrelReach = 150;
    // The height, in the effect layer's coordinates, that the bottom seats' barrels are taken to
    // reach: 150 above the player's own firing point.
    const float barrels = Effects::FirePoint(kMine).y + kBarrelReach;
    const auto lowest = [](const Ref<Node>& piece) {
        // Turned back from screen to layer coordinates, so that it can be compared with the
        // barrels' height.
        return Canvas::ScreenToLocal(GameEffect::inst->GetNode(), ScreenRect(piece).Min()).y;
    };
    for (int top = 1; top <= kSeatCount; ++top) {
        // Relative seats 1 and 2 are the bottom ones. Which seat ids those are depends on where
        // the player sits, so the ids themselves cannot be used.
        if (Position::GetRelativeSeat(top) <= 2) continue;
        const Ref<Node> owner = Node::Create("special", effects->GetNode());
        const Ref<Node> ribbon = SkillEffects::LoadTitlePanel(owner, "bomb_panel", top);
        Wait(0.5f);
        EXPECT_GT(lowest(ribbon->Find("ribbon")), barrels) << "seat " << top;
        const Ref<Node> payout =
            SkillEffects::LoadTurntable(owner, "gold_bomb_turntable", ribbon->LocalPosition().xy(), 20'000);
        Destroy(ribbon);
        Wait(1);
        for (const char* piece : {"body/plate", "body/medallion/ring", "body/wings/left/wing"})
            EXPECT_GT(lowest(payout->Find(piece)), barrels) << piece << " of seat " << top;
        Destroy(owner);
        // Lets the destruction take effect before the next seat's ribbon and payout are loaded.
        Step();
    }
}

}  // namespace
}  // namespace Fish
