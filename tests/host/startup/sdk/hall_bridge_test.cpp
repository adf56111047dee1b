/*
 * Tests the hall's bridges between the native side, the hall and its scripts. Commands leave
 * CommonSDK or ThirdSDK as JSON and are kept by a recorder; messages enter through
 * OnCallScriptFunction, are renamed where the hall has its own word for them, and go out on the
 * notification bus. There the fixture listens, and in the later tests so does GameInterface, which
 * turns events into calls of a Lua module. Most of this state lives in singletons and shared
 * contexts, so the fixtures set it up before a test and take it down in a fixed order.
 */
#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/script/lua_state.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/hall/socket_connect.h"
#include "host/foundation/host_context.h"
#include "host/resources/video/vibrate_manager.h"
#include "host/startup/sdk/hall/account_data.h"
#include "host/startup/sdk/hall/common_sdk.h"
#include "host/startup/sdk/hall/game_interface.h"
#include "host/startup/sdk/hall/login_manager.h"
#include "host/startup/sdk/hall/native_events.h"
#include "host/startup/sdk/hall/third_sdk.h"
#include "host/startup/sdk/register_sdk.h"
#include "host/startup/sdk/script_context.h"
#include "host/startup/sdk/sdk_context.h"
#include "tests/host/startup/sdk/recording_native_side.h"
#include "tests/support/expected_errors.h"
#include "tests/support/network/stepped_standin.h"
#include "tests/support/restoring.h"

using namespace Host;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not;

namespace {

/// The hall's bridge with a recording native side, and this fixture listening to the host events.
class HallBridge : public testing::Test, public Object {
protected:
    // Window closings are collected instead of carried out, because there is no user interface in
    // these tests.
    HallBridge() : native(RecordingNativeSide::Install()) {
        SdkContext::inst.closeUI = {this, [this](const std::string& name) { closed.push_back(name); }};
        HostContext::inst.sendBiLog = [](const std::string&) {};  // The analytics are not under test here.
    }
    // The scene goes first, while the recorder is still in place, so anything its objects send as
    // they end is recorded and does not reach the desktop's native side.
    ~HallBridge() override {
        Scene::Shutdown();
        NativeSide::Use(nullptr);
    }

    void Hear(const std::string& name) {
        Notification::Instance()->RegisterEvent(
            name, {this, [this, name](const std::string& text) { heard.push_back(name + " " + text); }}, this);
    }
    // Asks for the singleton at each use, so no test holds on to a bridge across the scene's end.
    CommonSDK& Bridge() { return *CommonSDK::Instance(); }

    RecordingNativeSide& native;
    std::vector<std::string> heard, closed;
    /// Native logins mark account changes, the native side reports the client id, and tests wire the account in.
    const Restoring<bool, std::optional<std::string>, HostContext> kept{LoginManager::isChange, Configs::strClientId,
                                                                        HostContext::inst};
};

TEST_F(HallBridge, RenamesTheLoginAndShareAnswersAndPassesTheRestOnAsTheyCame) {
    for (const char* name : {"native_login_success", "native_login_failed", "native_share_success", "set_clientId",
                             "mystery", "buy_cancel_ret"})
        Hear(name);
    // Cleared first, so that the flag found at the end must come from the messages below.
    LoginManager::isChange = false;
    Bridge().OnCallScriptFunction(R"({"cmd":"login_success_ret","userId":"7","name":"鱼"})");
    // A cancelled login is a failed one to the hall, and the reason travels along.
    Bridge().OnCallScriptFunction(R"({"cmd":"login_cancel_ret","reason":2})");
    Bridge().OnCallScriptFunction(R"({"cmd":"weixin_share_success_ret"})");
    Bridge().OnCallScriptFunction(R"({"cmd":"set_clientId","clientId":10086})");
    // The spaces after the colons show that a message without a rename is passed on as the very
    // text that came, not parsed and written again.
    Bridge().OnCallScriptFunction(R"({"cmd": "mystery", "x": 1})");
    Bridge().OnCallScriptFunction(R"({"cmd":"buy_cancel_ret"})");
    EXPECT_THAT(heard,
                ElementsAre(R"(native_login_success {"cmd":"native_login_success","userId":"7","name":"\u9c7c"})",
                            R"(native_login_failed {"cmd":"native_login_failed","reason":2})",
                            R"(native_share_success {"cmd":"native_share_success"})",
                            R"(set_clientId {"cmd":"set_clientId","clientId":10086})",
                            R"(mystery {"cmd": "mystery", "x": 1})", R"(buy_cancel_ret {"cmd":"buy_cancel_ret"})"));
    EXPECT_TRUE(LoginManager::isChange);
    // The id came as a number and is kept as text.
    EXPECT_EQ(Configs::strClientId, "10086");
    // The six messages together close one window, once.
    EXPECT_THAT(closed, ElementsAre("NetLoadingPay"));
}

TEST_F(HallBridge, SwallowsTheLogoutOfAnAccountChangeAndRefusesWhatIsNoMessage) {
    Hear("sdk_logout_success");
    // While an account is being changed, the native logout is part of the change, so the hall must
    // not take it for the player leaving.
    LoginManager::isChange = true;
    Bridge().OnCallScriptFunction(R"({"cmd":"login_out_ret"})");
    EXPECT_THAT(heard, IsEmpty());
    // Three ways to be no message: text that is not JSON, JSON that is not an object, and an
    // object without cmd.
    for (const char* text : {"not json", "[1]", R"({"name":"x"})"})
        EXPECT_THROW(Bridge().OnCallScriptFunction(text), Error) << text;
}

TEST_F(HallBridge, WordsPaymentsAndSharesAsTheNativeSideExpects) {
    // Too large for 32 bits, which end at 4294967295, so a narrower type on the way would change
    // it.
    AccountData::Instance()->userId = 8'000'000'001;
    Bridge().Buy("6", "2", "gold_6", "Gold", {});
    // A picture share without a picture sends nothing, which is why one share is counted below,
    // the one with the address.
    Bridge().WechatSharePic("", "1", "t", "d", "c");
    Bridge().WechatShareUrl("http://sea", "1", "t", "d", "c", "pic.png");
    // A price that is no number throws before a command goes out, so the count of payments stays
    // at one.
    EXPECT_THROW(Bridge().Buy("six", "2", "gold_6", "Gold", {}), Error);

    const std::vector<Json> pay = native.Commands("pay");
    ASSERT_EQ(pay.size(), 1u);
    EXPECT_EQ(pay[0].GetDouble("proPrice"), 6.0);
    EXPECT_EQ(pay[0].GetInt("proCount"), 2);
    EXPECT_EQ(pay[0].GetInt64("userId"), 8'000'000'001) << "the user id keeps its 64 bits";
    EXPECT_EQ(pay[0].GetInt("gameId"), 132);
    EXPECT_FALSE(pay[0].Has("appInfo"));
    const std::vector<Json> shares = native.Commands("share");
    ASSERT_EQ(shares.size(), 1u);
    // The picture named in the call is not part of an address share.
    EXPECT_FALSE(shares[0].Has("pic"));
    EXPECT_EQ(shares[0].GetString("shareType"), "url");
    EXPECT_EQ(native.calls.at(0).arguments.at(0).AsString().substr(0, 4), "{\n  ") << "indented, two spaces";
}

TEST_F(HallBridge, AVibrationIsACommandToTheNativeSide) {
    // Connects the vibrator to the native side; the hall's code knows nothing of the bridge by
    // itself.
    RegisterSdk();
    const Ref<VibrateManager> vibrator = VibrateManager::Instance();
    // The player's switch is tested first, while the recorder is still empty, so a single command
    // at the end belongs to the second call.
    vibrator->IsOpenVibrate = false;
    vibrator->DoVibrate();
    EXPECT_THAT(native.Commands("vibrate"), IsEmpty());
    vibrator->IsOpenVibrate = true;
    vibrator->DoVibrate();
    EXPECT_EQ(native.Commands("vibrate").size(), 1u);

    NativeSide::Use(nullptr);  // The desktop's has nothing to vibrate, and says nothing back.
    vibrator->DoVibrate();
    // The native side works in later frames, so the log line is looked for after two of them.
    Frame::Step(0.02f);
    Frame::Step(0.02f);
    EXPECT_TRUE(WasLogged("The desktop leaves the native command vibrate alone"));
}

TEST_F(HallBridge, TracesCommandsAndMessagesWithoutCredentials) {
    // The traces are written while this is on. Without them the search for secrets would pass for
    // the wrong reason, so the last two checks make sure that both directions were traced.
    QDebug::IsOutputConsole = true;
    Bridge().GaSdkSetUserId("7", "jwt-secret-1");
    Bridge().LoginByLiveAccountId("13800000001", "pwd-secret-2");
    Bridge().Certification("110101199003077777", "Someone");
    // The last secret sits in JSON that is itself a text inside the message, so hiding the fields
    // of the outer object alone would let it through.
    Bridge().OnCallScriptFunction(
        R"({"cmd":"other","result":{"token":"tok-secret-3","inner":"{\"authorCode\":\"code-secret-4\"}"}})");
    // The flag is shared by the whole program, so it is switched off before the checks.
    QDebug::IsOutputConsole = false;
    for (const char* secret : {"jwt-secret-1", "pwd-secret-2", "110101199003077777", "tok-secret-3", "code-secret-4"})
        EXPECT_FALSE(WasLogged(secret)) << secret;
    EXPECT_TRUE(WasLogged("onCallNativeFunction====="));
    EXPECT_TRUE(WasLogged("onCallScriptFunction====="));
}

TEST_F(HallBridge, StartsByAskingForTheClientIdUnderItsReceiverName) {
    Bridge().Init();
    EXPECT_TRUE(CommonSDK::IsStarted());
    // The name of the node is part of the agreement with the native side, which addresses its
    // messages to a receiver by name.
    EXPECT_EQ(CommonSDK::Instance()->GetNode()->Name(), "VkSDKListener");
    EXPECT_TRUE(Scene::Find("/Framework4Kerno"));
    ASSERT_FALSE(native.calls.empty());
    EXPECT_EQ(native.calls.at(0).method, "getClientId");
    // The native side answers with a number, and the bridge hands it on as text.
    native.answers["GetFreeDiskSpace"] = int64_t{123456};
    EXPECT_EQ(Bridge().GetFreeDiskSpace(), "123456");
}

TEST_F(HallBridge, TheActivityBridgeRenamesNothingAndWordsItsOwnCommands) {
    Hear("login_success_ret");
    ThirdSDK& third = *ThirdSDK::Instance();
    third.LoginByGuest();
    EXPECT_THAT(native.calls, IsEmpty()) << "nothing goes out before Init";
    third.Init();
    // The hall's bridge would turn this message into native_login_success; this one leaves the
    // name alone.
    third.OnCallScriptFunction(R"({"cmd":"login_success_ret","userId":"7"})");
    // Again no picture and so no command: the list below has three entries for four calls.
    third.WechatSharePic("", "1", "t", "d", "c");
    third.LoginByWechat();
    third.Logout();
    third.InsZQ("/tmp/app.apk");
    EXPECT_THAT(heard, ElementsAre(R"(login_success_ret {"cmd":"login_success_ret","userId":"7"})"));
    std::vector<std::string> sent;
    for (const Json& command : native.Commands()) sent.push_back(command.Dump());
    EXPECT_THAT(sent, ElementsAre(R"({"cmd":"loginByType","loginType":"wechat"})", R"({"cmd":"logout"})",
                                  R"({"cmd":"InstallAPK","apkPath":"/tmp/app.apk"})"));
    // The commands go to the activity's own native object, not to the one of the hall's bridge.
    EXPECT_EQ(native.calls.at(0).target, Native::activity.name);
    EXPECT_EQ(ThirdSDK::isInstallWC(), ZeRodurur::isInstallWC);
    EXPECT_TRUE(CommonSDK::isInstallWC());
}

/// The hall's scripts as a recording module.
constexpr const char* kGameData = R"(
calls = {}
local function Note(name)
    return function(...)
        local parts = {name}
        for i = 1, select("#", ...) do parts[#parts + 1] = tostring((select(i, ...))) end
        table.insert(calls, table.concat(parts, " "))
    end
end
local names = {"ShareSuccess", "AntiAddictionInfo", "AntiAddictionCertification", "CreateTips", "ReceiveDate",
               "SocketClose", "EnterHall", "LoginFail", "StartLoadingLua", "LoginError", "DispatchEvent",
               "EnterConnectView", "PluginEnterZQ", "ClearZQLuaCacheGObj"}
local module = {}
for _, name in ipairs(names) do module[name] = Note(name) end
return module)";

// The hall's bridge with a Lua state whose one module notes each call. Note counts its arguments
// with select("#"), so a nil at the end is noted too and differs from an argument that was not
// passed.
class GameInterfaceTest : public HallBridge {
protected:
    // The loader and the state are in place before Init, so that the game interface finds the
    // recording module. A request for another script gets no source.
    GameInterfaceTest() {
        lua.SetLoader([](const std::string& name) -> std::optional<std::string> {
            if (name == "Data/GameData.lua") return kGameData;
            return std::nullopt;
        });
        ScriptContext::inst.luaState = [this] { return &lua; };
        RegisterSdk();
        GameInterface::Instance()->Init();
    }
    // Runs before the Lua state, a member of this class, is destroyed and before the base shuts
    // the scene down, so the interface lets go of the scripts while they still exist.
    ~GameInterfaceTest() override { GameInterface::Instance()->Destory(); }

    /// Each call as "Name arg arg", nil as "nil".
    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        // The list is a global of the script, read anew at each call, so a test sees the calls
        // made up to that moment.
        const Value list = lua.Globals().Get("calls");
        for (const Value& call : list.AsList()) calls.push_back(call.AsText());
        return calls;
    }

    LuaState lua;
};

TEST_F(GameInterfaceTest, HandsHostEventsToTheScripts) {
    Notification& bus = *Notification::Instance();
    bus.TriggerEvent("native_share_success", "s");
    // One event can lead to two calls: the scripts first get the data and are then told to show
    // it. A failed payment arrives as received data, and the scheme keeps its event name as the
    // first argument.
    bus.TriggerEvent("native_antiAddiction_info", "a");
    bus.TriggerEvent("native_pay_failed", "p");
    bus.TriggerEvent("schemeStr", "fish://x");
    EXPECT_THAT(Calls(), ElementsAre("ShareSuccess s", "AntiAddictionInfo a",
                                     "DispatchEvent ShowAntiAddiction AntiAddictionInfo", "ReceiveDate p",
                                     "DispatchEvent schemeStr fish://x"));
}

TEST_F(GameInterfaceTest, PassesNilWhereThereIsNoText) {
    // Without data the event name is the sole argument, whereas LoginFail passes a nil for the
    // missing text. PluginEnterZQ passes nil whatever it is given.
    GameInterface::Instance()->DispatchEvent("EVT");
    GameInterface::Instance()->LoginFail({});
    GameInterface::Instance()->PluginEnterZQ("ignored");
    // The number reaches Lua as a float, so tostring gives "2.0" and not "2".
    GameInterface::Instance()->createTip("Reconnecting", 2);
    EXPECT_THAT(Calls(),
                ElementsAre("DispatchEvent EVT", "LoginFail nil", "PluginEnterZQ nil", "CreateTips Reconnecting 2.0"));
}

TEST_F(GameInterfaceTest, GreetsTheHallServerAndHearsItsAnswer) {
    // Lives inside the test and ends before the fixture does, which is why the connection is
    // closed in the last line here.
    SteppedStandIn standIn;
    const standin::Account& sample = standIn->accounts.Sample();
    AccountData::Instance()->userId = sample.userId;
    AccountData::Instance()->authorCode = sample.authorCode;
    // The greeting draws on these answers. The fixture puts the whole context back afterwards.
    HostContext::inst.userId = [] { return AccountData::Instance()->userId; };
    HostContext::inst.gameId = [] { return 0; };
    HostContext::inst.udVersion = [] { return std::string(); };  // No hot update installed.
    HostContext::inst.addBiLog = [](const std::string&, const std::string&) {};
    SocketConnect::Instance()->Connect("127.0.0.1", standIn->ports.hall);
    const auto greeted = [&] { return std::ranges::count(Calls(), "DispatchEvent EVENT_TYPE_SOCKET_SUCCESS") > 0; };
    for (int frame = 0; frame < 200 && !greeted(); ++frame) {
        standIn.Settle();
        Frame::Step(FrameClock::kFixedStep);
    }
    // An assertion, because at(0) below needs the greeting to have arrived.
    ASSERT_THAT(standIn->hall.ReceivedKeys(), testing::Contains("bind_user"));
    const Json bind = standIn->hall.Received("bind_user").at(0);
    EXPECT_EQ(bind.GetString("authorCode"), sample.authorCode);
    EXPECT_FALSE(bind.Has("c_version")) << "no hot update has been read";
    EXPECT_EQ(bind.GetString("channel_id"), ZeRodurur::LoginType);
    // The connection begins by closing the last one, which the scripts hear of too.
    std::vector<std::string> calls = Calls();
    std::erase(calls, "SocketClose");
    // Both calls must come, but the order between the user data and the success event is left
    // open.
    EXPECT_THAT(calls, testing::UnorderedElementsAre(HasSubstr("ReceiveDate {\"cmd\":\"user_info\""),
                                                     "DispatchEvent EVENT_TYPE_SOCKET_SUCCESS"));
    SocketConnect::Instance()->DisConnect();
}

}  // namespace
