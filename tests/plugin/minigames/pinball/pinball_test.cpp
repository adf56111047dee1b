/*
 * Checks the pinball game from its number texts up to its windows. A reply fills the Ballinko
 * model, EVT_BALLINKO_START hands the ball's track to the board, the board replays it step by step
 * and counts the hits, and after the last ball the reward window credits the gold held since the
 * reply. Ballinko::inst() is shared by the model, the board and the windows, so the fixtures that
 * use it replace it with a new one afterwards, and it is filled before a window loads.
 * BallTrackWriter supplies the tracks as the bytes that a reply would carry.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/base/format.h"
#include "engine/platform/screen.h"
#include "engine/script/lua_state.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/minigame_events.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/messages/pinball_records.h"
#include "plugin/minigames/pinball/board/ballinko_board.h"
#include "plugin/minigames/pinball/board/ballinko_numbers.h"
#include "plugin/minigames/pinball/board/ballinko_parts.h"
#include "plugin/minigames/pinball/model/ballinko.h"
#include "plugin/minigames/pinball/track/pinball_board.h"
#include "plugin/minigames/pinball/windows/ballinko_windows.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using namespace BallinkoNumbers;
using testing::Contains;
using testing::Not;

/// The texts come from the string table.
class BallinkoTexts : public FishStage {};

TEST_F(BallinkoTexts, ShortFormsOfTheBoards) {
    struct Case {
        int64_t number;
        std::string free, proAddn, pro, proInt, proStatic2, proStatic3;
    };
    // At 9999 no form has a unit. From 12345 on, AbbrWan and ProAbbrWanADDN put the unit on a
    // second line, the former with all four decimals and the latter with two: 1.2345 and 1.23. The
    // other forms keep 12345 and 15000 whole, shorten 1,234,500 on one line, and go over to the
    // unit 100M for the two largest numbers, where the first two stay with 10K.
    const Case cases[] = {
        {9999, "9999", "9999", "9999", "9999", "9999", "9999"},
        {15000, "1.5\n×10K", "1.5\n×10K", "15000", "15000", "15000", "15000"},
        {12345, "1.2345\n×10K", "1.23\n×10K", "12345", "12345", "12345", "12345"},
        {1'234'500, "123.45\n×10K", "123.45\n×10K", "123.45×10K", "123×10K", "123.5×10K", "123.45×10K"},
        {250'000'000, "25000\n×10K", "25000\n×10K", "2.5×100M", "2.5×100M", "2.5×100M", "2.50×100M"},
        {3'000'000'000, "300000\n×10K", "300000\n×10K", "30×100M", "30×100M", "30.0×100M", "30.00×100M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(AbbrWan(c.number), c.free);
        EXPECT_EQ(ProAbbrWanADDN(c.number), c.proAddn);
        EXPECT_EQ(ProAbbrWan(c.number), c.pro);
        EXPECT_EQ(ProAbbrWanInt(c.number), c.proInt);
        // The second argument counts the decimal point along with the decimals, so 2 asks for one
        // decimal and 3 for two: 123.45 becomes 123.5 or stays as it is, and 30 is filled up to
        // 30.0 or 30.00.
        EXPECT_EQ(ProAbbrWanStatic(c.number, 2), c.proStatic2);
        EXPECT_EQ(ProAbbrWanStatic(c.number, 3), c.proStatic3);
    }
}

// The paid board's roll shows its steps with as many decimals as the text it ends on, whatever the unit's length.
TEST_F(BallinkoTexts, APaidRollShowsTheDecimalsOfItsEnd) {
    // The point is counted with its digits, so 101.2 gives 2 and 101.18 gives 3; 0 stands for a
    // text without a point. ProAbbrWanStatic takes the same kind of count.
    EXPECT_EQ(DecLength("101.2万"), 2);
    EXPECT_EQ(DecLength("101.18万"), 3);
    EXPECT_EQ(DecLength("101.2×10K"), 2) << "the unit is one character";
    EXPECT_EQ(DecLength("150×10K"), 0);
    // A step adds 12,000 / 20 = 600. The first value, 1,000,600, is 100.06 in units of 10K and is
    // rounded to 100.1, because the end text, 101.2, has one decimal.
    const std::vector<std::string> tenths = ProRollTexts(1'000'000, 1'012'000, 20);
    ASSERT_EQ(tenths.size(), 20u);
    EXPECT_EQ(tenths.back(), "101.2×10K");
    EXPECT_EQ(tenths[0], "100.1×10K") << "1,000,600 in the final text's one decimal";
    EXPECT_THAT(ProRollTexts(0, 2'000'000, 4), testing::ElementsAre("500000", "100×10K", "150×10K", "200×10K"));
}

// The scripts read a server's track as the board does, and make the records of one.
TEST_F(BallinkoTexts, ScriptsParseATrackAndReadItsRecords) {
    BallTrackWriter writer;
    writer.sceneID = 2;
    writer.deadIndex = 7;
    writer.points = {{0, 370}, {1.5f, -1}};
    writer.Hit(EFixedBallType::RewardA, 0, 1);
    std::string literal;
    // A byte becomes a decimal escape of Lua, such as \7 or \0, of one to three digits. What
    // follows it is another backslash or the closing quote, so no digit of the next byte is drawn
    // into it, and a byte of 0 does not end the string.
    for (const uint8_t byte : writer.Bytes()) literal += "\\" + std::to_string(byte);
    LuaState lua;
    lua.BindClasses();
    lua.DoString("bytes = \"" + literal + "\"", "test");
    // Lua counts from 1, so TrackPositions[2] is the second point, (1.5, -1), and TrackEvents[1]
    // the single hit. The header values are read as fields here, where C++ calls methods.
    lua.DoString(R"(
        local track = BallTrack.New()
        track:Parse(bytes)
        assert(track.SceneID == 2 and track.DeadIndex == 7, "header")
        assert(#track.TrackPositions == 2 and track.TrackPositions[2].x == 1.5, "points")
        local hit = track.TrackEvents[1]
        assert(hit.BallType == EFixedBallType.RewardA and hit.Frame == 1, "events")
        assert(track.Statistic[1].TriggerCount == 1, "statistics")
        assert(track:GetRewardBallTriggerNum(EFixedBallType.RewardA) == 1)
        assert(track:GetRewardBallTriggerNum(EFixedBallType.RewardB) == 0)
        local made = CollisionEvent.New(EFixedBallType.RewardC, 4, 9)
        assert(made.BallType == EFixedBallType.RewardC and made.BallIndex == 4 and made.Frame == 9, "event")
        local counted = CollisionStatistic.New(EFixedBallType.White, 3, 2)
        assert(counted.BallIndex == 3 and counted.TriggerCount == 2, "statistic"))",
                 "test");
}

TEST(BallinkoNumbers, ARollTakesEvenStepsAndEndsOnItsDestination) {
    EXPECT_THAT(RollValues(0, 100, 4), testing::ElementsAre(25, 50, 75, 100));
    // 10 / 4 is cut to 2, which gives 2, 4 and 6; the fourth value is the destination itself, as
    // another step would stop at 8.
    EXPECT_THAT(RollValues(0, 10, 4), testing::ElementsAre(2, 4, 6, 10)) << "the steps are truncated";
    EXPECT_THAT(RollValues(5, 5, 3), testing::ElementsAre(5, 5, 5));
    EXPECT_THAT(RollValues(0, 7, 1), testing::ElementsAre(7));
}

TEST(BallinkoBoard, TheLaterCollisionOfAStepShows) {
    BallTrack track;
    BallTrackWriter writer;
    writer.points = {{0, 0}, {1, 1}, {2, 2}};
    writer.Hit(EFixedBallType::White, 3, 1);
    writer.Hit(EFixedBallType::RewardA, 0, 1);
    writer.Hit(EFixedBallType::White, 5, 2);
    track.Parse(writer.Bytes());
    // The map keeps one event to a step. The hits of step 1 come in the order White, RewardA, and
    // the later one wins, so three hits leave two entries.
    const auto byStep = BallinkoBoard::EventsByStep(track);
    ASSERT_EQ(byStep.size(), 2u);
    EXPECT_EQ(byStep.at(1).BallType, EFixedBallType::RewardA);
    EXPECT_EQ(byStep.at(2).BallIndex, 5);
    EXPECT_EQ(BallinkoBoard::TierOf(0), 0);
    EXPECT_EQ(BallinkoBoard::TierOf(3), 2);
    // The board has eleven buckets, 0 to 10, so 11 and -1 have no tier.
    EXPECT_EQ(BallinkoBoard::TierOf(11), std::nullopt);
    EXPECT_EQ(BallinkoBoard::TierOf(-1), std::nullopt);
}

// Builds the path that a reply carries. Indices are passed on as given, so a test can name a peg
// that the board lacks, such as 999 or -7, and an empty list of points makes a valid track without
// a flight.
std::vector<uint8_t> TrackThrough(std::vector<Vec2> points, std::vector<CollisionEvent> events = {}) {
    BallTrackWriter writer;
    writer.points = std::move(points);
    for (const CollisionEvent& event : events) writer.Hit(event.BallType, event.BallIndex, event.Frame);
    return writer.Bytes();
}

/// The paid window with its paid board, fed with balls as the server's replies would.
class PaidBoard : public FishStage {
protected:
    // The model has its values before the window loads, since the board starts from them. C stands
    // at 1 of 2 hits, so a single RewardC hit wins the big prize.
    void SetUp() override {
        FishStage::SetUp();
        Ballinko& model = *Ballinko::inst();
        model = Ballinko();
        model.gameTypePro = 1;
        model.ballNumPro = 3;
        model.ballAMaxHit = 4;
        model.ballBMaxHit = 4;
        model.ballCMaxHit = 2;
        model.ballCHit = 1;
        model.bucketsPro.assign(11, 1000);
        UIPopup::Load("ui_ballinko_heat", "ballinko_heat_pro");
        board = WaitFor("ballinko_heat_pro/anchor/window_body/pro")->Get<BallinkoPro>();
        WaitUntil("the drop hint shows", [this] { return board->arrow->IsActiveSelf(); });
        board->isMoving = true;  // As a drop leaves it.
    }
    // The window goes first and gets a step to disappear, so that its board no longer runs when
    // the model is replaced under it.
    void TearDown() override {
        Destroy(Find("ballinko_heat_pro"));
        Step();
        *Ballinko::inst() = Ballinko();
        FishStage::TearDown();
    }

    /// A ball of the paid board: the model as the reply's handler leaves it, then the start.
    void Ball(std::vector<uint8_t> path, int endBucket, int ballsLeft) {
        // The record carries the track and the model the results: rewardChipPro is what this ball
        // won, chipNumPro the sum over the balls. Two balls of 1000 therefore bring the board's
        // lastChipNum to 2000.
        auto record = std::make_shared<MsgBallinkoProReward>();
        record->path = std::move(path);
        record->endPos = endBucket;
        record->ballNum = ballsLeft;
        record->chipNum = 1000;
        Ballinko& model = *Ballinko::inst();
        model.endBucketPro = endBucket;
        model.ballNumPro = ballsLeft;
        model.rewardChipPro = 1000;
        model.chipNumPro += 1000;
        EventCenter::Trigger(Events::EVT_BALLINKO_START, std::shared_ptr<MsgBallinkoReward>(record));
    }

    void WaitUntilFree() {
        WaitUntil("the board takes drops again", [this] { return !board->isMoving; });
    }

    Ref<BallinkoPro> board;
};

TEST_F(PaidBoard, ABallIsReplayedToItsBucketAndFreesTheBoard) {
    const PinballBoard& layout = PinballBoard::Paid();
    const Vec2 peg = layout.pegs[4].center;
    // The ball stands at peg 4 for two points, so that it is there at step 2, when the hit is due.
    // Peg 999 does not exist: its hit at step 3 has to be passed over without stopping the replay.
    Ball(TrackThrough({{0, 380}, {peg.x, peg.y + 19}, {peg.x, peg.y + 19}, {0, -400}},
                      {{EFixedBallType::White, 4, 2}, {EFixedBallType::White, 999, 3}}),
         5, 2);
    WaitUntil("the replay runs", [this] { return board->isUpdate; });
    EXPECT_TRUE(board->ball->IsActiveSelf());
    WaitUntil("the peg is hit", [this] { return board->frame > 2; });
    EXPECT_GT(board->ballTransforms.at(4)->ChildCount(), 0) << "the hit effect on the named peg";
    WaitUntilFree();
    EXPECT_FALSE(board->ball->IsActiveSelf());
    EXPECT_TRUE(board->arrow->IsActiveSelf());
    EXPECT_EQ(board->lastChipNum, 1000);
    EXPECT_FALSE(IsShown("ballinko_heat_pro/ballinko_pro_reward")) << "two balls are left";
}

// A track that is refused is not played: no ball falls, it hits nothing and lands in no bucket, yet the ball counts as
// the server counted it, and the board takes drops again, or after the last ball opens the reward window.
TEST_F(PaidBoard, ARefusedTrackPlaysNoBallAndLandsInNoBucket) {
    const int bucket = 3;  // A low one, which has a landing effect and sound.
    std::vector<uint8_t> cut = TrackThrough({{0, 380}, {0, 300}}, {{EFixedBallType::RewardC, 2, 0}});
    // Three bytes less leave the last point with one byte of four, so the parse fails after the
    // header, the statistic and the event. If the RewardC hit were played, it would raise C from 1
    // to 2 and win the big prize.
    cut.resize(cut.size() - 3);
    const int effectsBefore = board->buckets.at(bucket)->ChildCount();
    bool ballShown = false;
    const auto playOut = [&] {
        // The ball is looked at in each poll, as one that had appeared and gone again would be
        // missed by a check at the end.
        WaitUntil("the board takes drops again", [&] {
            ballShown |= board->ball->IsActiveSelf();
            return !board->isMoving;
        });
        Wait(0.5f);  // What a landing would have shown by now.
    };
    Ball(cut, bucket, 1);
    playOut();
    EXPECT_FALSE(ballShown);
    EXPECT_FALSE(board->isUpdate);
    EXPECT_TRUE(board->arrow->IsActiveSelf());
    EXPECT_EQ(board->buckets.at(bucket)->ChildCount(), effectsBefore) << "no landing effect";
    EXPECT_THAT(Sound::Played(), Not(Contains("activity_ballinkoheat_reward_low")));
    EXPECT_EQ(board->ball3Hit, 1) << "the refused track's hits are not played";
    EXPECT_TRUE(board->ballTrack.Statistic.empty());
    EXPECT_EQ(board->ballTrack.DeadIndex(), 0);
    EXPECT_EQ(board->lastChipNum, 1000);
    EXPECT_EQ(board->textGold->text, "1000");
    EXPECT_EQ(board->textBall->text, "1");
    EXPECT_FALSE(IsShown("ballinko_heat_pro/ballinko_pro_reward"));

    // The same cut track with no ball left: the refused ball still counts as the last one, and its
    // 1000 comes on top of the first.
    Ball(cut, bucket, 0);
    WaitFor("ballinko_heat_pro/ballinko_pro_reward");
    EXPECT_FALSE(ballShown);
    EXPECT_EQ(board->lastChipNum, 2000);
}

// A bucket or peg that the board does not have ends the ball as an ordinary one.
TEST_F(PaidBoard, ABadIndexLandsTheBallAsAnOrdinaryOne) {
    // The track is valid but has no points, so there is nothing to fly through. Neither peg -7 nor
    // bucket -1 may keep the ball from ending and the reward window from opening.
    Ball(TrackThrough({}, {{EFixedBallType::White, -7, 0}}), -1, 0);
    WaitFor("ballinko_heat_pro/ballinko_pro_reward");
    WaitUntilFree();
}

TEST_F(PaidBoard, ABigPrizeWithoutTracksEndsAsAnOrdinaryBall) {
    // The hit brings C to its maximum of 2, but ballCPath has not been set, so the prize has no
    // extra balls. Both of its flags must be down again once the board is free.
    Ball(TrackThrough({{0, 380}, {0, 0}, {0, -400}}, {{EFixedBallType::RewardC, 2, 1}}), 5, 0);
    WaitUntil("the big prize is won", [this] { return board->isBigPrize; });
    WaitFor("ballinko_heat_pro/ballinko_pro_reward", 20);
    WaitUntilFree();
    EXPECT_FALSE(board->isBigPrize);
    EXPECT_FALSE(board->isUpdateBigPrize);
    EXPECT_TRUE(board->balls.empty());
    EXPECT_EQ(board->ball3Hit, 2);
}

TEST_F(PaidBoard, TheBigPrizesBallsLandOneByOneAndGo) {
    Ballinko& model = *Ballinko::inst();
    // Three extra balls: a plain flight, a track without points, and one that hits A. One of the
    // ends is -4, and the third ball has neither a start nor an end in the lists, yet three balls
    // are made and ballCount reaches 3.
    model.ballCPath = std::vector<std::vector<uint8_t>>{
        TrackThrough({{-60, 380}, {-60, 0}, {-60, -400}}), TrackThrough({}),
        TrackThrough({{60, 380}, {60, 200}, {60, 0}, {60, -200}, {60, -400}}, {{EFixedBallType::RewardA, 0, 2}})};
    model.ballCStart = {1, 99};
    model.ballCEnd = {3, -4};
    model.chipNumPro = 49000;  // The ball's own 1000 comes on top.
    Ball(TrackThrough({{0, 380}, {0, 0}, {0, -400}}, {{EFixedBallType::RewardC, 2, 1}}), 5, 1);
    WaitUntil(
        "the big prize plays", [this] { return board->isUpdateBigPrize; }, 20);
    EXPECT_EQ(board->balls.size(), 3u);
    // A copy of the list, as the board's own may change. A Ref to a destroyed node tests false,
    // which is what the loop below looks for.
    const std::vector<Ref<Node>> copies = board->balls;
    WaitUntil("the big prize has ended", [this] { return !board->isUpdate && !board->isUpdateBigPrize; });
    EXPECT_EQ(board->ballCount, 3);
    EXPECT_EQ(board->ball1Hit, 1) << "an extra ball hits the reward balls as the main one does";
    WaitUntilFree();
    Step();
    for (const Ref<Node>& copy : copies) EXPECT_FALSE(copy) << "the extra balls are gone";
    EXPECT_EQ(board->lastChipNum, 50000);
    EXPECT_FALSE(IsShown("ballinko_heat_pro/ballinko_pro_reward")) << "a ball is left";
}

TEST_F(PaidBoard, RewardBallAFillsToItsMaximumAndNoFurther) {
    const auto ballA = Find<BallinkoBall1>("ballinko_heat_pro/anchor/window_body/pro/field/ball_a");
    std::vector<CollisionEvent> hits;
    // Hits at steps 1 to 5, one more than A's maximum of 4. The counters go on to 5, while the
    // view stops at the value for 4. Seven points keep the replay going past step 5.
    for (int frame = 1; frame <= 5; ++frame) hits.emplace_back(EFixedBallType::RewardA, 0, frame);
    std::vector<Vec2> points(7, Vec2{0, 0});
    Ball(TrackThrough(points, hits), 5, 2);
    WaitUntilFree();
    EXPECT_EQ(board->ball1Hit, 5);
    EXPECT_EQ(Ballinko::inst()->lastAHit, 5);
    EXPECT_FLOAT_EQ(ballA->MaskOffset(), ballA->GetEndValue(4)) << "the fifth hit changes nothing visible";
    EXPECT_FALSE(ballA->proTips[0]->GetNode()->IsActiveSelf()) << "a full ball hides its marks";
}

// Every hit up to a ball's maximum shows it fuller than the hit before, on the board and in the offer alike: no hit
// drains a ball.
TEST(BallinkoBallViews, EveryHitUpToTheMaximumFillsFurther) {
    const BallinkoBall1 a;
    const BallinkoBall2 b;
    const BallinkoBall3 c;
    const BallinkoBall1Unclock aOffer;
    const BallinkoBall2Unclock bOffer;
    const BallinkoBall3Unclock cOffer;
    struct Case {
        const char* view;
        const BallinkoBallView& ball;
        int most;
    };
    const Case cases[] = {{"A", a, 4},
                          {"B", b, 4},
                          {"C", c, 8},
                          {"A's offer", aOffer, 4},
                          {"B's offer", bOffer, 4},
                          {"C's offer", cOffer, 8}};
    for (const Case& view : cases) {
        SCOPED_TRACE(view.view);
        // GetEndValue falls as a ball fills, so a hit must give a smaller value than the one
        // before. The comparison starts from the empty ball, at 0 hits.
        for (int hits = 1; hits <= view.most; ++hits)
            EXPECT_LT(view.ball.GetEndValue(hits), view.ball.GetEndValue(hits - 1));
    }
}

}  // namespace
}  // namespace Fish

namespace Fish {
namespace {

// The windows asked for, in order. The listeners are plain functions with no object to store this
// in, so the list stands outside the fixture and SetUp has to clear it.
std::vector<std::string> shown;
void OnShow(std::string type) { shown.push_back(type); }
// This event brings no type, so a fixed word marks it in the list.
void OnShowPro() { shown.push_back("show_pro"); }

/// The model as the replies leave it, and which window each reply asks for.
class PinballModel : public FishStage {
protected:
    void SetUp() override {
        FishStage::SetUp();
        *Ballinko::inst() = Ballinko();
        shown.clear();
        EventCenter::Listen(Events::EVT_BALLINKO_SHOW, &OnShow);
        EventCenter::Listen(Events::EVT_BALLINKO_SHOW_PRO, &OnShowPro);
    }
    // The listeners and the lobby's queue outlive a test: left in place, they would take part in
    // the next one.
    void TearDown() override {
        EventCenter::Ignore(Events::EVT_BALLINKO_SHOW, &OnShow);
        EventCenter::Ignore(Events::EVT_BALLINKO_SHOW_PRO, &OnShowPro);
        LobbyPopNotice::pops.clear();
        *Ballinko::inst() = Ballinko();
        FishStage::TearDown();
    }
    /// Whether the lobby's series went on: its next key is one that leaves the queue at once.
    static bool QueueAdvanced() { return LobbyPopNotice::pops.empty(); }
};

TEST_F(PinballModel, InformationOpensAWindowOrPassesOnToTheNextPopup) {
    struct Case {
        const char* what;
        bool paid;
        int gameType, balls;
        bool buyExchange, reconnect;
        std::vector<std::string> opens;
        bool advances, reconnectAfter;
    };
    // Type 1 with an exchange opens show_pro for a free and a paid reply alike. Otherwise, balls
    // left open the window of the reply's own kind. With no ball the lobby's next popup gets its
    // turn, except after a reconnection, where the paid window opens, and for a free reply of type
    // 1, where nothing happens. The reconnection stays marked in the model when no ball is left,
    // and not when there are balls.
    const Case cases[] = {
        {"free, type 1, no ball: nothing", false, 1, 0, false, false, {}, false, false},
        {"free, type 1, an exchange", false, 1, 2, true, false, {"show_pro"}, false, false},
        {"free, no ball: the next popup", false, 0, 0, false, false, {}, true, false},
        {"free, balls left", false, 0, 3, false, false, {"notPro"}, false, false},
        {"paid, no ball: the next popup", true, 0, 0, false, false, {}, true, false},
        {"paid, no ball, after a reconnection", true, 0, 0, false, true, {"Pro"}, false, true},
        {"paid, balls left, after a reconnection", true, 0, 2, false, true, {"Pro"}, false, false},
        {"paid, type 1, an exchange", true, 1, 2, true, false, {"show_pro"}, false, false},
    };
    // The model is not reset between cases, so their order counts: the sixth leaves
    // isSocketReconnect true and the seventh must clear it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        // One key waits in the queue. If the reply passes on, the key is taken out and the queue
        // is empty, which QueueAdvanced reports.
        LobbyPopNotice::pops = {"certification"};
        if (c.paid) {
            MsgBallinkoProInfo record;
            record.gameType = c.gameType;
            record.ballNum = c.balls;
            record.is_buy_exchange = c.buyExchange;
            record.isReconnect = c.reconnect;
            Ballinko::inst()->OnProInfo(record);
            EXPECT_EQ(Ballinko::inst()->ballinkoType, Ballinko::BallinkoType::Pro);
        } else {
            MsgBallinkoInfo record;
            record.gameType = c.gameType;
            record.ballNum = c.balls;
            record.is_buy_exchange = c.buyExchange;
            Ballinko::inst()->OnInfo(record);
            EXPECT_EQ(Ballinko::inst()->ballinkoType, Ballinko::BallinkoType::Normal);
        }
        EXPECT_EQ(shown, c.opens);
        EXPECT_EQ(QueueAdvanced(), c.advances);
        EXPECT_EQ(Ballinko::inst()->isSocketReconnect, c.reconnectAfter);
    }
}

TEST_F(PinballModel, APaidBallKeepsWhatItDoesNotCarry) {
    Ballinko& model = *Ballinko::inst();
    // Left over from an earlier ball. The reply below brings no rewardA, so the flag falls but the
    // items stay.
    model.itemListA = {MsgCommonItem(102, 20)};
    model.isRewardA = true;
    auto ball = std::make_shared<MsgBallinkoProReward>();
    ball->startPos = 2;
    ball->endPos = 7;
    ball->ballNum = 1;
    ball->totalChip = 9000;
    ball->chipNum = 3000;
    ball->rewardB = std::vector<MsgCommonItem>{MsgCommonItem(1001, 5)};
    model.OnProBall(ball);
    EXPECT_FALSE(model.isRewardA);
    EXPECT_EQ(model.itemListA.size(), 1u) << "kept for the reward window";
    // An empty list is not an absent one: the optional now has a value, and yet it must neither
    // set the flag nor replace the items.
    ball->rewardA = std::vector<MsgCommonItem>{};  // "reward_a": []
    model.OnProBall(ball);
    EXPECT_FALSE(model.isRewardA) << "an empty list pays nothing";
    EXPECT_EQ(model.itemListA.size(), 1u);
    EXPECT_TRUE(model.isRewardB);
    EXPECT_FALSE(model.ballCPath.has_value()) << "no big prize";
    EXPECT_EQ(model.endBucketPro, 7);
    EXPECT_EQ(model.rewardChipPro, 3000);

    auto refused = std::make_shared<MsgBallinkoProReward>();
    refused->code = 3;
    refused->endPos = 1;
    model.OnProBall(refused);
    EXPECT_EQ(model.endBucketPro, 7) << "a refused ball changes nothing";

    model.remain_buy_count = 1;
    model.proPrice = 100;
    model.proProductId = "P";
    model.gameTypePro = 1;
    // Of this reply the model takes the 3 balls. Its remain_buy_count and gameType of 0, and the
    // price and product that are not set here, must not overwrite what the model holds.
    MsgBallinkoProInfo refresh;
    refresh.ballNum = 3;
    refresh.gameType = 0;
    refresh.remain_buy_count = 0;
    model.OnNoFree(refresh);
    EXPECT_EQ(model.ballNumPro, 3);
    EXPECT_EQ(model.remain_buy_count, 1);
    EXPECT_EQ(model.proPrice, 100);
    EXPECT_EQ(model.proProductId, "P");
    EXPECT_EQ(model.gameTypePro, 1);

    model.Release();
    EXPECT_EQ(model.gameTypePro, -1);
    EXPECT_TRUE(model.itemListA.empty());
    EXPECT_EQ(model.ballNumPro, 3) << "ball counts stay";
}

}  // namespace
}  // namespace Fish

namespace Fish {
namespace {

/// The windows that end a game, over an empty stage.
class PinballRewards : public FishStage {
protected:
    // The tests resize the window, which outlives them, so the design size is put back for those
    // that follow.
    void TearDown() override {
        Screen::Resize(Screen::kDesignWidth, Screen::kDesignHeight);
        *Ballinko::inst() = Ballinko();
        FishStage::TearDown();
    }

    /// The window sizes that the pinball's windows are looked at in: the design size and a larger one.
    static constexpr std::pair<int, int> kScreens[] = {{1136, 640}, {1440, 810}};

    /// Screen pixels to a unit of the design size.
    static float PixelsPerUnit() { return Screen::Size().y / Screen::kDesignHeight; }
};

// The gold that a game brought stands with its coin in the middle of its card, and the offer's title keeps a gap
// above its text, in a window of either size.
TEST_F(PinballRewards, TheWindowsCentreTheWinAndSpaceTheOffersWords) {
    Ballinko& model = *Ballinko::inst();
    model.ballinkoType = Ballinko::BallinkoType::Pro;
    model.chipNumPro = 7600;
    model.chipNum = 7600;
    model.isRewardA = model.isRewardB = false;
    // Limits are given in design units and scaled: at 1440 x 810 a unit is 810 / 640 = 1.27
    // pixels, so the 4 units allowed below are about 5 pixels there and 4 at the design size.
    for (const auto& [width, height] : kScreens) {
        Screen::Resize(width, height);
        const std::string size = Format("at {0} x {1}", width, height);
        for (const auto& [window, coin, figure] : {std::tuple{"ballinko_pro_reward", "card/gold/icon", "card/gold/num"},
                                                   std::tuple{"ballinko_reward", "card/win/coin", "card/win/gold"}}) {
            Asset::LoadPrefab(Find("Canvas"), "ui_ballinko_heat", window);
            Wait(0.3f);
            const std::string at = std::string(window) + "/";
            // The coin stands left of its figure, so the pair runs from the coin's left edge to
            // the right edge of the letters, and its middle is the mean of the two.
            const Rect card = ScreenRect(at + "card"), icon = ScreenRect(at + coin),
                       letters = LettersOf(Find(at + figure));
            EXPECT_NEAR((icon.x + letters.Max().x) / 2, card.Center().x, 4 * PixelsPerUnit())
                << window << ": the coin and its gold stand off the card's middle " << size;
            EXPECT_FALSE(icon.Overlaps(letters)) << window << " " << size;
            Screenshot(Format("pinball_{0}_{1}", window, width));
            Destroy(Find(window));
            Step();
        }
        Asset::LoadPrefab(Find("Canvas"), "ui_ballinko_heat", "ballinko_tip");
        Wait(0.3f);
        const Rect title = LettersOf(Find("ballinko_tip/card/title")), text = LettersOf(Find("ballinko_tip/card/desc"));
        // Screen points count up from the bottom.
        EXPECT_GE(title.y - text.Max().y, 6 * PixelsPerUnit()) << "the offer's title touches its text " << size;
        for (const char* prize : {"ballinko_tip/card/balls/a/prize", "ballinko_tip/card/balls/b/prize"})
            EXPECT_FALSE(text.Overlaps(ScreenRect(prize))) << "the offer's text reaches " << prize << " " << size;
        Screenshot(Format("pinball_unlock_offer_{0}", width));
        Destroy(Find("ballinko_tip"));
        Step();
    }
}

// Each bucket's prize, on one line or two, stands inside its cup, in letters of at least 12 pixels at the design
// size, on the free board and the paid one and in a window of either size.
TEST_F(PinballRewards, TheBucketsPrizesFitTheirCupsAndCanBeRead) {
    constexpr float kReadable = 12;
    for (const auto& [width, height] : kScreens) {
        Screen::Resize(width, height);
        for (const auto& [window, board] :
             {std::pair{"ballinko_heat", "ballinko_heat/anchor/window_body/board"},
              std::pair{"ballinko_heat_pro", "ballinko_heat_pro/anchor/window_body/pro"}}) {
            // A window that closes lets the model go.
            Ballinko& model = *Ballinko::inst();
            model.gameType = 0;
            model.ballNum = 5;
            model.buckets = {5000, 300, 1000, 300, 1000, 300, 1000, 300, 1000, 300, 5000};
            model.gameTypePro = 1;
            model.ballNumPro = 3;
            // 12345 and 9999 have no zeros to drop, so their texts are longer than those of
            // rounder numbers nearby.
            model.bucketsPro = {50000, 3000, 10000, 3000, 12345, 9999, 10000, 3000, 10000, 3000, 50000};
            UIPopup::Load("ui_ballinko_heat", window);
            WaitFor(board);
            Wait(0.5f);
            for (int bucket = 0; bucket < 11; ++bucket) {
                const std::string cup = Format("{0}/buckets/bucket{1}", board, bucket);
                const Ref<Node> value = Find(cup + "/value");
                const std::string where = Format("{0} bucket {1} ({2}) at {3} x {4}", window, bucket,
                                                 value->Get<Text>()->text, width, height);
                const Rect drawn = LettersOf(value), shape = ScreenRect(cup);
                // The label may be turned: its letters' corners, in whichever order.
                const Rect letters =
                    Rect::Between({std::min(drawn.x, drawn.Max().x), std::min(drawn.y, drawn.Max().y)},
                                  {std::max(drawn.x, drawn.Max().x), std::max(drawn.y, drawn.Max().y)});
                // The cup's rim is drawn a pixel inside its node.
                const float rim = PixelsPerUnit();
                EXPECT_TRUE(letters.x >= shape.x + rim && letters.Max().x <= shape.Max().x - rim &&
                            letters.y >= shape.y + rim && letters.Max().y <= shape.Max().y - rim)
                    << where << ": its letters stick out of the cup";
                const Rect box = ScreenRect(value);
                // The scale comes from areas because a label turned on its side has width and
                // height exchanged on the screen, which leaves their product as it was. A label of
                // 40 x 20 units drawn as 30 x 60 pixels gives 1800 / 800 = 2.25, whose root is 1.5
                // pixels to a unit.
                const float pixelsPerUnit = std::sqrt(box.width * box.height / (value->Size().x * value->Size().y));
                const float pixels = value->Get<Text>()->Layout().fontSize * pixelsPerUnit;
                EXPECT_GE(pixels, kReadable * PixelsPerUnit()) << where << ": its letters are too small to read";
            }
            Screenshot(Format("pinball_buckets_{0}_{1}", window, width));
            Destroy(Find(window));
            Step();
        }
    }
}

// A ball's gold, the big prize's included, waits from the ball's reply until the game's reward window credits it.
TEST_F(PinballRewards, TheRewardWindowShowsWhatTheRewardBallsPaidAndCreditsTheHeldGold) {
    Ballinko& model = *Ballinko::inst();
    HandlerPlayerProperty& property = *HandlerPlayerProperty::inst();
    // Hides the list of the same name above: here it is the gold held before the ball, against
    // which the later values are compared.
    const int64_t shown = property.gold;
    const size_t credits = property.evtLists.size();
    auto ball = std::make_shared<MsgBallinkoProReward>();
    // 3,000,000,000 does not fit in a signed 32-bit number, so an overflow on the way would show.
    // The total adds the big prize's 1000 + 2000.
    ball->chipNum = 3'000'000'000;
    ball->totalChip = 3'000'003'000;
    ball->ballCReward = std::vector<int64_t>{1000, 2000};
    ball->rewardA = std::vector<MsgCommonItem>{MsgCommonItem(102, 20)};
    ball->rewardB = std::vector<MsgCommonItem>{MsgCommonItem(101, 7000)};
    model.OnProBall(ball);
    model.ballinkoType = Ballinko::BallinkoType::Pro;
    model.chipNum = 5;
    // The ball adds one credit, which is held; the window later adds two more, for the items of A
    // and B.
    ASSERT_EQ(property.evtLists.size(), credits + 1);
    // Much longer than the fraction of a second in which the window pays out below, so gold that
    // was not held would have arrived by now.
    Wait(3);
    EXPECT_EQ(property.gold, shown) << "held while the ball falls";
    Asset::LoadPrefab(Find("Canvas"), "ui_ballinko_heat", "ballinko_pro_reward");
    Wait(0.1f);
    EXPECT_EQ(TextOf("ballinko_pro_reward/card/gold/num"), "3,000,003,000");
    EXPECT_EQ(TextOf("ballinko_pro_reward/card/items/re1/num"), "20");
    EXPECT_EQ(TextOf("ballinko_pro_reward/card/items/re2/num"), "7000");
    EXPECT_FALSE(IsShown("ballinko_pro_reward/card/items/re3"));
    EXPECT_EQ(property.evtLists.size(), credits + 3);
    EXPECT_EQ(property.gold, shown);
    // After 0.1 s the window shows its figures but nothing is paid; another 0.2 s lets the credits
    // through. Item 102 adds no gold, while the 7000 of item 101 do.
    Wait(0.2f);
    EXPECT_EQ(property.gold, shown + 3'000'003'000 + 7000) << "the gold in full, and B's";
    EXPECT_TRUE(model.heldGold.empty());
    Screenshot("pinball_reward_items");
    Press("ballinko_pro_reward/card/ok");
    WaitUntilGone("ballinko_pro_reward");

    model.isRewardA = false;  // Only B: its item in the single slot.
    Asset::LoadPrefab(Find("Canvas"), "ui_ballinko_heat", "ballinko_pro_reward");
    Wait(0.1f);
    EXPECT_TRUE(IsShown("ballinko_pro_reward/card/items/re3"));
    EXPECT_EQ(TextOf("ballinko_pro_reward/card/items/re3/num"), "7000");
    Destroy(Find("ballinko_pro_reward"));

    // The plain window shows chipNum, the 5 set above, and not the paid game's sum.
    Asset::LoadPrefab(Find("Canvas"), "ui_ballinko_heat", "ballinko_reward");
    Wait(0.3f);
    EXPECT_EQ(TextOf("ballinko_reward/card/gold"), "x5");
    Screenshot("pinball_plain_reward");
    Press("ballinko_reward/card/receive");
    WaitUntilGone("ballinko_reward");
}

}  // namespace
}  // namespace Fish
