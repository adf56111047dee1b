/*
 * Joins the contexts that other layers call through to the bridges that do the work. RegisterSdk
 * registers the hall's types, fills the hooks of HostContext and SdkContext, and then does the
 * same for the fish game through RegisterFishSdk. The hooks are small lambdas that look up their
 * singleton when called, so registration itself starts no bridge. ShutDownSdk is the counterpart
 * at closing and only clears answers still queued.
 */
#include "host/startup/sdk/register_sdk.h"

#include "engine/scene/registry.h"
#include "host/foundation/host_context.h"
#include "host/startup/sdk/fish/android_interface.h"
#include "host/startup/sdk/fish/framework4kerno.h"
#include "host/startup/sdk/fish/other_interfaces.h"
#include "host/startup/sdk/hall/common_sdk.h"
#include "host/startup/sdk/hall/game_interface.h"
#include "host/startup/sdk/hall/third_sdk.h"
#include "host/startup/sdk/native/desktop_native_side.h"
#include "host/startup/sdk/native/native_side.h"
#include "host/startup/sdk/sdk_context.h"
#include "plugin/core/game_context.h"
#include "plugin/core/global.h"
#include "plugin/net/monitor_context.h"

namespace Host {
namespace {

// Looks the instance up anew at each call, so no hook holds on to a bridge.
CommonSDK& Bridge() { return *CommonSDK::Instance(); }

void ConnectFoundation(HostContext& host) {
    host.receiveDate = [](const std::string& text) { GameInterface::Instance()->ReceiveDate(text); };
    host.createTip = [](const std::string& tip, double seconds) { GameInterface::Instance()->createTip(tip, seconds); };
    host.socketClose = [] { GameInterface::Instance()->SocketClose(); };
    host.dispatchEvent = [](const std::string& name, const ValueList& args) {
        GameInterface::Instance()->DispatchEvent(name, args);
    };
    // Asks the native side directly, without a bridge in between, and waits for no message: the
    // figure is the call's own result.
    host.freeDiskMegabytes = [] { return Native::frameworkHelper.Call("GetFreeDiskSpace").AsInt64(); };
    // The desktop's native side has no installer: the installer's command goes nowhere there.
    host.installsPackages = [] { return false; };
    host.installPackage = [](const std::string& path) { Bridge().InsZQ(path); };
    host.vibrate = [] { Bridge().OnCallNativeFunction({{"cmd", "vibrate"}}); };
    host.buy = [](const std::string& price, const std::string& count, const std::string& productId,
                  const std::string& productName,
                  const std::string& appInfo) { Bridge().Buy(price, count, productId, productName, appInfo); };
    host.native.getSchemeStr = [] { Bridge().GetSchemeStr(); };
    host.native.requestPermission = [](const std::string& permissions) { Bridge().requestPermission(permissions); };
    host.native.reportLBS = [] { Bridge().reportLBS(); };
    host.native.userAccepted = [] { Bridge().userAccepted(); };
    host.native.setLoginUrl = [](const std::string& url) { Bridge().SetLoginUrl(url); };
    host.native.startCrashReporter = [](const std::string& version) { Bridge().InitBugly(version); };
}

}  // namespace

void RegisterSdk() {
    Register<GameInterface, CommonSDK, ThirdSDK>();
    ConnectFoundation(HostContext::inst);
    // Serves callers that know only the context, such as the loading screen, whose retry sends
    // {"cmd": "OpenAppStore"} with the address through here.
    SdkContext::inst.hallCommand = [](const Json& command) { Bridge().OnCallNativeFunction(command); };
    // The hook carries one string while GameInterface takes a list of values, so the argument is
    // wrapped as a list of one.
    SdkContext::inst.dispatchEvent = [](const std::string& name, const std::string& argument) {
        GameInterface::Instance()->DispatchEvent(name, {argument});
    };
    Fish::RegisterFishSdk();
}

// Calls the static function rather than NativeSide::Current, which would create a native side just
// to close it if none had been used.
void ShutDownSdk() { DesktopNativeSide::DropAnswers(); }

}  // namespace Host

namespace Fish {

void RegisterFishSdk() {
    Register<SDKInterface, AndroidInterface, HWAndroidInterface, IOSInterface, MacInterface, WindowsInterface>();
    Register<Framework4Kerno, SDKCallback>();
    GameContext& game = GameContext::inst;
    // Stores the interface that Framework4Kerno holds at this moment in Global. The hooks below
    // ask Framework4Kerno again on each call instead of reading Global, so they do not depend on
    // this one having run first.
    game.connectSdk = [] { Global::sdkInterface = Framework4Kerno::Instance()->sdkInterface(); };
    game.cdnUrl = [] { return Framework4Kerno::Instance()->sdkInterface()->GetCdnUrl(); };
    game.originalDeviceId = [] { return Framework4Kerno::Instance()->sdkInterface()->GetOriginalDeviceId(); };
    game.attributionDeviceId = [](int userId) {
        return Framework4Kerno::Instance()->sdkInterface()->GetAppsFlyerDevId(userId);
    };
    game.displayMetrics = [] { return Framework4Kerno::Instance()->sdkInterface()->GetDisplayMetrics(); };
    game.sdkExit = [](const std::string& exitSdk) { Framework4Kerno::Instance()->sdkInterface()->sdkExit(exitSdk); };
    // Support is the one entry here that goes to the hall's CommonSDK instead of the fish game's
    // interface, and its result is passed back to the caller.
    game.openSupport = [](const std::string& userId, const std::string& name, const std::string& vip) {
        return Host::CommonSDK::Instance()->OpenAI(userId, name, vip);
    };
    // The monitor's periodic re-check asks for fresh data, the certification button for what the SDK knows.
    MonitorContext::inst.checkUserIdentify = [](const std::string& token, bool refresh, int onlineSeconds) {
        Framework4Kerno::Instance()->sdkInterface()->CheckUserIdentify(token, refresh, onlineSeconds);
    };
}

}  // namespace Fish
