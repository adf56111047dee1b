#include <gmock/gmock.h>

#include "engine/base/stored_settings.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"
#include "host/startup/sdk/fish/android_interface.h"
#include "host/startup/sdk/fish/framework4kerno.h"
#include "host/startup/sdk/fish/other_interfaces.h"
#include "host/startup/sdk/hall/login_manager.h"
#include "host/startup/sdk/sdk_context.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/util/utils.h"
#include "standin/features/sdk_account.h"
#include "tests/host/startup/sdk/recording_native_side.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/fish_stage.h"
#include "tests/support/network/stepped_standin.h"
#include "tests/support/restoring.h"

using namespace Fish;
using testing::ElementsAre, testing::IsEmpty;

namespace {

/// The fish game on a stage, its bridges on a recording native side, its account service in the stand-in.
class FishBridge : public FishStage, public Object {
protected:
    // The recorder is installed before the test body builds any bridge, so commands sent while a
    // bridge is being constructed are recorded too.
    FishBridge() : native(RecordingNativeSide::Install()) {}
    // Puts the desktop's own native side back, so that the recorder of this test does not serve
    // the next one.
    ~FishBridge() override { Host::NativeSide::Use(nullptr); }

    void Boot() override {
        FishStage::Boot();
        Global::SetServerUrl(standIn->BaseUrl());
    }

    /// Notes each firing of the event, with its first argument as text.
    void Hear(const std::string& name) {
        EventCenter::Listen(name, DynamicCallback{this, [this, name](const ValueList& args) {
                                                      std::string line = name;
                                                      // An event without arguments is noted as its bare
                                                      // name, with no space behind it, as in
                                                      // "login_failed_ret".
                                                      if (!args.empty()) {
                                                          const Value& first = args.front();
                                                          // Text is kept exactly as it came and other values
                                                          // are written as JSON, so a message handed on as a
                                                          // string can be compared letter by letter.
                                                          line += " " + (first.GetKind() == Value::Kind::Text
                                                                             ? first.AsText()
                                                                             : Convert<Json>::From(first).Dump());
                                                      }
                                                      heard.push_back(line);
                                                  }});
    }
    void Until(std::string_view what, const std::function<bool()>& condition) {
        WaitUntil(what, [&] {
            standIn.Settle();
            return condition();
        });
    }

    RecordingNativeSide& native;
    /// Native logins mark account changes.
    const Restoring<bool> accountChange{Host::LoginManager::isChange};
    SteppedStandIn standIn;
    std::vector<std::string> heard;
};

TEST_F(FishBridge, TheAndroidBridgeSendsLoginsToTheNativeSide) {
    AndroidInterface android;
    // A token left from an earlier login. Choosing a login type has to remove it as well as store
    // the new type.
    StoredSettings::SetString("lastLoginToken", "old");
    android.loginByType("vkGuest");
    EXPECT_EQ(StoredSettings::GetString("lastLoginType"), "vkGuest");
    EXPECT_FALSE(StoredSettings::HasKey("lastLoginToken"));
    // This type has a command of its own, while the others share loginByType and differ in its
    // loginType.
    android.loginByType("shanyan");
    android.loginByType("weixin");
    // The account type is not part of the command, which carries the token alone.
    android.loginByToken("vkAccount", "tok");
    std::vector<std::string> sent;
    for (const Json& command : native.Commands()) sent.push_back(command.Dump());
    EXPECT_THAT(
        sent, ElementsAre(R"({"cmd":"loginByType","loginType":"vkGuest"})", R"({"cmd":"shanyanLogin"})",
                          R"({"cmd":"loginByType","loginType":"weixin"})", R"({"cmd":"loginByToken","token":"tok"})"));
}

TEST_F(FishBridge, TheAndroidBridgeWordsSharesAndHandsPurchasesToTheHall) {
    AndroidInterface android;
    // An absent address leaves the key out of the command altogether, and the type 0 goes out as
    // the text "0".
    android.shareUrl(0, "t", "c", std::nullopt);
    android.shareVideo(3, "t", "c", "v.mp4");
    // The purchase first places an order with the account service, so right after this call there
    // is no pay command yet, just a request on its way.
    android.payDiamond("d1", "5", "Pearls", "6", "info", "order-1", "", 7);
    const std::vector<Json> shares = native.Commands("share");
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_FALSE(shares[0].Has("url"));
    EXPECT_EQ(shares[0].GetString("type"), "0");
    EXPECT_EQ(shares[1].GetString("shareType"), "video");
    EXPECT_THAT(native.Commands("pay"), IsEmpty()) << "the order is placed first";
    Until("the order reaches the account service", [&] { return !standIn->web.Received("sk/ios/order/v3").empty(); });
    EXPECT_EQ(standIn->web.Received("sk/ios/order/v3").at(0).Param("prodOrderId"), "order-1");
    // The recorder has no answer prepared for this, and the Android bridge then gives 0, where the
    // base gives -1.
    EXPECT_EQ(android.GetDeviceAvailableSpace(), 0);
    EXPECT_EQ(android.IsAllowedNotification(), 1);
}

TEST_F(FishBridge, TheReceiverHandsMessagesToTheHallOrTheGame) {
    Hear("login_out_ret");
    Hear("evt_oniostipcallback_1");
    const Ref<Framework4Kerno> receiver = Framework4Kerno::Instance();
    // This answer decides where the receiver sends a message: in the fish game it becomes an event
    // of the game, otherwise it goes to the hall's dispatcher.
    Host::SdkContext::inst.isInFish = [] { return true; };
    receiver->OnJavaMessage(R"({"cmd":"login_out_ret","why":"native"})");
    // The text becomes the end of the event's name, so "1" fires evt_oniostipcallback_1 without an
    // argument.
    receiver->OnIOSTipCallBack("1");
    EXPECT_THAT(heard,
                ElementsAre(R"(login_out_ret {"cmd":"login_out_ret","why":"native"})", "evt_oniostipcallback_1"));

    heard.clear();
    Host::SdkContext::inst.isInFish = [] { return false; };
    receiver->OnJavaMessage(R"({"cmd":"login_out_ret"})");
    EXPECT_THAT(heard, IsEmpty()) << "the hall's dispatcher has it";
    EXPECT_EQ(Scene::Find("/Framework4Kerno"), receiver->GetNode());
}

TEST_F(FishBridge, TheBaseAnswersNeutrallyAndReadsTheCdnAddress) {
    SDKInterface base;
    EXPECT_EQ(base.GetClientId(), Global::clientId);
    EXPECT_EQ(base.GetServerUrl(), Global::sdkUrl);
    EXPECT_EQ(base.GetDisplayMetrics(), Vec2());
    EXPECT_EQ(base.GetDeviceAvailableSpace(), -1);
    EXPECT_FALSE(base.CanAppleLogin() || base.isWXAppInstalled() || base.IsAllowedNotification());
    Hear("shanyan_bind_failed");
    // The base has no such login to bind and reports the failure within the call, so no frame is
    // needed before the check.
    base.shanyanBind();
    EXPECT_THAT(heard, ElementsAre("shanyan_bind_failed"));

    /// A bridge whose native side names the CDN.
    struct Cdn : SDKInterface {
        std::string GetCdnUrl() override { return url; }
        std::string url;
    } cdn;
    // The address is split from its end: "android" is dropped, "2.500a" becomes the version, and
    // what stands before it, up to "release/", becomes both CDN addresses.
    cdn.url = "https://cdn.example/kr3d/release/2.500a/android/";
    cdn.InitSdk();
    EXPECT_EQ(Global::cdnUrl1, "https://cdn.example/kr3d/release/");
    EXPECT_EQ(Global::cdnUrl2, "https://cdn.example/kr3d/release/");
    EXPECT_EQ(Global::cdnVer, "2.500a");
    // This one ends in another platform and its version has no letter. It is refused as a whole:
    // the version of the first address stays and the log names the bad one.
    cdn.url = "https://cdn.example/kr3d/release/2.600/linux/";
    cdn.InitSdk();
    EXPECT_EQ(Global::cdnVer, "2.500a");
    EXPECT_TRUE(WasLogged("cdnUrl format error https://cdn.example/kr3d/release/2.600/linux/"));
}

TEST_F(FishBridge, AGuestLoginAtTheAccountServiceEndsInTheTokenLogin) {
    Hear("login_success_ret");
    SDKInterface base;
    // The base has no native side to fill in the device, so the test supplies the id for the guest
    // account.
    base.deviceInfo.uuid = "0123456789abcdef0123456789abcdef";
    base.loginByType("vkGuest");
    Until("the login has ended", [&] { return !heard.empty(); });
    const Json result = Json::Parse(heard.at(0).substr(std::string("login_success_ret ").size()));
    EXPECT_GT(result.GetInt64("userId"), 0);
    EXPECT_EQ(result.GetInt("port"), standIn->ports.hall);
    // The login began as vkGuest, but creating the guest yields a token, and the token login that
    // follows stores its own type. The two counts below show one request for each of these steps.
    EXPECT_EQ(StoredSettings::GetString("lastLoginType"), "vkAccount");
    EXPECT_EQ(standIn->web.Received("creategt").size(), 1u);
    EXPECT_EQ(standIn->web.Received("lbtoken").size(), 1u);
}

TEST_F(FishBridge, AResetPasswordLogsInAgainOutsideTheBattle) {
    Hear("login_success_ret");
    SDKInterface base;
    bool codeSent = false;
    base.getLoginVerifyCode("13800000001", {this, [&] { codeSent = true; }});
    Until("the code has been sent", [&] { return codeSent; });
    const std::string code = standIn->State<standin::SdkAccounts>().codes.at("13800000001");
    base.sdkResetPassword("13800000001", "new-shell", code);
    Until("the login has ended", [&] { return !heard.empty(); });
    // 18 is the length of "login_success_ret" and the space after it, so the JSON begins there.
    EXPECT_EQ(Json::Parse(heard.at(0).substr(18)).GetInt64("userId"), standin::kSampleUserId);
    // The login after the reset is a password login, and it goes out with an empty user id.
    EXPECT_EQ(standIn->web.Received("checkpd").at(0).Param("userId"), "");
}

// The signature takes no character beyond Latin-1; such a password goes nowhere, and the window says so.
TEST_F(FishBridge, APasswordThatCannotBeSignedIsRefusedWithATip) {
    SDKInterface base;
    base.sdkResetPassword("13800000001", "鱼鱼鱼鱼鱼鱼", "123456");
    WaitForText("The connection failed. Please try again.");
    EXPECT_TRUE(standIn->web.Received("changepd").empty());
}

TEST_F(FishBridge, ARefusedTokenForgetsTheLastLogin) {
    Hear("login_failed_ret");
    // Stored beforehand, as otherwise its absence at the end would prove nothing.
    StoredSettings::SetString("lastLoginType", "vkAccount");
    SDKInterface base;
    base.loginByToken("no-such-token");
    Until("the login has failed", [&] { return !heard.empty(); });
    EXPECT_THAT(heard.at(0), testing::HasSubstr("expired"));
    EXPECT_FALSE(StoredSettings::HasKey("lastLoginType"));
}

TEST_F(FishBridge, AGuestLoginWithoutNetworkShowsTheBoxBeforeTheFailure) {
    Hear("login_failed_ret");
    // Makes the first request of the guest login fail with a server error, so no token login can
    // follow.
    standIn->web.Fail("creategt", 503);
    SDKInterface base;
    base.loginByGuest();
    Until("the login has failed", [&] { return !heard.empty(); });
    WaitForText("The connection failed. Please try again later.");
    // One failure without a message: the box has already told the player, and the event must not
    // be sent twice.
    EXPECT_THAT(heard, ElementsAre("login_failed_ret"));
}

TEST_F(FishBridge, TheSecondDistributionWordsItsOwnCommands) {
    HWAndroidInterface hw;
    hw.loginByType("vkGuest");
    // The empty third argument is left out of the command. The next report sends the same user id
    // as af_param_1 and the amount as af_revenue.
    hw.firebaseReport("pay", "7", "");
    hw.appsflyerReport("pay", "7", "6.0");
    hw.showSDKAuthView("velko");
    std::vector<std::string> sent;
    for (const Json& command : native.Commands()) sent.push_back(command.Dump());
    EXPECT_THAT(sent, ElementsAre(R"({"cmd":"loginByType","loginType":"vkGuest"})",
                                  R"({"cmd":"firebaseReport","event":"pay","userId":"7"})",
                                  R"({"cmd":"appsflyerReport","event":"pay","af_param_1":"7","af_revenue":"6.0"})",
                                  R"({"cmd":"thirdExtend","sdk":"velko","param":{"action":"ACTION_THIRD_SURVEY"}})"));
    EXPECT_EQ(hw.deviceInfo.uuid, Utils::GetDeviceUUID()) << "no native game configuration";
    EXPECT_EQ(hw.GetDeviceAvailableSpace(), -1);

    // Its local notices are the base's: none is scheduled, and none opened the game.
    native.answers["getNotificationParam"] = "gift";
    // Forgets the calls made so far, so that the empty list below speaks for the three notice
    // calls alone. The prepared answer "gift" would show up if the native side were asked for the
    // parameter.
    native.calls.clear();
    hw.PushLocalNotification(1, 60000, "t", "s", "c", "gift");
    hw.CancelLocalNotification(1);
    EXPECT_EQ(hw.GetNotificationParam(), "");
    EXPECT_THAT(native.calls, IsEmpty());
}

TEST_F(FishBridge, TheDesktopLibrarysMessagesArriveOnTheMainThread) {
    Hear("sdkLogin");
    WindowsInterface windows;
    // The bridge subscribes in its constructor, and at() below needs the entry to exist.
    ASSERT_TRUE(native.subscribers.contains("SetCallBack"));
    // Calls back from another thread, as the desktop library may. The join makes sure that both
    // messages have been handed over before the main thread looks.
    std::thread([&] {
        native.subscribers.at("SetCallBack")(R"({"cmd":"sdkLogin","oprVal":false,"oprInfo":""})");
        native.subscribers.at("SetCallBack")("not json");
    }).join();
    // Handed over but not yet delivered: the events fire when the main thread runs its frames.
    EXPECT_THAT(heard, IsEmpty());
    Step(3);
    EXPECT_THAT(heard, ElementsAre(R"(sdkLogin {"cmd":"sdkLogin","oprVal":false,"oprInfo":""})"));
    // The message reports a login that did not succeed, so no user id may be taken from it. The
    // second message is no JSON; it is logged and dropped without disturbing the first.
    EXPECT_TRUE(WindowSdkInfo::instance().userId.empty());
    EXPECT_TRUE(std::ranges::any_of(native.calls, [](const auto& call) { return call.method == "GettokenAsync"; }));
    EXPECT_TRUE(WasLogged("A desktop message is dropped"));
}

TEST_F(FishBridge, TheDesktopLoginWindowIsCentred) {
    WindowsInterface windows;
    windows.loginByType("360");
    const auto logon = std::ranges::find_if(native.calls, [](const auto& call) { return call.method == "showLogon"; });
    ASSERT_NE(logon, native.calls.end());
    const Rect screen = Window::Viewport();
    // The window is 532 by 420, and the division is in whole numbers: a screen 1280 by 720 gives
    // 374 and 150, and a width of 1281 still gives 374.
    EXPECT_EQ(logon->arguments.at(0).AsFloat(), static_cast<float>((static_cast<int>(screen.width) - 532) / 2));
    EXPECT_EQ(logon->arguments.at(1).AsFloat(), static_cast<float>((static_cast<int>(screen.height) - 420) / 2));
    // Unlike the Android bridge, this one stores no login type when the window opens.
    EXPECT_FALSE(StoredSettings::HasKey("lastLoginType"));
}

}  // namespace
