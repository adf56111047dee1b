#pragma once

#include <string>

#include "engine/scene/hook.h"
#include "engine/scene/value.h"
#include "host/foundation/prelude.h"

namespace engine {
class Node;
}

namespace Host {

/// What the foundation asks of the layers above it. Each of them fills in its own entries as it starts.
struct HostContext {
    static HostContext inst;

    // The hall's scripts, which interpret everything that the hall socket receives.
    engine::Hook<void(const std::string&)> receiveDate{"HostContext.receiveDate"};
    engine::Hook<void(const std::string&, double)> createTip{
        "HostContext.createTip"};  ///< The text, and for how many seconds.
    engine::Hook<void()> socketClose{"HostContext.socketClose"};
    /// Calls the scripts' "DispatchEvent" with an event's name and arguments.
    engine::Hook<void(const std::string&, const ValueList&)> dispatchEvent{"HostContext.dispatchEvent"};
    /// The scripts' table "LuaUIConfig": for each window's name, a list of its template's path and its script's.
    engine::Hook<Value()> luaUIConfig{"HostContext.luaUIConfig"};

    // The account; 0 before the login.
    engine::Hook<int64_t()> userId{"HostContext.userId"};
    engine::Hook<int()> gameId{"HostContext.gameId"};

    /// The installed hot update's version record, as JSON text.
    engine::Hook<std::string()> udVersion{"HostContext.udVersion"};
    engine::Hook<std::string()> fishClientId{"HostContext.fishClientId"};

    /// Reports an analytics event: its name and its time.
    engine::Hook<void(const std::string&, const std::string&)> addBiLog{"HostContext.addBiLog"};
    /// Opens a hall window by name, with one parameter.
    engine::Hook<void(const std::string&, int)> openUIAsyn{"HostContext.openUIAsyn"};
    /// Loads the template at an asset path and hands over an active copy. One that cannot be loaded never arrives.
    engine::Hook<void(const std::string&, const Callback<Ref<Node>>&)> createModel{"HostContext.createModel"};
    /// Reports an analytics event that has no data.
    engine::Hook<void(const std::string&)> sendBiLog{"HostContext.sendBiLog"};
    engine::Hook<int64_t()> freeDiskMegabytes{"HostContext.freeDiskMegabytes"};
    /// Whether the native side can install a whole application package.
    engine::Hook<bool()> installsPackages{"HostContext.installsPackages"};
    /// Hands a downloaded application package to the native installer.
    engine::Hook<void(const std::string&)> installPackage{"HostContext.installPackage"};
    /// This build is newer than the published one, so it is under review.
    engine::Hook<void()> markAudit{"HostContext.markAudit"};
    /// Asks the native side to vibrate once.
    engine::Hook<void()> vibrate{"HostContext.vibrate"};
    /// Starts the native payment: price, count, product id, product name and the application's own data.
    engine::Hook<void(const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string&)>
        buy{"HostContext.buy"};

    /// The bundles. A load that fails never arrives.
    struct Resources {
        engine::Hook<void(const std::string&, const Callback<std::string>&)> loadText{"HostContext.resources.loadText"};
        engine::Hook<void(const std::string&, const Callback<>&)> loadShaderVariant{
            "HostContext.resources.loadShaderVariant"};
        engine::Hook<void(const std::string&, const Callback<>&)> preCachedAtlas{
            "HostContext.resources.preCachedAtlas"};
        engine::Hook<void()> checkUnusedBundle{"HostContext.resources.checkUnusedBundle"};
        /// Cuts a node's effects and meshes to the mask above them again.
        engine::Hook<void(const Ref<Node>&)> updateClip{"HostContext.resources.updateClip"};
    } resources;

    /// The fish game's login from the hall's, once the launcher has started the game.
    engine::Hook<void()> startFishLogin{"HostContext.startFishLogin"};
    /// Changes to one of the hall's scenes, closing its windows.
    engine::Hook<void(const std::string&)> changeScene{"HostContext.changeScene"};
    /// The version that the last hot update stored; empty when there was none.
    engine::Hook<std::string()> prefsUpdateVersion{"HostContext.prefsUpdateVersion"};

    /// The native side.
    struct Native {
        engine::Hook<void()> getSchemeStr{"HostContext.native.getSchemeStr"};
        engine::Hook<void(const std::string&)> requestPermission{"HostContext.native.requestPermission"};
        engine::Hook<void()> reportLBS{"HostContext.native.reportLBS"};
        engine::Hook<void(const std::string&, const std::string&, const std::string&)> openAI{
            "HostContext.native.openAI"};  ///< The user's id, name and VIP level.
        engine::Hook<void()> userAccepted{"HostContext.native.userAccepted"};
        engine::Hook<void()> ensureDeviceId{"HostContext.native.ensureDeviceId"};
        engine::Hook<void(const std::string&)> setLoginUrl{"HostContext.native.setLoginUrl"};
        engine::Hook<void(const std::string&)> startCrashReporter{
            "HostContext.native.startCrashReporter"};  ///< The release's version.
        engine::Hook<void()> startPerformanceMonitor{"HostContext.native.startPerformanceMonitor"};

        engine::Hook<int()> batteryCapacity{"HostContext.native.batteryCapacity"};  ///< In mAh.
        engine::Hook<float()> batteryVoltage{"HostContext.native.batteryVoltage"};
        engine::Hook<float()> batteryCurrent{"HostContext.native.batteryCurrent"};  ///< In mA.
    } native;
};

inline HostContext HostContext::inst;

}  // namespace Host
