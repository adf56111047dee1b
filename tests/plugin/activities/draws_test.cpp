/*
 * Checks the draw activities: the die, the free coin roulette and its countdown, the running
 * lights and the discount wheel. The pure calculations are called directly, while the widgets run
 * on a stage whose time the test moves on. The discount wheel is driven by server messages: an
 * offer fills the shared DoleData and opens a window, and the answer to the draw then decides what
 * that window shows. That data outlives a single test, so its fixture resets it on both sides.
 */
#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "plugin/activities/gifts/dole/dole_data.h"
#include "plugin/activities/gifts/dole/views/dole.h"
#include "plugin/activities/gifts/free_coin/free_coin.h"
#include "plugin/activities/gifts/running_light/loop_flash.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/global.h"
#include "plugin/core/ui/ui.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/net/net_center.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

class DrawsTest : public FishStage {};

TEST_F(DrawsTest, TheDieShowsTheFaceThatItIsTurnedTo) {
    const Ref<Node> popup = Asset::LoadPrefab(UI::canvas, "ui_activity_daily_free_coin", "dice");
    const Ref<DiceController> die = popup->Find("bg/die")->Get<DiceController>();
    for (int face = 0; face <= 7; ++face) {
        die->SetAngel(face);
        // Faces 1 to 6 show themselves. The values 0 and 7, one step outside the range, fall back
        // to face 1.
        const int shown = face >= 1 && face <= 6 ? face : 1;
        EXPECT_EQ(die->topFace->sprite, popup->Find(Format("bg/die/cube/face{0}", shown))->Get<Image>()->sprite)
            << "turned to " << face;
    }
}

}  // namespace
}  // namespace Fish

namespace Fish {
namespace {

TEST(FreeCoins, EachMultiplierStopsOnOneOfItsSectors) {
    // The second argument of RouletteSector picks one of a multiple's two sectors. Between them
    // the pairs use the sectors 0 to 15 once each, except that 40 and 100 own a single sector,
    // which is therefore given for both picks.
    const std::map<int, std::pair<int, int>> pairs{{1, {6, 11}},  {2, {2, 14}}, {3, {5, 10}},
                                                   {4, {1, 13}},  {5, {9, 3}},  {10, {4, 12}},
                                                   {20, {7, 15}}, {40, {0, 0}}, {100, {8, 8}}};
    for (const auto& [multiple, sectors] : pairs) {
        EXPECT_EQ(RouletteSector(multiple, 0), sectors.first) << multiple;
        EXPECT_EQ(RouletteSector(multiple, 1), sectors.second) << multiple;
    }
    // A multiple that the wheel does not hold gives sector 1, even when the second sector is asked
    // for.
    for (const int other : {0, -3, 6, 9, 11, 19, 1000}) EXPECT_EQ(RouletteSector(other, 1), 1) << other;
}

TEST(FreeCoins, TheCountdownWritesHoursMinutesAndSeconds) {
    EXPECT_EQ(FreeCoinMoney::FormatSeconds(0), "00 : 00 : 00");
    // 3725 is 3600 + 2 * 60 + 5. Hours are not cut at a day or at two digits, so 360000 seconds
    // read as 100 hours.
    EXPECT_EQ(FreeCoinMoney::FormatSeconds(3725), "01 : 02 : 05");
    EXPECT_EQ(FreeCoinMoney::FormatSeconds(360000), "100 : 00 : 00");
}

TEST(RunningLights, PlanTheirStepsRoundTheRing) {
    // From slot 1 to the slot before 1, with four whole turns on 24 slots.
    EXPECT_EQ(PlanSteps(24, 1, 1, 4, 4, Curve()).size(), 96u);
    // From slot 1 to slot 3 without a whole turn there are two steps, to 2 and to 3. The starting
    // slot is not counted, which is why a plan from 3 to 3 is empty.
    EXPECT_EQ(PlanSteps(8, 1, 3, 0, 1, Curve()).size(), 2u);
    EXPECT_EQ(PlanSteps(8, 3, 3, 0, 1, Curve()).size(), 0u) << "no step without a turn";
    const std::vector<float> delays = PlanSteps(8, 1, 3, 1, 5, Curve(EaseType::QuadIn));
    float total = 0;
    for (const float delay : delays) total += delay;
    // The delays share out the whole duration of 5, so their float sum is compared with a small
    // tolerance.
    EXPECT_NEAR(total, 5, 1e-4);
    EXPECT_LT(delays.front(), delays.back()) << "the light slows down";
}

class RunningLightRing : public FishStage {
protected:
    // The type and the component name must denote the same component, since the name builds it and
    // the type looks it up. The repeated child s$n yields s1 to s6, the names that imgs refers to.
    template <class Light>
    Ref<Light> Ring(const std::string& component) {
        const Ref<Node> ring = Build("size: [600, 100]\n" + component +
                                     ": {imgs: [s1, s2, s3, s4, s5, s6]}\nchildren:\n"
                                     "  s$n: {use: image, repeat: 6, sprite: art/disc, position: [0, 0]}\n");
        return ring->Get<Light>();
    }
};

// A later stop on the slot of the one before makes a whole turn, and the chain still ends.
TEST_F(RunningLightRing, TheLotteryLightGoesRoundToTheSameStopAndEnds) {
    const Ref<LoopFlashPro> light = Ring<LoopFlashPro>("LoopFlashPro");
    bool ended = false;
    // The callback writes to a local by reference, so the wait below has to outlast the run. The
    // stops go in as 2 and 3, and both are recorded as slot 2.
    light->Run(std::vector<int>{2, 3}, {kNoOwner, [&] { ended = true; }});
    Wait(20);
    EXPECT_TRUE(ended);
    EXPECT_THAT(light->records, testing::ElementsAre(2, 2));
    EXPECT_EQ(light->lotteryTimes, 1);
}

TEST_F(RunningLightRing, ThePlainLightStopsOnEachSlotOfItsChain) {
    const Ref<LoopFlash> light = Ring<LoopFlash>("LoopFlash");
    bool ended = false;
    // Slot 0 comes twice in a row: the repeated stop must be flipped again and not be skipped as
    // already reached.
    light->Run(std::vector<int>{4, 0, 0}, {kNoOwner, [&] { ended = true; }});
    Wait(20);
    EXPECT_TRUE(ended);
    EXPECT_THAT(light->flips, testing::ElementsAre(4, 0, 0));
}

}  // namespace
}  // namespace Fish

namespace Fish {
namespace {

class DiscountWheel : public FishStage {
protected:
    // DoleData is one shared instance, so an offer left by an earlier test would otherwise decide
    // what these tests see.
    void SetUp() override {
        FishStage::SetUp();
        *DoleData::inst() = {};
    }
    void TearDown() override {
        *DoleData::inst() = {};
        FishStage::TearDown();
    }

    void Receive(const std::string& message) {
        NetCenter::OnRecv(Json::Parse(message));
        Step();
    }
};

// A refused draw keeps no result: no spin, no credit held, and the wheel can be closed.
TEST_F(DiscountWheel, ARefusedDrawShowsNothingAndCanBeClosed) {
    Receive(
        R"({"cmd": "game", "result": {"action": "discount_gift_bkrpt", "code": 0, "gift_info": {"end_ts": 4000000000,
        "show_type": 0, "need_to_lottery": true, "prodId": "P2", "prodPrice": 12, "chips": 150000, "max_multiple": 5,
        "charge_level": 2, "old_prod_id": "P1", "old_prod_price": 6, "old_chips": 60000, "old_max_multiple": 3,
        "old_charge_level": 1}}})");
    ASSERT_TRUE(DoleData::inst()->buyGift);
    // While a draw is still due, the pack on sale is the old one, P1, and not the P2 that the same
    // message carries.
    EXPECT_EQ(DoleData::inst()->buyGift->prodId, "P1");
    WaitFor("dole_win");
    EXPECT_FALSE(IsShown("dole_win/anchor/close"));
    // The count is taken before the refusal, so that a credit added by it, even after the long
    // wait, would show as a difference.
    const size_t credits = HandlerPlayerProperty::inst()->evtLists.size();
    Receive(R"({"cmd": "game", "result": {"action": "discount_gift_lottery", "code": 3}})");
    EXPECT_EQ(DoleData::inst()->win, nullptr);
    Wait(10);
    EXPECT_EQ(HandlerPlayerProperty::inst()->evtLists.size(), credits);
    EXPECT_FALSE(IsShown("dole_win/anchor/window_body/get"));
    EXPECT_EQ(TextOf("dole_win/anchor/window_body/info/total/value"), "");
    Press("dole_win/anchor/close");
    WaitUntilGone("dole_win");
}

TEST(DiscountWheelTotal, IsThePacksGoldWithTheMultiplesAsTheServerWroteThem) {
    struct Case {
        float first, second;
        int64_t total, firstAmount;
    };
    // For 0.8 and 0.9 on 100000 the total is 100000 + 80000 + 90000 = 270000. A second multiple of
    // 0 adds nothing: 0.7 alone gives 170000. The floats are not exact, yet the amounts must come
    // out whole.
    const Case cases[] = {{0.3f, 0.3f, 160000, 30000}, {0.3f, 0.9f, 220000, 30000}, {0.8f, 0.9f, 270000, 80000},
                          {0.7f, 0, 170000, 70000},    {0.5f, 0, 150000, 50000},    {0.5f, 0.3f, 180000, 50000},
                          {0.25f, 0.3f, 150000, 25000}};
    for (const Case& c : cases) {
        EXPECT_EQ(DoleWin::TotalGold(100000, c.first, c.second), c.total) << c.first << " + " << c.second;
        EXPECT_EQ(DoleWin::MultipleOf(100000, c.first), c.firstAmount) << c.first;
    }
}

TEST_F(DiscountWheel, TheWheelShowsTheTotalThatIsPaid) {
    Receive(
        R"({"cmd": "game", "result": {"action": "discount_gift_bkrpt", "code": 0, "gift_info": {"end_ts": 4000000000,
        "show_type": 0, "need_to_lottery": true, "prodId": "P2", "prodPrice": 12, "chips": 100000, "max_multiple": 5,
        "charge_level": 2}}})");
    WaitFor("dole_win");
    Receive(R"({"cmd": "game", "result": {"action": "discount_gift_lottery", "code": 0, "index": [2, 6],
        "multiple": [0.3, 0.3], "chip": 160000}})");
    // The button to collect appears only after the spin, hence the longer limit. The total is then
    // 100000 + 30000 + 30000, the same as the chip that the server sent.
    WaitFor("dole_win/anchor/window_body/get", 20);
    EXPECT_EQ(TextOf("dole_win/anchor/window_body/info/total/value"), "160,000");
}

// An offer that comes while the lobby is not on screen waits for the lobby's series of windows.
TEST_F(DiscountWheel, AnOfferOutsideTheLobbyWaitsForItsPopups) {
    // The old scene is put back by hand in the last line. The checks between are all EXPECT, which
    // do not leave the test early and so cannot skip that line.
    const std::string scene = std::exchange(Global::currentScene, "loading");
    Receive(
        R"({"cmd": "game", "result": {"action": "discount_gift_bkrpt", "code": 0, "gift_info": {"end_ts": 4000000000,
        "show_type": 2, "prodId": "P2", "prodPrice": 12, "chips": 150000, "max_multiple": 5, "charge_level": 2}}})");
    EXPECT_EQ(DoleData::inst()->showType, 2);
    EXPECT_FALSE(IsShown("dole_main"));
    // Init moves the waiting offer into the list of popups and sets showType back to 0, so the
    // offer is not queued a second time from there.
    LobbyPopNotice::Init();
    EXPECT_THAT(LobbyPopNotice::pops, testing::Contains("dole"));
    EXPECT_EQ(DoleData::inst()->showType, 0);
    // The list is cut down to this one entry so that no other popup comes before it. ShowNotice
    // takes the entry out as it opens the window.
    LobbyPopNotice::pops = {"dole"};
    LobbyPopNotice::ShowNotice();
    WaitFor("dole_main");
    EXPECT_TRUE(LobbyPopNotice::pops.empty());
    Global::currentScene = scene;
}

}  // namespace
}  // namespace Fish
