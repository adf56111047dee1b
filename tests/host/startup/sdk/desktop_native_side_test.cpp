#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/open_url.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "host/foundation/core/notification.h"
#include "host/startup/sdk/device/ai_help_sdk.h"
#include "host/startup/sdk/device/gps.h"
#include "host/startup/sdk/fish/android_interface.h"
#include "host/startup/sdk/fish/framework4kerno.h"
#include "host/startup/sdk/hall/common_sdk.h"
#include "host/startup/sdk/hall/login_manager.h"
#include "host/startup/sdk/native/desktop_device.h"
#include "host/startup/sdk/native/desktop_notices.h"
#include "host/startup/sdk/native/native_side.h"
#include "host/startup/sdk/register_sdk.h"
#include "tests/support/fish/fish_stage.h"
#include "tests/support/network/stepped_standin.h"
#include "tests/support/restoring.h"

using namespace Host;
using testing::Contains, testing::HasSubstr, testing::IsEmpty;

namespace {

/// The desktop's native side, with the account service of a stand-in, heard through the hall's dispatcher.
class DesktopNativeSideTest : public Fish::FishStage, public Object {
protected:
    DesktopNativeSideTest() {
        NativeSide::Use(nullptr);  // The desktop's, fresh.
        std::string settings = Files::Read(Settings::DefaultFile());
        settings = Replace(settings, Settings::GetString("standin.ports.http"), std::to_string(standIn->ports.http));
        const Files::Path file = Files::DataDir() / "desktop_settings.yaml";
        Files::Write(file, settings);
        Settings::Load(file);
    }

    /// A native login that fails marks an account change.
    const Restoring<bool> accountChange{LoginManager::isChange};

    // Each entry is the event's name, one space and the text as it came, so a test can cut it at
    // the first space. The fixture is the owner of the registration.
    void Hear(const std::string& name) {
        Notification::Instance()->RegisterEvent(
            name, {this, [this, name](const std::string& text) { heard.push_back(name + " " + text); }}, this);
    }
    void Until(std::string_view what, const std::function<bool()>& condition) {
        WaitUntil(what, [&] {
            standIn.Settle();
            return condition();
        });
    }

    SteppedStandIn standIn;
    std::vector<std::string> heard;
};

TEST_F(DesktopNativeSideTest, AnswersOnceInALaterFrame) {
    Hear("set_clientId");
    Native::frameworkHelper.Call("getClientId");
    // The call has returned by now, so an entry here would mean that the answer came from within
    // the call.
    EXPECT_THAT(heard, IsEmpty());
    Step(2);
    ASSERT_EQ(heard.size(), 1u);
    // The pattern ends in an opening quote: it accepts whatever id comes, but only as text, not as
    // a number.
    EXPECT_THAT(heard[0], HasSubstr(R"("clientId":")"));
}

TEST_F(DesktopNativeSideTest, AnAnswerStillOwedWhenTheProgramClosesReachesNoLaterGame) {
    Hear("set_clientId");
    Native::frameworkHelper.Call("getClientId");
    // The answer to the first call is still waiting here and has to be dropped with the native
    // side. The count of one at the end proves both halves: the second call is answered, and the
    // first answer does not turn up late beside it.
    ShutDownSdk();
    Step(2);
    EXPECT_THAT(heard, IsEmpty());
    Native::frameworkHelper.Call("getClientId");
    Step(2);
    EXPECT_EQ(heard.size(), 1u) << "the native side answers again after its end";
}

TEST_F(DesktopNativeSideTest, LogsInAGuestAtTheAccountServiceAndNamesTheHallServer) {
    Hear("native_login_success");
    CommonSDK::Instance()->LoginByGuest();
    Until("the native login has ended", [&] { return !heard.empty(); });
    // Cuts "native_login_success {...}" after its first space, which leaves the JSON even if that
    // has spaces of its own.
    const Json login = Json::Parse(heard[0].substr(heard[0].find(' ') + 1));
    EXPECT_TRUE(login["userId"].IsString()) << "the native side sends the user id as text";
    EXPECT_FALSE(login.GetString("token").empty());
    EXPECT_EQ(login.GetString("server"), "127.0.0.1");
    // The login is made over the HTTP port, but the answer must name the port of the hall server,
    // where the game connects next.
    EXPECT_EQ(login.GetInt("port"), standIn->ports.hall);
}

TEST_F(DesktopNativeSideTest, AnswersWhatADesktopCannotDoWithFailureOrCancel) {
    for (const char* name : {"native_login_failed", "weixin_share_failed_ret", "RewardedVideoLoadFailCall"}) Hear(name);
    CommonSDK& bridge = *CommonSDK::Instance();
    bridge.LoginByWechat();
    bridge.WechatShareUrl("https://sea", "1", "t", "d", "c", "");
    bridge.ShowRewardedVideo();
    Step(2);
    std::vector<std::string> names;
    // Keeps the part before the first space, since the wording of the refusals is not what is
    // tested. The comparison then asks for one answer to each call, in the order of the calls.
    for (const std::string& line : heard) names.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(names, (std::vector<std::string>{"native_login_failed", "weixin_share_failed_ret",
                                               "RewardedVideoLoadFailCall"}));
}

TEST_F(DesktopNativeSideTest, APaymentAsksOnItsOwnSheet) {
    for (const char* name : {"buy_cancel_ret", "native_pay_failed"}) Hear(name);
    CommonSDK& bridge = *CommonSDK::Instance();
    bridge.Buy("6", "1", "gold", "Gold", {});
    WaitFor("payment_sheet/sheet/frame/cancel");
    EXPECT_EQ(TextOf("payment_sheet/sheet/frame/product"), "Gold");
    // The price goes in as the text "6" and is shown with the currency sign and two decimals.
    EXPECT_EQ(TextOf("payment_sheet/sheet/frame/price"), "¥6.00");
    Press("payment_sheet/sheet/frame/cancel");
    WaitUntilGone("payment_sheet");
    // The sheet's end and the message are two separate things, so the test waits for both before
    // it buys again.
    Until("the cancel", [&] { return !heard.empty(); });
    // The payment service knows no order of the hall's own, and says so.
    bridge.Buy("6", "1", "gold", "Gold", {});
    WaitFor("payment_sheet/sheet/frame/pay");
    Press("payment_sheet/sheet/frame/pay");
    // The cancel stays in the list as its first entry, so the refusal is there once the size is
    // two.
    Until("the refusal", [&] { return heard.size() == 2; });
    EXPECT_THAT(heard[0], HasSubstr("buy_cancel_ret"));
    EXPECT_THAT(heard[1], HasSubstr("native_pay_failed"));
    EXPECT_FALSE(IsShown("payment_sheet"));
}

TEST_F(DesktopNativeSideTest, ReadsTheRealFreeSpaceAndClipboard) {
    // The space comes as text, and stoll throws if it does not begin with a number.
    EXPECT_GT(std::stoll(CommonSDK::Instance()->GetFreeDiskSpace()), 0);
    Fish::AndroidInterface android;
    android.WriteClipboard("pearl 42");
    EXPECT_EQ(android.ReadClipboard(), "pearl 42");
}

TEST_F(DesktopNativeSideTest, ReadsTheBatteryOfTheKernelsPowerSupplies) {
    const Files::Path root = Files::DataDir() / "power_supply";
    Files::Write(root / "AC/type", "Mains\n");
    // A current under the adapter is bait: a reader that ignored the type file would answer 999
    // instead of nothing.
    Files::Write(root / "AC/current_now", "999\n");
    EXPECT_EQ(DesktopBattery(root).Property(2), std::nullopt) << "a mains adapter is no battery";
    for (const auto& [name, value] : std::map<std::string, std::string>{{"type", "Battery"},
                                                                        {"charge_now", "2500000"},
                                                                        {"current_now", "1500000"},
                                                                        {"capacity", "50"},
                                                                        {"voltage_now", "12300000"}})
        Files::Write(root / "BAT0" / name, value + "\n");
    // Built after the files are written, with AC still lying beside BAT0, so the battery has to be
    // picked out by its type.
    const DesktopBattery battery(root);
    EXPECT_EQ(battery.Property(1), 2500000);
    EXPECT_EQ(battery.Property(2), 1500000);
    EXPECT_EQ(battery.Property(4), 50);
    EXPECT_EQ(battery.Property(3), std::nullopt);
    // The kernel gives microvolts and Voltage answers in millivolts: 12300000 becomes 12300.
    EXPECT_EQ(battery.Voltage(), 12300);
    EXPECT_EQ(DesktopBattery(Files::DataDir() / "nowhere").Voltage(), std::nullopt);
}

TEST_F(DesktopNativeSideTest, HasNoLocationAndOpensSupportAtItsSite) {
    bool located = false;
    GPS::Instance()->StartGPS({kNoOwner, [&](float, float) { located = true; }});
    // Gives a late answer three frames to arrive before its absence is checked.
    Step(3);
    EXPECT_FALSE(located) << "a desktop has no location service to enable";

    EXPECT_TRUE(AIHelpSDK::Instance()->OpenAIHelp("10001", "Captain Coral", "vip3"));
    EXPECT_THAT(engine::OpenedUrls(), Contains("https://" + Settings::GetString("support.hall.site")));

    // A site that no browser can take is told to the caller, which says so on screen.
    Native::support.Call("init", "", "no site here", "", "");
    EXPECT_FALSE(AIHelpSDK::Instance()->OpenAIHelp("10001", "Captain Coral", "vip3"));
}

// The fish game's support button asks the hall, which opens its support site.
TEST_F(DesktopNativeSideTest, OpensSupportForTheFishGame) {
    const std::shared_ptr<Fish::SDKInterface> sdk = Fish::Framework4Kerno::Instance()->sdkInterface();
    // Counted beforehand, because addresses opened earlier may still be in the list and the check
    // is for exactly one more.
    const size_t opened = engine::OpenedUrls().size();
    sdk->ShowElva("0", 3);
    ASSERT_EQ(engine::OpenedUrls().size(), opened + 1);
    EXPECT_EQ(engine::OpenedUrls().back(), "https://" + Settings::GetString("support.hall.site"));
}

}  // namespace

namespace {

TEST_F(DesktopNativeSideTest, KeepsLocalNoticesAndShowsThemWhenTheyFallDue) {
    Fish::AndroidInterface bridge;
    Fish::Framework4Kerno::Instance();  // The fish game's receiver, which passes the hall's messages on.
    Hear("notification_param_update");
    // Of the three notices, the first is due at once, the second stays pending for the whole test,
    // and the third is due at once too but is cancelled before a frame runs. That leaves two in
    // the store.
    bridge.PushLocalNotification(10001, 0, "Lucky gold", "", "Come and collect it", "10001");
    bridge.PushLocalNotification(10003, 3'600'000, "Super boss", "", "The boss is here", "10003");
    bridge.PushLocalNotification(10011, 0, "Hatching", "", "An egg has hatched", "10011");
    bridge.CancelLocalNotification(10011);
    EXPECT_EQ(DesktopNotices::Pending().Size(), 2) << "kept in the stored settings, so that a restart finds them";

    WaitFor("local_notice/notice");
    EXPECT_EQ(TextOf("local_notice/notice/title"), "Lucky gold");
    EXPECT_EQ(FindAll("local_notice").size(), 1u) << "the cancelled one never shows";
    // A notice leaves the store when it is shown, without waiting for the press, while one not yet
    // due stays.
    EXPECT_TRUE(DesktopNotices::Pending().Has("10003"));
    EXPECT_FALSE(DesktopNotices::Pending().Has("10001"));
    Press("local_notice/notice");
    WaitUntilGone("local_notice");
    Step(2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_THAT(heard[0], HasSubstr(R"("param":"10001")"));
    // The parameter of the pressed notice can still be asked for after the event has gone out.
    EXPECT_EQ(bridge.GetNotificationParam(), "10001");
    bridge.CancelLocalNotification(10003);
    EXPECT_EQ(DesktopNotices::Pending().Size(), 0);
}

}  // namespace
