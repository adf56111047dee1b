/*
 * Sends the table's messages through NetCenter and checks how they change the clock, the seats,
 * the weapons, the counters and the waves. The fixture listens to a fixed set of events from its
 * construction on and writes each down as its name and its rendered arguments; Heard returns these
 * lines and empties the list. Receive wraps the fields in "result", ReceiveRecord puts them beside
 * "cmd", and both then step a frame so that the handlers have run before the test looks. Many
 * tests send the same message for both seats, because the local player's counters must not follow
 * the neighbour's.
 */
#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/global.h"
#include "plugin/handlers/handler.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/net_center.h"
#include "tests/plugin/battle/battle_stage.h"

namespace Fish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Turns an event's arguments into one comparable text: 10002 and 2 become "[10002, 2]", and no
// arguments become "[]". Other kinds than bool, integer and text become "?", which keeps their
// place in the list visible.
std::string Render(const ValueList& args) {
    std::vector<std::string> parts;
    for (const Value& arg : args) {
        switch (arg.GetKind()) {
            case Value::Kind::Bool: parts.push_back(arg.AsBool() ? "true" : "false"); break;
            case Value::Kind::Integer: parts.push_back(std::to_string(arg.As<int64_t>())); break;
            case Value::Kind::Text: parts.push_back(arg.AsText()); break;
            default: parts.push_back("?");
        }
    }
    return "[" + Join(parts, ", ") + "]";
}

/// The server's messages to a table of the local player at seat 1 and the neighbour at seat 2, as the handlers take
/// them in the frame after they arrive.
class TableHandlers : public BattleStage {
protected:
    // Listening starts before a test calls Sit, so a listed event raised while sitting down would
    // turn up in the first Heard.
    TableHandlers() {
        for (const char* name :
             {"player_leave", "weapon_upgrade", "multiple_changed", "gold_info_change", "ARENA_SUB_BULLET",
              "special_fish_coming", "table_smile", "god_of_wealth_up", "boss_shenniu_update"}) {
            // A DynamicCallback takes the whole argument list, so one lambda serves events of
            // different signatures. The name is captured by value because the loop variable
            // changes with each turn.
            EventCenter::Listen(name, DynamicCallback{&listener, [this, name](const ValueList& args) {
                                                          heard.push_back(Format("{0} {1}", name, Render(args)));
                                                      }});
        }
    }

    void Receive(const char* cmd, Json result) {
        NetCenter::OnRecv(Json{{"cmd", cmd}, {"result", std::move(result)}});
        // OnRecv alone is not enough: the handlers take the message in the following frame, and a
        // check made before it would see the old state.
        Step();
    }

    /// As the network layer gives a binary record: its fields beside "cmd".
    void ReceiveRecord(const char* cmd, Json fields) {
        Json message{{"cmd", cmd}};
        for (const auto& [key, value] : fields.Members()) message.Set(key, value);
        NetCenter::OnRecv(message);
        Step();
    }

    // Emptying the list lets each later check name only the events since the last call.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(TableHandlers, AClockThatDriftsMoreThanFiveSecondsIsSetRight) {
    Sit();
    // GetServerNowTime counts milliseconds while the message gives seconds, hence the division.
    const double now = static_cast<double>(Utils::GetServerNowTime()) / 1000;
    // Five seconds is the edge that is still tolerated, so the clock stays at now; the sixty
    // seconds below are beyond it and are taken over. The margin of 0.1 allows for the time the
    // test itself uses.
    Receive("game_fish_sync", {{"nowServerTime", now + 5}, {"groups", Json::Array()}});
    EXPECT_NEAR(static_cast<double>(Utils::GetServerNowTime()) / 1000, now, 0.1);
    Receive("game_fish_sync", {{"nowServerTime", now + 60}, {"groups", Json::Array()}});
    EXPECT_NEAR(static_cast<double>(Utils::GetServerNowTime()) / 1000, now + 60, 0.1);
}

TEST_F(TableHandlers, ALeaveClearsTheSeatAndOnlyAForcedOneEndsTheTable) {
    // With the table released even a forced leave must pass without an event.
    Game::Release();
    Receive("leave", {{"userId", kNeighbour}, {"seatId", 2}, {"isForce", true}});
    EXPECT_THAT(Heard(), IsEmpty()) << "no table is being played";

    Sit();
    Receive("leave", {{"userId", kNeighbour}, {"seatId", 2}, {"isForce", true}});
    EXPECT_FALSE(Game::players->Get(2));
    Receive("leave", {{"userId", kMe}, {"seatId", 1}, {"isForce", false}});
    EXPECT_THAT(Heard(), ElementsAre("player_leave [10002, 2]", "player_leave [10001, 1]"));
    // This covers the neighbour's forced leave as well: it emptied seat 2 but left the table
    // playing.
    EXPECT_TRUE(Game::playing) << "leaving of one's own accord loads no scene";
    EXPECT_FALSE(Game::players->me());
}

TEST_F(TableHandlers, AnUpgradeChangesTheSeatsWeaponsAndOnlyTheLocalOnesDisplay) {
    Sit();
    // A known balance above the cost of 8 makes the deduction visible: 50 stays 50 for seat 2's
    // upgrade and becomes 42 for the local one.
    HandlerPlayerProperty::inst()->diamond = 50;
    const int64_t gold = HandlerPlayerProperty::inst()->gold;
    Receive("gup", {{"reason", 0}, {"seatId", 2}, {"gLv", 2105}, {"consume", {{"dmd", 8}}}, {"gain", {{"chip", 300}}}});
    EXPECT_EQ(Game::players->Get(2)->maxWeapon.weaponId, 2105);
    EXPECT_EQ(Game::players->Get(2)->curWeapon.weaponId, 2105);
    // The multiple follows from the new weapon, so it is read back rather than written out in the
    // expected text.
    const int multiple = Game::players->Get(2)->curWeapon.multiple;
    EXPECT_THAT(Heard(),
                ElementsAre("weapon_upgrade [2, 2105, 300]", Format("multiple_changed [2, {0}, false]", multiple)));
    EXPECT_EQ(HandlerPlayerProperty::inst()->diamond, 50);
    EXPECT_EQ(Me::weaponId, 2101);

    Receive("gup", {{"reason", 0}, {"seatId", 1}, {"gLv", 2104}, {"consume", {{"dmd", 8}}}, {"gain", {{"chip", 300}}}});
    EXPECT_EQ(Me::weaponId, 2104);
    EXPECT_EQ(HandlerPlayerProperty::inst()->diamond, 42);
    // The diamonds go at once, but the gold waits as a credit, so the test waits just over a
    // second. The sum is gold + 300 and not 600, which shows that seat 2's award was never
    // credited here.
    Wait(1.1f);
    EXPECT_EQ(HandlerPlayerProperty::inst()->gold, gold + 300) << "the award lands a second later";

    // A reason other than 0 is a refusal, and weapon 2104 stays.
    Receive("gup", {{"reason", 3}, {"seatId", 1}, {"gLv", 2110}});
    EXPECT_EQ(Me::weaponId, 2104);
}

TEST_F(TableHandlers, AMultipleChangeTakesTheLocalSeatForSeatZeroAndRaisesTheHighest) {
    Sit();
    // Seat 0 in the message stands for the local seat, so the change reaches me().
    Receive("gchg", {{"reason", 0}, {"seatId", 0}, {"gLv", 2103}});
    EXPECT_EQ(Game::players->me()->curWeapon.weaponId, 2103);
    EXPECT_EQ(Game::players->me()->maxWeapon.weaponId, 2103);
    // Going down from 2103 to 2102 changes the current weapon only; the highest is raised by a
    // change but not lowered.
    Receive("gchg", {{"reason", 0}, {"seatId", 1}, {"gLv", 2102}});
    EXPECT_EQ(Game::players->me()->curWeapon.weaponId, 2102);
    EXPECT_EQ(Game::players->me()->maxWeapon.weaponId, 2103);
    Receive("gchg", {{"reason", 1}, {"seatId", 1}, {"gLv", 2105}});
    EXPECT_EQ(Game::players->me()->curWeapon.weaponId, 2102);
}

TEST_F(TableHandlers, OnlyAnotherSeatsShotChangesItsGoldButEveryShotIsQueued) {
    Sit();
    ReceiveRecord("fire_broadcast", {{"seatId", 1}, {"bulletId", 3}, {"x", 0.5}, {"y", 0.5}, {"gold", 7}});
    ReceiveRecord("fire_broadcast", {{"seatId", 2}, {"bulletId", 4}, {"x", 0.5}, {"y", 0.5}, {"gold", 900}});
    // The local shot is queued without touching the gold, so the 7 it carries is ignored and 1000
    // stays. For seat 2 the balance is announced before the bullet.
    EXPECT_THAT(Heard(),
                ElementsAre("ARENA_SUB_BULLET [1]", "gold_info_change [10002, 900, false]", "ARENA_SUB_BULLET [2]"));
    EXPECT_EQ(Game::players->me()->gold, 1000);
    EXPECT_EQ(Game::players->Get(2)->gold, 900);
    // The two lengths are added so that the check holds in whichever of them the bullet is
    // counted.
    EXPECT_EQ(Game::bulletManager->GetFireLength(1) + Game::bulletManager->GetReadyLength(1), 1);
    EXPECT_EQ(Game::bulletManager->GetFireLength(2) + Game::bulletManager->GetReadyLength(2), 1);
}

TEST_F(TableHandlers, AnEmoteCostsTheLocalSenderByItsPriceAndARefusalOnlySays) {
    Sit();
    HandlerPlayerProperty::inst()->gold = 20000;
    // The first emote costs 3000 (20000 to 17000), the second 12000 (17000 to 5000). The third
    // would cost 12000 again, more than the 5000 left, so nothing is taken.
    const std::pair<int, int64_t> prices[] = {{11302, 17000}, {11303, 5000}, {11303, 5000}};
    for (const auto& [smileId, left] : prices) {
        Receive("table_smile", {{"code", 0}, {"seatId", 1}, {"toSeatId", 2}, {"smileId", smileId}});
        EXPECT_EQ(HandlerPlayerProperty::inst()->gold, left) << smileId;
    }
    Receive("table_smile", {{"code", 0}, {"seatId", 2}, {"toSeatId", 1}, {"smileId", 11302}});
    Receive("table_smile", {{"code", 5}, {"msg_key", "string_title_notice"}, {"seatId", 1}, {"smileId", 11302}});
    EXPECT_EQ(HandlerPlayerProperty::inst()->gold, 5000);
    // The third emote is still shown but has no gold_info_change after it, the neighbour's emote
    // costs nothing here, and the refused one raises no event.
    EXPECT_THAT(Heard(), ElementsAre("table_smile [1, 2, 11302]", "gold_info_change [10001, 17000, false]",
                                     "table_smile [1, 2, 11303]", "gold_info_change [10001, 5000, false]",
                                     "table_smile [1, 2, 11303]", "table_smile [2, 1, 11302]"));
    Wait(0.3f);
    EXPECT_TRUE(ShowsText("Notice")) << "the refusal's text";
}

TEST_F(TableHandlers, TheFirstSpecialGroupThatIsQueuedIsAnnounced) {
    Sit();
    const double elapsed = Utils::GetServerTimeElapse();
    // The first boss_kraken is passed over for the announcement, its time being 5000 seconds gone,
    // and group_01 is no special group. That leaves special_bomb with id 300, and the later
    // boss_kraken is queued without a word.
    Receive("add_group",
            {{"groups", Json::Array({Json{{"grpId", "boss_kraken"}, {"enT", elapsed - 5000}, {"fStartId", 100}},
                                     Json{{"grpId", "group_01"}, {"enT", elapsed + 1}, {"fStartId", 200}},
                                     Json{{"grpId", "special_bomb"}, {"enT", elapsed + 1}, {"fStartId", 300}},
                                     Json{{"grpId", "boss_kraken"}, {"enT", elapsed + 1}, {"fStartId", 400}}})}});
    const std::vector<std::string> said = Heard();
    ASSERT_EQ(said.size(), 1u);
    // Only the start is compared, which leaves the arguments after the id open.
    EXPECT_THAT(said[0], testing::StartsWith("special_fish_coming [300, "));
    EXPECT_TRUE(Game::fishManager->GetByFishId(200) && Game::fishManager->GetByFishId(400)) << "all are queued";
}

TEST_F(TableHandlers, TheBossesMetersAreKeptAndAnnounced) {
    Sit();
    Receive("fortune_boss_update", {{"value", 40}, {"type", 2}, {"level", 3}, {"maxValue", 100}});
    Receive("shenniu_boss_update", {{"value", 7}, {"type", 1}, {"maxValue", 50}});
    // The events give level, value and maximum for the first boss and value and maximum for the
    // second; the type is in neither.
    EXPECT_THAT(Heard(), ElementsAre("god_of_wealth_up [3, 40, 100]", "boss_shenniu_update [7, 50]"));
    const Handler& handler = *Handler::inst();
    EXPECT_EQ(handler.goldOfWealthLevel, 3);
    EXPECT_EQ(handler.goldOfWealthValue, 40);
    // Still 100 after the second message brought a maximum of 50: each boss keeps its own, the
    // other in shenniuMaxValue.
    EXPECT_EQ(handler.maxValue, 100);
    EXPECT_EQ(handler.shenniuValue, 7);
    EXPECT_EQ(handler.shenniuType, 1);
    EXPECT_EQ(handler.shenniuMaxValue, 50);
}

}  // namespace
}  // namespace Fish
