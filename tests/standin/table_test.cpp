#include "standin/features/table/table.h"

#include <gmock/gmock.h>

#include "engine/net/http_fetch.h"
#include "standin/features/table_hud.h"
#include "standin/features/vip.h"
#include "standin/standin.h"
#include "tests/standin/client.h"

namespace standin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int kRoom = 28001;
constexpr int kWeapon = 2102;  // 20 gold a shot.
constexpr int64_t kGuestId = 10002;

/// A client that has asked for a seat.
class Player : public Client {
public:
    // A refused seat leaves no table_info, so `info` is then absent and `seat` names no real
    // place.
    Player(int port, int64_t userId, int room = kRoom) : Client(port) {
        LogIn(userId);
        Send("game", {{"action", "quick_start"}, {"roomId", room}});
        Listen();
        info = heard["table_info"]["result"];
        seat = {userId, info.GetInt64("tableId"), info.GetInt("seatId")};
    }

    // Speaks for the seat taken at the start; `seat` does not change after a leave.
    void Call(std::string_view cmd, const Json& params) {
        Send(cmd, Merged({{"tableId", seat.tableId}, {"seatId", seat.seatId}}, params));
    }

    /// The keys of everything that the server has said so far; `heard` keeps the last message of each.
    std::vector<std::string> Listen() {
        // Asking this last means that the loop needs no timeout: what the server sent before the
        // answer is read first.
        Send("user_info", {});  // Its answer marks the end.
        std::vector<std::string> keys;
        for (Json message = Next(); message != "closed" && message["cmd"] != "user_info"; message = Next()) {
            if (!message.IsObject()) continue;
            // Many messages share a cmd and differ by the action in their result, so the action is
            // the key where there is one. Messages without it, such as quick_start, go by their
            // cmd.
            keys.push_back(message["result"].GetString("action", message.GetString("cmd")));
            // Entries stay from one call to the next, so a key found here may be old; the returned
            // list tells what is new.
            heard[keys.back()] = message;
        }
        return keys;
    }

    Fish::Shooter seat;
    Json info;
    std::map<std::string, Json> heard;
};

class TableTest : public testing::Test {
protected:
    TableTest() {
        // With 30 gold the guest can pay one shot of 20 and keeps 10.
        standIn->accounts.Add({{"userId", kGuestId}, {"authorCode", "sample"}, {"gold", 30}, {"weaponId", kWeapon}});
        // Without endless groups and robots the messages are just those that the test causes, so
        // exact lists can be compared.
        Rules().endlessGroups = false;
        Rules().robots = false;
    }

    // The servers only act on a request or in Pass, so between the two their state is the test's.
    Tables& Rules() { return Tables::Of(*standIn.Lock()); }
    // A Player must be seated first, since this takes a table that is already open.
    Table& TheTable() { return *Rules().open.at(0); }

    // Goes second by second under one lock, so Pass(10) is ten steps of 1 and no request comes
    // between them.
    void Pass(int seconds) {
        const auto server = standIn.Lock();
        for (int i = 0; i < seconds; ++i) server->clock.Advance(1, server->clock.Now() + 1);
    }

    // Closes the session from the server's side, without the leave request that would give up the
    // seat.
    void Disconnect(int64_t userId) { standIn.Lock()->fish.SessionOf(userId)->Close(); }

    StandIn standIn{{.unixNow = 1'700'000'000}};
    const int port = standIn->ports.fish;
};

// Both clients share a table. The shooter gets fire_response and the other one fire_broadcast,
// while a catch and its chg reach both.
TEST_F(TableTest, TwoClientsSeeEachOthersShotsAndRaceForOneFish) {
    Rules().catchChance = 1;
    Player first(port, kSampleUserId), second(port, kGuestId);
    for (const char* bare : {"quick_start", "table_info"}) EXPECT_FALSE(first.heard[bare]["result"].Has("action"));
    EXPECT_EQ(second.seat.tableId, first.seat.tableId);
    EXPECT_EQ(second.info["players"].Size(), 2);
    const int fishId = TheTable().Spawn("bonus_1201");  // Its multiple is 60.
    EXPECT_THAT(first.Listen(), ElementsAre("sit", "add_group"));

    // The last number is the bullet's id, which the hit at the end names again.
    first.Fire(first.seat, {kWeapon, 0.25f, 0, 7});
    EXPECT_THAT(first.Listen(), ElementsAre("fire_response"));
    second.Fire(second.seat, {kWeapon, 0, 0, 1});
    second.Hit(second.seat, {1, kWeapon, fishId});
    EXPECT_THAT(second.Listen(), ElementsAre("add_group", "fire_broadcast", "fire_response", "catch_success", "chg"));
    EXPECT_EQ(second.heard["fire_broadcast"].GetFloat("x"), 0.25f);
    // 30 gold, less 20 for the shot, plus 60 times the stake of 20, makes 1210.
    EXPECT_EQ(second.heard["chg"]["result"]["ud"].GetInt("chip"), 30 - 20 + 60 * 20);

    // Bullet 7 was paid for, but the fish is already caught, so even a catch chance of 1 gives
    // catch_failed.
    first.Hit(first.seat, {7, kWeapon, fishId});
    EXPECT_THAT(first.Listen(), ElementsAre("fire_broadcast", "catch_success", "chg", "catch_failed"));

    second.Call("table_call", {{"action", "leave"}});
    EXPECT_THAT(second.Listen(), ElementsAre("leave"));
    EXPECT_TRUE(second.heard["leave"]["result"].GetBool("isForce"));
    EXPECT_THAT(first.Listen(), ElementsAre("leave"));

    // Sent without Call, because the player has left: the request names table 0 and seat 0.
    second.Send("table_call2", {{"action", "get_settle_box"}, {"boxId", 1}, {"tableId", 0}, {"seatId", 0}});
    // Waits until the server has handled the claim before the account is read.
    second.Listen();
    EXPECT_EQ(standIn->accounts.At(kGuestId).State<SettleBoxes>().claims.at(1), 1);
}

TEST_F(TableTest, RefusesWhatAPlayerHasNotPaidForOrMayNotUse) {
    Rules().catchChance = 1;
    // Room 28003 does not take this guest. The temporary client is gone before the guest logs in
    // again below.
    EXPECT_TRUE(Player(port, kGuestId, 28003).info.IsAbsent());
    Player other(port, kSampleUserId), player(port, kGuestId);
    const int fishId = TheTable().Spawn("bonus_1201");
    // Takes the messages of the spawn out of the way, so that the lists below hold just the
    // answers.
    player.Listen();

    const auto reasonOfShot = [&](int weaponId) {
        player.Fire(player.seat, {weaponId, 0, 0, 1});
        player.Listen();
        return player.heard["fire_response"].GetInt("reason");
    };
    // The guest holds weapon 2102, so a shot with 2103 is refused. The 10 gold checked at the end
    // show that it cost nothing.
    EXPECT_NE(reasonOfShot(kWeapon + 1), 0);
    EXPECT_EQ(reasonOfShot(kWeapon), 0);
    // The first shot left 10 of the 30 gold, too little for another 20.
    EXPECT_NE(reasonOfShot(kWeapon), 0);

    // Bullet 2 was never fired, so its hit fails although the catch chance is 1.
    player.Hit(player.seat, {2, kWeapon, fishId});
    EXPECT_THAT(player.Listen(), ElementsAre("catch_failed"));
    // A shot in another player's seat gets no answer at all, not even a refusal.
    player.Fire(other.seat, {kWeapon, 0, 0, 1});
    EXPECT_THAT(player.Listen(), IsEmpty());
    EXPECT_EQ(standIn->accounts.At(kGuestId).gold, 10);
}

// A seat changes to a cannon that its player owns, which the whole table sees, and to no other. A VIP rank brings
// its cannon.
TEST_F(TableTest, ACannonIsChangedOnlyForOneThatThePlayerOwns) {
    Player other(port, kSampleUserId), player(port, kGuestId);
    other.Listen();
    const auto change = [&](int cannonId) {
        player.Call("table_call2", {{"action", "chgGunCrg"}, {"crgId", cannonId}});
        player.Listen();
        return player.heard["chgGunCrg"]["result"];
    };
    for (const int notOwned : {100, 2, 11}) EXPECT_NE(change(notOwned).GetInt("reason"), 0) << notOwned;
    // A refusal goes to the asker alone; the table hears of a change that was made.
    EXPECT_THAT(other.Listen(), IsEmpty());
    // Cannon 11 was refused at rank 0 and is granted at rank 1, while 12 still is not.
    standIn->accounts.At(kGuestId).vipLevel = 1;
    EXPECT_NE(change(12).GetInt("reason"), 0) << "the cannon of VIP 2";
    EXPECT_EQ(change(11).GetInt("reason"), 0);
    other.Listen();
    EXPECT_EQ(other.heard["chgGunCrg"]["result"].GetInt("crgId"), 11);
    EXPECT_EQ(other.heard["chgGunCrg"]["result"].GetInt("seatId"), player.seat.seatId);
}

TEST_F(TableTest, RobotsFillTheSeatsMakeRoomAndChangeHost) {
    Rules().robots = true;
    Player first(port, kSampleUserId);
    Pass(10);
    EXPECT_THAT(first.Listen(), testing::Contains("send_robot_fire_msg"));
    // Three robots join the one player.
    EXPECT_EQ(first.heard["send_robot_info"]["result"]["robot_info"].Size(), 3);

    Player second(port, kGuestId);
    // The robots do not keep a second player out: one of them gives up its place.
    EXPECT_EQ(second.seat.seatId, 2);
    first.Listen();
    // A robot's shot comes from the client that hosts the robots, under that client's user id and
    // the robot's seat. The same shot is ignored from the second player and broadcast from the
    // first.
    Fish::Shooter robot = first.seat;
    robot.seatId = 3;
    second.Fire(robot, {kWeapon, 0, 0, 1});
    EXPECT_THAT(second.Listen(), IsEmpty());
    first.Fire(robot, {kWeapon, 0, 0, 1});
    EXPECT_THAT(first.Listen(), ElementsAre("fire_broadcast"));

    Disconnect(kSampleUserId);
    second.Listen();
    // Once the host is gone, send_robot_info names the remaining player as the new host.
    EXPECT_EQ(second.heard["send_robot_info"]["result"].GetInt64("userId"), kGuestId);
}

// A lost connection keeps its seat for a while: coming back after 10 seconds finds it, and after
// 31 seconds the table itself is gone.
TEST_F(TableTest, AReconnectReturnsToTheSeatUnlessItComesTooLate) {
    Rules().preferredSeat = 3;
    const Player before(port, kSampleUserId);
    const int fishId = TheTable().Spawn("school_1");
    TheTable().sea.Kill(fishId);
    Disconnect(kSampleUserId);
    Pass(10);

    // With another seat preferred now, getting seat 3 again shows that the old place was kept.
    Rules().preferredSeat = 0;
    const Player after(port, kSampleUserId, 0);
    EXPECT_EQ(after.seat.tableId, before.seat.tableId);
    EXPECT_EQ(after.seat.seatId, 3);
    // The returning client learns which fish of a group have died, so that it does not show them
    // again.
    EXPECT_EQ(after.info["groups"][0]["died"], Json::Array({fishId}));
    // Longer than a lost seat is kept: the reconnect must have ended that countdown, or the table
    // would close here.
    Pass(60);
    EXPECT_EQ(Rules().open.size(), 1u);

    Disconnect(kSampleUserId);
    Pass(31);
    EXPECT_THAT(Rules().open, IsEmpty());
}

TEST_F(TableTest, TheSeaNeverRunsDryAndStandsStillWhileFrozen) {
    Rules().endlessGroups = true;
    const Player player(port, kSampleUserId);
    Sea& sea = TheTable().sea;
    std::set<FishType> seen;
    // Looks at the sea every 5 of 400 seconds, from the first moment on. The types are gathered
    // over the whole run, as one look need not show all four.
    for (int second = 0; second < 400; second += 5, Pass(5)) {
        EXPECT_GT(sea.LiveFishes().size(), 20u) << "at second " << second;
        for (const LiveFish& fish : sea.LiveFishes()) seen.insert(fish.type);
    }
    EXPECT_EQ(seen.size(), 4u);

    const size_t swimming = sea.LiveFishes().size();
    sea.Freeze();
    Pass(100);
    // The fish are counted before the clock moves again, so none can have come or gone since the
    // thaw.
    sea.Thaw();
    EXPECT_EQ(sea.LiveFishes().size(), swimming);
}

// A player's client hears of the experience its shots gained a few seconds after the first of them, and at once with
// a new level; robots gain none.
TEST_F(TableTest, ExperienceIsToldToThePlayerSoonAndAtEachLevel) {
    Account& account = standIn->accounts.At(kGuestId);
    // Enough for all shots, so that running out of gold sends no messages of its own.
    account.gold = 1000;
    Player player(port, kGuestId);
    player.Listen();
    for (int bullet = 1; bullet <= 2; ++bullet) player.Fire(player.seat, {kWeapon, 0, 0, bullet});
    EXPECT_THAT(player.Listen(), Not(Contains("chg"))) << "nothing yet";
    Pass(3);
    EXPECT_THAT(player.Listen(), Contains("chg"));
    const Json told = player.heard["chg"]["result"]["gd"];
    // One message carries the sum of both shots, not a message for each.
    EXPECT_EQ(told.GetInt("exp"), account.exp) << "both shots' points";
    EXPECT_GE(account.exp, 2);
    EXPECT_EQ(told.GetInt("level"), 1);

    account.exp = 99;
    player.Fire(player.seat, {kWeapon, 0, 0, 3});
    EXPECT_THAT(player.Listen(), testing::IsSupersetOf({"lvup", "chg"}));
    // The account keeps the total, while the client is told the points within its level. A shot
    // worth 1 point would make the total 100 and the told value 1.
    EXPECT_EQ(player.heard["chg"]["result"]["gd"].GetInt("exp"), account.exp - 99);
    EXPECT_EQ(player.heard["chg"]["result"]["gd"].GetInt("level"), 2);
    Pass(3);
    EXPECT_THAT(player.Listen(), Not(Contains("chg"))) << "all of it was told with the level";
}

// Money paid through the platform counts ten to the yuan; a rank reached is told to the whole table at once, and what
// is left over starts the way to the next.
TEST_F(TableTest, ATopUpThatReachesARankIsToldToTheTable) {
    // 90 points and 60 for the 6 yuan make 150; the rank takes 100 and 50 remain.
    standIn->accounts.Sample().State<VipProgress>().exp = 90;
    Player payer(port, kSampleUserId), other(port, kGuestId);
    // The rest has no meaning unless both share a table, so the test stops here otherwise.
    ASSERT_EQ(other.seat.tableId, payer.seat.tableId);
    payer.Listen();
    payer.Send("store_fish", {{"action", "order_transaction"}, {"prodId", "VK28C000610101"}});  // 6 yuan
    payer.Listen();
    const std::string orderId = payer.heard["order_transaction"]["result"].GetString("orderId");
    // The test plays the platform's part and reports the payment over HTTP, with the order id that
    // the server gave out.
    const std::string pay = Format("{0}open/v4/sk/ios/pay?userId={1}&orderId={2}&prodId=VK28C000610101",
                                   standIn->BaseUrl(), kSampleUserId, orderId);
    ASSERT_EQ(Json::Parse(HttpFetch({.url = pay, .timeout = 60}).body)["result"].GetInt("code"), 0);

    EXPECT_THAT(other.Listen(), Contains("vip_level_up"));
    const Json told = other.heard["vip_level_up"]["result"];
    EXPECT_EQ(told.GetInt64("userId"), kSampleUserId);
    EXPECT_EQ(told.GetInt("vipLevel"), 1);
    EXPECT_EQ(standIn->accounts.Sample().vipLevel, 1);
    EXPECT_EQ(standIn->accounts.Sample().State<VipProgress>().exp, 50);
}

}  // namespace
}  // namespace standin

namespace standin {
namespace {

// Relief gold waits for its countdown and is paid to a player without gold only; the draw needs five bonus fish.
TEST_F(TableTest, ReliefWaitsItsTurnAndTheDrawItsFish) {
    standIn->accounts.At(kGuestId).gold = 40;  // Two shots.
    Player player(port, kGuestId);
    for (int bullet = 1; bullet <= 2; ++bullet) player.Fire(player.seat, {kWeapon, 0, 0, bullet});
    const std::vector<std::string> heard = player.Listen();
    EXPECT_THAT(heard, testing::IsSupersetOf({"bkrpt", "countdown"}));
    EXPECT_EQ(player.heard["bkrpt"]["result"].GetInt("seatId"), player.seat.seatId);
    EXPECT_EQ(player.heard["countdown"]["result"].GetInt("senconds"), 60);

    const auto claim = [&] {
        player.Call("table_call2", {{"action", "get_benefits"}});
        player.Listen();
        return player.heard["get"]["result"];
    };
    // The same reason, 1, stands for a claim before the countdown ends and for one by a player who
    // has gold.
    EXPECT_EQ(claim().GetInt("reason"), 1) << "too early";
    Pass(60);
    const Json paid = claim();
    EXPECT_EQ(paid.GetInt("reason"), 0);
    EXPECT_EQ(paid.GetInt("chip"), Relief::kAmount);
    EXPECT_EQ(player.heard["timesLeft"]["result"].GetInt("left"), Relief::kGrantsADay - 1);
    // The two shots had used up all 40 gold, so the relief is the whole balance.
    EXPECT_EQ(standIn->accounts.At(kGuestId).gold, Relief::kAmount);
    EXPECT_EQ(claim().GetInt("reason"), 1) << "a player with gold gets none";

    const auto draw = [&] {
        player.Call("table_call2", {{"action", "lottery_task"}});
        player.Listen();
        return player.heard["lottery_task"]["result"];
    };
    EXPECT_EQ(draw().GetInt("reason"), 1);
    // Set directly in place of five catches; the draw uses up all five.
    standIn->accounts.At(kGuestId).State<BonusLottery>() = {.fishNum = 5, .pool = 1'500'000};
    const Json won = draw();
    EXPECT_EQ(won.GetInt("reason"), 0);
    EXPECT_EQ(won["reward"].GetInt("level"), 2) << "the silver grade counts from 0";
    EXPECT_EQ(standIn->accounts.At(kGuestId).State<BonusLottery>().fishNum, 0);
}

// A player whose shot leaves less gold than the cheapest shot of the room (10 here) has run out of gold: the table
// hears of it, the relief counts down, the discount wheel is offered, and the relief may be claimed with the rest.
TEST_F(TableTest, APlayerLeftWithLessThanTheCheapestShotIsBankrupt) {
    for (const int64_t gold : {int64_t{50}, int64_t{45}}) {
        // Two shots cost 40, so 50 leaves 10, which still pays the cheapest shot, and 45 leaves 5,
        // which does not.
        standIn->accounts.At(kGuestId).gold = gold;
        Player player(port, kGuestId);
        for (int bullet = 1; bullet <= 2; ++bullet) player.Fire(player.seat, {kWeapon, 0, 0, bullet});
        const std::vector<std::string> heard = player.Listen();
        if (gold == 50) {
            EXPECT_THAT(heard, Not(Contains("bkrpt"))) << "ten gold pays a shot";
            EXPECT_THAT(heard, Not(Contains("discount_gift_bkrpt")));
        } else {
            EXPECT_THAT(heard, testing::IsSupersetOf({"bkrpt", "countdown", "discount_gift_bkrpt"}));
            Pass(60);
            player.Call("table_call2", {{"action", "get_benefits"}});
            player.Listen();
            EXPECT_EQ(player.heard["get"]["result"].GetInt("reason"), 0);
            EXPECT_EQ(standIn->accounts.At(kGuestId).gold, 5 + Relief::kAmount);
        }
        // Gives up the seat, so that the next round starts with a fresh one; Listen waits until
        // that is done.
        player.Call("table_call", {{"action", "leave"}});
        player.Listen();
    }
}

// A laser and a nuclear bomb are weapons of their own: their catches pay at their own stakes, under which the client
// shows them, whatever cannon the seat has. A bomb blasts only once for each use paid for.
TEST_F(TableTest, ALaserAndABombPayAtTheirOwnStakesAndABombBlastsOncePerUse) {
    Rules().catchChance = 1;
    standIn->accounts.At(kGuestId).items = {{3110, 1}, {3106, 1}};
    Player player(port, kGuestId);
    // Sends one step of a skill and returns the keys of what came back, so a step that was ignored
    // shows as a missing key.
    const auto skill = [&](const char* subAction, int skillId, const Json& params) {
        player.Call("table_call",
                    Merged({{"action", "skill"}, {"subAction", subAction}, {"skillId", skillId}}, params));
        return player.Listen();
    };
    const int bombed = TheTable().Spawn("bonus_1201");  // Its multiple is 60.
    player.Listen();
    EXPECT_THAT(skill("explode", 5110, {{"catched", Json::Array({bombed})}}), Not(Contains("nbomb_explode")))
        << "no bomb was paid for";
    EXPECT_THAT(skill("use", 5110, {{"useDmd", 0}}), Contains("nbomb_use"));
    EXPECT_THAT(skill("explode", 5110, {{"catched", Json::Array({bombed})}}), Contains("nbomb_explode"));
    EXPECT_EQ(player.heard["nbomb_explode"]["result"].GetInt64("win"), 60 * 2000);
    const int64_t afterBomb = standIn->accounts.At(kGuestId).gold;
    // 30 + 120000 = 120030: the bomb's use took no gold, and its stake of 2000 counted, not the
    // cannon's 20.
    EXPECT_EQ(afterBomb, 30 + 60 * 2000);
    // This fish outlives the refused second blast and is then caught by the laser, at 60 times
    // 1000.
    const int again = TheTable().Spawn("bonus_1201");
    player.Listen();
    EXPECT_THAT(skill("explode", 5110, {{"catched", Json::Array({again})}}), Not(Contains("nbomb_explode")))
        << "one use, one blast";

    EXPECT_THAT(skill("use", 5106, {{"useDmd", 0}}), Contains("laser_use"));
    EXPECT_THAT(skill("penetrate", 5106, {{"fId", again}}), Contains("laser_penetrate"));
    EXPECT_EQ(player.heard["laser_penetrate"]["result"]["gain"].GetInt64("chip"), 60 * 1000);
    EXPECT_EQ(standIn->accounts.At(kGuestId).gold, afterBomb + 60 * 1000);
}

}  // namespace
}  // namespace standin
