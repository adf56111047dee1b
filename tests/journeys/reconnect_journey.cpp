#include "engine/base/frame_clock.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/net/monitor_context.h"
#include "plugin/net/net_monitor.h"
#include "plugin/tutorial/guide/guide_manager.h"
#include "plugin/wiring/scenes/scene_lobby.h"
#include "standin/features/guide.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kLost = "The connection was lost";
constexpr const char* kSlow = "The network is slow";

/// Notes what the monitor has the rest of the game do, which otherwise stays where the test puts it.
class ReconnectJourney : public FishJourney {
protected:
    void Boot() override {
        FishJourney::Boot();
        Global::currentScene = "lobby";
        MonitorContext& monitor = MonitorContext::inst;
        monitor.loadScene = [this](const auto& scene, const auto& group) {
            asked.push_back(Format("{0} with [{1}]", scene, group));
        };
        monitor.releaseTable = [this] { asked.push_back("release"); };
        monitor.checkUserIdentify = [this](const auto& token, bool, int seconds) {
            asked.push_back(Format("check {0} {1}", token, seconds));
        };
    }

    void Confirm(std::string_view text) {
        WaitForText(text);
        Press("message_box/ok");
        Step();
    }

    void ExpectBoundAgain() {
        EXPECT_EQ(WaitForRequest("bind_user", ++binds).GetString("authorCode"), "sample");
        WaitUntil("the monitor knows", IsConnected);
        EXPECT_NE(standIn->fish.SessionOf(standin::kSampleUserId), nullptr);
        EXPECT_FALSE(IsShown("message_box"));
        FinishLogin();
    }

    /// Forgets what the login's own end has asked for.
    void FinishLogin() {
        Step(3);
        asked.clear();
    }

    static bool IsConnected() { return NetMonitor::Inst()->CheckState(); }
    std::vector<std::string> TakeAsked() { return std::exchange(asked, {}); }

    std::vector<std::string> asked;
    size_t binds = 1;
};

JOURNEY(ReconnectJourney, Reconnect) {
    standIn->fish.Split(7);
    LogIn();
    FinishLogin();

    // With heartbeats both ways, nothing happens.
    for (int second = 0; second < 21; ++second) {
        Wait(1);
        ASSERT_FALSE(ShowsText(kSlow));
    }
    EXPECT_EQ(standIn->fish.Received("heart_beat").size(), 4);

    // The server closes: the player's OK paces the reconnect.
    standIn->fish.Drop();
    WaitForText(kLost);
    Wait(2);
    Screenshot("reconnect-lost");
    EXPECT_FALSE(IsConnected());
    EXPECT_THAT(standIn->fish.Sessions(), IsEmpty());
    EXPECT_THAT(TakeAsked(), IsEmpty());
    Confirm(kLost);
    ExpectBoundAgain();

    // The server falls silent: a tip after 7 seconds, the end after 10.
    standIn->fish.SetSilent(true);
    Wait(6.7f);
    EXPECT_FALSE(ShowsText(kSlow));
    Wait(0.7f);
    EXPECT_TRUE(ShowsText(kSlow));
    Screenshot("reconnect-slow");
    Wait(2.3f);
    EXPECT_FALSE(ShowsText(kSlow));
    EXPECT_TRUE(IsConnected());
    Wait(0.6f);
    EXPECT_THAT(standIn->fish.Sessions(), IsEmpty());
    standIn->fish.SetSilent(false);
    Confirm("The server stopped answering");
    ExpectBoundAgain();

    // The web service tells of maintenance: off to the login scene, and no further attempt.
    standIn->web.Fail("sales/getUserInfo");
    standIn->fish.Drop();
    Confirm("down for maintenance");
    Wait(3);
    EXPECT_THAT(TakeAsked(), ElementsAre("login with [lobby]"));
    EXPECT_EQ(standIn->fish.Received("bind_user").size(), binds);
    EXPECT_EQ(standIn->web.Received("sales/getUserInfo").back().Param("token"), Global::token);
}

// A connection restored sends a player without experience back to the tutorial only while it is owed.
TEST_F(ReconnectJourney, AReconnectRearmsTheLobbysStartOnlyForAPlayerWhoOwesTheTutorial) {
    standIn->accounts.Sample().exp = 0;
    LogIn();
    FinishLogin();
    ASSERT_EQ(Me::exp, 0);
    ASSERT_TRUE(GuideManager::inst()->IsSkipForceGuide());
    SceneLobby::autoPlayed = true;
    standIn->fish.Drop();
    Confirm(kLost);
    ExpectBoundAgain();
    EXPECT_TRUE(SceneLobby::autoPlayed) << "the lobby does not start a table by itself again";

    // Owed as the last game data said, and as the next will say again.
    GuideManager::inst()->guideStepId = standin::TutorialProgress::kFirstStep;
    standIn->accounts.Sample().State<standin::TutorialProgress>().step = standin::TutorialProgress::kFirstStep;
    standIn->fish.Drop();
    Confirm(kLost);
    ExpectBoundAgain();
    EXPECT_FALSE(SceneLobby::autoPlayed) << "the lobby sends the player back to the tutorial";
}

TEST_F(ReconnectJourney, LeavesTheTableAndKeepsTryingUntilTheServerIsBack) {
    LogIn();
    FinishLogin();
    Game::playing = true;
    Global::currentScene = "game";
    standIn.Stop();
    WaitForText(kLost);
    EXPECT_THAT(TakeAsked(), ElementsAre("release", "lobby with [lobby]"));
    NetMonitor::Inst()->StartReconnect("a second box");
    EXPECT_EQ(FindAll("message_box").size(), 1);

    // Outside the lobby the attempt waits a second, for the scene to change.
    Confirm(kLost);
    Wait(0.8f);
    EXPECT_FALSE(IsShown("message_box"));
    WaitForText("Could not connect", 0.5f);

    standIn.Restart();
    Back();
    ExpectBoundAgain();

    standIn->fish.Sessions().at(0)->SendBytes("0003bad");
    Confirm(kLost);
    ExpectBoundAgain();
}

TEST_F(ReconnectJourney, ClosingCallsOffARecovery) {
    LogIn();
    FinishLogin();
    standIn->fish.Drop();
    WaitForText(kLost);
    NetMonitor::Inst()->Close();
    Confirm(kLost);
    Wait(3);
    EXPECT_THAT(standIn->fish.Sessions(), IsEmpty());
}

// The refusal overtakes the events of the connection, which must not bring the monitor back to life.
TEST_F(ReconnectJourney, ARefusedLoginEndsAtTheLoginScene) {
    standIn->fish.Intercept("bind_user", [](standin::Request& request) {
        request.session.Send(standin::Data("login/refusal"));
        request.session.Close();
    });
    Connect();
    WaitForText("Your login has expired");
    EXPECT_EQ(Me::userId, 0);
    Wait(12);
    EXPECT_FALSE(IsConnected());
    EXPECT_EQ(FindAll("message_box").size(), 1);
    Confirm("Your login has expired");
    EXPECT_THAT(TakeAsked(), ElementsAre("login with []"));
}

TEST_F(ReconnectJourney, OpensTheLobbyAndRechecksOnlyMinorsAndTheUnverified) {
    LogIn();
    FinishLogin();
    Me::exp = 0;
    EventCenter::Trigger(Events::LOGIN_FINISH);
    Me::exp = 1;
    Global::currentScene = "login";
    EventCenter::Trigger(Events::LOGIN_FINISH);
    EXPECT_THAT(TakeAsked(), ElementsAre("lobby with []", "release", "lobby with [lobby]"));

    Global::nextCheckTime = 0;
    Global::checkInterval = 3;
    Me::authenAge = 18;
    Wait(1);
    EXPECT_THAT(TakeAsked(), IsEmpty());
    Me::authenAge = 17;
    Wait(4);
    EXPECT_THAT(TakeAsked(), ElementsAre("check token-10001 3", "check token-10001 3"));
    Me::authenAge = 18;
    Global::verified = false;
    Wait(3);
    EXPECT_EQ(TakeAsked().size(), 1);

    // An answer that gives no period asks again a period later, not at every frame.
    Certificate::ApplyIdentityCheck(Json::Parse(R"({"verified": false, "is_adult": false, "age": 15})"), 0);
    Wait(2);
    EXPECT_THAT(TakeAsked(), IsEmpty());
    Wait(1.5f);
    EXPECT_THAT(TakeAsked(), ElementsAre("check token-10001 3"));
}

// The recheck keeps to the real seconds whatever pace the game's clock runs at.
TEST_F(ReconnectJourney, RechecksOnTheRealClockWhateverTheGamesPace) {
    LogIn();
    FinishLogin();
    Me::authenAge = 15;
    Global::checkInterval = 4;
    for (const float pace : {0.5f, 1.5f}) {
        // Due in four seconds, less the part of a second that has gone.
        Certificate::ApplyIdentityCheck(Json::Parse(R"({"verified": false, "is_adult": false, "age": 15})"), 0);
        FrameClock::SetTimeScale(pace);
        Wait(2.5f);
        EXPECT_THAT(TakeAsked(), IsEmpty()) << pace;
        Wait(2);
        EXPECT_THAT(TakeAsked(), ElementsAre("check token-10001 4")) << pace;
    }
    FrameClock::SetTimeScale(1);
}

}  // namespace
}  // namespace Fish
