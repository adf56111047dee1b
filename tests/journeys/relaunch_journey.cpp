#include <cstdlib>

#include "app/client.h"
#include "engine/application/application.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/platform/screen.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/player/me.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/net_monitor.h"
#include "standin/features/guide.h"
#include "tests/journeys/fish_journey.h"
#include "tests/support/child_test.h"

namespace {

using namespace engine;
using namespace Fish;

/// Where a launch run by the relaunch journey finds its settings and the data folder that both launches share: set
/// only in the launch's own process.
constexpr const char* kLaunchVariable = "FISHHALL_LAUNCH";
/// How long a launch may take, from its start until it has quit. Both run in real time.
constexpr float kLaunchSeconds = 300;
/// How long a screen of a launch may take to come.
constexpr float kScreenSeconds = 90;
/// An item of the bag, one that the skills use.
constexpr int kSkillItem = 3101;

/// The player's two launches of the program, each a process of its own on one data folder, against this stand-in:
/// the first starts from an empty folder, logs in as a guest, reaches the hall and quits; the second logs in again
/// as that account with the token that the first left behind.
class RelaunchJourney : public FishJourney {
protected:
    RelaunchJourney() {
        pausePerWaitingFrame =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<float>(kFrameSeconds));
    }

    /// Only the servers run here, in real time, while the launches run as programs of their own.
    void Boot() override { servers_ = &Launch<Servers>(&standIn); }

    /// Runs PlayerLaunchChild.`name` until it has ended, with what it is to find; whether it passed.
    bool RunLaunch(std::string_view name, const Json& expected = Json::Object()) {
        const std::string assignment =
            Format("{0}={1}|{2}|{3}", kLaunchVariable, (Files::DataDir() / "journey_settings.yaml").string(),
                   playerFolder_.string(), expected.Dump());
        ChildTest launch(Format("PlayerLaunchChild.{0}", name), {assignment},
                         Files::DataDir() / Format("{0}.log", name));
        try {
            WaitUntil(
                Format("the launch {0} has ended", name), [&] { return launch.Status().has_value(); }, kLaunchSeconds);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what() << "\n" << launch.Output();
            return false;
        }
        outputs_ += launch.Output();
        if (!launch.Passed()) ADD_FAILURE() << "the launch " << name << " failed:\n" << launch.Output();
        return launch.Passed();
    }

    /// What a file of the player's data folder holds, if it is there.
    std::string PlayerFile(std::string_view name) const { return Files::TryRead(playerFolder_ / name).value_or(""); }

    const Files::Path playerFolder_ = Files::DataDir() / "player";
    /// All that the launches wrote, with every line of every level.
    std::string outputs_;

    struct Servers {
        explicit Servers(SteppedStandIn* servers) : standIn(servers) {}
        void Step(float seconds) { standIn->Advance(seconds); }
        SteppedStandIn* standIn;
    };
    /// What the journey steps: this fixture's stand-in, unless it is told of another.
    Servers* servers_ = nullptr;
};

/// One launch of the program that the relaunch journey starts, in a process of its own.
class PlayerLaunchChild : public Journey {
protected:
    struct Program {
        Program() : client(Application::Content::Package) {}
        void Step(float seconds) { client.Step(seconds); }
        app::Client client;
    };

    void SetUp() override {
        const char* assignment = std::getenv(kLaunchVariable);
        if (!assignment) GTEST_SKIP() << "the relaunch journey runs it in a process of its own";
        const std::vector<std::string> parts = Split(assignment, '|');
        ASSERT_EQ(parts.size(), 3u);
        Settings::Load(parts[0]);
        Files::SetDataDir(parts[1]);
        expected = Json::Parse(parts[2]);
        Log::SetTerminalLevel(LogLevel::Debug);  // So that the journey can look for secrets in every line.
        pausePerWaitingFrame =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<float>(kFrameSeconds));
        Journey::SetUp();
    }

    void Boot() override { program_ = &Launch<Program>(); }

    /// The back key, and "leave" on the question that it asks.
    void LeaveTheGame() {
        Back();
        Press(WaitFor("ExitConfirmDialog/leave", kScreenSeconds));
        WaitUntil("the game has quit", [] { return Application::IsQuitting(); });
        Quit();
    }

    /// Starts the fish game from the hall, and waits until it has logged in.
    void EnterFishGame() {
        Press("MainUI/games/fish");
        WaitUntil(
            "the fish game has logged in", [] { return NetMonitor::Inst()->CheckState() && Me::userId != 0; },
            kScreenSeconds);
    }

    Program* program_ = nullptr;
    /// What the relaunch journey tells the launch to find.
    Json expected;
};

}  // namespace

JOURNEY(RelaunchJourney, SecondLaunchLogsInWithTheStoredToken) {
    Files::Write(playerFolder_ / "url.json", R"({"isdebug": 1})");  // The console, with all that it writes.
    ASSERT_TRUE(RunLaunch("First"));
    ASSERT_EQ(standIn->web.Received("/user/ios/creategt").size(), 1u);
    const int64_t guest = standIn->hall.Received("bind_user").at(0).GetInt64("userId");
    const size_t tokenLogins = standIn->web.Received("/user/ios/lbtoken").size();

    ASSERT_TRUE(RunLaunch("Again"));
    const standin::Account account = standIn->accounts.At(guest);
    ASSERT_FALSE(account.token.empty());
    EXPECT_EQ(standIn->web.Received("/user/ios/creategt").size(), 1u) << "the second launch made a new guest";
    const std::vector<standin::WebRequest> logins = standIn->web.Received("/user/ios/lbtoken");
    ASSERT_EQ(logins.size(), tokenLogins + 1);
    EXPECT_EQ(logins.back().Param("token"), account.token);
    const std::vector<Json> binds = standIn->hall.Received("bind_user");
    ASSERT_EQ(binds.size(), 2u);
    EXPECT_EQ(binds.back().GetInt64("userId"), guest);

    // No credential of the account went anywhere in the clear, though the console wrote everything.
    const std::string log = PlayerFile("log.txt"), settings = PlayerFile("stored_settings.json");
    ASSERT_THAT(log, testing::HasSubstr("LoginSuc"));
    ASSERT_FALSE(settings.empty());
    std::string analytics;
    for (const standin::WebRequest& report : standIn->web.Received("bilog5")) analytics += report.body;
    for (const std::string& secret : {account.token, account.authorCode}) {
        EXPECT_FALSE(Contains(outputs_, secret));
        EXPECT_FALSE(Contains(log, secret));
        EXPECT_FALSE(Contains(settings, secret));
        EXPECT_FALSE(Contains(analytics, secret));
    }
}

TEST_F(PlayerLaunchChild, First) {
    program_->client.Start();
    WaitFor("LoginView/guest", kScreenSeconds);
    Screenshot("relaunch-first_login");
    Press("LoginView/guest");
    WaitFor("MainUI/games/fish", kScreenSeconds);
    WaitUntilGone("NetLoading", kScreenSeconds);
    Screenshot("relaunch-first_hall");
    LeaveTheGame();
}

TEST_F(PlayerLaunchChild, Again) {
    program_->client.Start();
    Press(WaitFor("LoginView/again", kScreenSeconds));
    WaitFor("MainUI/games/fish", kScreenSeconds);
    WaitUntilGone("NetLoading", kScreenSeconds);
    Screenshot("relaunch-again_hall");
    LeaveTheGame();
}

// The player plays, quits, and the servers stop; they start again from their data folder, and the next launch is the
// same player, through "last account", with the same gold and bag.
JOURNEY(RelaunchJourney, Restart) {
    const Files::Path serversFolder = Files::DataDir() / "servers";
    const standin::Ports ports = standIn->ports;
    standIn.Stop();
    std::unique_ptr<SteppedStandIn> servers;
    const auto start = [&] {
        servers = std::make_unique<SteppedStandIn>(serversFolder, ports);
        (*servers)->web.Serve("/", Files::ProgramDir().parent_path() / "cdn");
        (*servers)->State<standin::TutorialRules>().newGuests = false;  // the guest goes on to a table
        servers_->standIn = servers.get();
    };
    start();

    ASSERT_TRUE(RunLaunch("Play"));
    const int64_t guest = (*servers)->hall.Received("bind_user").at(0).GetInt64("userId");
    EXPECT_GT((*servers)->fish.Received("fire_verify").size(), 0u);
    int64_t gold = 0;
    {
        const standin::StandIn::Locked server = servers->Lock();
        standin::Account& account = server->accounts.At(guest);
        gold = account.gold;
        account.items[kSkillItem] = 7;  // The bag, as a reward would have filled it.
    }

    servers.reset();
    ASSERT_TRUE(Files::Exists(serversFolder / "state.json"));
    start();
    ASSERT_TRUE(RunLaunch("Return", {{"userId", guest}, {"gold", gold}, {"skillItems", 7}}));
    EXPECT_EQ((*servers)->web.Received("/user/ios/creategt").size(), 0u) << "the return made a new guest";
    EXPECT_EQ((*servers)->hall.Received("bind_user").at(0).GetInt64("userId"), guest);
    EXPECT_EQ((*servers)->accounts.At(guest).Count(kSkillItem), 7);

    servers_->standIn = &standIn;
}

TEST_F(PlayerLaunchChild, Play) {
    program_->client.Start();
    Press(WaitFor("LoginView/guest", kScreenSeconds));
    WaitFor("MainUI/games/fish", kScreenSeconds);
    WaitUntilGone("NetLoading", kScreenSeconds);
    EnterFishGame();
    WaitUntil(
        "the table stands", [] { return Game::playing && GameView::inst && !IsShown("Canvas/loading"); },
        kScreenSeconds);
    const int64_t gold = Me::gold;
    FingerDown(Screen::Size() * 0.5f);
    WaitUntil("a shot has cost gold", [&] { return Me::gold < gold; });
    FingerUp();
    Wait(1);
    Screenshot("restart-play");
    Quit();
}

TEST_F(PlayerLaunchChild, Return) {
    program_->client.Start();
    Press(WaitFor("LoginView/again", kScreenSeconds));
    WaitFor("MainUI/games/fish", kScreenSeconds);
    WaitUntilGone("NetLoading", kScreenSeconds);
    EnterFishGame();
    EXPECT_EQ(Me::userId, expected.GetInt64("userId"));
    EXPECT_EQ(Me::gold, expected.GetInt64("gold"));
    const int skillItems = expected.GetInt("skillItems");
    WaitUntil(
        "the bag has come", [&] { return HandlerPlayerProperty::inst()->GetItemCount(kSkillItem) == skillItems; },
        kScreenSeconds);
    WaitUntil(
        "the lobby or a table stands",
        [] { return !IsShown("Canvas/loading") && (IsShown("lobby/top/back") || (Game::playing && GameView::inst)); },
        kScreenSeconds);
    Wait(1);
    Screenshot("restart-return");
    Quit();
}
