/*
 * Checks the golden pig event from its server messages to its windows: the choice of jackpot
 * pools, the wheel's angles, the record page and the credit for a kill. Messages pass through
 * Receive into the shared GoldenPig state, which the views read when an event triggers them. A
 * kill by the local seat also adds a waiting credit to the player's property, and several tests
 * follow when that gold is shown. The wheel's angles are checked by calculation alone, without a
 * stage.
 */
#include "plugin/activities/events/golden_pig/golden_pig.h"

#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "plugin/activities/events/golden_pig/golden_pig_record.h"
#include "plugin/activities/events/golden_pig/golden_pig_reward.h"
#include "plugin/activities/events/golden_pig/golden_pig_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/ui/ui.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/net_center.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

class GoldenPigTest : public FishStage {
protected:
    // GoldenPig is one shared instance. It is emptied before each test and again after it, so that
    // no running event or pool reaches the tests that follow.
    void SetUp() override {
        FishStage::SetUp();
        *GoldenPig::inst() = {};
    }
    void TearDown() override {
        *GoldenPig::inst() = {};
        FishStage::TearDown();
    }

    void Receive(const std::string& message) {
        NetCenter::OnRecv(Json::Parse(message));
        Step();
    }

    // Doubled braces stand for single ones in the formatted text. The symbols are inserted as they
    // are, so the caller passes a quoted list, which may also be too short or out of range. The
    // three scores of 30000 add up to the reward of 90000.
    void KillReward(int seatId, const std::string& symbols) {
        Receive(Format(R"({{"cmd": "game", "result": {{"action": "golden_pig_kill_reward", "code": 0, "seatId": {0},
            "rewardChip": 90000, "scoreDouble": 1, "lotteryList": [{1}], "lotteryScore": ["30000", "30000", "30000"]}}}})",
                       seatId, symbols));
    }
};

TEST(GoldenPigRooms, PickTheirPoolByTheFirstFiveDigits) {
    struct Case {
        int roomId;
        int title;
        std::optional<int> coming;
    };
    // The prefixes 28002, 28003 and 28005 have pools 0, 1 and 2, and the digits after them do not
    // matter. Other rooms still get title 2 but no coming pool, so the two functions differ for
    // them.
    for (const Case& c : {Case{280020001, 0, 0}, Case{280030007, 1, 1}, Case{280040001, 2, std::nullopt},
                          Case{280050003, 2, 2}, Case{280010001, 2, std::nullopt}}) {
        EXPECT_EQ(TitlePoolIndex(c.roomId), c.title) << c.roomId;
        EXPECT_EQ(ComingPoolIndex(c.roomId), c.coming) << c.roomId;
    }
}

TEST(GoldenPigWheel, EachHandStopsInTheMiddleOfItsSymbolsSector) {
    GoldenPigReward wheel;
    EXPECT_EQ(wheel.GoldenTotalAngleOffset(2, 3), 240);
    // The hands rest 30 degrees apart, from 0 for the first; the disc turns by a and each hand by its angle.
    for (const int a : {1500, 1700, 1999}) {
        for (int k = 1; k <= 3; ++k) {
            for (int symbol = 1; symbol <= 6; ++symbol) {
                const float rest = 30.0f - 30.0f * static_cast<float>(k);
                // Whole turns, three for the first hand and up to five for the third, do not
                // change where a hand stops. For hand 2 and symbol 3 the rest is -30 and the
                // offset 240, so the disc leads the hand by 270 degrees, the middle of the sector
                // from 240 to 300.
                const float hand = rest + static_cast<float>(a % 360) - 360.0f * static_cast<float>(k + 2) -
                                   wheel.GoldenTotalAngleOffset(k, symbol);
                // A sector is 60 degrees wide, so a hand aimed at its middle may stray by up to 29
                // degrees to either side without leaving it.
                for (const float jitter : {-29.0f, 0.0f, 29.0f})
                    EXPECT_EQ(GoldenPigReward::SectorUnder(static_cast<float>(a), hand + jitter),
                              wheel.rewardDics.at(symbol))
                        << "a " << a << ", hand " << k << ", symbol " << symbol;
            }
        }
    }
}

TEST(GoldenPigWheel, AHandOnTheLineAtTheTopStandsOnTheLastSector) {
    // What counts is the disc's angle less the hand's, within one turn. A difference of 0 belongs
    // to sector 6 and not to 1, and so does 720 - 360. 30 falls in the first sector, and -30 is
    // 330, in the last.
    EXPECT_EQ(GoldenPigReward::SectorUnder(0, 0), 6);
    EXPECT_EQ(GoldenPigReward::SectorUnder(720, 360), 6);
    EXPECT_EQ(GoldenPigReward::SectorUnder(30, 0), 1);
    EXPECT_EQ(GoldenPigReward::SectorUnder(0, 30), 6);
}

TEST_F(GoldenPigTest, RecordsTellTheAgeAndTheShare) {
    // The unit changes exactly at its limit: 59 stays in seconds and 60 is one minute. 7200 / 3600
    // gives 2 hours and 172800 / 86400 gives 2 days.
    EXPECT_EQ(GoldenPigRecordItem::formatTime(59), Config::StrFormat("string_Xmiaoqian", 59));
    EXPECT_EQ(GoldenPigRecordItem::formatTime(60), Config::StrFormat("string_Xfenzhongqian", 1));
    EXPECT_EQ(GoldenPigRecordItem::formatTime(7200), Config::StrFormat("string_Xxiaoshiqian", 2));
    EXPECT_EQ(GoldenPigRecordItem::formatTime(172800), Config::StrFormat("string_Xtianqian", 2));
    // The bar numbers do not follow the size of the share: 20 has bar2 and 30 has bar3.
    EXPECT_EQ(GoldenPigRecordItem::GetSpoilBg(60), "bar1");
    EXPECT_EQ(GoldenPigRecordItem::GetSpoilBg(20), "bar2");
    EXPECT_EQ(GoldenPigRecordItem::GetSpoilBg(30), "bar3");
}

// The biggest win shows only once somebody has won: an empty record is not a row of zeros.
TEST_F(GoldenPigTest, TheBiggestWinShowsOnlyWithAWinner) {
    Build("{anchor: fill, children: {page: {use: ui_activity_golden_pig/golden_pig_record}}}");
    Step(2);
    // The record is passed as JSON text, so an empty object can stand for a round that nobody has
    // won yet.
    const auto records = [this](const std::string& highest) {
        Receive(Format(R"({{"cmd": "game", "result": {{"action": "get_golden_pig_lottery_record", "code": 0,
            "highestRecord": {0}, "lotteryPool": [1, 2, 3], "recordList": []}}}})",
                       highest));
    };
    records("{}");
    EXPECT_FALSE(IsShown("page/champion"));
    EXPECT_FALSE(IsShown("page/champion_caption"));
    EXPECT_TRUE(IsShown("page/no_winner")) << "the empty page says why it is empty";
    records(R"({"name": "Marlin", "vipLevel": 3, "lotteryChip": 90000, "minGunLv": 300, "spoils": 60, "fromNow": 5})");
    EXPECT_TRUE(IsShown("page/champion"));
    EXPECT_FALSE(IsShown("page/no_winner"));
    EXPECT_EQ(TextOf("page/champion/prize"), Config::StrFormat("string_huodeX", "90,000"));
}

// A room's jackpot is read between its name and its button, touching neither.
TEST_F(GoldenPigTest, EachJackpotStandsClearOfItsRoomsNameAndButton) {
    Build("{anchor: fill, children: {page: {use: ui_activity_golden_pig/golden_pig_record}}}");
    Step(2);
    for (const char* room : {"room1", "room2", "room3"}) {
        const Ref<Node> pool = Find(Format("page/{0}/pool", room));
        EXPECT_FALSE(Overlap(pool, Find(Format("page/{0}/go", room)))) << room;
        EXPECT_FALSE(Overlap(pool, Find(Format("page/{0}/name", room)))) << room;
    }
}

TEST_F(GoldenPigTest, OnlyTheHallsGameDataSwitchesThePools) {
    // The message of another game comes first, while the flag is still false. In the other order a
    // wrongly accepted message would not be noticed.
    Receive(R"({"cmd": "game_data", "result": {"gameId": 28, "gdata": {"isShowLotteryPool": true}}})");
    EXPECT_FALSE(GoldenPig::inst()->isShowLotteryPool);
    Receive(R"({"cmd": "game_data", "result": {"gameId": 9999, "gdata": {"isShowLotteryPool": true}}})");
    EXPECT_TRUE(GoldenPig::inst()->isShowLotteryPool);
}

TEST_F(GoldenPigTest, StartsOnlyWithAStateAboveNothingAndEnds) {
    Receive(R"({"cmd": "goldenPigInfo", "result": {"goldenPigState": 0, "goldenPigLotteryPool": ["7", "8", "9"]}})");
    EXPECT_FALSE(GoldenPig::inst()->inGoldenPig);
    // The pool is stored even though state 0 starts nothing. Its index counts from 0 and its texts
    // are read as numbers, so Pool(2) is 9.
    EXPECT_EQ(GoldenPig::inst()->Pool(2), 9);
    Receive(R"({"cmd": "game", "result": {"action": "gold_pig_start", "gameId": 28, "lotteryPool": ["1", "2"]}})");
    EXPECT_TRUE(GoldenPig::inst()->inGoldenPig);
    // The new pool has two entries and replaces the old three, so the third is absent rather than
    // the earlier 9.
    EXPECT_EQ(GoldenPig::inst()->Pool(2), std::nullopt);
    // The state is set to a value other than -1, so that the reset at the end can be seen.
    GoldenPig::inst()->goldPigState = 2;
    Receive(R"({"cmd": "game", "result": {"action": "gold_pig_end"}})");
    EXPECT_FALSE(GoldenPig::inst()->inGoldenPig);
    EXPECT_EQ(GoldenPig::inst()->goldPigState, -1);
}

TEST_F(GoldenPigTest, TheLocalSeatsKillIsCreditedAndAnotherSeatsIsNot) {
    Game::seatId = 1;
    const auto& property = HandlerPlayerProperty::inst();
    const size_t credits = property->evtLists.size();
    // Another seat's kill must create neither an event id nor a credit. It goes first, while the
    // id is still 0.
    KillReward(2, R"("1", "2", "3")");
    EXPECT_EQ(GoldenPig::inst()->goldPigEvtId, 0);
    EXPECT_EQ(property->evtLists.size(), credits);
    KillReward(1, R"("4", "5", "6")");
    EXPECT_GT(GoldenPig::inst()->goldPigEvtId, 0);
    ASSERT_EQ(property->evtLists.size(), credits + 1);
    EXPECT_EQ(property->evtLists.back().count, 90000);
    EXPECT_EQ(property->evtLists.back().duration, 20);
    EXPECT_THAT(GoldenPig::inst()->slotList, testing::ElementsAre(4, 5, 6));
}

// The lucky panel opens when the wheel has stopped, after the 20 seconds that the kill's credit waits by itself: the
// gold reaches the counter with the panel, not before it.
TEST_F(GoldenPigTest, TheLocalWinReachesTheCounterWithTheLuckyPanel) {
    Game::seatId = 1;
    const Ref<Node> view = Node::Create("view", UI::canvas);
    view->Add<GoldenPigView>();
    // The view has to be on the stage and stepped before the reward arrives, so that it is there
    // to answer the event.
    Step();
    const auto& property = HandlerPlayerProperty::inst();
    const int64_t gold = property->gold;
    KillReward(1, R"("1", "2", "3")");
    EventCenter::Trigger(Events::EVT_GOLDEN_PIG_SLOT, 1);
    int64_t shownBeforePanel = gold;
    WaitUntil(
        "the lucky panel opens",
        [&] {
            if (IsShown("pig_lucky")) return true;
            // The gold is sampled at each look until the panel is up, so the last sample comes
            // from just before it opened. The limit of 30 leaves room beyond the credit's own 20
            // seconds.
            shownBeforePanel = property->gold;
            return false;
        },
        30);
    EXPECT_EQ(shownBeforePanel, gold) << "the gold reached the counter before its panel";
    EXPECT_EQ(property->gold, gold + 90000);
}

// A reward whose symbols no wheel holds shows no wheel; its credit still lands by itself.
TEST_F(GoldenPigTest, SymbolsOutsideTheWheelShowNoWheel) {
    Game::seatId = 1;
    const Ref<Node> view = Node::Create("view", UI::canvas);
    view->Add<GoldenPigView>();
    Step();
    // The wheel's symbols run from 1 to 6 and three are needed, so the cases are one below the
    // range, one above it and a list with one missing.
    for (const char* symbols : {R"("0", "2", "3")", R"("1", "7", "3")", R"("1", "2")"}) {
        KillReward(1, symbols);
        EXPECT_FALSE(GoldenPig::inst()->HasShowableSlots()) << symbols;
        EventCenter::Trigger(Events::EVT_GOLDEN_PIG_SLOT, 1);
        Step();
        EXPECT_FALSE(IsShown("golden_pig_reward")) << symbols;
    }
    // A valid reward at the end shows that the view does answer the event, so the wheel was absent
    // before because of the symbols.
    KillReward(1, R"("1", "2", "3")");
    EventCenter::Trigger(Events::EVT_GOLDEN_PIG_SLOT, 1);
    Step();
    EXPECT_TRUE(IsShown("golden_pig_reward"));
}

}  // namespace
}  // namespace Fish
