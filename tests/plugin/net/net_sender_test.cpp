#include "plugin/net/net_sender.h"

#include <gmock/gmock.h>

#include "engine/base/wall_clock.h"
#include "engine/scene/registry.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/net/net_center.h"
#include "plugin/net/register_net.h"
#include "plugin/net/request_context.h"
#include "tests/support/fish/restoring_player.h"
#include "tests/support/network/stepped_standin.h"

namespace Fish {
namespace {

namespace S = NetSender;

class NetSenderTest : public testing::Test {
protected:
    // The hooks are set before connecting, so they are in place by the time requests can be made.
    NetSenderTest() {
        // A player in the lobby with nothing going on.
        context.isSkillFury = [] { return false; };
        context.arenaRoomId = [] { return std::optional<int>(); };
        context.arenaType = [] { return std::string(); };
        context.bigMonsterVersion = [] { return std::string(); };
        standIn.ConnectTheSamplePlayer();
    }
    // The hooks and the table outlive a test, and some hooks capture its locals: each test leaves them as they were.
    ~NetSenderTest() override {
        // Ends the connection before the hooks and the table are put back.
        NetCenter::Shutdown();
        RequestContext::inst = savedContext;
        Game::playing = false;
        Game::roomId = 0;
        Game::tableId = 0;
        Game::seatId = 0;
    }

    /// The login that the connection takes.
    const RestoredPlayer player = RestoringPlayer();
    const Restoring<std::string, std::string> device{Global::clientId, Global::originalDeviceId};

    static void SitDown() {
        Game::playing = true;
        Game::roomId = 280010001;
        // Too large for 32 bits, so a table id cut short on its way would show in the envelope
        // test.
        Game::tableId = 2800100010001;
        Game::seatId = 2;
    }

    /// What the server gets from `send`: "wrapper key parameters" of each request, without the envelope's members.
    std::string Sent(const std::function<void()>& send) {
        // Drops the login and whatever earlier calls sent, so the text covers `send` alone.
        standIn->fish.ForgetReceived();
        send();
        standIn.Settle();
        std::string text;
        for (const std::string& key : standIn->fish.ReceivedKeys()) {
            // Takes the first request received under the key, so `send` should not make two
            // requests with the same key: the first would be printed twice.
            Json params = standIn->fish.Received(key).at(0);
            // The wrapper is worked out from the envelope: a table id means a table request,
            // otherwise game 28 means "fish" and another id, such as the login's 9999, means
            // "hall".
            const bool atTable = params.Has("tableId");
            const std::string wrapper = atTable                         ? "seat" + params.GetString("seatId")
                                        : params.GetInt("gameId") == 28 ? "fish"
                                                                        : "hall";
            for (const char* common : {"action", "subAction", "userId", "gameId", "clientId", "tableId", "seatId"})
                params.Remove(common);
            // Outside a table `roomId` is a parameter of the request itself, as in `QuickStart`,
            // and has to stay in the text.
            if (atTable) params.Remove("roomId");
            text += Format("{0}{1} {2} {3}", text.empty() ? "" : "; ", wrapper, key, params.Dump());
        }
        return text;
    }

    SteppedStandIn standIn;
    // Initialized before the constructor's body changes the hooks, so it holds them as they were.
    // `context` below refers to the shared object itself, and setting a hook through it takes
    // effect at once.
    const RequestContext savedContext = RequestContext::inst;
    RequestContext& context = RequestContext::inst;
};

// The lambda captures nothing, so `call` cannot use a test's local variables; tests that need them
// call `Sent` directly.
#define EXPECT_SENDS(call, text) EXPECT_EQ(Sent([] { call; }), text)

TEST_F(NetSenderTest, WritesTheEnvelopeInOrder) {
    EXPECT_EQ(standIn->fish.Received("bind_user").at(0).Dump(),
              R"({"userId":10001,"gameId":9999,"clientId":"c","authorCode":"sample","device_id":"d"})");
    SitDown();
    // `kNoAction` leaves the action out, while the empty string in the next check is written as
    // `"action":""`. Being seated adds no table members to a fish message.
    EXPECT_EQ(S::WrapFishMsg("heart_beat", S::kNoAction).jobj().Dump(),
              R"({"cmd":"heart_beat","params":{"userId":10001,"gameId":28,"clientId":"c"}})");
    EXPECT_EQ(
        S::WrapTableMsg("t", "").SetParam("k", "鱼").param().Dump(),
        R"({"action":"","userId":10001,"gameId":28,"clientId":"c","roomId":280010001,"tableId":2800100010001,"seatId":2,"k":"鱼"})");
    // A seat that is passed in goes out as it is, even -1, in place of the player's own.
    EXPECT_EQ(S::WrapTableMsgWithSeat("t", "a", -1).param().GetInt("seatId"), -1);
}

TEST(JObjectWrapper, TakesPairsAndRefusesBadOnes) {
    const auto with = [](const char* args) {
        return S::JObjectWrapper("c", "a").SetParam(Json::Parse(args)).param().Dump();
    };
    EXPECT_EQ(with(R"(["x",1,"y",[2]])"), R"({"action":"a","x":1,"y":[2]})");
    // With an odd number of arguments nothing is set, not even the complete pair "x", 1, and
    // nothing is thrown.
    EXPECT_EQ(with(R"(["x",1,"y"])"), R"({"action":"a"})");
    // These do throw: a key that the wrapper has already written, a key that is no string, and a
    // null value.
    for (const char* args : {R"(["action",1])", R"([1,1])", R"(["x",null])"}) EXPECT_THROW(with(args), Error) << args;
}

TEST_F(NetSenderTest, TableRequestsSpeakForTheRightSeatAndSkill) {
    SitDown();
    context.laserSkillId = [] { return 5106; };
    context.miniGameCardId = [] { return 8; };
    // The bullet id is cut to one byte: 300 - 256 = 44.
    EXPECT_SENDS(S::FireVerify(2114, 0.5f, 0.25f, 300),
                 R"(seat2 fire_verify {"weaponId":2114,"x":0.5,"y":0.25,"bulletId":44})");
    EXPECT_SENDS(S::CatchVerify(1, 2114, 77, 0.5f, -0.5f),
                 R"(seat2 catch_verify {"bulletId":1,"weaponId":2114,"fishId":77,"dirx":0.5,"diry":-0.5})");
    EXPECT_SENDS(S::CatchVerify2(1, 2114, 77, 0.5f, -0.5f),
                 R"(seat2 catch_verify2 {"bulletId":1,"weaponId":2114,"fishId":77,"dirx":0.5,"diry":-0.5})");
    EXPECT_SENDS(S::LockFish(5), R"(seat2 table_call/skill/fish {"skillId":5101,"fId":5})");
    // Fury alone changes the skill that locks a fish, from 5101 to 5104, with the same call.
    context.isSkillFury = [] { return true; };
    EXPECT_SENDS(S::LockFish(5), R"(seat2 table_call/skill/fish {"skillId":5104,"fId":5})");
    EXPECT_SENDS(S::LaserFire({0.1f, 0.75f}), R"(seat2 table_call/skill/shot {"skillId":5106,"loc":[0.1,0.75]})");
    EXPECT_SENDS(S::FreezeBattery(3), R"(seat2 table_call/iceDrg/frozen {"subAct":"frozen"})");
    // Here -1 stands for the player's own seat, 2. The next two calls name seats 3 and 4 and go
    // out under those.
    EXPECT_SENDS(S::DrillHit(5, 6, 7, -1),
                 R"(seat2 table_call/skill/drill_hit {"skillId":7,"fId":5,"drill_fishId":6})");
    EXPECT_SENDS(S::RuLaiShenZhangFire({4}, 3),
                 R"(seat3 table_call/skill/rulaishenzhang_fire {"skillId":5121,"fIds":[4]})");
    EXPECT_SENDS(S::SbombLocs({}, 7, 4), R"(seat4 table_call2/sbomb_locs {"locs":[]})");
    EXPECT_SENDS(S::SendEmoji("e"), R"(seat2 table_chat {"msg":"e","isFace":1})");
    EXPECT_SENDS(S::OpenChest("1"), R"(seat2 table_call2/miniGame/draw {"loc":"1","cardId":8})");
}

TEST_F(NetSenderTest, SomeRequestsGoByWhereThePlayerIs) {
    EXPECT_SENDS(S::ChangeWeapon(2), R"(fish game/chgGunCrg {"crgId":2})");
    EXPECT_SENDS(S::GetStartHatch(1, 13732, true),
                 R"(fish egg_collect/start_hatch {"position":1,"item_id":13732,"is_in_table":0})");
    SitDown();
    EXPECT_SENDS(S::GetStartHatch(1, 13732, false),
                 R"(fish egg_collect/start_hatch {"position":1,"item_id":13732,"is_in_table":1})");
    // Still seated, yet `is_in_table` is 0: the last argument counts here, not the seat alone.
    EXPECT_SENDS(S::GetStartHatch(1, 13733, true),
                 R"(fish egg_collect/start_hatch {"position":1,"item_id":13733,"is_in_table":0})");
    EXPECT_SENDS(S::GrowthBigGiftGet(2135, 4),
                 R"(seat2 table_call2/grow_up_fund_get_reward {"drawType":1,"growRewardType":4,"wpId":"2135"})");
    // Goes out as a fish request although the player is seated, unlike the single reward above.
    EXPECT_SENDS(S::GrowthBigGiftGetAll(), R"(fish game/grow_up_fund_get_reward {"drawType":2})");
    // Clears only the flag and leaves the ids of `SitDown`. `ChangeWeapon` still goes to the
    // table, so it does not depend on `playing`.
    Game::playing = false;
    EXPECT_SENDS(S::ChangeWeapon(2), R"(seat2 table_call2/chgGunCrg {"crgId":2})");
    EXPECT_SENDS(S::MonopolyGetTaskReward(std::nullopt), "fish game/monopoly_quest_task_reward {}");
}

TEST_F(NetSenderTest, LobbyRequestsConsultTheirFeatures) {
    bool unlocked = true, toppingUp = true;
    // Gives the flag out once, as its name says: the first `QuickStart` carries `isUnlockNewRoom`,
    // the second does not. Room 0 is left out of the parameters.
    context.takeRoomUnlockFlag = [&] { return std::exchange(unlocked, false); };
    EXPECT_SENDS(S::QuickStart(28002), R"(fish game/quick_start {"roomId":28002,"isUnlockNewRoom":1})");
    EXPECT_SENDS(S::QuickStart(0), "fish game/quick_start {}");

    context.resetStoreTopUp = [&] { toppingUp = false; };
    // The two store calls differ in the order of their members and in that only `OrderTransaction`
    // resets the top-up, which `toppingUp` shows.
    EXPECT_SENDS(S::RequestStoreTransaction("p"), R"(hall store_fish/order_transaction {"prodId":"p","count":1})");
    EXPECT_TRUE(toppingUp);
    EXPECT_SENDS(S::OrderTransaction("p"), R"(hall store_fish/order_transaction {"count":1,"prodId":"p"})");
    EXPECT_FALSE(toppingUp);

    // The clock is in milliseconds and the report in whole seconds: 59,000 becomes 59.
    WallClock::Freeze(59'000);
    context.noticeNeedsReport = [](const std::string& name) { return name == "mail"; };
    EXPECT_SENDS(S::ReportNotify("mail"), R"(hall module_tip/report {"modules":["mail"],"time":59})");
    EXPECT_SENDS(S::ReportNotify("other"), "");

    // Made for what it leaves behind: `SendShareReward` reports the "boss" given here as `from`.
    // `Sent` also waits for this request, so it cannot turn up in the next text.
    Sent([] { S::SendShareInfo("page", "boss", 1, 2, 3, 4); });
    EXPECT_SENDS(S::SendShareReward("page"),
                 R"(fish get_share_info/share_complete {"page":"page","shareType":0,"from":"boss"})");
    // One call makes two requests, in this order and with different wrappers.
    EXPECT_SENDS(S::RequestStoreConfig(), R"(hall game/prod_list {"is_new":1}; fish game/get_gift_store_shelves {})");
    EXPECT_SENDS(S::BagItemUseCard(9, "555"), R"(fish item_fish/exchange {"itemId":9,"params":{"phoneNumber":"555"}})");
    EXPECT_SENDS(S::BagUseLaserBox("jiguangbaoxiang3", 9),
                 R"(hall game/user_laser_box {"itemId":9,"boxType":"laser3"})");
    EXPECT_SENDS(S::SyncGuideStep(1, 5'000'000'000, 2),
                 R"(fish game/commit_user_guide_mission {"missionId":1,"asset_info":{"chip":5000000000,"diamond":2}})");
}

TEST_F(NetSenderTest, ScriptsMakeRequestsByName) {
    RegisterNet();
    EXPECT_EQ(Registry::Find("NetSender")->fullName, "Fish.NetSender") << "the name that the scripts call it by";
    const auto call = [](std::string_view name, const ValueList& arguments) {
        // The empty instance is for functions that belong to no object; `SetParam` below is called
        // on the wrapper instead.
        return Registry::Find("NetSender")->FindMethod(name)->Call({}, arguments);
    };
    EXPECT_EQ(Sent([&] { call("SendFishMsg", {"game", Value(), ValueList{"k", 1}}); }), R"(fish game {"k":1})");
    EXPECT_EQ(Sent([&] { call("BagBuyItem", {2, 3101}); }), R"(fish item_fish/buy {"count":2,"itemId":3101})");

    const Value wrapper = call("WrapHallMsg", {"game", "use_artifact"});
    const Instance instance = Instance::Of(wrapper);
    // The name alone is not enough, as `SetParam` also takes a single list, so the overload is
    // picked by its two arguments. The parameter must reach the same wrapper that `Send` gets
    // afterwards, or the request would go out without it.
    instance.type->FindMethod("SetParam", 2)->Call(instance, {"itemId", 13530});
    EXPECT_EQ(Sent([&] { call("Send", {wrapper}); }), R"(hall game/use_artifact {"itemId":13530})");
}

TEST_F(NetSenderTest, EventRequestsFailWithoutTheirEventsData) {
    // The constructor's hooks answer with no arena room and an empty version. Both calls must
    // throw before anything is sent, hence the empty text.
    EXPECT_SENDS(EXPECT_THROW(S::MatchInfo(), Error), "");
    EXPECT_SENDS(EXPECT_THROW(S::RequestMonsterReward("r"), Error), "");
    context.arenaRoomId = [] { return 28010; };
    context.bigMonsterVersion = [] { return "12"; };
    // The arena type is still empty and goes out as "0". The version is text in the hook but a
    // number in the request.
    EXPECT_SENDS(S::ArenaQuickStart(), R"(fish game/match_enter {"roomId":28010,"type":"0"})");
    EXPECT_SENDS(S::RequestMonsterReward("r"),
                 R"(fish game/server_big_nian_get_reward {"rewardType":"r","bigNianVersion":12})");
}

}  // namespace
}  // namespace Fish
