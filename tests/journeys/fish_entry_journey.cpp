#include "engine/assets/scenes.h"
#include "engine/base/stored_settings.h"
#include "engine/scene/scene.h"
#include "host/startup/fish_login/fish_login_chain.h"
#include "host/startup/startup_context.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/global.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/player/stored_login.h"
#include "plugin/core/ui/ui.h"
#include "plugin/net/monitor_context.h"
#include "plugin/net/net_center.h"
#include "plugin/net/net_monitor.h"
#include "tests/journeys/fish_journey.h"
#include "tests/support/expected_errors.h"

namespace Fish {
namespace {

using Host::FishLoginChain;

/// Enters the fish game as the hall does, with the hall's login data, and notes what the chain asks of the rest.
class FishEntryJourney : public FishJourney {
protected:
    void Boot() override {
        FishJourney::Boot();
        // Both callbacks capture `this` but are held outside the fixture, so they may run only
        // while the fixture lives. A recorded request reads "lobby with lobby": the scene, then
        // the group.
        MonitorContext::inst.loadScene = [this](const auto& scene, const auto& group) {
            loaded.push_back(scene + " with " + group);
        };
        Host::StartupContext::inst.exitFish = [this] { ++exits; };
        Scenes::LoadNow("stage");
        // Looked up by path in the scene just loaded, so the load has to come first.
        UI::canvas = Scene::Find("/Canvas");
        Asset::InitAsset();
        Global::StartGame();
        // What the room list's handler does at the end of every login.
        NetCenter::ListenHot(Messages::room_list, {&listener, [] { EventCenter::Post(Events::LOGIN_FINISH); }});
    }

    // Nests the fields under "result", as the chain expects them from the hall. The name is a
    // fixed placeholder, so a later check against the account's own name shows that the server's
    // profile has replaced it.
    static std::string HallLogin(int64_t userId, const std::string& token) {
        return Json{{"result", {{"userId", userId}, {"token", token}, {"name", "hall"}}}}.Dump();
    }

    // Registered with the room list callback in Boot; a member, so that it outlives that method.
    Object listener;
    std::vector<std::string> loaded;
    int exits = 0;
};

JOURNEY(FishEntryJourney, FishEntry) {
    const standin::Account& sample = standIn->accounts.Sample();
    FishLoginChain::InitFish(HallLogin(sample.userId, sample.token));
    // Nothing below waits again, so this wait has to cover the whole login.
    WaitUntil("the lobby is asked for", [&] { return !loaded.empty(); });
    EXPECT_THAT(loaded, testing::Contains("lobby with lobby"));
    EXPECT_TRUE(NetMonitor::Inst()->CheckState());
    EXPECT_EQ(Me::userId, sample.userId);
    EXPECT_EQ(Global::token, sample.token);
    EXPECT_EQ(Global::authorCode, sample.authorCode);
    EXPECT_EQ(Me::name, sample.name);  // The placeholder lasts until the server sends the profile.
    EXPECT_EQ(Me::mobile, 0);
    EXPECT_EQ(StoredLogin::UserId(), sample.userId);
    EXPECT_EQ(StoredLogin::Token(), sample.token);
    // The hall's data carry no account list, so the stored one is expected to hold this login
    // alone.
    EXPECT_EQ(Json::Parse(*ProtectedStore::Get("login_userList")),
              Json::Array({Json{{"id", sample.userId}, {"token", sample.token}}}));

    // The enciphered values travel as their Base64, and nothing of the query reaches the log.
    const standin::WebRequest social = standIn->web.Received("processSnsId").at(0);
    // These checks read the raw query, so the order of its parameters matters too. The values of
    // clientId and snsId are left open.
    EXPECT_THAT(social.query, testing::StartsWith("appId=10010&clientId="));
    EXPECT_THAT(social.query, testing::HasSubstr("&imei=null&packageName=com.tek3D.xorv.vivave&snsId="));
    EXPECT_FALSE(WasLogged(sample.token));
    EXPECT_FALSE(WasLogged("snsToken"));
    EXPECT_EQ(standIn->web.Received("get_login_token").at(0).Param("user_id"), std::to_string(sample.userId));
    EXPECT_EQ(exits, 0);
}

// Covers a token that is refused and data that is not JSON. Both show the same message, and
// closing it, by its button or by the back key, must call exitFish once.
TEST_F(FishEntryJourney, AnyRefusalLeadsBackToTheHall) {
    FishLoginChain::InitFish(HallLogin(standin::kSampleUserId, "an old token"));
    WaitForText("The connection failed. Please try again later.");
    Wait(0.5f);
    Screenshot("fish-entry-refused");
    // The chain has to stop before the social id step.
    EXPECT_TRUE(standIn->web.Received("processSnsId").empty());
    Press("message_box/ok");
    Step(2);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(loaded.empty());

    FishLoginChain::InitFish("not the hall's data");
    WaitForText("The connection failed. Please try again later.");
    Step(20);
    Back();
    Step(2);
    // The counter runs on from the first refusal, so 2 means one more exit.
    EXPECT_EQ(exits, 2);
}

TEST_F(FishEntryJourney, AUserIdBeyond32BitsTravelsWhole) {
    // Above 2^32 (4,294,967,296): cut to 32 bits it would become 705,032,705, a plausible id that
    // only a comparison with the whole number exposes.
    const int64_t bigId = 5'000'000'001;
    standIn->accounts.Add(Json{{"userId", bigId}, {"authorCode", "big"}, {"name", "Big Fish"}});
    const standin::Account& big = *standIn->accounts.Find(bigId);
    FishLoginChain::InitFish(HallLogin(bigId, big.token));
    WaitUntil("the lobby is asked for", [&] { return !loaded.empty(); });
    EXPECT_EQ(Me::userId, bigId);
    EXPECT_EQ(StoredLogin::UserId(), bigId);
    EXPECT_EQ(standIn->web.Received("getconn").at(0).Param("userId"), std::to_string(bigId));
}

TEST_F(FishEntryJourney, TakesTheFishAccountOfTheSocialIdLogin) {
    const standin::Account& sample = standIn->accounts.Sample();
    const Json accounts = Json::Parse(R"([{"id": 1, "token": "a"}, {"id": 2, "token": "b"}])");
    FishLoginChain::loginFish(Json{{"result",
                                    {{"code", 0},
                                     {"userId", sample.userId},
                                     {"token", sample.token},
                                     {"authorCode", sample.authorCode},
                                     {"jwttoken", "jwt"},
                                     {"userPwd", "pwd"},
                                     {"mobile", "Iphone"},
                                     {"userList", accounts}}}}
                                  .Dump());
    // "Iphone" is not a number, so no phone number may come of it.
    EXPECT_EQ(Me::mobile, 0);
    EXPECT_EQ(Global::userPwd, "pwd");
    // The answer's list is kept as it came, in memory and in the store, although neither of its
    // ids is that of this login.
    EXPECT_EQ(Global::userList, accounts);
    EXPECT_EQ(Json::Parse(*ProtectedStore::Get("login_userList")), accounts);
    EXPECT_EQ(Me::level, 10);
    WaitUntil("connected", [&] { return standIn->fish.SessionOf(sample.userId) != nullptr; });
    EXPECT_EQ(NetMonitor::serverPort, standIn->ports.fish);
}

}  // namespace
}  // namespace Fish
