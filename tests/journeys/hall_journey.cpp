#include "engine/assets/scenes.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/ui/text.h"
#include "host/foundation/configs.h"
#include "host/foundation/host_context.h"
#include "host/resources/ui/ui_layers.h"
#include "host/startup/plugins_manager.h"
#include "plugin/net/net_monitor.h"
#include "tests/journeys/fish_journey.h"
#include "tests/support/expected_errors.h"

using namespace Host;

namespace {

/// The program from its first scene, as a player starts it, against the stand-in.
class HallJourney : public FishJourney {
protected:
    HallJourney() { content = Application::Content::Package; }

    /// The lobby's series of windows: the hall's notice, then the day's sign-in, each once the last has closed.
    void CloseLobbyWindows() {
        for (const char* window : {"notice", "sign_in"}) {
            Press(WaitFor(Format("{0}/close", window)));
            WaitUntilGone(window);
        }
    }

    /// Until the fish server has had that many logins and the fish socket stands.
    void WaitForFishLogin(size_t logins) {
        WaitUntil(
            "the fish game has logged in",
            [&] {
                return standIn->fish.Received("bind_user").size() >= logins && Fish::NetMonitor::Inst()->CheckState();
            },
            60);
    }
};

}  // namespace

JOURNEY(HallJourney, HallToFishAndBack) {
    Files::Write(Configs::getLoginPath(), R"({"isdebug": 1})");  // The console, with all that it writes.
    StartClient();
    WaitFor("StartLoadingUI(Clone)");
    Screenshot("hall_start_loading");
    WaitFor("LoginView/guest", 30);
    Screenshot("hall_login");
    // Asked over the login, the question hides the login's box whole rather than standing on it askew.
    Back();
    WaitFor("ExitConfirmDialog/stay");
    Wait(0.5f);
    const Rect question = ScreenRect("ExitConfirmDialog"), login = ScreenRect("LoginView/dialog");
    EXPECT_TRUE(question.x <= login.x && question.y <= login.y && question.Max().x >= login.Max().x &&
                question.Max().y >= login.Max().y);
    Screenshot("hall_login_exit_question");
    Back();
    WaitUntilGone("ExitConfirmDialog");
    Press("LoginView/guest");
    WaitFor("MainUI/games/fish", 30);
    const int64_t guest = standIn->hall.Received("bind_user").at(0).GetInt64("userId");
    WaitUntilGone("NetLoading");
    Screenshot("hall_main");

    // The back key asks before it leaves, and a second one answers as "Stay" does.
    Back();
    WaitFor("ExitConfirmDialog/stay");
    Wait(0.5f);
    Screenshot("hall_exit_question");
    Back();
    WaitUntilGone("ExitConfirmDialog");
    Back();
    WaitFor("ExitConfirmDialog/stay");
    Press("ExitConfirmDialog/stay");
    WaitUntilGone("ExitConfirmDialog");
    // The hall's own way out asks the same question in the same box; the back key answers it as "Stay" and asks
    // nothing more over it.
    Press("MainUI/exit");
    WaitFor("ExitConfirmDialog/stay");
    Back();
    WaitUntilGone("ExitConfirmDialog");
    Step(5);
    EXPECT_FALSE(IsShown("ExitConfirmDialog"));

    // The launcher patches the fish game, which then logs in from the hall's login. A player who has played before
    // stays in the lobby rather than being led into the tutorial.
    standIn->accounts.At(guest).exp = 1200;
    Press("MainUI/games/fish");
    WaitForFishLogin(1);
    EXPECT_TRUE(PluginsFish::Instance()->isInFish);
    EXPECT_EQ(standIn->fish.Received("bind_user").at(0).GetInt64("userId"), guest);
    Screenshot("hall_fish_entered");

    // The lobby's way out leads back to the hall.
    WaitUntil(
        "the fish game's lobby is open", [] { return Scenes::Current() == "lobby"; }, 60);
    CloseLobbyWindows();
    Screenshot("hall_fish_lobby");
    Press("top/back");
    Press("message_box/ok");
    WaitFor("MainUI/games/fish", 30);
    EXPECT_FALSE(PluginsFish::Instance()->isInFish);
    WaitUntil("the hall socket is back", [&] { return standIn->hall.Received("bind_user").size() == 2; });
    Wait(1);
    // Neither the close on the way into the fish game nor the connection on the way back is a loss of the hall.
    EXPECT_FALSE(WasLogged("hall tip:"));
    EXPECT_FALSE(IsShown("TipsView/tip"));

    // Later stays log in at once.
    Press("MainUI/games/fish");
    WaitForFishLogin(2);
    EXPECT_NE(Scenes::Current(), "launcher");

    // A second launch has the last account's token.
    Boot();
    StartClient();
    Press(WaitFor("LoginView/again", 30));
    WaitFor("MainUI/games/fish", 30);
    EXPECT_EQ(standIn->hall.Received("bind_user").back().GetInt64("userId"), guest);
    Screenshot("hall_second_launch");

    // No credential of the hall's account went anywhere in the clear.
    Quit();
    const standin::Account account = standIn->accounts.At(guest);
    ASSERT_FALSE(account.token.empty());
    const std::string settings = Files::Read(Files::DataDir() / "stored_settings.json");
    std::string analytics;
    for (const standin::WebRequest& report : standIn->web.Received("bilog5")) analytics += report.body;
    for (const std::string& secret : {account.token, account.authorCode}) {
        EXPECT_FALSE(WasLogged(secret));
        EXPECT_EQ(settings.find(secret), std::string::npos);
        EXPECT_EQ(analytics.find(secret), std::string::npos);
    }
}

// A hall connection that is really lost says so, low on the screen, beneath the question to leave that was asked
// first, one tip at a time and each for its time.
JOURNEY(HallJourney, ALostHallConnectionSaysSoBeneathTheQuestion) {
    const ScreenOfSize fullHd(1920, 1080);
    StartClient();
    Press(WaitFor("LoginView/guest", 30));
    WaitFor("MainUI/games/fish", 30);
    WaitUntilGone("NetLoading");
    Back();
    WaitFor("ExitConfirmDialog/stay");

    // The heartbeat finds the connection gone; its replacement logs in but hears nothing, so it is tried again.
    standIn->hall.Intercept("bind_user", [](standin::Request& request) { request.session.Close(); });
    standIn->hall.Drop();
    const auto TipSays = [](std::string_view text) {
        return [text] { return IsShown("TipsView/tip") && TextOf("TipsView/tip/text") == text; };
    };
    WaitUntil("the hall says that it is offline", TipSays("The hall is offline"), 20);
    Wait(0.4f);
    Screenshot("hall_tip_offline");
    const Ref<Node> tip = Find("TipsView/tip");
    const Rect screen = ScreenRect("MainUI"), shown = ScreenRect(tip),
               question = ScreenRect("ExitConfirmDialog/anchor");
    EXPECT_TRUE(shown.x >= screen.x && shown.y >= screen.y && shown.Max().x <= screen.Max().x &&
                shown.Max().y <= screen.Max().y)
        << "the tip stands whole on the screen";
    EXPECT_FALSE(shown.Overlaps(question)) << "the tip leaves the question's box readable";
    EXPECT_FALSE(shown.Overlaps(ScreenRect("MainUI/top"))) << "and the hall's name and gold";
    const auto OrderOf = [](std::string_view window) { return Find<UIDepth>(window)->Order; };
    EXPECT_LT(OrderOf("TipsView"), OrderOf("ExitConfirmDialog")) << "the question stays in front";
    EXPECT_GT(OrderOf("TipsView"), OrderOf("MainUI")) << "the tip stands over the hall";

    WaitUntil("the hall says that it tries again", TipSays("Reconnecting..."), 20);
    EXPECT_EQ(FindAll("TipsView").size(), 1U) << "a new tip takes the old one's place";
    EXPECT_LT(OrderOf("TipsView"), OrderOf("ExitConfirmDialog"));
    Back();
    WaitUntilGone("ExitConfirmDialog");
    Wait(1.5f);
    EXPECT_TRUE(TipSays("Reconnecting...")()) << "a tip stays for its two seconds";
    Screenshot("hall_tip_reconnecting");
    WaitUntilGone("TipsView/tip", 1);
    WaitUntil("the hall socket is back", [&] { return standIn->hall.Received("bind_user").size() == 3; });
    EXPECT_EQ(std::ranges::count(LoggedLines(LogLevel::Info), std::string("hall tip: The hall is offline")), 1);

    // What the socket itself has to say, when an attempt goes unanswered, shows the same way for its time.
    HostContext::inst.createTip(Text::InPlayersLanguage("当前网络延迟,正在重连..."), 2);
    WaitUntil("the socket's tip is shown", TipSays("The network is slow. Reconnecting..."), 1);
    Wait(1.5f);
    EXPECT_TRUE(IsShown("TipsView/tip"));
    WaitUntilGone("TipsView/tip", 1);
}

TEST_F(HallJourney, WithTheServersDownTheStartOffersARetryThatWorksOnceTheyAreUp) {
    StartClient();
    WaitFor("LoginView/guest", 30);  // This start leaves the version check's answer behind.

    standIn.Stop();
    Boot();
    StartClient();
    WaitForText("Network problem. Try again?", 30);
    Wait(0.6f);  // The box pops up.
    Screenshot("hall_start_offline");

    standIn.Restart();
    Press("ui_PopWindow/ui_node_btns/ui_btn_2");
    WaitFor("LoginView/guest", 30);
}
