#pragma once

#include <functional>
#include <string>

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
    Callback<std::string> receiveDate;
    Callback<std::string, double> createTip;  ///< The text, and for how many seconds.
    Callback<> socketClose;
    /// Calls the scripts' "DispatchEvent" with an event's name and arguments.
    Callback<std::string, ValueList> dispatchEvent;
    /// The scripts' table "LuaUIConfig": for each window's name, a list of its template's path and its script's.
    std::function<Value()> luaUIConfig;

    // The account; 0 before the login.
    std::function<int64_t()> userId = [] { return 0; };
    std::function<int()> gameId = [] { return 0; };

    /// The installed hot update's version record, as JSON text.
    std::function<std::string()> udVersion = [] { return ""; };
    std::function<std::string()> fishClientId = [] { return ""; };

    /// Reports an analytics event: its name and its time.
    Callback<std::string, std::string> addBiLog;
    /// Opens a hall window by name, with one parameter.
    Callback<std::string, int> openUIAsyn;
    /// Loads the template at an asset path and hands over an active copy. One that cannot be loaded never arrives.
    Callback<std::string, Callback<Ref<Node>>> createModel;
    /// Reports an analytics event that has no data.
    Callback<std::string> sendBiLog;
    std::function<int64_t()> freeDiskMegabytes = [] { return 0; };
    /// Hands a downloaded application package to the native installer.
    Callback<std::string> installPackage;
    /// This build is newer than the published one, so it is under review.
    Callback<> markAudit;
    /// Asks the native side to vibrate once.
    Callback<> vibrate;
    /// Starts the native payment: price, count, product id, product name and the application's own data.
    Callback<std::string, std::string, std::string, std::string, std::string> buy;

    /// The bundles. A load that fails never arrives.
    struct Resources {
        Callback<std::string, Callback<std::string>> loadText;
        Callback<std::string, Callback<>> loadShaderVariant;
        Callback<std::string, Callback<>> preCachedAtlas;
        Callback<> checkUnusedBundle;
        /// Cuts a node's effects and meshes to the mask above them again.
        Callback<Ref<Node>> updateClip;
    } resources;

    /// The fish game's login from the hall's, once the launcher has started the game.
    Callback<> startFishLogin;
    /// Changes to one of the hall's scenes, closing its windows.
    Callback<std::string> changeScene;
    /// The version that the last hot update stored; empty when there was none.
    std::function<std::string()> prefsUpdateVersion = [] { return ""; };

    /// The native side.
    struct Native {
        Callback<> getSchemeStr;
        Callback<std::string> requestPermission;
        Callback<> reportLBS;
        Callback<std::string, std::string, std::string> openAI;  ///< The user's id, name and VIP level.
        Callback<> userAccepted;
        Callback<> ensureDeviceId;
        Callback<std::string> setLoginUrl;
        Callback<std::string> startCrashReporter;  ///< The release's version.
        Callback<> startPerformanceMonitor;

        std::function<int()> batteryCapacity = [] { return 0; };  ///< In mAh.
        std::function<float()> batteryVoltage = [] { return 0; };
        std::function<float()> batteryCurrent = [] { return 0; };  ///< In mA.
    } native;
};

inline HostContext HostContext::inst;

}  // namespace Host
