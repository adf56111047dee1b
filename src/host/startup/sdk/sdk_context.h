#pragma once

#include <functional>
#include <string>

#include "engine/base/json.h"
#include "engine/scene/callback.h"
#include "host/foundation/prelude.h"

namespace Host {

/// What the bridges and the hall login ask of the host around them. Each owner fills in its own entries.
struct SdkContext {
    static SdkContext inst;

    /// Whether the player is inside the fish game, which then gets the native messages.
    std::function<bool()> isInFish = [] { return false; };
    /// Keeps the JSON text that the fish game's login starts from.
    Callback<std::string> setLoginData;
    /// The version that analytics events carry.
    std::function<std::string()> versionCode = [] { return ""; };

    /// Sends the hall's scripts an event with one argument.
    Callback<std::string, std::string> dispatchEvent;
    /// Opens a hall window by name, with one parameter.
    Callback<std::string, std::string> openUIAsyn;
    /// Closes one instance of a hall window, if it is open.
    Callback<std::string> closeUI;
    Callback<> pauseBgAudio;
    Callback<> startBgAudio;

    /// Hands a command to the hall's bridge that has been started, CommonSDK or ThirdSDK.
    Callback<Json> hallCommand;
};

inline SdkContext SdkContext::inst;

}  // namespace Host
