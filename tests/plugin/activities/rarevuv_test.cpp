/*
 * Exercises the treasure voyage: its model, the sea map, the pirate hunt, the reward and level
 * windows, and the widget that shows drops during fishing. Server replies are written as JSON,
 * read into records and passed to the message handlers, which update the shared model and raise
 * events that the views follow. The number of compasses is kept apart from that model, in the
 * player's properties, so both objects are reset before each test. Tests of the views depend on
 * animation times: a compass spin of 3.75 seconds comes first, then the boat sails. Waits are
 * chosen to end just before or after such a moment.
 */
#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/events/rarevuv/game_rarevuv_data.h"
#include "plugin/activities/events/rarevuv/rarevuv_hunting_game.h"
#include "plugin/activities/events/rarevuv/rarevuv_main.h"
#include "plugin/activities/events/rarevuv/rarevuv_table.h"
#include "plugin/activities/events/rarevuv/rarevuv_windows.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/ui/ui.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/fields.h"
#include "plugin/messages/rarevuv_records.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

// The item id of the compass. The server's names add 10000 to item ids, so it arrives as
// item:13559.
constexpr int kCompass = 3559;

// Resets the voyage's model and the displayed properties. The property handler is a singleton too,
// and credits or compasses left in it would spoil the counts checked here.
class Rarevuv : public FishStage {
protected:
    void SetUp() override {
        FishStage::SetUp();
        Data() = GameRarevuvData();
        Shown().ClearEvtList();
        Shown().compass = 0;
        // Owns the event subscriptions of a test. It is created anew each time, after the stage is
        // up.
        listener = Node::Create("listener");
    }

    static GameRarevuvData& Data() { return GameRarevuvData::inst(); }
    static HandlerPlayerProperty& Shown() { return *HandlerPlayerProperty::inst(); }

    // Takes only the inner "res" object. The text goes through the record reader, so field names
    // and left-out fields are tested along with the handler.
    static void Map(const std::string& res) {
        OnMsgRarevuvGetMap(
            *ReadRecord<MsgRarevuvMap>(Json::Parse(R"({"cmd": "game", "result": {"res": )" + res + "}}")));
    }
    // Takes the whole result, unlike Map, because a move's code stands beside "res" and a refusal
    // is told by it.
    static void Move(const std::string& result) {
        OnMsgRarevuvMove(*ReadRecord<MsgRarevuvMove>(Json::Parse(R"({"cmd": "game", "result": )" + result + "}")));
    }
    /// A sea of empty cells with one cell changed.
    static std::string Sea(int cell = 0, int code = 1, int cells = 35) {
        std::string map;
        // Cells are joined without spaces, so with one-digit codes every cell takes two
        // characters. A later test relies on this to change a second cell.
        for (int i = 0; i < cells; ++i) map += (i ? "," : "") + std::to_string(i == cell ? code : 1);
        return "[" + map + "]";
    }

    int fired = 0;
    Ref<Node> listener;
};

TEST_F(Rarevuv, TheMapTakesThirtyFiveCellsAndSixLevelsWhateverTheServerSends) {
    // Forty cells are sent and the changed one is the last that fits, cell 34. Of the eight prizes
    // the first six are kept.
    Map(R"({"mission": 9, "pos": 3, "totalChip": 1200, "chips": [1, 2, 3, 4, 5, 6, 7, 8], "map": )" + Sea(34, 8, 40) +
        "}");
    EXPECT_EQ(Data().map.size(), 35u);
    EXPECT_EQ(Data().map[34], 8);
    EXPECT_EQ(Data().levelGains.size(), 6u);
    // The picture index counts from 0 while levels count from 1, so level 2 gives 1. A level
    // outside the range gives no value, which is different from an index of 0.
    EXPECT_FALSE(Data().MissionIndex()) << "level 9 has no picture";
    EXPECT_FALSE(Data().LevelGain(7));
    EXPECT_EQ(Data().LevelGain(6), 6);
    EXPECT_EQ(Data().totalGain, 1200);

    // Both the map and the position are out of step with the grid: twenty cells are filled up to
    // 35, and cell 40 reads as 0 instead of reaching past the map.
    Map(R"({"mission": 2, "pos": 40, "chips": [], "map": )" + Sea(0, 5, 20) + "}");
    EXPECT_EQ(Data().map.size(), 35u) << "a short map is filled with cells that hold nothing";
    EXPECT_EQ(Data().CellCode(40), 0);
    EXPECT_EQ(Data().MissionIndex(), 1);
}

TEST_F(Rarevuv, APirateCellTakesThePirateUnlessItIsOver) {
    const std::string sea = Sea(4, GameRarevuvData::kPirate);
    // The pirate is read because the boat's own cell, 4, is a pirate cell.
    Map(R"({"mission": 1, "pos": 4, "chips": [], "map": )" + sea +
        R"(, "pirate": {"isOver": false, "totalBlood": 9000, "hurt": 2500, "hitTimes": 3, "leftSeconds": 60,
           "killRewards": [{"name": "user:chip", "count": 500}, {"name": "item:13104", "count": 2}]}})");
    EXPECT_FALSE(Data().isOver);
    // The server sends the total and the damage done, and the model keeps the rest: 9000 - 2500 =
    // 6500.
    EXPECT_EQ(Data().leftBlood, 6500);
    EXPECT_EQ(Data().hitTimes, 3);
    EXPECT_EQ(Data().huntingLeftSeconds, 60);
    EXPECT_THAT(Data().pirateRewardItems, testing::ElementsAre(MsgCommonItem(101, 500), MsgCommonItem(3104, 2)));

    // The total of 1 in this reply must not be taken over, since the hunt it belongs to has ended.
    Map(R"({"mission": 1, "pos": 4, "chips": [], "map": )" + sea + R"(, "pirate": {"isOver": true, "totalBlood": 1}})");
    EXPECT_TRUE(Data().isOver);
    EXPECT_EQ(Data().leftBlood, 6500) << "an ended hunt keeps the values it had";
    // Cleared by hand, because the reply before had already set it. Otherwise the last check would
    // pass without the handler doing anything.
    Data().isOver = false;
    Map(R"({"mission": 1, "pos": 4, "chips": [], "map": )" + sea + "}");
    EXPECT_TRUE(Data().isOver) << "a pirate cell without a pirate counts as over";
}

TEST_F(Rarevuv, AMoveTurnsItsDirectionForTheScreenAndPaysACompassUnlessItTeleports) {
    Shown().compass = 5;
    Data().pos = 9;
    EventCenter::Listen(Events::EVT_RAREVUV_MOVE, {listener, [this] { ++fired; }});
    // The server gives a direction as row and column, and the screen wants x and y with y pointing
    // up. So x is the column and y the negated row: [1, 0] becomes (0, -1) and [0, -1] becomes
    // (-1, 0).
    Move(
        R"({"code": 0, "res": {"nextPos": 16, "moveType": 1, "dir": [1, 0], "rewards": [{"name": "user:chip", "count": 300}]}})");
    EXPECT_EQ(Data().prePos, 9);
    EXPECT_EQ(Data().pos, 16);
    EXPECT_EQ(Data().dir, (Vec2{0, -1})) << "a row down is down the screen";
    EXPECT_THAT(Data().rewardItems, testing::ElementsAre(MsgCommonItem(101, 300)));
    EXPECT_EQ(Shown().compass, 4);
    // Move type 3 is the teleport, so the compasses stay at 4 although the move succeeds and
    // raises its event.
    Move(R"({"code": 0, "res": {"nextPos": 2, "moveType": 3, "dir": [0, -1]}})");
    EXPECT_EQ(Data().dir, (Vec2{-1, 0}));
    EXPECT_EQ(Shown().compass, 4) << "a teleport is free";
    EXPECT_EQ(fired, 2);

    int refused = 0;
    EventCenter::Listen(Events::EVT_RAREVUV_MOVE_REFUSED, {listener, [&] { ++refused; }});
    // The refused reply still carries a target cell, 30, which must be ignored. The position stays
    // 2, and a separate event is raised in place of the move event.
    Move(R"({"code": 1, "res": {"nextPos": 30, "moveType": 1}})");
    EXPECT_EQ(Data().pos, 2);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(refused, 1) << "the map hears of the refusal, to give the button back";
}

TEST_F(Rarevuv, TheDailyNoticeWithoutARewardKeepsTheTreasureItShows) {
    // The argument continues the JSON object after its last field, so each call decides what the
    // rewards field holds.
    const auto notice = [](const std::string& rewards) {
        OnMsgRarevuvNotifyDailyReward(*ReadRecord<MsgRarevuvNotifyDailyReward>(Json::Parse(
            R"({"cmd": "game", "result": {"res": {"totalCount": 0, "dayUseCount": 4, "dayLeftSeconds": 70,
                "recvFlag": false)" +
            rewards + "}}}")));
    };
    notice(R"(, "rewards": [{"name": "item:13559", "count": 5}])");
    EXPECT_EQ(Data().dailyRewardItem, MsgCommonItem(kCompass, 5));
    notice(R"(, "rewards": [])");
    EXPECT_EQ(Data().dailyRewardItem, MsgCommonItem(kCompass, 5));
    EXPECT_EQ(Data().dailyRewardLeftSeconds, 70);
    EXPECT_FALSE(Data().alreadyGet);
    // Each row is used, total and expected fill. A total of zero or less gives 0 and avoids the
    // division, and 12 of 10 is held at a full bar.
    const std::tuple<int, int, float> bars[] = {{4, 0, 0}, {3, 10, 0.3f}, {12, 10, 1}, {0, -2, 0}};
    for (const auto& [used, total, fill] : bars) EXPECT_FLOAT_EQ(DailyProgress(used, total), fill) << used << total;
}

// The doubled 30 becomes 60 for display only: the blood left is taken as the server sends it and
// not lowered again. The compass was paid when the shot was fired, so lowering it here would
// charge twice.
TEST_F(Rarevuv, AnAttackReplyDoublesItsHitAndLeavesTheCompassesToTheWindow) {
    Shown().compass = 3;
    OnMsgRarevuvHuntingAttack(*ReadRecord<MsgRarevuvHuntingAttack>(Json::Parse(
        R"({"cmd": "game", "result": {"code": 0, "res": {"leftBlood": 400, "attackType": 2, "hitValue": 30, "isDouble": true}}})")));
    EXPECT_EQ(Data().hitValue, 60);
    EXPECT_EQ(Data().leftBlood, 400);
    EXPECT_EQ(Shown().compass, 3);
}

TEST_F(Rarevuv, AShotIsJudgedByTheNeedleAgainstTheMarkHalfATurnAway) {
    // The distance between needle and mark decides, on either side: up to 10 degrees gives 2, up
    // to 25 gives 1, and more gives 0. So 190.5 against 180 just misses the best result, and 115
    // against 140, exactly 25 away, still counts as 1.
    const std::tuple<float, float, int> shots[] = {{190, 180, 2},    {190.5f, 180, 1}, {205, 180, 1},
                                                   {205.5f, 180, 0}, {115, 140, 1},    {170, 180, 2}};
    for (const auto& [angle, aim, result] : shots) {
        EXPECT_EQ(RarevuvHuntingGame::GetResultIndex(angle, aim), result) << angle << " against " << aim;
    }
    EXPECT_EQ(RarevuvHuntingGame::HitValueOf(2), 1500);
    EXPECT_EQ(RarevuvHuntingGame::HitValueOf(0), 800);
    EXPECT_EQ(RarevuvHuntingGame::SecondsText(3725), "01:02:05");
    // The time stays in hours for longer than one day: 89999 seconds is 24:59:59, and only from 25
    // hours, 90000 seconds, is it shown in days.
    EXPECT_EQ(RarevuvLevel::GetSecondTimeString(89999), "24 : 59 : 59");
    EXPECT_EQ(RarevuvLevel::GetSecondTimeString(90000), "1 d");
    // Angles run counterclockwise from straight up, so left is 90 and right is 270.
    EXPECT_NEAR(RarevuvCompass::AngleOf({0, 1}), 0, 1e-3);
    EXPECT_NEAR(RarevuvCompass::AngleOf({-1, 0}), 90, 1e-3);
    EXPECT_NEAR(RarevuvCompass::AngleOf({1, 0}), 270, 1e-3);
}

TEST_F(Rarevuv, TheHuntShowsBloodNoLowerThanNothingAndLowersTheCompassesOncePerShot) {
    Shown().compass = 4;
    Data().totalBlood = 10000;
    Data().leftBlood = 700;
    // A series has ten shots, and nine are used, so one is left. With 700 blood even the weakest
    // result, 800, sinks the pirate.
    Data().hitTimes = 9;
    const Ref<RarevuvHuntingGame> hunt =
        Asset::LoadPrefab<RarevuvHuntingGame>(UI::canvas, "ui_activity_rarevuv", "hunting_game");
    EXPECT_EQ(hunt->attackLeftCount, 1);
    // A shot takes two presses, one to start it and one to fire. Only one compass may go for the
    // pair, from 4 to 3.
    Press("hunting_game/fire");
    Wait(0.3f);
    Press("hunting_game/fire");
    // The model goes below zero at once, while the label is drawn later and stops at 0. The tenth
    // shot also sets the count of hits back to 0.
    EXPECT_LT(Data().leftBlood, 0) << "every shot does more than 800";
    EXPECT_EQ(Data().hitTimes, 0);
    EXPECT_EQ(Shown().compass, 3);
    Wait(2.1f);
    EXPECT_EQ(hunt->bloodText->text, "0/10000");
    EXPECT_FALSE(IsShown("hunting_game/fire")) << "a sunk pirate takes no more shots";
    Wait(2.6f);
    // Closing the reward ends the hunt: its window goes, and the blood is set to full for the next
    // pirate.
    Press("rarevuv_reward/card/close");
    Wait(0.1f);
    EXPECT_FALSE(IsShown("hunting_game"));
    EXPECT_EQ(Data().leftBlood, GameRarevuvData::kFullBlood);
}

TEST_F(Rarevuv, ALostSeriesHealsThePirateAndSaysSo) {
    Data().totalBlood = 10000;
    // The last shot of the series meets a pirate at full health, which one shot cannot sink.
    Data().leftBlood = 10000;
    Data().hitTimes = 9;
    Asset::LoadPrefab(UI::canvas, "ui_activity_rarevuv", "hunting_game");
    Press("hunting_game/fire");
    Press("hunting_game/fire");
    // After the shot has played out, the blood is back at its full 10000 and the player has ten
    // new shots.
    Wait(2.1f);
    EXPECT_EQ(Data().leftBlood, 10000);
    EXPECT_EQ(Find("hunting_game")->Get<RarevuvHuntingGame>()->attackLeftCount, 10);
    WaitFor("rarevuv_message_faild");
    Press("rarevuv_message_faild/anchor/window_body/stay");
}

TEST_F(Rarevuv, ADropIsFlownAndCreditedOnceHoweverManyWidgetsStart) {
    // Sets what a drop notice would leave in the model, so that the widget finds a drop waiting
    // when it starts.
    Data().isGetItem = true;
    Data().fishId = 77;
    Data().itemCount = 250;
    Asset::LoadPrefab(UI::canvas, "ui_game_ui", "game_ui_rarevuv");
    Step(2);
    // All 250 compasses are credited in a single entry. Only the number of icons that fly is
    // limited, as the checks at the end show.
    ASSERT_EQ(Shown().evtLists.size(), 1u);
    EXPECT_EQ(Shown().evtLists[0].count, 250) << "the credit holds every compass";
    EXPECT_EQ(Shown().evtLists[0].itemId, kCompass);
    // The first widget has used up the waiting drop. If it stayed marked, each new widget would
    // credit the 250 again.
    Asset::LoadPrefab(UI::canvas, "ui_game_ui", "game_ui_rarevuv");
    Step(2);
    EXPECT_EQ(Shown().evtLists.size(), 1u) << "a later widget does not replay the drop";
    EXPECT_EQ(RarevuvItem::FlightsFor(250), RarevuvItem::kMostFlights);
    EXPECT_EQ(RarevuvItem::FlightsFor(3), 3);
}

// Adds an open map to the fixture and short forms for the replies that move the boat.
class RarevuvMap : public Rarevuv {
protected:
    static constexpr char kMove[] = "main/sea/boat/move";

    Ref<RarevuvMain> Open(const std::string& sea, int pos, int mission = 1) {
        // The map view is loaded before the reply comes, so it is filled through the event, as a
        // player would see it. The doubled braces below are plain braces to Format.
        const Ref<RarevuvMain> map = Asset::LoadPrefab<RarevuvMain>(UI::canvas, "ui_activity_rarevuv", "main");
        Map(Format(R"({{"mission": {0}, "pos": {1}, "totalChip": 900, "chips": [10, 20, 30, 40, 50, 60], "map": {2}}})",
                   mission, pos, sea));
        Step(2);
        return map;
    }
    // Builds an accepted move. The direction and rewards are passed as JSON text, and rewards are
    // empty unless a test gives some.
    static void Reply(int nextPos, int moveType, const std::string& dir, const std::string& rewards = "[]") {
        Move(Format(R"({{"code": 0, "res": {{"nextPos": {0}, "moveType": {1}, "dir": {2}, "rewards": {3}}}}})", nextPos,
                    moveType, dir, rewards));
    }
};

TEST_F(RarevuvMap, ARefusedMoveGivesTheButtonBackAndAWhirlpoolKeepsItUntilTheNextArrival) {
    Shown().compass = 3;
    // The boat starts one cell before a whirlpool at cell 11, so the next normal move lands on it.
    const Ref<RarevuvMain> map = Open(Sea(11, GameRarevuvData::kTeleport), 10);
    Press(kMove);
    EXPECT_FALSE(IsShown(kMove));
    EXPECT_TRUE(map->MoveInFlight());
    Move(R"({"code": 1})");
    Step();
    EXPECT_TRUE(IsShown(kMove)) << "a refusal ends the move as an arrival would";

    Press(kMove);
    Reply(11, GameRarevuvData::kNormal, "[0, -1]");
    Step();
    EXPECT_TRUE(IsShown("main/compass"));
    // Ends just after the spin of 3.75 seconds, when the compass has gone and the boat is under
    // way.
    Wait(3.9f);
    EXPECT_FALSE(IsShown("main/compass")) << "the spin takes 3.75 s";
    // The mirror image follows the direction in the reply and not the cells, which here lie the
    // other way.
    EXPECT_EQ(map->boatImage->GetNode()->LocalScale().x, -1) << "a move to the left mirrors the boat";
    // Five seconds after the reply the boat has arrived, but the whirlpool has already started the
    // next move. The button must stay hidden, or the player could ask for another one in between.
    Wait(1.1f);
    EXPECT_TRUE(map->MoveInFlight()) << "the whirlpool sails on at once";
    EXPECT_FALSE(IsShown(kMove));
    Reply(30, GameRarevuvData::kTeleportMove, "[0, 0]");
    Step();
    EXPECT_FALSE(IsShown("main/compass")) << "a teleport does not spin";
    // Without the spin the teleport takes between 1 and 2.1 seconds, so the button is checked on
    // both sides of the arrival.
    Wait(1);
    EXPECT_FALSE(IsShown(kMove));
    Wait(1.1f);
    EXPECT_TRUE(IsShown(kMove));
    EXPECT_EQ(map->boat->LocalPosition(), map->mapNodes[30].tran->LocalPosition());
    // Cell 30 is in the last of five rows of seven (30 / 7 = 4, counted from 0), so the button
    // moves to the side of the boat.
    EXPECT_EQ(map->moveBtn->LocalPosition(), (Vec3{140, 0, 0})) << "beside the boat on the last row";
}

TEST_F(RarevuvMap, AMoveAcrossTheEdgeSailsAHundredOutAndComesToRestOnItsCell) {
    Shown().compass = 1;
    // Cell 6 ends the first row and cell 0 begins it, so a move to the right leaves the map on one
    // side and enters on the other.
    const Ref<RarevuvMain> map = Open(Sea(), 6);
    const Vec3 from = map->boat->LocalPosition();
    Press(kMove);
    Reply(0, GameRarevuvData::kAcross, "[0, 1]");  // To the right on the screen.
    Step();
    Wait(3.8f);  // The compass.
    ASSERT_FALSE(IsShown("main/compass"));
    float out = 0;
    bool jumped = false;
    // Steps frame by frame to catch the jump. Sailing moves the boat by less than 20 in a frame,
    // so a larger change is the jump to the other side. Until then the distance from the start is
    // noted, and its last value is how far the boat sailed out. The limit of 200 frames ends the
    // loop if the move never does.
    for (int frame = 0; frame < 200 && map->MoveInFlight(); ++frame) {
        const Vec3 before = map->boat->LocalPosition();
        Step();
        const Vec3 at = map->boat->LocalPosition();
        if (std::abs(at.x - before.x) > 20) jumped = true;
        if (!jumped) out = at.x - from.x;
    }
    EXPECT_TRUE(jumped);
    EXPECT_NEAR(out, 100, 0.01f);
    // The boat enters from outside the map, so its final place is compared with the cell itself
    // and not with the point it jumped to.
    const Vec3 cell = map->mapNodes[0].tran->LocalPosition();
    Step(3);
    EXPECT_NEAR(map->boat->LocalPosition().x, cell.x, 0.01f);
    EXPECT_NEAR(map->boat->LocalPosition().y, cell.y, 0.01f);
}

TEST_F(RarevuvMap, TheGoldCountGrowsWithEachFindWhileTheMapIsOpen) {
    Shown().compass = 2;
    std::string sea = Sea(4, GameRarevuvData::kGoldMiddle);
    // The text is a bracket followed by a digit and a comma per cell, so cell 11 stands at
    // character 1 + 2 x 11 = 23. The check after loading confirms that the right cell was changed.
    sea[1 + 2 * 11] = '0' + GameRarevuvData::kGoldSmall;
    const Ref<RarevuvMain> map = Open(sea, 3);
    ASSERT_EQ(Data().CellCode(11), GameRarevuvData::kGoldSmall);
    EXPECT_EQ(map->gainText->text, "900");
    struct Find {
        int nextPos;
        const char* dir;
        const char* rewards;
        const char* shown;
    };
    // The count starts at the 900 from the map reply: 900 + 3000 = 3,900, then + 1000 = 4,900. The
    // item in the second find is not gold and adds nothing.
    const Find finds[] = {
        {4, "[0, 1]", R"([{"name": "user:chip", "count": 3000}])", "3,900"},
        {11, "[1, 0]", R"([{"name": "user:chip", "count": 1000}, {"name": "item:13104", "count": 1}])", "4,900"},
    };
    for (const Find& find : finds) {
        Press(kMove);
        Reply(find.nextPos, GameRarevuvData::kNormal, find.dir, find.rewards);
        // Covers the spin and the sailing, so the find has been paid when the text is read.
        Wait(4.9f);
        ASSERT_FALSE(map->MoveInFlight());
        EXPECT_EQ(map->gainText->text, find.shown) << "after the find at cell " << find.nextPos;
        Press("rarevuv_reward/card/close");
        Step(2);
    }
    // A new map reply replaces the count added up on the screen: 5,000 takes the place of 4,900
    // and is not added to it.
    Map(R"({"mission": 1, "pos": 11, "totalChip": 5000, "chips": [10, 20, 30, 40, 50, 60], "map": )" + Sea() + "}");
    Step();
    EXPECT_EQ(map->gainText->text, "5,000") << "the server's count holds when the map comes";
}

TEST_F(RarevuvMap, WithoutCompassesTheMapOffersToGoFishing) {
    // The fixture has set the compasses to 0, so the press meets the check for compasses before
    // any move begins, and the button stays.
    Open(Sea(), 3);
    Press(kMove);
    WaitFor("rarevuv_message_lessitem");
    EXPECT_TRUE(IsShown(kMove)) << "nothing was asked of the server";
    Press("rarevuv_message_lessitem/anchor/window_body/leave");
    Step(2);
    EXPECT_FALSE(IsShown("main"));
}

TEST_F(RarevuvMap, TheLastLevelsTreasurePaysItsPrizeThenTheWholeVoyageThenShowsTheLevels) {
    Shown().compass = 1;
    // The boat is on the last level, one cell before the destination at 17, and has exactly the
    // one compass needed.
    Open(Sea(17, GameRarevuvData::kDestination), 16, GameRarevuvData::kLevels);
    Press(kMove);
    Reply(17, GameRarevuvData::kNormal, "[0, 1]");
    Wait(4.9f);
    const Ref<RarevuvReward> prize = WaitFor("rarevuv_reward")->Get<RarevuvReward>();
    // The prize is the sixth entry of the list that Open sends, 60.
    EXPECT_EQ(prize->item1->Find("num")->Get<Text>()->text, "x60") << "the sixth level's prize";
    EXPECT_TRUE(prize->bigReward->IsActiveSelf());
    Press("rarevuv_reward/card/close");
    Step(2);
    // The second panel comes only after the first is closed. It pays the total of the voyage, 900,
    // and the list of levels opens after that one.
    const Ref<RarevuvReward> whole = WaitFor("rarevuv_reward")->Get<RarevuvReward>();
    EXPECT_EQ(whole->item1->Find("num")->Get<Text>()->text, "x900");
    Press("rarevuv_reward/card/close");
    WaitFor("rarevuv_level");
}

TEST_F(Rarevuv, TheRewardPanelPlacesUpToThreeEntriesAndCreditsThoseItShows) {
    // Each call loads another panel and leaves the earlier ones open, while the compasses they
    // credit add up in the shared properties.
    const auto panel = [](const std::vector<MsgCommonItem>& items) {
        const Ref<RarevuvReward> reward =
            Asset::LoadPrefab<RarevuvReward>(UI::canvas, "ui_activity_rarevuv", "rarevuv_reward");
        reward->InitItem(items);
        return reward;
    };
    // Two entries sit evenly around the middle. Only the compass entry changes the compass count,
    // by 2.
    const Ref<RarevuvReward> two = panel({{101, 5}, {kCompass, 2}});
    EXPECT_EQ(two->item1->AnchoredPosition().x, -113);
    EXPECT_EQ(two->item2->AnchoredPosition().x, 113);
    EXPECT_FALSE(two->item3->IsActiveSelf());
    EXPECT_EQ(Shown().compass, 2) << "the compasses are on show at once";
    // Three compasses are added to the 2 from before, giving 5. With the hidden fourth entry it
    // would be 9.
    const Ref<RarevuvReward> four = panel({{kCompass, 1}, {kCompass, 1}, {kCompass, 1}, {kCompass, 4}});
    EXPECT_EQ(four->item1->AnchoredPosition().x, -155);
    EXPECT_EQ(four->item2->AnchoredPosition().x, 0);
    EXPECT_EQ(four->item3->AnchoredPosition().x, 180);
    EXPECT_EQ(Shown().compass, 5) << "the fourth entry is neither shown nor credited";
    const Ref<RarevuvReward> unknown = panel({{987654, 3}});
    EXPECT_EQ(unknown->item1->Find("num")->Get<Text>()->text, "") << "an item the table lacks shows as a coin alone";
    EXPECT_TRUE(unknown->smallReward->IsActiveSelf());
}

TEST_F(Rarevuv, TheLevelRowsAndTheDailyTreasureFollowTheModel) {
    Data().mission = 3;
    // Level 3 is the current one, so both finished and later levels exist to be ordered.
    Data().levelGains = {10, 20, 30, 40, 50, 60};
    const Ref<Node> levels = Asset::LoadPrefab(UI::canvas, "ui_activity_rarevuv", "rarevuv_level");
    Step(2);
    std::vector<std::pair<int, int>> rows;  // Level and state, in the order shown.
    // The state is the index of the one icon that is on: 1 for the current level, 0 for those to
    // come and 2 for finished ones.
    for (const Ref<RarevuvLevelItem>& row : levels->GetAllInChildren<RarevuvLevelItem>()) {
        int state = 0;
        while (!row->stateIcon.at(state)->IsActiveSelf()) ++state;
        rows.push_back({row->level, state});
    }
    EXPECT_THAT(rows, testing::ElementsAre(std::pair{3, 1}, std::pair{4, 0}, std::pair{5, 0}, std::pair{6, 0},
                                           std::pair{1, 2}, std::pair{2, 2}))
        << "the finished levels go to the end";

    // The model is set before the window loads, because the window reads it while it starts. The
    // result lists claim, tomorrow and carry-on pictures, then the fill of the bar.
    const auto daily = [](int used, int total, bool claimed) {
        Data().dailyRewardDayUseCount = used;
        Data().dailyRewardTotalCount = total;
        Data().alreadyGet = claimed;
        const Ref<RarevuvDailyReward> window =
            Asset::LoadPrefab<RarevuvDailyReward>(UI::canvas, "ui_activity_rarevuv", "rarevuv_treasure");
        return std::tuple{window->getRewardImage->IsActiveSelf(), window->tomorrowImage->IsActiveSelf(),
                          window->goonChanllageImage->IsActiveSelf(), window->dailyRewardSlider->fillAmount};
    };
    EXPECT_EQ(daily(3, 10, false), std::tuple(false, false, true, 0.3f));
    // Reaching the total offers the claim. Once it is claimed the tomorrow picture takes over,
    // even at 12 of 10, where the bar stays full.
    EXPECT_EQ(daily(10, 10, false), std::tuple(true, false, false, 1.0f));
    EXPECT_EQ(daily(12, 10, true), std::tuple(false, true, false, 1.0f));
    EXPECT_EQ(daily(2, 0, false), std::tuple(true, false, false, 0.0f)) << "a day without a total fills nothing";
}

TEST_F(Rarevuv, TheCompassSettlesOnTheMovesDirection) {
    const Ref<Node> map = Asset::LoadPrefab(UI::canvas, "ui_activity_rarevuv", "main");
    const Ref<RarevuvCompass> compass = map->At("compass")->Get<RarevuvCompass>();
    // The compass is hidden until a move begins, so the test has to switch it on before Init can
    // run its spin.
    compass->GetNode()->SetActive(true);
    compass->Init({-1, 0});
    // The needle first turns past its target by kExtraTurn and then swings back. Left is 90
    // degrees, so 90 is where it must rest.
    EXPECT_NEAR(compass->dstAngle.z, 90 + RarevuvCompass::kExtraTurn, 1e-3);
    Wait(3.0f);
    EXPECT_NEAR(compass->needleTran->LocalEuler().z, 90, 0.5) << "the settle takes back the ten degrees";
    // Four seconds in all is past the 3.75 of the spin, after which the compass hides itself.
    Wait(1.0f);
    EXPECT_FALSE(compass->GetNode()->IsActiveSelf());
}

TEST_F(Rarevuv, TheLimitTipShowsForThreeSecondsUnlessTheDropHasNoFish) {
    // The tip is requested through the model before the widget exists, so the widget has to look
    // for it when it starts.
    Data().isShowTip = true;
    Asset::LoadPrefab(UI::canvas, "ui_game_ui", "game_ui_rarevuv");
    Step(2);
    EXPECT_TRUE(IsShown("game_ui_rarevuv/tip"));
    Wait(3.1f);
    EXPECT_FALSE(IsShown("game_ui_rarevuv/tip"));
    Data().isGetItem = true;
    // A drop without a fish has no place to fly from. The notice then shows no tip, although one
    // is requested, and credits nothing.
    Data().fishId = 0;
    Data().itemCount = 2;
    Data().isShowTip = true;
    EventCenter::Trigger(Events::EVT_RAREVUV_NOTIFY_ITEM);
    EXPECT_FALSE(IsShown("game_ui_rarevuv/tip"));
    EXPECT_TRUE(Shown().evtLists.empty());
}

}  // namespace
}  // namespace Fish
